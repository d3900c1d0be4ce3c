/*
 * Calls the main window's mouse handlers directly with a control index, a button, a shift state
 * and a point, then compares positions, captions, visibility and timer states. Button 1 is the
 * left one, 2 the right one and 0 none; distances are in twips. Dragging needs two handlers in
 * order: the press records the starting point, and later moves are measured from it.
 */
#include <QPointF>

#include "app/app.h"
#include "common/records.h"
#include "platform/screen.h"
#include "records/overview_panel.h"
#include "support/window_fixture.h"
#include "support/lesson_opener.h"

TEST_F(WindowTest, PressedIconsMoveFifteenTwipsAtEveryDensity)
{
    // At 144 dots per inch a pixel is 10 twips, so an offset counted in whole pixels could not
    // give 15.
    UseDpi(144);
    for (int k : {kFillInDoneIcon, kResultsIcon, kDictationDoneIcon}) {
        w().IconImage.Load(k);
        w().IconImage(k).Move(1000, 500);
        w().IconImage.MouseDown(k, 1, 0, 0, 0);
        EXPECT_DOUBLE_EQ(w().IconImage(k).Left(), 1015) << k;
        EXPECT_DOUBLE_EQ(w().IconImage(k).Top(), 515) << k;
        w().IconImage.MouseUp(k, 1, 0, 0, 0);
        EXPECT_DOUBLE_EQ(w().IconImage(k).Left(), 1000) << k;
        EXPECT_DOUBLE_EQ(w().IconImage(k).Top(), 500) << k;
    }
}

TEST_F(WindowTest, RatingStarsExplainTheirThresholds)
{
    w().Label1(overview::kStarTipText).SetAutoSize(true);
    w().Frame1(overview::kRatingFrame).Move(300, 400);
    // Thresholds do not rise steadily with the index: 43 stands for 10000 and 44 for 1000 again,
    // so both sides of that turn are tested.
    const struct { int star; const char* text; } cases[] = {
        {39, ">=1000分"}, {43, ">=10000分"}, {44, ">=1000分"}, {48, ">=10000分"},
        {49, ">=10000分"}, {50, ">=50000分"}, {53, ">=1000000分"}};
    for (const auto& c : cases) {
        w().IconImage(c.star).Move(100.0 * c.star, 200, 240, 240);
        w().IconImage.MouseMove(c.star, 0, 0, 0, 0);
        EXPECT_EQ(w().Label1(overview::kStarTipText).Caption(), QString::fromUtf8(c.text)) << c.star;
        EXPECT_TRUE(w().Picture7(overview::kStarTip).Visible());
        // The frame's origin is added to the star's own: star 39 gives 300 + 3900 + 150 * r() from
        // the left.
        EXPECT_DOUBLE_EQ(w().Picture7(overview::kStarTip).Left(), 300 + 100.0 * c.star + 150 * r());
        EXPECT_DOUBLE_EQ(w().Picture7(overview::kStarTip).Top(), 400 + 200 + 240 + 30 * r());
        EXPECT_DOUBLE_EQ(w().Picture7(overview::kStarTip).Width(),
                         w().Label1(overview::kStarTipText).Width() + 138 * r());
    }
}

TEST_F(WindowTest, LevelTagTipTakesTheTagsTwoLetters)
{
    for (int k : {kBrowseLevelTagBox, kFillInLevelTagBox, kBrowseLevelTip, kFillInLevelTip, kFillInNewWordTip,
                  kBrowseNewWordTip, kBrowseFrequencyTip, kFillInFrequencyTip})
        ASSERT_TRUE(w().Picture7.Exists(k)) << k;
    // The tip takes exactly two characters after the opening bracket, so a three-letter tag loses
    // its last one.
    const struct { const char* tag; const char* tip; } cases[] = {{"(初中)", "初中词汇"}, {"(GRE)", "GR词汇"}};
    for (const auto& c : cases) {
        w().Label1(kBrowseLevelTag).SetCaption(QString::fromUtf8(c.tag));
        w().Label1.MouseMove(273, 0, 0, 0, 0);
        EXPECT_EQ(w().Label1(kFillInLevelTipText).Caption(), QString::fromUtf8(c.tip));
        EXPECT_TRUE(w().Picture7(kFillInLevelTip).Visible());
        EXPECT_DOUBLE_EQ(w().Picture7(kFillInLevelTip).Top(),
                         w().Picture7(kFillInLevelTagBox).Top() + w().Picture7(kFillInLevelTagBox).Height() + 30 * r());
    }
}

