/*
 * Starts the program over numbered settings fields holding chosen text and checks the state the
 * start leaves behind. A test sets its fields, or the screen's DPI, before the start. It then
 * reads counts, timers, fonts and places from the returned Form1, and menu ticks and captions from
 * Form2. Many cases store a value that no menu item offers, or one that is not a clean number, to
 * fix what the start makes of it.
 */
#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/screen.h"
#include "support/startup_fixture.h"

TEST_F(StartUpTest, ReadCountsTickTheirItemOnlyForTheMenuValues)
{
    // The items stand for 0, 1, 2, 3, 5, 8, 10 and 20 readings. A stored 5 therefore ticks item 4,
    // while a stored 4 matches no item and leaves its group without a tick.
    Form1& w = StartWithSettings({{10, QStringLiteral("5")}, {14, QStringLiteral("4")}, {38, QString()},
                                  {12, QStringLiteral("3abc")}, {44, QStringLiteral("80000")}});
    Form2& m = a().Form2();
    EXPECT_EQ(w.SenReadCount, 5);
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(m.SenModeReadSet(i).Checked, i == 4) << i;
        EXPECT_FALSE(m.AllModeReadSet(i).Checked) << i;
        EXPECT_EQ(m.BackModeReadSet(i).Checked, i == 0) << i;
    }
    // The count stays in force even though no item shows it: 4 is kept, not moved to a
    // neighbouring menu value.
    EXPECT_EQ(w.AllReadCount, 4);
    EXPECT_EQ(w.BackReadCount, 0);
    // Only the leading digits count, so "3abc" reads as 3 rather than being refused.
    EXPECT_EQ(w.WriteReadCount, 3);
    // 80000 is kept whole here, unlike the word gap of field 69, which is held to 65535 at most.
    EXPECT_EQ(w.Timer12Interval, 80000);
}

// A first run has no settings file: each read-count menu ticks the start count it reads with.
TEST_F(StartUpTest, FirstRunTicksTheStartReadCounts)
{
    Form1& w = Start();
    Form2& m = a().Form2();
    // The position in this list is the menu item's index, so the order must match the menus: item
    // 5 means 8 readings.
    const int readings[] = {0, 1, 2, 3, 5, 8, 10, 20};
    const std::pair<MenuArray*, int> groups[] = {{&m.AllModeReadSet, w.AllReadCount}, {&m.SenModeReadSet, w.SenReadCount},
                                                 {&m.BackModeReadSet, w.BackReadCount}, {&m.PenModeReadSet, w.PenReadCount},
                                                 {&m.WriteModeReadSet, w.WriteReadCount}, {&m.MiniModeReadSet, w.MiniReadCount}};
    for (const auto& [group, count] : groups) {
        int ticks = 0;
        for (int i = 0; i <= 7; ++i) {
            ticks += (*group)(i).Checked;
            EXPECT_EQ((*group)(i).Checked, readings[i] == count) << i << " of count " << count;
        }
        // The loop above would also pass with no tick at all if the count were missing from the
        // readings. This check makes such a start count fail.
        EXPECT_EQ(ticks, 1);
    }
}

// A toggle's caption names what the next click does, not the present state: a hidden Chinese line
// carries 显示中文 (show), and a shown one 隐藏中文 (hide).
TEST_F(StartUpTest, ChineseLinesFollowTheirFields)
{
    Form1& w = StartWithSettings({{20, QStringLiteral("0")}, {61, QStringLiteral("2")}, {21, QStringLiteral("0")},
                                  {45, QStringLiteral("0")}, {49, QStringLiteral("1")}, {58, QStringLiteral("13")},
                                  {56, QStringLiteral("1")}, {51, QStringLiteral("True")}, {52, QStringLiteral("False")},
                                  {3, QStringLiteral("1")}});
    Form2& m = a().Form2();
    EXPECT_EQ(m.SenModeChinese.Caption, QStringLiteral("显示中文"));
    EXPECT_FALSE(w.SenChineseLabel.Visible());
    EXPECT_FALSE(w.SenNoteText.Visible());
    EXPECT_EQ(m.BackSetChinese.Caption, QStringLiteral("隐藏中文"));
    EXPECT_EQ(m.ClickSetChinese.Caption, QStringLiteral("显示中文"));
    EXPECT_EQ(m.MiniChinese.Caption, QStringLiteral("隐藏中文"));
    EXPECT_TRUE(m.LessonReturnSet(1).Checked);
    EXPECT_FALSE(m.LessonReturnSet(0).Checked);
    // The stored note number counts from 1 and the menu items from 0, so 13 in field 58 ticks item
    // 12.
    for (int i = 0; i <= 19; ++i)
        EXPECT_EQ(m.CurrentNoteIndex(i).Checked, i == 12) << i;
    EXPECT_EQ(m.OpenAutoCue.Caption, QStringLiteral("关闭自动提示"));
    EXPECT_TRUE(m.CueChinese.Checked);
    EXPECT_FALSE(m.CueFrist.Checked);
}

