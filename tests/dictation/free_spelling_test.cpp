#include <initializer_list>
#include <string>

#include <QApplication>
#include <QMouseEvent>
#include <QTextDocument>
#include <QTextEdit>

#include "app/app.h"
#include "app/form1.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "support/typing_keys.h"

// Free spelling on lesson 1 of course "课程甲", typed into its typing box.
class FreeSpellingTest : public DictationTest
{
protected:
    void OpenSpelling(const QStringList& records) { OpenIn(SentenceTypingMode, records, 0, QStringLiteral("1")); }
    void Type(const QString& keys)
    {
        for (QChar c : keys)
            TypeChar(w().WriteText.Widget(), c);
    }
    bool Done() { return w().Picture7(kTypingDoneTip).Visible(); }
    QStringList Lesson() const
    {
        return {Sen(QStringLiteral("Hello world."), QStringLiteral("你好世界。")),
                Sen(QStringLiteral("It's 5 o'clock."), QStringLiteral("五点了。"))};
    }
};

// Only letters count, case-folded and in order: a wrong check selects the first wrong letter
// (or leaves the caret at the end when letters are missing); a right one shows the banner and
// counts a sentence.
TEST_F(FreeSpellingTest, EnterChecksTheTypedLetters)
{
    const struct {
        const char* typed;
        bool right;
        int selStart, selLength;
    } cases[] = {
        {"hello, WORLD", true, 12, 0},
        {"Hello worl", false, 10, 0},
        {"Hello worldx", false, 11, 1},
        {"Hellp world", false, 4, 1},
    };
    for (const auto& c : cases) {
        OpenSpelling(Lesson());
        const double sentences = w().WriteSenCount;
        Type(QString::fromUtf8(c.typed));
        Type(QStringLiteral("\r"));
        EXPECT_EQ(Done(), c.right) << c.typed;
        EXPECT_EQ(w().WriteSenCount, sentences + (c.right ? 1 : 0)) << c.typed;
        if (!c.right) {
            EXPECT_EQ(w().WriteText.SelStart(), c.selStart) << c.typed;
            EXPECT_EQ(w().WriteText.SelLength(), c.selLength) << c.typed;
        }
        EXPECT_EQ(w().WriteText.Text(), QString::fromUtf8(c.typed)) << "Enter is no text";
    }
}

// With the banner up Enter goes on without a check; each separator typed counts a word.
TEST_F(FreeSpellingTest, EnterOnTheBannerGoesOnAndSeparatorsCountWords)
{
    OpenSpelling(Lesson());
    const double words = w().WriteWordCount;
    Type(QStringLiteral("hello world.\r"));
    ASSERT_TRUE(Done());
    EXPECT_EQ(w().WriteWordCount, words + 2);
    Type(QStringLiteral("\r"));
    EXPECT_EQ(w().f, 2);
    EXPECT_FALSE(Done());
    EXPECT_EQ(w().WriteText.Text(), QString());
}

// The sentence box masks every letter and keeps every other character in its place.
TEST_F(FreeSpellingTest, TheMaskHidesLettersOnly)
{
    OpenSpelling(Lesson());
    w().WriteEnglishCheck = 0;
    Press(platform::vbKeyDown);
    EXPECT_EQ(w().f, 2);
    w().dictation.SetWriteSenEnglishLabel();
    EXPECT_EQ(w().RichTextBox2.Text(), QStringLiteral("__'_ 5 _'_____."));
}

// F8 fills one character of the sentence at a time and shows the banner at the end; F7 takes the
// last one back and the banner down.
TEST_F(FreeSpellingTest, FillAndDeleteWorkCharacterByCharacter)
{
    OpenSpelling(Lesson());
    const QString sentence = QStringLiteral("Hello world.");
    for (int n = 1; n <= sentence.size(); ++n) {
        Press(platform::vbKeyF8);
        EXPECT_EQ(w().WriteText.Text(), sentence.left(n));
    }
    EXPECT_TRUE(Done());
    Press(platform::vbKeyF7);
    EXPECT_EQ(w().WriteText.Text(), sentence.left(sentence.size() - 1));
    EXPECT_FALSE(Done());
    w().WriteText.SetText(QStringLiteral("Helloworld"));
    w().WriteText.SetSelStart(10);
    Press(platform::vbKeyF8);
    EXPECT_EQ(w().WriteText.Text(), sentence.left(11)) << "the fill counts characters, not letters";
}

// Every English hint costs 10 of the sentence score, never below 0.
TEST_F(FreeSpellingTest, EnglishHintsChargeDownToZero)
{
    OpenSpelling(Lesson());
    for (int i = 0; i < 11; ++i)
        Press(platform::vbKeyF10);
    EXPECT_EQ(w().SenFractionLabel.Caption(), QStringLiteral("0"));
    EXPECT_EQ(w().WordCueCountLabel.Caption(), QStringLiteral("11"));
    EXPECT_EQ(w().RichTextBox2.Text(), QStringLiteral("Hello world."));
}

