/*
 * Checks where the main window's panels, frame tiles, buttons and text lines stand once the window
 * has been sized and laid out. The tests bring the window to a size, run the layout and then
 * compare control edges with the form's own width and height. Positions are in twips, and
 * distances that belong to the design are multiplied by r(), the ratio that UseDpi sets.
 * WindowSizes repeats its checks over sizes and densities and lays the window out in SetUp, while
 * the plain WindowTest cases choose their own sizes and screens.
 */
#include <string>
#include <vector>

#include <QPointF>
#include <QRectF>
#include <QSize>

#include "layout/controls.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "support/window_fixture.h"
#include "platform/screen.h"
#include "platform/window_scale.h"

namespace {
// One test parameter: the window size asked for and the density it is asked for at.
struct Size
{
    // Width and height are in pixels and become twips in SizeWindowPixels; dpi goes to UseDpi,
    // where 120 gives a ratio of 0.8.
    int width, height, dpi;
};

// GoogleTest prints a parameter through this operator, so a failed case reads as 1280x800@120
// instead of raw bytes. It stands in the namespace of Size so that argument-dependent lookup finds
// it.
std::ostream& operator<<(std::ostream& os, const Size& s)
{
    return os << s.width << "x" << s.height << "@" << s.dpi;
}

// The frame's tile runs must leave no gap: each tile starts before the previous one ends.
template <class Array>
void ExpectContiguous(Array& tiles, bool horizontal, double limit, const char* run)
{
    // Stays 0 when the array holds a single tile, in which case that tile alone has to reach the
    // limit.
    int last = 0;
    for (int i = 1; i <= tiles.UBound(); ++i) {
        const auto& prev = tiles(i - 1);
        const auto& tile = tiles(i);
        const double start = horizontal ? tile.Left() : tile.Top();
        const double prevEnd = horizontal ? prev.Left() + prev.Width() : prev.Top() + prev.Height();
        // Overlapping tiles pass. The slack of 0.001 twip only absorbs floating-point rounding in
        // the sum of position and length.
        EXPECT_LE(start, prevEnd + 0.001) << run << " tile " << i;
        // Recorded before the break, so the tile that starts past the limit has been checked
        // against its neighbour and is also the one measured below. Tiles after it lie outside the
        // window and may be left from a larger layout.
        last = i;
        if (start > limit)
            break;
    }
    const auto& end = tiles(last);
    EXPECT_GE((horizontal ? end.Left() + end.Width() : end.Top() + end.Height()), limit) << run << " reaches the edge";
}
}  // namespace

// Runs each test once per Size, with the window already laid out for it, so a test body can start
// by reading positions.
class WindowSizes : public WindowTest, public testing::WithParamInterface<Size>
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The screen is larger than the largest case, 1920 by 1080, so the work area does not cut
        // a case down.
        platform::Screen::SetTestScreen(QRectF(0, 0, 2560, 1440), QRectF(0, 0, 2560, 1400));
        // Density comes before size, because the pixel size is turned into twips, and the layout
        // comes last, because it works from the size and ratio then in force.
        UseDpi(GetParam().dpi);
        SizeWindowPixels(GetParam().width, GetParam().height);
        w().layout.WinMax();
    }
};

TEST_P(WindowSizes, PanelsShareOneWorkArea)
{
    Form1& f = w();
    const double W = f.Width(), H = f.Height();
    const platform::PictureBox& sen = f.SenModePicture;
    // The margins shrink with the ratio: at 120 dpi the right one is 90 * 0.8 = 72 twips and the
    // lower one 400 * 0.8 = 320.
    EXPECT_DOUBLE_EQ(sen.Left() + sen.Width(), W - 90 * r());
    EXPECT_DOUBLE_EQ(sen.Top() + sen.Height(), H - 400 * r());
    // These panels must match the sentence panel in size; their positions are not compared here.
    for (const platform::PictureBox* p : {&f.ClickWordModePicture, &f.OrderModePicture, &f.VoiceModePicture,
                                          &f.WriteModePicture, &f.WriteWordModePicture, &f.CurrentWordModePicture,
                                          &f.BackModePicture}) {
        EXPECT_DOUBLE_EQ(p->Width(), sen.Width());
        EXPECT_DOUBLE_EQ(p->Height(), sen.Height());
    }
    // For these three the right edge and the height are fixed, but not the width, so they may
    // begin at another left edge than the sentence panel.
    for (const platform::PictureBox* p : {&f.TextModePicture, &f.AllWordModePicture, &f.VideoModePicture}) {
        EXPECT_DOUBLE_EQ(p->Left() + p->Width(), W - 90 * r());
        EXPECT_DOUBLE_EQ(p->Height(), sen.Height());
    }
}