TEST_F(StartUpTest, PlaybackAndWordOptionsFollowTheirFields)
{
    Form1& w = StartWithSettings({{25, QStringLiteral("7")}, {26, QStringLiteral("2")}, {27, QStringLiteral("2")},
                                  {35, QStringLiteral("1")}, {77, QStringLiteral("False")}, {73, QStringLiteral("False")},
                                  {68, QStringLiteral("4")}, {69, QStringLiteral("1500")}, {67, QStringLiteral("True")},
                                  {8, QStringLiteral("2")}, {72, QStringLiteral("2")}, {9, QStringLiteral("80")}});
    Form2& m = a().Form2();
    EXPECT_TRUE(m.SenReadSet(1).Checked);
    EXPECT_FALSE(m.SenReadSet(0).Checked);
    EXPECT_EQ(m.VideoSetEnglish.Caption, QStringLiteral("显示英文字幕"));
    EXPECT_EQ(m.VideoSetChinese.Caption, QStringLiteral("关闭中文字幕"));
    EXPECT_EQ(m.ShowIndex.Caption, QStringLiteral("隐藏句子序号"));
    EXPECT_FALSE(m.WordOrderTab(0).Checked);
    EXPECT_TRUE(m.WordOrderTab(1).Checked);
    EXPECT_FALSE(m.AutoNextLesson.Checked);
    EXPECT_FALSE(m.htm(1).Checked);
    EXPECT_EQ(w.WordReadCount, 4);
    EXPECT_EQ(w.Timer25(kWordLoopJob).Interval(), 1500);
    // 1500 ms is the gap of none of these nine items, so the timer runs with it while the menu
    // shows no tick.
    for (int i = 0; i <= 8; ++i)
        EXPECT_FALSE(m.WordIntTimeSet(i).Checked) << i;
    EXPECT_TRUE(m.RSW(0).Checked);
    EXPECT_FALSE(m.RSW(1).Checked);
    EXPECT_TRUE(m.WordLate(1).Checked);
    EXPECT_FALSE(w.SelectModePicture.Visible());
    EXPECT_EQ(w.SetFraction, -1000);
    for (int i = 0; i <= 4; ++i)
        EXPECT_FALSE(m.WriteFraSet(i).Checked) << i;
}

// A stored word gap that no timer can take is held inside 10 to 65535 ms: 0 would never fire
// and leave word browse waiting for good.
TEST_F(StartUpTest, StoredWordGapStaysInsideATimersRange)
{
    // The cases go past both ends of the range, and 3000 shows that a gap inside it is left alone.
    const struct {
        const char* stored;
        int interval;
    } cases[] = {{"0", 10}, {"-5", 10}, {"99999", 65535}, {"3000", 3000}};
    for (const auto& c : cases) {
        Form1& w = StartWithSettings({{69, QString::fromUtf8(c.stored)}});
        EXPECT_EQ(w.Timer25(kWordLoopJob).Interval(), c.interval) << c.stored;
    }
}

