#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QWidget>

#include "app/app.h"
#include "app/form1.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"
#include "video_lesson_fixture.h"
#include "wordcard/word_card.h"
#include "words/controls.h"
#include "support/lesson_opener.h"

namespace {
class SubtitleWords : public VideoLessonTest
{
protected:
    void SetUp() override
    {
        VideoLessonTest::SetUp();
        QDir().mkpath(ProgramFolder() + QStringLiteral("/Book/我的笔记本"));    // where Shift-clicks collect
    }
    // Lesson 1 in the video mode, paused on its first sentence: "Good", " ", "morning".
    void OpenPaused()
    {
        OpenVideo();
        w().VideoPauseCommand.Click();
        w().wordcard.HideCard();
    }
    Form15& Bar() { return a().Form15(); }
    // The screen point, twips, at the middle of subtitle piece i.
    QPointF PieceCentre(int i)
    {
        const platform::Label& piece = Bar().Label1(i);
        return {Bar().Left() + piece.Left() + piece.Width() / 2, Bar().Top() + piece.Top() + piece.Height() / 2};
    }
    static void PointerAt(const QPointF& twips)
    {
        platform::Screen::SetTestCursor(
            QPointF(platform::Screen::ToPixelsX(twips.x()), platform::Screen::ToPixelsY(twips.y())));
    }
    static void Key(bool down, int code)
    {
        int k = code;
        if (down)
            app().Form1().KeyDown(k, 0);
        else
            app().Form1().KeyUp(k, 0);
    }
    bool CardShown() { return a().WordPictureForm().Visible(); }
    QString Record() { return w().BasicLabel(w().f).Caption(); }
};

// The pointer over a subtitle word shows the program's hand, as over the video itself.
TEST_F(SubtitleWords, PiecesAndTheVideoShowTheHand)
{
    OpenPaused();
    ASSERT_EQ(w().SenWordCount, 3);
    for (int i = Form15::kFirstWord; i <= w().SenWordCount; ++i)
        EXPECT_EQ(Bar().Label1(i).MousePointer(), platform::vbCustom) << i;
    QWidget* bar = Bar().Window();
    const platform::Label& word = Bar().Label1(3);
    const QPointF at(platform::Screen::ToPixelsX(word.Left() + word.Width() / 2),
                     platform::Screen::ToPixelsY(word.Top() + word.Height() / 2));
    QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    EXPECT_EQ(bar->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(a().VideoForm().Window()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.Widget()->cursor().shape(), Qt::PointingHandCursor);
}

// A click on a word looks it up and shows its card; with Ctrl a right click marks the new word and
// a left or middle click the key sentence, with Shift a left click adds the sentence to the
// notebook; a blank marks and shows nothing.
TEST_F(SubtitleWords, CtrlAndShiftMarkTheWordTheSentenceOrTheNotebook)
{
    const struct
    {
        int piece, button;
        bool ctrl, shift;
        bool newWord, keySentence, noted, card;
    } cases[] = {
        {3, platform::vbRightButton, true, false, true, false, false, true},
        {3, platform::vbRightButton, false, true, false, false, false, true},
        {3, platform::vbRightButton, false, false, false, false, false, true},
        {3, platform::vbLeftButton, true, false, false, true, false, true},
        {3, platform::vbMiddleButton, true, false, false, true, false, true},
        {3, platform::vbLeftButton, false, true, false, false, true, true},
        {1, platform::vbLeftButton, true, true, false, true, true, true},
        {3, platform::vbLeftButton, false, false, false, false, false, true},
        {2, platform::vbLeftButton, true, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        WriteLesson(1, {Sen(QStringLiteral("Good morning"), QStringLiteral("早上好"), QStringLiteral("0.5"), QStringLiteral("2.0"))},
                    Course());
        QFile::remove(ProgramFolder() + QStringLiteral("/Book/我的笔记本/1.dat"));
        OpenPaused();
        const QString before = w().NotebookData;
        if (c.ctrl)
            Key(true, platform::vbKeyControl);
        if (c.shift)
            Key(true, platform::vbKeyShift);
        platform::Label& piece = Bar().Label1(c.piece);
        piece.MouseDown(c.button, 0, 0, 0);
        piece.MouseUp(c.button, 0, 0, 0);
        const std::string at = "piece " + std::to_string(c.piece) + " button " + std::to_string(c.button) +
                               (c.ctrl ? " ctrl" : "") + (c.shift ? " shift" : "");
        EXPECT_EQ(Record().contains(u'◆'), c.newWord) << at;
        EXPECT_EQ(Record().endsWith(QStringLiteral("@#")), c.keySentence) << at;
        EXPECT_EQ(w().NotebookData.size() > before.size(), c.noted) << at;
        EXPECT_EQ(CardShown(), c.card) << at;
        if (c.card) {
            EXPECT_EQ(w().CurrentWord, Bar().Label1(c.piece).Caption().toLower()) << at;
        }
        EXPECT_EQ(w().SenCurrentWord, c.piece) << at;
        Key(false, platform::vbKeyControl);
        w().wordcard.HideCard();
    }
}

// With the backup engine the video lies in the main window's video area, under the transparent
// bar: a release there picks the first piece whose right and bottom edges lie past the pointer,
// and a pointer move beside the words takes the card and the timeline tip away.
TEST_F(SubtitleWords, BackupEngineVideoAreaFindsThePieceUnderThePointer)
{
    ChooseEngine(w(), true);
    OpenPaused();
    ASSERT_TRUE(Bar().Visible());
    const platform::Label& last = Bar().Label1(3);
    const struct
    {
        QPointF pointer;
        const char* word;
    } releases[] = {
        {PieceCentre(3), "morning"},
        {PieceCentre(1), "good"},
        {QPointF(Bar().Left() + 10, Bar().Top() + last.Top() - 200), "good"},
        {QPointF(Bar().Left() + last.Left() + last.Width() + 100, PieceCentre(3).y()), ""},
        {QPointF(PieceCentre(3).x(), Bar().Top() + last.Top() + last.Height() + 100), ""},
    };
    for (const auto& r : releases) {
        w().wordcard.HideCard();
        w().CurrentWord.clear();
        PointerAt(r.pointer);
        w().Picture8.MouseUp(platform::vbLeftButton, 0, 0, 0);
        EXPECT_EQ(w().CurrentWord, QString::fromUtf8(r.word)) << r.word;
        EXPECT_EQ(CardShown(), *r.word != 0) << r.word;
    }
    platform::PictureBox& tip = w().Picture7(kVideoHoverTip);
    PointerAt(PieceCentre(3));
    w().Picture8.MouseUp(platform::vbLeftButton, 0, 0, 0);
    tip.SetVisible(true);
    w().Picture8.MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(CardShown()) << "over the words the card stays";
    EXPECT_FALSE(tip.Visible());
    PointerAt(QPointF(PieceCentre(3).x(), Bar().Top() + last.Top() + last.Height() + 200));
    w().Picture8.MouseMove(0, 0, 0, 0);
    EXPECT_FALSE(CardShown()) << "beside the words the card goes";
}
}  // namespace
