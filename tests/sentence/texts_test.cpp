#include "support/lesson_fixture.h"
#include "support/lesson_opener.h"
#include "support/typing_keys.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/vb.h"
#include "video/subtitle_bar.h"

TEST_F(LessonTest, EverySixProgressLabelsShowThePosition)
{
    WriteLesson(2, Numbered(12));
    Open(2);
    Show(3);
    for (int label :
         {kSentenceProgress, kReverseProgress, kTypingProgress, kRecallProgress, kDictationProgress, kOrderingProgress})
        EXPECT_EQ(w().Label1(label).Caption(), QStringLiteral("3 / 12")) << label;
    EXPECT_EQ(w().VoiceChineseTextLabel.Caption(), QStringLiteral("第3句"));
    EXPECT_EQ(w().MiniChineseTextLabel.Caption(), QStringLiteral("第3句"));
    EXPECT_EQ(app().Form15().Label2.Caption(), QStringLiteral("第3句"));
    EXPECT_EQ(w().Label1(kReverseChinese).Caption(), QStringLiteral("第3句"));
    EXPECT_EQ(w().ClickWordChineseLabel.Caption(), QStringLiteral("第3句"));
    EXPECT_EQ(w().WriteWordChineseLabel.Top(), w().SenChineseLabel.Top() + 30);
}

// A line wider than the wrap width is cut to it, as many lines tall as its one-line width needs.
TEST_F(LessonTest, LongEnglishLinesWrapToTheWrapWidth)
{
    QString longer;
    for (int i = 0; i < 12; ++i)
        longer += QStringLiteral("this sentence is long enough to need several lines ");
    WriteLesson(2, {Sen("Short one.", "短。"), Sen(longer + u'.', "长。")});
    Open(2);
    const double lineHeight = w().Label1(kEnglishFontLabel).Height();
    EXPECT_EQ(w().SenLineWidth, w().TextPicture.Width() - 800);
    EXPECT_TRUE(w().SenEnglishTextLabel.AutoSize());
    EXPECT_EQ(w().SenEnglishTextLabel.Height(), lineHeight);
    Show(2);
    EXPECT_FALSE(w().SenEnglishTextLabel.AutoSize());
    EXPECT_EQ(w().SenEnglishTextLabel.Width(), w().SenLineWidth);
    const double lines = w().SenEnglishTextLabel.Height() / lineHeight;
    EXPECT_GE(lines, 3);
    EXPECT_EQ(lines, int(lines));
    EXPECT_EQ(w().VoiceEnglishTextLabel.Height(), w().SenEnglishTextLabel.Height());
}

