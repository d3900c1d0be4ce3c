#include "support/lesson_fixture.h"

#include <algorithm>

#include "app/app.h"
#include "app/form1.h"
#include "video/subtitle_bar.h"
#include "wordcard/level_tip.h"
#include "support/lesson_opener.h"

// Token n of the sentence gets label n on every panel; words and separators are told apart by
// their first letter, new words by colour.
TEST_F(LessonTest, EveryPanelGetsOneLabelPerToken)
{
    WriteLesson(2, {QStringLiteral("^I$i$$$$$^, ^new$new$◆$$$$^ ^d◆g^ 42^#我#1#2") + QString(13, u'#')});
    Open(2);
    Show(1);  // the sentence alone, before a current word marks its own labels
    EXPECT_EQ(w().SenWordCount, 6);
    EXPECT_EQ(w().SenWriteWordCount, 3);
    const QStringList captions = {"I", ", ", "new", " ", "d◆g", " 42"};
    for (int n = 1; n <= 6; ++n) {
        const bool word = n == 1 || n == 3 || n == 5;
        EXPECT_EQ(w().SenWordLabel(n).Caption(), captions[n - 1]);
        EXPECT_TRUE(w().SenWordLabel(n).Visible());
        EXPECT_EQ(w().SenWordLabel(n).MousePointer(), word ? platform::vbCustom : platform::vbArrow) << n;
        EXPECT_EQ(w().ClickWordLabel(n).BackColor(),
                  word ? w().Label1(kEnglishMask).BackColor() : w().AllWordTextPicture.BackColor());
        EXPECT_EQ(w().ClickWordLine(n).Visible(), word);
        EXPECT_EQ(w().OrderLabel(n).Visible(), !word);
        EXPECT_EQ(w().WriteWordLabel(n).ForeColor(), word ? w().AllWordTextPicture.BackColor() : platform::vbBlack);
        EXPECT_FALSE(w().BackLine(n).Visible());
        EXPECT_FALSE(w().CurrentWordSenLine(n).Visible());
        EXPECT_EQ(app().Form15().Label1(n).Caption(), captions[n - 1]);
        EXPECT_EQ(w().ClickWordLabel(n).Left(), w().SenWordLabel(n).Left());
    }
    EXPECT_EQ(w().SenWordLabel(3).ForeColor(), w().WordColor);
    EXPECT_EQ(w().RecordWordLabel(3).ForeColor(), w().WordColor);
    EXPECT_EQ(w().SenWordLabel(5).ForeColor(), w().SenWordLabel(0).ForeColor());
    EXPECT_EQ(w().ShowClickLabel(2).Caption(), QStringLiteral("new"));
    EXPECT_EQ(w().SenWordLabel(1).Left(), w().SenWordLabel(0).Left() + w().SenWordLabel(0).Width());
}

TEST_F(LessonTest, AShorterSentenceHidesTheLabelsOfTheLongerOne)
{
    WriteLesson(2, {Sen("One two three four five.", "长。"), Sen("Hi.", "嗨。"), Sen("", "空。")});
    Open(2);
    Show(2);
    for (int n = 3; n <= 10; ++n) {
        EXPECT_FALSE(w().SenWordLabel(n).Visible()) << n;
        EXPECT_FALSE(w().ClickWordLine(n).Visible()) << n;
        EXPECT_FALSE(w().ShowClickLabel(n).Visible()) << n;
    }
    Show(3);
    EXPECT_EQ(w().SenWordCount, 0);
    EXPECT_EQ(w().SenWriteWordCount, 0);
    EXPECT_EQ(w().IconImage(kKeySentenceIcon).Left(), w().SenWordLabel(0).Left() + w().SenWordLabel(0).Width() + 30);
}

// Only a label ending in a letter starts a new line; one longer than the line overhangs.
TEST_F(LessonTest, WordsWrapAtThePanelsRightMargin)
{
    WriteLesson(2, {Sen("aaaa bbbb cccc dddd eeee ffff gggg hhhh 1234, iiii.", "长。")});
    Open(2);
    w().SenModePicture.SetWidth(3000);
    Show(1);
    int rows = 1;
    for (int n = 2; n <= w().SenWordCount; ++n) {
        const platform::Label& label = w().SenWordLabel(n);
        if (label.Top() != w().SenWordLabel(n - 1).Top()) {
            ++rows;
            EXPECT_EQ(label.Left(), w().SenWordLabel(1).Left());
            EXPECT_EQ(label.Top(), w().SenWordLabel(n - 1).Top() + w().SenWordLabel(n - 1).Height() + 60);
            EXPECT_TRUE(label.Caption().back().isLetter()) << n;
        }
    }
    EXPECT_GT(rows, 2);
    // After a resize the rows are laid out again, 30 apart.
    w().SenModePicture.SetWidth(20000);
    w().sentence.SetSenWordPos();
    for (int n = 2; n <= w().SenWordCount; ++n)
        EXPECT_EQ(w().SenWordLabel(n).Top(), w().SenWordLabel(1).Top()) << n;
    w().SenModePicture.SetWidth(3000);
    w().sentence.SetSenWordPos();
    for (int n = 2; n <= w().SenWordCount; ++n) {
        const platform::Label& label = w().SenWordLabel(n);
        if (label.Top() != w().SenWordLabel(n - 1).Top()) {
            EXPECT_EQ(label.Top(), w().SenWordLabel(n - 1).Top() + w().SenWordLabel(n - 1).Height() + 30);
        }
        EXPECT_EQ(w().OrderLabel(n).Top(), label.Top());
    }
}

// After a resize the dictation box stays on its word, the word-level tip follows it to its row's
// end without being shown while its option is off, and the hint panel keeps clear of the window's right edge.
TEST_F(LessonTest, AResizeKeepsTheDictationHelpersByTheirWords)
{
    WriteLesson(2, {Sen("aaaa bbbb cccc.", "长。")});
    EnterMode(w(), WordDictationMode);
    w().TM50 = QStringLiteral("0");
    Open(2);
    w().WriteWordIndex = 3;
    w().CueWordIndex = 5;
    w().WordCuePicture.SetWidth(w().Width());
    w().sentence.SetSenWordPos();
    EXPECT_EQ(w().WriteWordText.Left(), w().WriteWordLabel(3).Left());
    EXPECT_EQ(w().WriteWordText.Top(), w().WriteWordLabel(3).Top());
    EXPECT_TRUE(w().Timer25(kDictationLevelTipJob).Enabled());
    EXPECT_FALSE(app().Form26().Visible());
    double rowEnd = 0;
    for (int k = 1; k <= w().SenWordCount; ++k)
        rowEnd = std::max(rowEnd, w().WriteWordLabel(k).Left() + w().WriteWordLabel(k).Width());
    EXPECT_GT(app().Form26().Left(), w().Left() + w().SenModePicture.Left() + rowEnd) << "the tip stands after the row";
    EXPECT_EQ(w().WordCuePicture.Left() + w().WordCuePicture.Width(), w().Width() - 180 * w().DpiRatio);
}
