#include "layout/layout.h"

#include "app/form1.h"

namespace {
// No run of tiles grows past this many; a tile of no size must not loop for ever.
constexpr int kMostTiles = 2000;

// A row of tiles from element 0 rightwards, each overlapping the one before by 60r, up to the first
// tile that starts past `right`; the row only grows.
void LayTileRow(platform::ControlArray<platform::Image>& tiles, double right, double r)
{
    for (int i = 1; i <= kMostTiles; ++i) {
        tiles.Load(i);
        platform::Image& tile = tiles(i);
        tile.SetLeft(tiles(i - 1).Left() + tile.Width() - 60 * r);
        tile.SetVisible(true);
        tile.ZOrder();
        if (tile.Left() > right)
            break;
    }
}
}  // namespace

// Lays the whole window out for its current size, in a fixed order: later steps read what earlier
// ones wrote. It never changes the window's own size or place.
void Layout::WinMax()
{
    w.video.VideoSizeZoom();
    LayFrame();
    LayTextPages();
    LayModePanelFrames();
    LayVideoAreaAndSentenceLines();
    LayChineseCopies();
    LayDictationPanelAndVideoStrip();
    LaySettingsIconsAndFillIn();
    LayTextViewsAndReverseDictation();
    LayTypingBoxAndMarkers();
    LayFullTextAndClosingSteps();
}

void Layout::LayFirstScreen()
{
    w.video.VideoSizeZoom();
    LayFrame();
    LayTextPages();
    LayFullTextPanelAndTrees();
    LayFrameEdges();
}

// The frame: toolbar, title tiles, divider, borders, corners and window buttons.
void Layout::LayFrame()
{
    const double W = w.Width(), H = w.Height(), r = w.DpiRatio;
    w.Picture7(kToolbar).SetLeft(W - w.Picture7(kToolbar).Width() - 1830 * r);
    w.Image5(0).SetTop(H - w.Image5(0).Height());
    w.Image14(0).SetLeft(W - w.Image14(0).Width());
    LayTitleTiles();
    w.Label1(kRightResizeStrip).ZOrder();
    w.Image9(1).ZOrder();
    LayDivider();
    LaySideBorders();
    w.Label1(kRightResizeStrip).ZOrder();
    w.Image9(1).ZOrder();
    LayBottomBorder();
    LayCorners();
    w.ExitCommand.SetLeft(W - w.ExitCommand.Width());
    w.MaxCommand.SetLeft(w.ExitCommand.Left() - w.MaxCommand.Width());
    w.NormalCommand.SetLeft(w.MaxCommand.Left());
    w.MiniCommand.SetLeft(w.MaxCommand.Left() - w.MiniCommand.Width());
}

// Title tiles run until one starts past the right edge.
void Layout::LayTitleTiles()
{
    LayTileRow(w.FaceImage, w.Width(), w.DpiRatio);
}

// The divider beside the left pane is rebuilt on every run and ends exactly 400r above the bottom.
void Layout::LayDivider()
{
    const double H = w.Height(), r = w.DpiRatio, bottom = H - 400 * r;
    for (int k = 1; k <= w.Image6.UBound(); ++k)
        w.Image6(k).SetVisible(false);
    int last = 0;
    for (int i = 1; i <= kMostTiles; ++i) {
        w.Image6.Load(i);
        platform::Image& tile = w.Image6(i);
        tile.SetTop(w.Image6(i - 1).Top() + tile.Height());
        tile.SetVisible(true);
        last = i;
        if (tile.Top() + tile.Height() > bottom || tile.Height() <= 0)
            break;
    }
    w.Image6(last).SetTop(bottom - w.Image6(last).Height());
    const double left = w.Picture6.Left() + w.Picture6.Width() - 225 * r;
    w.Image6(0).SetLeft(left);
    w.Image6(0).SetTop(w.AllWordModePicture.Top());
    for (int k = 1; k <= last; ++k)
        w.Image6(k).SetLeft(left);
    w.Label1(kPaneDivider).ZOrder();
}

void Layout::LaySideBorders()
{
    const double W = w.Width(), H = w.Height(), r = w.DpiRatio;
    for (int i = 1; i <= kMostTiles; ++i) {
        w.Image8.Load(i);
        platform::Image& left = w.Image8(i);
        left.SetTop(w.Image8(i - 1).Top() + left.Height() - 60 * r);
        left.SetVisible(true);
        w.Image14.Load(i);
        platform::Image& right = w.Image14(i);
        right.SetLeft(W - right.Width());
        right.SetTop(w.Image14(i - 1).Top() + right.Height() - 60 * r);
        right.ZOrder();
        right.SetVisible(true);
        if (left.Top() > H)
            break;
    }
}

void Layout::LayBottomBorder()
{
    LayTileRow(w.Image5, w.Width(), w.DpiRatio);
    const double H = w.Height();
    w.Label1(kBottomResizeStrip).ZOrder();
    for (int k = 1; k <= w.Image5.UBound(); ++k)
        w.Image5(k).SetTop(H - w.Image5(0).Height());
}

void Layout::LayCorners()
{
    const double W = w.Width(), H = w.Height(), r = w.DpiRatio;
    w.Image9(0).SetTop(H - w.Image9(0).Height());
    w.Image9(1).SetTop(H - w.Image9(0).Height() + 30 * r);
    w.Image9(1).SetLeft(W - w.Image9(1).Width());
    w.Image9(1).ZOrder();
    w.Image9(2).SetLeft(W - w.Image9(2).Width());
}