TEST_F(LessonTest, TheNoteShowsTrimmedOrItsPlaceholder)
{
    const struct {
        const char* note;
        int chinese;
        const char* text;
        bool placeholder;
    } cases[] = {{"  note  ", 1, "note", false}, {"", 1, "", true}, {"", 0, "", false}};
    for (const auto& c : cases) {
        WriteLesson(2, {Sen("Hi.", "嗨。", "1", "2", {{5, c.note}})});
        // Sentence study's Chinese switched by its menu item, 显示中文 or 隐藏中文.
        if (w().SenChineseCheck != c.chinese)
            app().Form2().SenModeChinese.Click();
        ASSERT_EQ(w().SenChineseCheck, c.chinese);
        Open(2);
        EXPECT_EQ(w().SenNoteText.Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(w().AllNoteText.Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(w().NoneNotePicture.Visible(), c.placeholder) << c.note << " " << c.chinese;
        EXPECT_EQ(w().SenNoteText.Visible(), c.chinese == 1);
    }
}

TEST_F(LessonTest, TheFreeSpellingSentenceShowsOrOffersTheEnglish)
{
    WriteLesson(2, {Sen("Hi there.", "嗨。")});
    w().WriteSenEnglishLabel.SetFontName(QStringLiteral("Times New Roman"));
    // Free spelling's English shown by its menu item 显示英文.
    if (w().WriteEnglishCheck != 1)
        app().Form2().SetEnglishText.Click();
    ASSERT_EQ(w().WriteEnglishCheck, 1);
    Open(2);
    EXPECT_EQ(w().WriteSenEnglishLabel.Caption(), QStringLiteral("Hi there."));
    EXPECT_EQ(w().RichTextBox2.Text(), QStringLiteral("Hi there."));
    EXPECT_EQ(app().Form2().SetEnglishText.Caption, QStringLiteral("隐藏英文"));
    EXPECT_EQ(w().WriteSenEnglishLabel.FontName(), QStringLiteral("Arial"));
    // The sentence box lies over the label, 60 twips past its end, with its frame round it.
    const platform::RichTextBox& box = w().RichTextBox2;
    const platform::Label& label = w().WriteSenEnglishLabel;
    EXPECT_LE(box.Left(), label.Left());
    EXPECT_GE(box.Left() + box.Width(), label.Left() + label.Width() + 60);
    EXPECT_LE(box.Top(), label.Top());
    EXPECT_GE(box.Top() + box.Height(), label.Top() + label.Height());
    app().Form2().SetEnglishText.Click();       // 隐藏英文
    ASSERT_EQ(w().WriteEnglishCheck, 0);
    Show(1);
    EXPECT_EQ(app().Form2().SetEnglishText.Caption, QStringLiteral("显示英文"));
}

// The current sentence's tokens are underlined in the full text, not the end token of the sentence
// before; SenTokenBase is that end token.
TEST_F(LessonTest, TheCurrentSentenceIsUnderlinedInTheFullText)
{
    WriteLesson(2, {Sen("One two.", "一二。"), Sen("Three.", "三。"), Sen("Four.", "四。")});
    Open(2);
    // Tokens: One, " ", two, ".", #end(5) | Three, ".", #end(8) | Four, ".", #end(11)
    EXPECT_EQ(w().SenTokenBase, 0);
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(w().AllWordLine(k).Visible(), k <= 4) << k;
    Show(2);
    EXPECT_EQ(w().SenTokenBase, 5);
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(w().AllWordLine(k).Visible(), k >= 6 && k <= 7) << k;
}

TEST_F(LessonTest, TheKeySentenceIconFollowsTheOpaqueTokens)
{
    WriteLesson(2, {Sen("One.", "一。"), Sen("Two.", "二。") + QStringLiteral("@#")});
    // 重点句高亮显示 ticked: the key sentences stand on the highlight colour.
    if (!app().Form2().ShowKeySen.Checked)
        app().Form2().ShowKeySen.Click();
    ASSERT_NE(w().TM25, QStringLiteral("0"));
    Open(2);
    EXPECT_FALSE(w().IconImage(kKeySentenceIcon).Visible());
    Show(2);
    EXPECT_TRUE(w().IconImage(kKeySentenceIcon).Visible());
}

// The counters of wrong words and hints and the score, run up in word dictation practice by a
// word typed wrong and the hints asked for with F2 and F5, start again at every showing.
TEST_F(LessonTest, TheWordDictationCountersStartAfreshAtEveryShowing)
{
    WriteLesson(2, {Sen("Line one.", "第1句"), Sen("Line two.", "第2句")});
    Open(2);
    EnterMode(w(), WordDictationMode);
    app().Form2().PenStudySet(0).Click();      // 练习模式
    for (QChar c : QStringLiteral("linx "))
        TypeChar(w().WriteWordText.Widget(), c);
    Key(platform::vbKeyF2);     // one more first letter
    Key(platform::vbKeyF5);     // the whole word
    for (platform::Label* counter : {&w().WrongCountLabel, &w().NextCueCountLabel, &w().WordCueCountLabel})
        ASSERT_NE(counter->Caption(), QStringLiteral("0"));
    ASSERT_NE(w().SenFractionLabel.Caption(), QStringLiteral("100"));
    Show(2);
    Show(2);
    for (platform::Label* counter : {&w().WrongCountLabel, &w().NextCueCountLabel, &w().WordCueCountLabel})
        EXPECT_EQ(counter->Caption(), QStringLiteral("0"));
    EXPECT_EQ(w().SenFractionLabel.Caption(), QStringLiteral("100"));
}
