#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"

void Dispatch::Label1_MouseDown(int index, int Button, int Shift, double X, double Y)
{
    switch (index) {
    case 142: LookUpBrowseWord(); break;
    case 123: case 124: w.editing.TakeTimingPoint(index); break;
    case 227:
        w.DragOriginX = X;
        w.DragOriginY = Y;
        break;
    default: break;
    }
}

void Dispatch::Label1_MouseMove(int index, int Button, int Shift, double X, double Y)
{
    switch (index) {
    case 227:
        if (Button == platform::vbLeftButton) {
            platform::PictureBox& panel = w.Picture7(49);
            panel.Move(panel.Left() - w.DragOriginX + X, panel.Top() - w.DragOriginY + Y);
        }
        break;
    case 237: case 238: EdgeResize(index, Button, X, Y); break;
    case 272: case 273: ShowLevelTip(index); break;
    case 127: case 128: w.Timer25(7).SetEnabled(false); break;
    case 56:
        if (w.Picture7(36).Visible())
            w.Picture7(36).SetVisible(false);
        break;
    case 129: w.Picture7(16).SetVisible(false); break;
    case 270:
        for (int k : {61, 67, 71})
            w.Picture7(k).SetVisible(false);
        break;
    case 134:
        if (!w.MenuWordSen)
            w.Picture7(49).SetVisible(false);
        break;
    default: break;
    }
}

void Dispatch::Label1_MouseUp(int index, int Button, int Shift, double X, double Y)
{
    if (index == 237 || index == 238)
        w.layout.EndGripResize();
}

// A press on the current word of word browse looks it up and shows its card.
void Dispatch::LookUpBrowseWord()
{
    w.Timer25(26).SetEnabled(false);
    w.WordEditMode = false;
    w.wordcard.LookUpWord(w.WordTokenBase);
}

// The thin strips along the right (237) and bottom (238) edges resize the window while a button
// is held.
void Dispatch::EdgeResize(int index, int Button, double X, double Y)
{
    const bool workArea = w.WindowsMode == QStringLiteral("1");
    const int pointer = workArea ? platform::vbDefault : index == 237 ? platform::vbSizeWE : platform::vbSizeNS;
    w.Label1(index).SetMousePointer(pointer);
    if (Button == 0)
        return;
    w.layout.HideRightAndBottomBorders();
    if (index == 237 && w.Width() + X > 500)
        w.SetWidth(w.Width() + X);
    if (index == 238 && w.Height() + Y > 500)
        w.SetHeight(w.Height() + Y);
}

// The level tag of a word screen explains itself: "(初中)" gives "初中词汇".
void Dispatch::ShowLevelTip(int index)
{
    const double r = w.DpiRatio;
    const bool browse = index == 272;
    platform::PictureBox& tag = w.Picture7(browse ? 64 : 65);
    platform::PictureBox& tip = w.Picture7(browse ? 68 : 70);
    platform::Label& text = w.Label1(browse ? 276 : 277);
    tip.SetLeft(tag.Left());
    tip.SetVisible(true);
    tip.SetTop(tag.Top() + tag.Height() + 30 * r);
    w.Picture7(browse ? 60 : 69).SetVisible(false);
    text.SetCaption(Mid(w.Label1(272).Caption(), 2, 2) + QStringLiteral("词汇"));
    tip.SetWidth(text.Width() + 120 * r);
    w.Picture7(browse ? 74 : 73).SetVisible(false);
}