TEST_P(WindowSizes, FrameCoversEveryEdge)
{
    Form1& f = w();
    const double W = f.Width(), H = f.Height();
    ExpectContiguous(f.FaceImage, true, W, "title");
    ExpectContiguous(f.Image5, true, W, "bottom");
    ExpectContiguous(f.Image8, false, H, "left");
    ExpectContiguous(f.Image14, false, H, "right");
    // The bound is tested before the tile is indexed. Tiles that start below the window's lower
    // edge cannot be seen and are left out.
    for (int i = 0; i <= f.Image14.UBound() && f.Image14(i).Top() <= H; ++i)
        EXPECT_DOUBLE_EQ(f.Image14(i).Left() + f.Image14(i).Width(), W) << "right tile " << i;
    for (int i = 0; i <= f.Image5.UBound(); ++i)
        EXPECT_DOUBLE_EQ(f.Image5(i).Top() + f.Image5(i).Height(), H) << "bottom tile " << i;
    EXPECT_DOUBLE_EQ(f.Image9(1).Left() + f.Image9(1).Width(), W);
    EXPECT_DOUBLE_EQ(f.Image9(2).Left() + f.Image9(2).Width(), W);
}

TEST_P(WindowSizes, DividerEndsAboveTheStatusLine)
{
    Form1& f = w();
    int last = 0;
    // Finds the highest visible piece, since pieces beyond the needed height may be loaded but
    // hidden.
    for (int i = 1; i <= f.Image6.UBound(); ++i)
        if (f.Image6(i).Visible())
            last = i;
    // At least one piece after piece 0 has to show; otherwise the checks below would say nothing
    // about the run.
    ASSERT_GT(last, 0);
    // The same height at which the sentence panel ends, so the divider and the panels stop on one
    // line.
    EXPECT_DOUBLE_EQ(f.Image6(last).Top() + f.Image6(last).Height(), f.Height() - 400 * r());
    for (int i = 1; i <= last; ++i)
        EXPECT_DOUBLE_EQ(f.Image6(i).Left(), f.Image6(0).Left());
}

TEST_P(WindowSizes, WindowButtonsStandRightToLeftFromTheCorner)
{
    Form1& f = w();
    // The buttons form a chain: each one's right edge is the left edge of the one before it,
    // starting at the window's right edge. A wrong width anywhere therefore shows in the next
    // comparison.
    EXPECT_DOUBLE_EQ(f.ExitCommand.Left() + f.ExitCommand.Width(), f.Width());
    EXPECT_DOUBLE_EQ(f.MaxCommand.Left() + f.MaxCommand.Width(), f.ExitCommand.Left());
    // Maximise and restore share one place, which works only because exactly one of them is
    // visible, as the last check demands.
    EXPECT_DOUBLE_EQ(f.NormalCommand.Left(), f.MaxCommand.Left());
    EXPECT_DOUBLE_EQ(f.MiniCommand.Left() + f.MiniCommand.Width(), f.MaxCommand.Left());
    EXPECT_DOUBLE_EQ(f.Picture7(kToolbar).Left() + f.Picture7(kToolbar).Width(), f.Width() - 1830 * r());
    EXPECT_NE(f.MaxCommand.Visible(), f.NormalCommand.Visible());
}

