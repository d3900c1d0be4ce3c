#include "layout/layout.h"

#include "app/form1.h"

// A floating panel (or the window, by its tab icon) is dragged from where the press took it.
void Layout::StartPanelDrag(double X, double Y)
{
    w.DragOriginX = X;
    w.DragOriginY = Y;
}

void Layout::StartTabIconDrag(double X, double Y)
{
    StartWindowDrag(w.IconImage(kTabStripEnd), X, Y);
}

void Layout::DragPanel(int panel, int Button, double X, double Y)
{
    if (Button != platform::vbLeftButton)
        return;
    platform::PictureBox& p = w.Picture7(panel);
    p.Move(p.Left() - w.DragOriginX + X, p.Top() - w.DragOriginY + Y);
}

void Layout::DragByTabIcon(int Button, double X, double Y)
{
    if (Button == platform::vbLeftButton)
        DragWindow();
    w.SetMousePointer(platform::vbArrow);
}

// The pressed look of an icon button: 15 twips right and down while pressed, at every screen
// density.
void Layout::PressIcon(int index, double offset)
{
    platform::Image& icon = w.IconImage(index);
    icon.Move(icon.Left() + offset, icon.Top() + offset);
}

// The thin strips along the right and bottom edges resize the window while a button is held.
void Layout::EdgeResize(int index, int Button, double X, double Y)
{
    const bool workArea = w.WindowsMode == QStringLiteral("1");
    const int pointer = workArea                     ? platform::vbDefault
                        : index == kRightResizeStrip ? platform::vbSizeWE
                                                     : platform::vbSizeNS;
    w.Label1(index).SetMousePointer(pointer);
    if (Button == 0)
        return;
    HideRightAndBottomBorders();
    if (index == kRightResizeStrip && w.Width() + X > 500)
        w.SetWidth(w.Width() + X);
    if (index == kBottomResizeStrip && w.Height() + Y > 500)
        w.SetHeight(w.Height() + Y);
}
