/*
 * Checks what the main window prepares when a sentence is shown: the Chinese line or its masked
 * copy on each panel, where those lines and the result strip stand, the records ready for merging
 * with a neighbour, and the study key and editor text. Each test writes lesson 2, opens it and
 * reads the controls; flags and mode are set before opening, because showing the sentence is what
 * applies them.
 */
#include "support/lesson_fixture.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "editing/sentence_editor.h"
#include "menus/menu_holder.h"
#include "support/lesson_opener.h"

// Each panel shows its Chinese line or the masked copy by its own flag, whatever mode is active;
// the menu item offers the opposite.
TEST_F(LessonTest, EachPanelShowsItsChineseOrTheMaskedCopy)
{
    WriteLesson(2, {Sen("Hello world!", "你好，世界！")});
    struct Panel
    {
        // A pointer to the member, so one loop can set each panel's own flag on the main window.
        int Form1::*flag;
        platform::Control* plain;
        platform::Control* masked;
        platform::Menu* item;
    };
    Form2& menus = app().Form2();
    const Panel panels[] = {
        {&Form1::ClickChineseCheck, &w().ClickWordChineseLabel, &w().Label1(kRecallChineseMask),
         &menus.ClickSetChinese},
        {&Form1::WordChineseCheck, &w().WriteWordChineseLabel, &w().Label1(kDictationChineseMask),
         &menus.SenSetChinese},
        {&Form1::SenChineseCheck, &w().SenChineseLabel, &w().Label1(kSentenceChineseMask), &menus.SenModeChinese},
        {&Form1::OrderChineseCheck, &w().Label1(kOrderingChineseLine), &w().Label1(kOrderingChineseMask),
         &menus.OrderSetChinese},
        {&Form1::GetChineseCheck, &w().Label1(kFillInChineseLine), &w().Label1(kFillInChineseMask), &menus.GetChinese},
        {&Form1::BackChineseCheck, &w().Label1(kReverseChineseLine), &w().Label1(kReverseChineseMask),
         &menus.BackSetChinese},
    };
    // The flag is not a plain yes or no: 2 shows the Chinese just as 1 does.
    for (int flag : {0, 1, 2}) {
        for (const Panel& p : panels)
            w().*p.flag = flag;
        // This flag has no row in the table because its panel uses a single label for both states.
        // The label stays visible and changes its caption and colour instead of giving way to a
        // masked twin.
        w().WriteChineseCheck = flag;
        EnterMode(w(), 1);
        Open(2);
        for (const Panel& p : panels) {
            EXPECT_EQ(p.plain->Visible(), flag != 0);
            EXPECT_EQ(p.masked->Visible(), flag == 0);
            EXPECT_EQ(p.item->Caption, flag ? QStringLiteral("隐藏中文") : QStringLiteral("显示中文"));
        }
        EXPECT_TRUE(w().WriteSenChineseLabel.Visible());
        // Each character becomes one block while punctuation stays, so "你好，世界！" turns into
        // "■■，■■！".
        EXPECT_EQ(w().WriteSenChineseLabel.Caption(), flag ? QStringLiteral("你好，世界！") : QStringLiteral("■■，■■！"));
        EXPECT_EQ(w().WriteSenChineseLabel.ForeColor(),
                  flag ? platform::vbBlack : w().Label1(kSentenceChineseMask).ForeColor());
    }
    // The last pass left the flags at 2, so the masked copies are hidden by now; they are filled
    // all the same.
    for (int label : {kDictationChineseMask, kReverseChineseMask, kFillInChineseMask, kOrderingChineseMask,
                      kWordBrowseChineseMask, kRecallChineseMask})
        EXPECT_EQ(w().Label1(label).Caption(), QStringLiteral("■■，■■！"));
    for (int label : {kReverseChineseLine, kFillInChineseLine, kOrderingChineseLine})
        EXPECT_EQ(w().Label1(label).Caption(), QStringLiteral("你好，世界！"));
}

// The plain and masked lines take the box of their reference line; the ordering panel's stand
// under its pool.
TEST_F(LessonTest, TheChineseLinesAreAlignedWithTheirReferenceLines)
{
    WriteLesson(2, {Sen("Hello world!", "你好，世界！")});
    Open(2);
    const platform::Label& chinese = w().SenChineseLabel;
    for (int label : {kSentenceChineseMask, kReverseChineseLine, kReverseChineseMask, kFillInChineseLine,
                      kFillInChineseMask, kRecallChineseMask}) {
        EXPECT_EQ(w().Label1(label).Left(), chinese.Left());
        EXPECT_EQ(w().Label1(label).Top(), chinese.Top());
        EXPECT_EQ(w().Label1(label).Width(), chinese.Width());
    }
    EXPECT_EQ(w().Label1(kDictationChineseMask).Top(), w().WriteWordChineseLabel.Top());
    const platform::Label& pool = w().ShowClickLabel(w().SenWriteWordCount);
    // The ordering panel is measured from its pool instead of the Chinese line: the pool's bottom
    // edge plus 150.
    EXPECT_EQ(w().Label1(kOrderingChineseMask).Top(), pool.Top() + pool.Height() + 150);
    EXPECT_EQ(w().Label1(kWordBrowseChineseMask).Top(), w().VoiceChineseTextLabel.Top());
}