// The buttons along the bottom of both text pages stand under the page, right-aligned, the sentence
// page's buttons in the places of the full text's lesson buttons.
TEST_P(WindowSizes, TextPageButtonsStandBelowThePage)
{
    Form1& f = w();
    const platform::CommandButton& back = f.Command12(kPreviousLessonButton);
    const platform::CommandButton& next = f.Command12(kNextLessonButton);
    // Button positions count from the panel's own left edge, so the panel's width, not the
    // window's, is the right-hand reference.
    EXPECT_DOUBLE_EQ(next.Left() + next.Width(), f.AllWordModePicture.Width() - 350 * r());
    EXPECT_DOUBLE_EQ(back.Left() + back.Width(), next.Left() - 45 * r());
    const platform::CommandButton* const row[] = {&back, &next, &f.ResetCommand, &f.OptionCommand};
    for (const platform::CommandButton* b : row)
        EXPECT_GE(b->Top(), f.TextPicture.Top() + f.TextPicture.Height()) << b->Caption().toStdString();
    // QPointF compares with a small tolerance, so rounding in the two layouts does not fail the
    // match.
    EXPECT_EQ(QPointF(f.OptionCommand.Left(), f.OptionCommand.Top()), QPointF(back.Left(), back.Top()));
    EXPECT_EQ(QPointF(f.ResetCommand.Left(), f.ResetCommand.Top()), QPointF(next.Left(), next.Top()));
}

namespace {
// A control must lie inside its panel's frame, clear of the frame's line.
void ExpectInsideFrame(const platform::Control& c, const platform::Shape& frame, double line, const char* what)
{
    // Only the left and right edges are compared; height and top play no part.
    EXPECT_GE(c.Left(), frame.Left() + line) << what;
    EXPECT_LE(c.Left() + c.Width(), frame.Left() + frame.Width() - line) << what;
}
}  // namespace

// The rows of buttons at the top of the panels end before the panels' settings icons, which the
// buttons would otherwise cover, and inside the frames; the typing box of free spelling and the
// input strip of reverse dictation stand inside their frames.
TEST_P(WindowSizes, PanelRowsStayInsideTheirFrames)
{
    Form1& f = w();
    // The design scaled for the screen as start-up scales it, then laid out for the window.
    if (platform::ScaleWindowForScreen(f, f.DPI, f.DpiRatio))
        SizeWindowPixels(GetParam().width, GetParam().height);
    // SetUp laid the window out before the design was scaled, so the layout has to run again on
    // the scaled controls, at the size just restored.
    f.layout.WinMax();
    std::vector<const platform::CommandButton*> dictation, spelling, reverse, browse;
    for (int i = 0; i <= 9; ++i)
        dictation.push_back(&f.WriteCommand(i));
    // This row is made of two groups, the six buttons of the control array and the four sentence
    // and cue buttons, and both must fit in the same width.
    for (int i = 0; i <= 5; ++i)
        spelling.push_back(&f.WriteModeCommand(i));
    for (const platform::CommandButton* b :
         {&f.WriteSenBackCommand, &f.WriteSenNextCommand, &f.CueChineseCommand, &f.CueEnglishCommand})
        spelling.push_back(b);
    for (int i = 0; i <= 7; ++i)
        reverse.push_back(&f.BackModeCommand(i));
    const std::vector<const platform::CommandButton*> fillIn = {
        &f.Command5, &f.Command1, &f.Command6, &f.Command9, &f.Command8, &f.Command7(kFillInFirstWordLookAlike),
        &f.Command7(kFillInDeleteButton), &f.Command7(kFillInHintButton), &f.Command7(kFillInReadWordButton)};
    for (int i : {kBrowseReadSentence, kBrowsePreviousWord, kBrowseNextWord, kBrowseFirstOrNextLesson})
        browse.push_back(&f.VoiceModeCommand(i));
    // Rows hold references to the vectors above, which must therefore outlive the table. The icon
    // is an index into Image10, and an index of 0 sends a row to the check against both sides of
    // its frame.
    const struct {
        const char* panel;
        const std::vector<const platform::CommandButton*>& row;
        int icon, frame;
    } rows[] = {{"word dictation", dictation, kDictationSettingsIcon, kDictationFrame},
                {"free spelling", spelling, kTypingSettingsIcon, kTypingFrame},
                {"reverse dictation", reverse, kReverseSettingsIcon, kReverseFrame},
                {"word fill-in", fillIn, kFillInSettingsIcon, kFillInFrame},
                {"word browse", browse, kWordBrowseSettingsIcon, kWordBrowseFrame}};
    const double line = 15 * r();
    for (const auto& row : rows) {
        const platform::Shape& frame = f.ModeShape(row.frame);
        for (const platform::CommandButton* b : row.row) {
            const std::string what = std::string(row.panel) + " " + b->Caption().toStdString();
            if (row.icon) {
                // Above the frame, from the panel's left edge to the settings icon.
                EXPECT_GE(b->Left(), 0) << what;
                // Both limits apply: the button must end before the icon and also before the
                // frame's right line, whichever comes first.
                EXPECT_LE(b->Left() + b->Width(), f.Image10(row.icon).Left()) << what;
                EXPECT_LE(b->Left() + b->Width(), frame.Left() + frame.Width() - line) << what;
            } else {
                ExpectInsideFrame(*b, frame, line, what.c_str());
            }
            // A row could be made to fit by squeezing its buttons, so a least width is asked as
            // well: 600 twips at 96 dpi, 400 at 144.
            EXPECT_GT(b->Width(), 600 * r()) << what << " keeps room for its caption";
        }
    }
    ExpectInsideFrame(f.WriteText, f.ModeShape(kTypingFrame), line, "typing box");
    ExpectInsideFrame(f.Picture7(kReverseInputArea), f.ModeShape(kReverseFrame), line, "reverse input strip");
}