// "开始点：" takes the player's position as the sentence's start; both boxes go into fields 3 and
// 4 of the record, every other character stays.
TEST_F(WindowTest, TimingPointRewritesOnlyStartAndEnd)
{
    ChooseEngine(w(), true);
    w().Text1(kTimingEndBox).SetText(QStringLiteral("4.5"));
    w().BasicLabel.Load(1);
    // Fields count from 1, so 1.25 is field 3 and 3.5 is field 4; they become 0 and 4.5. Six
    // separators are written out and ten appended, and all 16 must survive the rewrite.
    w().BasicLabel(1).SetCaption(QStringLiteral("^Hi$hi$$$$$^#你好#1.25#3.5#note#88#") + QString(10, u'#'));
    w().AllSenCount = 1;
    w().f = 1;
    w().Label1.MouseDown(124, 1, 0, 0, 0);
    const QString record = w().BasicLabel(1).Caption();
    EXPECT_EQ(RecordField(record, 3), QStringLiteral("0"));
    EXPECT_EQ(RecordField(record, 4), QStringLiteral("4.5"));
    EXPECT_EQ(RecordField(record, 5), QStringLiteral("note"));
    EXPECT_EQ(RecordField(record, 6), QStringLiteral("88"));
    EXPECT_EQ(SeparatorCount(record, u'#'), 16);
}

TEST_F(WindowTest, MovablePanelsFollowTheLeftButtonOnly)
{
    w().Picture7(kTimingEditor).Move(1000, 1000);
    w().Picture7.MouseDown(20, 1, 0, 100, 100);
    w().Picture7.MouseMove(20, 2, 0, 400, 400);
    EXPECT_DOUBLE_EQ(w().Picture7(kTimingEditor).Left(), 1000);
    // The panel shifts by the distance from the pressed point: 400 - 100 across and 300 - 100 down
    // take it from 1000, 1000 to 1300, 1200.
    w().Picture7.MouseMove(20, 1, 0, 400, 300);
    EXPECT_DOUBLE_EQ(w().Picture7(kTimingEditor).Left(), 1300);
    EXPECT_DOUBLE_EQ(w().Picture7(kTimingEditor).Top(), 1200);
}

TEST_F(WindowTest, PointerOverTheTipKeepsItAndOverAPanelHidesIt)
{
    w().Picture7(kEndTip).SetVisible(true);
    // With the hide job pending, reaching the tip must cancel it, or the tip would vanish under
    // the pointer.
    w().Timer25(kHideHoverTipJob).SetEnabled(true);
    w().Picture7.MouseMove(17, 0, 0, 0, 0);
    EXPECT_FALSE(w().Timer25(kHideHoverTipJob).Enabled());
    w().WordEditMode = false;
    w().Picture7.MouseMove(72, 0, 0, 0, 0);
    EXPECT_FALSE(w().Picture7(kEndTip).Visible());
    EXPECT_TRUE(w().Timer25(kHideWordPopupJob).Enabled());
}

TEST_F(WindowTest, TitleIconDragsOnlyWithTheLeftButton)
{
    w().layout.NormalCommand_Click();
    const double left = w().Left();
    // The pointer on the screen over the point pressed, 15 twips a pixel, then 30 pixels right.
    const QPointF pressed(left + w().IconImage(20).Left() + 45, w().Top() + w().IconImage(20).Top() + 45);
    platform::Screen::SetTestCursor(pressed / 15);
    w().IconImage.MouseDown(20, 2, 0, 45, 45);
    platform::Screen::SetTestCursor(pressed / 15 + QPointF(30, 0));
    w().IconImage.MouseMove(20, 2, 0, 495, 45);
    EXPECT_DOUBLE_EQ(w().Left(), left);
    EXPECT_EQ(w().MousePointer(), platform::vbArrow);
    // The same point as the refused move, now with the left button: 495 - 45 is 450 twips,
    // matching the 30 pixels the test cursor moved.
    w().IconImage.MouseMove(20, 1, 0, 495, 45);
    EXPECT_DOUBLE_EQ(w().Left(), left + 450);
}