// The theme has no number of its own in this check: field 88 holds just the colour, and the ticked
// item and the bar colour follow from it.
TEST_F(StartUpTest, ColourThemeIsRecognisedByTheTextAreaColour)
{
    struct Case
    {
        long colour;
        // Index of the item to be ticked, or -1 for a colour that belongs to no theme. As -1
        // equals no index from 0 to 2, the loop then expects all three unticked.
        int item;
        long bar;
    };
    for (const Case& c : {Case{platform::RGB(241, 245, 251), 1, platform::RGB(237, 237, 237)},
                          Case{platform::RGB(199, 237, 204), 2, platform::RGB(227, 227, 227)},
                          Case{platform::RGB(128, 128, 128), -1, platform::RGB(245, 245, 245)}}) {
        SCOPED_TRACE(c.colour);
        Form1& w = StartWithSettings({{88, QString::number(c.colour)}});
        Form2& m = a().Form2();
        for (int i = 0; i <= 2; ++i)
            EXPECT_EQ(m.BackColorSet(i).Checked, i == c.item) << i;
        EXPECT_EQ(w.Label1(kWordListBar).BackColor(), c.bar);
        // The stored colour is used even when no theme matches it, as with the grey of the third
        // case.
        EXPECT_EQ(w.TextPicture.BackColor(), c.colour);
        RestartApp();
    }
}

TEST_F(StartUpTest, SavedSentenceFontReachesItsFamily)
{
    Form1& w = StartWithSettings({{93, QStringLiteral("Arial")}, {94, QStringLiteral("20")}, {95, QStringLiteral("12")}});
    EXPECT_EQ(w.SenWordLabel(0).FontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(w.RecordWordLabel(0).FontSize(), 15.8f);
    EXPECT_FLOAT_EQ(w.WriteText.FontSize(), 20.f);
    EXPECT_EQ(w.WriteText.FontName(), QStringLiteral("Arial"));
    // Left plus Width is the right edge, which must stand at 390 whatever width the font gives the
    // label.
    EXPECT_DOUBLE_EQ(w.SenWordLabel(0).Left() + w.SenWordLabel(0).Width(), 390);
    // The casts give both entries one type, which a braced list in a range-for needs.
    for (const platform::Control* line : {static_cast<const platform::Control*>(&w.WriteSenChineseLabel),
                                          static_cast<const platform::Control*>(&w.WriteWordChineseLabel)})
        EXPECT_FLOAT_EQ(line->FontSize(), 12.f);

    // The two starts below must agree: a size that is no number gives the same font size as empty
    // font fields.
    RestartApp();
    PatchSettings({{94, QStringLiteral("big")}});
    const float designed = Start().SenWordLabel(0).FontSize();
    RestartApp();
    PatchSettings({{93, QString()}, {94, QString()}});
    EXPECT_FLOAT_EQ(Start().SenWordLabel(0).FontSize(), designed);
}

// Field 3 alone does not pick the screen: with dictation mode 4 saved, sub-mode 2 in field 33
// leads to word dictation.
TEST_F(StartUpTest, TestModeShowsTheScoreStripInWordDictation)
{
    Form1& w = StartWithSettings({{42, QStringLiteral("1")}, {3, QStringLiteral("4")}, {33, QStringLiteral("2")}});
    Form2& m = a().Form2();
    EXPECT_EQ(w.WriteTestMode, 1);
    EXPECT_EQ(w.ModeIndex, WordDictationMode);
    EXPECT_TRUE(w.Picture7(kDictationStrip).Visible());
    EXPECT_TRUE(m.PenStudySet(1).Checked);
    EXPECT_FALSE(m.OpenAutoCue.Visible);
    EXPECT_TRUE(m.SetBackPass(2).Visible);
}

TEST_F(StartUpTest, ScreenScaleKeepsThePixelSize)
{
    // Set before the start, which works out its ratio from it: 96 / 120 = 0.8.
    platform::Screen::SetTestDpi(120);
    Form1& w = Start();
    EXPECT_NEAR(w.DpiRatio, 0.8, 1e-6);
    // The opened lesson's new-word list is as tall as its row template's font, plus 135 scaled twips.
    EXPECT_NEAR(w.WordListPicture.Height(), w.Label1(kWordListFontLabel).Height() + 135 * 0.8, 0.01);
    // The right edge is 390 at a ratio of 1, and 390 * 0.8 = 312.
    EXPECT_NEAR(w.SenWordLabel(0).Left() + w.SenWordLabel(0).Width(), 312, 0.01);
}