TEST_P(WindowSizes, SecondRelayoutAddsNoTiles)
{
    Form1& f = w();
    // These counts come from the layout in SetUp. The window keeps its size, so the second run has
    // to find enough tiles and load none.
    const int title = f.FaceImage.UBound(), bottom = f.Image5.UBound(), side = f.Image8.UBound();
    // The last tile's position is kept too, since tiles could drift while their number stays the
    // same.
    const double lastTitleLeft = f.FaceImage(title).Left();
    f.layout.WinMax();
    EXPECT_EQ(f.FaceImage.UBound(), title);
    EXPECT_EQ(f.Image5.UBound(), bottom);
    EXPECT_EQ(f.Image8.UBound(), side);
    EXPECT_DOUBLE_EQ(f.FaceImage(title).Left(), lastTitleLeft);
}

// At 96 dpi a pixel is 15 twips, so 800 pixels make 12000, just under the least width of 12150
// checked below. The tests therefore measure against the form's real width and not the
// parameter's.
INSTANTIATE_TEST_SUITE_P(SizesAndDensities, WindowSizes,
                         testing::Values(Size{800, 600, 96}, Size{1280, 800, 96}, Size{1920, 1080, 96},
                                         Size{800, 600, 120}, Size{1280, 800, 120}, Size{1920, 1080, 120},
                                         Size{800, 600, 144}, Size{1280, 800, 144}, Size{1920, 1080, 144}));

TEST_F(WindowTest, MinimumSizeHoldsAtEveryDensityButNotForTheMiniStrip)
{
    // The mini strip, entered from sentence study, sizes the window to the strip, far below the
    // minimum; its close button brings the window back.
    EnterMode(w(), SentenceStudyMode);
    EnterMode(w(), MiniMode);
    // Below the minimum first, then equal to the strip: together they show that the strip's own
    // size was used and not a clamped one.
    EXPECT_LT(w().Width(), 12150 * r());
    EXPECT_LT(w().Height(), 8700 * r());
    EXPECT_DOUBLE_EQ(w().Width(), w().MiniModePicture.Width());
    EXPECT_DOUBLE_EQ(w().Height(), w().MiniModePicture.Height());
    ClickControl(w(), w().Command12(kMiniCloseButton));
    // The minimum is expected again only outside the mini strip, so the loop would be pointless if
    // the close button had not led back to sentence study.
    ASSERT_EQ(w().ModeIndex, SentenceStudyMode);
    for (int dpi : {96, 120, 144}) {
        UseDpi(dpi);
        // At 96 dpi this asks for 6000 by 4500 twips, under the minimum both ways. At 144 dpi the
        // expected minimum is 8100 by 5800.
        SizeWindowPixels(400, 300);
        EXPECT_DOUBLE_EQ(w().Width(), 12150 * r()) << dpi;
        EXPECT_DOUBLE_EQ(w().Height(), 8700 * r()) << dpi;
    }
}

