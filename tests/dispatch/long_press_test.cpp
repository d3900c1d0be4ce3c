#include <QCoreApplication>
#include <QMouseEvent>

#include "app/app.h"
#include "support/window_fixture.h"
#include "support/lesson_opener.h"
#include "platform/screen.h"

namespace {
// A sentence record: markup of the tokens, Chinese, start and end, and the rest of its fields.
QString Record(const QStringList& tokens, const QString& chinese)
{
    QString markup = QStringLiteral("^");
    for (const QString& t : tokens) {
        const bool word = !t.isEmpty() && t.at(0).isLetter();
        markup += word ? t + u'$' + t.toLower() + QStringLiteral("$$$$$^") : t + u'^';
    }
    return markup + u'#' + chinese + QStringLiteral("#0#1#") + QString(12, u'#');
}

void SendMouse(QWidget* widget, QEvent::Type type, const QPointF& at, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &e);
}
}  // namespace

// A lesson of three sentences in the full text: "Hello, Tom." / "\"Good day." / "42", each
// followed by its hidden end token.
class LongPressTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        const QList<QStringList> sentences = {{QStringLiteral("Hello"), QStringLiteral(","), QStringLiteral(" "),
                                               QStringLiteral("Tom"), QStringLiteral(".")},
                                              {QStringLiteral("\""), QStringLiteral("Good"), QStringLiteral(" "),
                                               QStringLiteral("day"), QStringLiteral(".")},
                                              {QStringLiteral("42")}};
        int k = 0;
        for (int s = 0; s < sentences.size(); ++s) {
            const QString record = Record(sentences[s], QStringLiteral("句子"));
            w().BasicLabel.Load(s + 1);
            w().BasicLabel(s + 1).SetCaption(record);
            for (const QString& token : sentences[s])
                AddToken(++k, token);
            AddToken(++k, record.mid(record.indexOf(u'#')));
        }
        w().AllSenCount = int(sentences.size());
        w().SenCountLabel.SetCaption(QString::number(sentences.size()));
        w().AllWordCount = k;
        w().ModeIndex = FullTextMode;
        w().ReturnMode = FullTextMode;
        // The press and release of a full-text word, as the text view gives them.
        w().AllWordTextLabel.MouseDown = [this](int k, int Button, int, double, double) {
            w().nzc = k;
            if (Button == platform::vbLeftButton)
                w().Timer25(w().AllMiniWord ? 34 : 39).SetEnabled(true);
        };
        w().AllWordTextLabel.MouseUp = [this](int, int, int, double, double) {
            if (w().ModeIndex == FullTextMode) {
                w().Timer25(kLongPressBrowseJob).SetEnabled(false);
                w().Timer25(kLongPressFillInJob).SetEnabled(false);
            }
        };
    }
    void AddToken(int k, const QString& caption)
    {
        w().AllWordTextLabel.Load(k);
        w().AllWordLine.Load(k);
        platform::Label& label = w().AllWordTextLabel(k);
        label.SetCaption(caption);
        label.Move(300.0 * k, 300, 300, 300);
        label.SetVisible(!caption.startsWith(u'#'));
    }
    void Hold(int k, int ms)
    {
        w().AllWordTextLabel.MouseDown(k, platform::vbLeftButton, 0, 0, 0);
        Advance(ms);
        w().AllWordTextLabel.MouseUp(k, platform::vbLeftButton, 0, 0, 0);
    }
};

TEST_F(LongPressTest, AShortPressOpensNothing)
{
    Hold(4, 299);
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_FALSE(w().Timer25(kLongPressBrowseJob).Enabled());
}

// A held punctuation token opens its neighbour: the word before it, or after it when it opens a
// sentence.
TEST_F(LongPressTest, HeldTokenOpensTheWordScreenForItsWord)
{
    const struct { int pressed, word, sentence, scan; } cases[] = {
        {1, 1, 1, 0}, {2, 1, 1, 0}, {4, 4, 1, 0}, {7, 8, 2, 6}, {10, 10, 2, 6}};
    for (const auto& c : cases) {
        EnterMode(w(), FullTextMode);
        Hold(c.pressed, 300);
        EXPECT_EQ(w().ModeIndex, WordBrowseMode) << c.pressed;
        EXPECT_EQ(w().nzc, c.word) << c.pressed;
        EXPECT_EQ(w().AllCurrentWord, c.word) << c.pressed;
        EXPECT_EQ(w().f, c.sentence) << c.pressed;
        EXPECT_EQ(w().AllWordScan, c.scan) << c.pressed;
        EXPECT_EQ(w().ReturnMode, FullTextMode);
        EXPECT_TRUE(w().Picture7(kBrowseReturnTip).Visible());
        EXPECT_TRUE(w().VoiceModePicture.Visible());
    }
}

TEST_F(LongPressTest, AltOpensWordFillInWithItsReturnTip)
{
    w().AllMiniWord = true;
    Hold(4, 300);
    EXPECT_EQ(w().ModeIndex, WordFillInMode);
    EXPECT_TRUE(w().Picture7(kFillInReturnTip).Visible());
    EXPECT_DOUBLE_EQ(w().IconImage(kTabMarker).Left(), w().TabImage(WordFillInMode).Left());
}

// A sentence without a word: the job finds no word position and leaves the mode as it was.
TEST_F(LongPressTest, ASentenceWithoutAWordOpensNothing)
{
    Hold(13, 300);
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    for (int k : {0, -3, 999}) {
        w().nzc = k;
        w().Timer25(kLongPressBrowseJob).SetEnabled(true);
        Advance(300);
        EXPECT_EQ(w().ModeIndex, FullTextMode) << k;
    }
}

// Pressed and held with the mouse on the page itself.
TEST_F(LongPressTest, MousePressHeldOnTheFullTextOpensWordBrowse)
{
    platform::PictureBox& page = w().AllWordMainPicture;
    page.Move(0, 0, 12000, 3000);
    const platform::Label& word = w().AllWordTextLabel(4);
    const QPointF at(platform::Screen::ToPixelsX(word.Left() + 150), platform::Screen::ToPixelsY(word.Top() + 150));
    SendMouse(page.Widget(), QEvent::MouseButtonPress, at, Qt::LeftButton);
    Advance(300);
    SendMouse(page.Widget(), QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_EQ(w().ModeIndex, WordBrowseMode);
    EXPECT_EQ(w().AllCurrentWord, 4);
}

// Back from the fill-in screen: to ReturnMode, or into the mini strip when it was opened there.
TEST_F(LongPressTest, ClickOnTheFillInPanelReturns)
{
    w().AllMiniWord = true;
    Hold(4, 300);
    w().VideoWrite = true;
    w().Picture7.Click(72);
    EXPECT_EQ(w().ModeIndex, WordFillInMode);
    EXPECT_FALSE(w().VideoWrite);
    w().Picture7.Click(72);
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_TRUE(w().AllWordModePicture.Visible());
    w().Picture7(kFillInReturnTip).SetVisible(true);
    w().ModeIndex = WordFillInMode;
    w().ReturnMode = MiniMode;
    ShowSentenceTokens({QStringLiteral("Hi")});
    w().Picture7.Click(72);
    EXPECT_EQ(w().ModeIndex, MiniMode);
    EXPECT_EQ(w().ReturnMode, MiniMode);
    EXPECT_EQ(w().ModeBeforeMini, WordFillInMode);
    EXPECT_TRUE(w().TopMost());
}