// Merging keeps both sentences' markup: a blank separator token after a word, none after
// punctuation; the earlier start, the later end, thirteen closing "#".
TEST_F(LessonTest, MergeRecordsArePreparedForBothNeighbours)
{
    // Three separators between the four leading fields and these thirteen give a single record 16.
    const QString tail = QString(13, u'#');
    const struct {
        // The first case ends in a word, so a blank token goes between "Hi" and "Bye". The second
        // ends in ".", and there the two markups simply share one "^".
        const char* first;
        const char* english;
    } cases[] = {{"^Hi$hi$$$$$^", "^Hi$hi$$$$$^ ^Bye$bye$$$$$^.^"}, {"^Hi$hi$$$$$^.^", "^Hi$hi$$$$$^.^Bye$bye$$$$$^.^"}};
    for (const auto& c : cases) {
        const QString first = QString::fromUtf8(c.first) + QStringLiteral("#你好#1.5#3.2") + tail;
        const QString second = QStringLiteral("^Bye$bye$$$$$^.^#再见#4.0#6.8") + tail;
        WriteLesson(2, {first, second});
        Open(2);
        // The Chinese lines are joined by a blank. The start 1.5 comes from the first record and
        // the end 6.8 from the second, while 3.2 and 4.0 drop out. The "#" after the end time
        // brings the count to 17, one more than in a single record.
        const QString merged = QString::fromUtf8(c.english) + QStringLiteral("#你好 再见#1.5#6.8#") + tail;
        // Sentence 1 holds the merge with its successor, and sentence 2 the merge with its
        // predecessor. Both describe the same pair, so the strings must be equal.
        EXPECT_EQ(w().NextSaveSen, merged);
        Show(2);
        EXPECT_EQ(w().LastSaveSen, merged);
        EXPECT_EQ(SeparatorCount(merged, u'#'), 17);
    }
}

TEST_F(LessonTest, ShowingASentenceKeysItsStudyAndEditor)
{
    WriteLesson(2, {Sen("One.", "一。"), Sen("Two.", "二。"), Sen("Three.", "三。")});
    Open(2);
    // Opening the lesson has already shown a sentence, so the timer is switched off here; finding
    // it enabled later proves that Show(3) started it.
    w().Timer25(kCountStudiedSentenceJob).SetEnabled(false);
    Show(3);
    // The key is the lesson's node followed by the sentence number.
    EXPECT_EQ(w().ShownSentenceKey, QString::number(CourseNodeOf(w(), QStringLiteral("英语口语句型速成")) + 2) + u'3');
    EXPECT_TRUE(w().Timer25(kCountStudiedSentenceJob).Enabled());
    EXPECT_EQ(app().Form6().Text2.Text(), QStringLiteral("Three."));
    EXPECT_EQ(app().Form6().Text3.Text(), QStringLiteral("三。"));
    // The list of wrong words starts as a lone "*" for a newly shown sentence.
    EXPECT_EQ(w().Label1(kDictationWrongWords).Caption(), QStringLiteral("*"));
}

TEST_F(LessonTest, TheResultStripStandsUnderTheChineseLine)
{
    // A sentence without letter words is complete, its banner up, the moment word dictation
    // shows it.
    const struct {
        int mode;
        const char* english;
        // Distance from the bottom of the Chinese line to the strip. In mode 4 it is 210 for
        // "One." but 590 for "123.", which has no letter words.
        double gap;
    } cases[] = {{2, "One.", 645}, {4, "One.", 210}, {4, "123.", 590}};
    for (const auto& c : cases) {
        WriteLesson(2, {Sen(c.english, "一。")});
        EnterMode(w(), c.mode);
        Open(2);
        Show(1);
        const platform::Label& chinese = w().SenChineseLabel;
        // The label's Top counts from the picture that holds it, so the picture's own Top is added
        // to reach the strip's coordinates.
        EXPECT_EQ(w().Picture7(kDictationStrip).Top(),
                  w().SenModePicture.Top() + chinese.Top() + chinese.Height() + c.gap);
    }
}