// On a screen smaller than the minimum size, the maximised window covers the work area exactly.
TEST_F(WindowTest, MinimumSizeNeverPassesTheWorkArea)
{
    // At 96 dpi the minimum of 12150 by 8700 twips is 810 by 580 pixels, so a work area of 800 by
    // 560 is too small in both directions.
    platform::Screen::SetTestScreen(QRectF(0, 0, 800, 600), QRectF(0, 0, 800, 560));
    w().layout.MaxCommand_Click();
    EXPECT_EQ(QRectF(w().Left(), w().Top(), w().Width(), w().Height()), platform::Screen::WorkArea());
    EXPECT_DOUBLE_EQ(w().ExitCommand.Left() + w().ExitCommand.Width(), w().Width());
}

TEST_F(WindowTest, ShrinkingKeepsTilesAndMovesTheBottomOnesUp)
{
    platform::Screen::SetTestScreen(QRectF(0, 0, 2560, 1440), QRectF(0, 0, 2560, 1400));
    SizeWindowPixels(1920, 1080);
    w().layout.WinMax();
    // Counts from the large layout; the smaller one needs fewer tiles but must not unload any.
    const int title = w().FaceImage.UBound(), bottom = w().Image5.UBound();
    SizeWindowPixels(1000, 700);
    w().layout.WinMax();
    EXPECT_EQ(w().FaceImage.UBound(), title);
    EXPECT_EQ(w().Image5.UBound(), bottom);
    // Covers the surplus tiles as well. One that kept its old place would stand 380 pixels too low
    // after the change from 1080 to 700.
    for (int i = 1; i <= bottom; ++i)
        EXPECT_DOUBLE_EQ(w().Image5(i).Top(), w().Height() - w().Image5(0).Height());
}

TEST_F(WindowTest, SentenceLinesWrapAtTheSentenceWidth)
{
    SizeWindowPixels(1000, 700);
    platform::Label& line = w().SenEnglishTextLabel;
    // One run of 400 letters without a space, far wider than a line.
    line.SetCaption(QString(400, QLatin1Char('w')));
    w().layout.WinMax();
    EXPECT_DOUBLE_EQ(line.Width(), w().SenLineWidth);
    EXPECT_FALSE(line.AutoSize());
    // Two rows of the English font's sample label are the least height that proves a wrap.
    EXPECT_GE(line.Height(), 2 * w().Label1(kEnglishFontLabel).Height());
    // The same label is used again, so the layout has to undo the fixed width and the wrapping it
    // set for the long text.
    line.SetCaption(QStringLiteral("Hi."));
    w().layout.WinMax();
    EXPECT_TRUE(line.AutoSize());
    EXPECT_LT(line.Width(), w().SenLineWidth);
}

// Both text viewports stand 60 twips in and 360 down inside their panels, leaving the band above
// them for the settings icon and the tip, and end 560 twips above the panels' bottom.
TEST_F(WindowTest, TextViewportsLeaveTheBandAtTheTopOfTheirPanels)
{
    // UseDpi is not called here, so the distances are plain twips without r().
    for (const QSize size : {QSize(1000, 700), QSize(1200, 760)}) {
        SizeWindowPixels(size.width(), size.height());
        w().layout.WinMax();
        for (const platform::PictureBox* v : {&w().TextPicture, &w().AllWordTextPicture}) {
            EXPECT_DOUBLE_EQ(v->Left(), 60) << size.width();
            EXPECT_DOUBLE_EQ(v->Top(), 360) << size.width();
            // Both viewports are measured against the height of one panel, which holds because the
            // two panels are equally high.
            EXPECT_DOUBLE_EQ(v->Top() + v->Height(), w().TextModePicture.Height() - 560) << size.width();
        }
    }
}