// The sentence hints are buttons of the bar, clicked where they stand: 中文提示 shows the Chinese
// for nothing, 英文提示 the English for 10 of the score, as F11 and F10 do.
TEST_F(FreeSpellingTest, HintButtonsShowTheSentences)
{
    w().WriteChineseCheck = 0;
    OpenSpelling(Lesson());
    ASSERT_NE(w().WriteSenChineseLabel.Caption(), QStringLiteral("你好世界。"));
    // A left press and release at the middle of the button, as the learner clicks it.
    const auto click = [](platform::CommandButton& b) {
        QWidget* widget = b.Widget();
        ASSERT_NE(widget, nullptr);
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &e);
        }
    };
    EXPECT_EQ(w().CueChineseCommand.Caption(), QStringLiteral("中文提示"));
    EXPECT_EQ(w().CueEnglishCommand.Caption(), QStringLiteral("英文提示"));
    click(w().CueChineseCommand);
    EXPECT_EQ(w().WriteSenChineseLabel.Caption(), QStringLiteral("你好世界。"));
    EXPECT_EQ(w().SenFractionLabel.Caption(), QStringLiteral("100"));
    click(w().CueEnglishCommand);
    EXPECT_EQ(w().RichTextBox2.Text(), QStringLiteral("Hello world."));
    EXPECT_EQ(w().SenFractionLabel.Caption(), QStringLiteral("90"));
    EXPECT_EQ(w().WordCueCountLabel.Caption(), QStringLiteral("1"));
}

// The sentence box shows the whole of its text, masked or plain, after the mask, a hint, a new
// sentence and a relayout: it is as high as its document within its frame, its text stands where
// the sentence label's does, and the typing box stands under the box's left edge.
TEST_F(FreeSpellingTest, TheSentenceBoxCutsNoLine)
{
    w().Show();
    OpenSpelling(Lesson());
    w().WriteEnglishCheck = 0;
    const auto* edit = qobject_cast<const QTextEdit*>(w().RichTextBox2.Widget());
    ASSERT_NE(edit, nullptr);
    const char* const steps[] = {"mask", "hint", "next sentence", "previous sentence", "relayout"};
    for (const char* step : steps) {
        const std::string name = step;
        if (name == "mask")
            w().dictation.SetWriteSenEnglishLabel();
        else if (name == "hint")
            Press(platform::vbKeyF10);
        else if (name == "next sentence")
            Press(platform::vbKeyDown);
        else if (name == "previous sentence")
            Press(platform::vbKeyUp);
        else
            w().layout.WinMax();
        ASSERT_TRUE(w().RichTextBox2.Visible());
        ProcessEvents();
        const double needed = edit->document()->size().height() + 2 * edit->frameWidth();
        EXPECT_GE(edit->height(), needed) << step;
        const double labelMiddle = w().WriteSenEnglishLabel.Top() + w().WriteSenEnglishLabel.Height() / 2;
        const double boxMiddle = w().RichTextBox2.Top() + w().RichTextBox2.Height() / 2;
        EXPECT_NEAR(boxMiddle, labelMiddle, platform::Screen::TwipsPerPixelY()) << "within a pixel " << step;
        EXPECT_DOUBLE_EQ(w().WriteText.Left(), w().RichTextBox2.Left()) << step;
    }
}

// The first place of the bar shows a captioned button at every sentence: the look-alike at the
// first one, the working button after it; the second place likewise at the last sentence.
TEST_F(FreeSpellingTest, EveryBarPlaceShowsItsCaption)
{
    OpenSpelling(Lesson());
    const auto shownIn = [this](std::initializer_list<platform::CommandButton*> place) {
        for (platform::CommandButton* b : place)
            if (b->Visible())
                return b->Caption();
        return QString();
    };
    for (int f : {1, 2}) {
        EXPECT_EQ(w().f, f);
        EXPECT_EQ(shownIn({&w().WriteSenBackCommand, &w().WriteModeCommand(2)}), QStringLiteral("上一句")) << f;
        EXPECT_FALSE(shownIn({&w().WriteSenNextCommand, &w().WriteModeCommand(3)}).isEmpty()) << f;
        Press(platform::vbKeyDown);
    }
}

// The typed sentence starts at the top of the tall typing box, beside its caption "拼写：", and a
// long one wraps inside the box instead of running out of it.
TEST_F(FreeSpellingTest, TypedTextStandsBesideItsCaption)
{
    w().Show();
    OpenSpelling(Lesson());
    QWidget* box = w().WriteText.Widget();
    ASSERT_NE(box, nullptr);
    Type(QString(60, QLatin1Char('w')));
    const auto caretAt = [&](int position) {
        w().WriteText.SetSelStart(position);
        ProcessEvents();
        return box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    };
    const double ty = platform::Screen::TwipsPerPixelY(), tx = platform::Screen::TwipsPerPixelX();
    const platform::Label& caption = w().Label1(kTypingBoxCaption);
    const QRect first = caretAt(0);
    EXPECT_LT(w().WriteText.Top() + first.top() * ty, caption.Top() + caption.Height());
    EXPECT_GT(w().WriteText.Top() + first.bottom() * ty, caption.Top());
    const QRect last = caretAt(60);
    EXPECT_GE(last.top(), first.bottom()) << "the long sentence goes on on a second line";
    EXPECT_LE(last.right() * tx, w().WriteText.Width());
}
