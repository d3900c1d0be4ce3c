/*
 * Handles presses, moves and releases on the main window's labels, apart from plain clicks. Two
 * drags run across these calls: a press on the Chinese sentence stores the grab point that later
 * moves use to shift its panel, and the edge strips resize the window on each move until the
 * release ends it. Other moves show or hide tips, so passing over a neighbouring label is what
 * clears some of them.
 */
#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"

void Dispatch::Label1_MouseDown(int index, int Button, int Shift, double X, double Y)
{
    switch (index) {
    case kHeadword: LookUpBrowseWord(); break;
    case kTimingEndLink: case kTimingStartLink: w.editing.TakeTimingPoint(index); break;
    case kWordSentenceChinese:
        w.DragOriginX = X;
        w.DragOriginY = Y;
        break;
    default: break;
    }
}

void Dispatch::Label1_MouseMove(int index, int Button, int Shift, double X, double Y)
{
    switch (index) {
    case kWordSentenceChinese:
        if (Button == platform::vbLeftButton) {
            platform::PictureBox& panel = w.Picture7(kWordSentencePanel);
            // X and Y count from the label, which travels with the panel, so the grab point stays
            // valid during the drag. Pressed at 100 and now at 130, a panel at 2000 moves to 2030,
            // and the pointer is over 100 again.
            panel.Move(panel.Left() - w.DragOriginX + X, panel.Top() - w.DragOriginY + Y);
        }
        break;
    case kRightResizeStrip: case kBottomResizeStrip: EdgeResize(index, Button, X, Y); break;
    case kBrowseLevelTag: case kFillInLevelTag: ShowLevelTip(index); break;
    // Stopping the pending hide job keeps the tip open while the pointer is on its text.
    case kEndTipText: case kEndTipLink: w.Timer25(kHideHoverTipJob).SetEnabled(false); break;
    case kVideoHoverText:
        if (w.Picture7(kVideoHoverTip).Visible())
            w.Picture7(kVideoHoverTip).SetVisible(false);
        break;
    case kTranslationText: w.Picture7(kTranslationTip).SetVisible(false); break;
    case kWordListFrequencyText:
        for (int k : {kWordListFrequencyTip, kWordListLevelTip, kWordListCountTip})
            w.Picture7(k).SetVisible(false);
        break;
    case kWordListBar:
        // Moving over the bar respects MenuWordSen, whereas a click on the bar hides the panel
        // regardless.
        if (!w.MenuWordSen)
            w.Picture7(kWordSentencePanel).SetVisible(false);
        break;
    default: break;
    }
}

void Dispatch::Label1_MouseUp(int index, int Button, int Shift, double X, double Y)
{
    if (index == kRightResizeStrip || index == kBottomResizeStrip)
        w.layout.EndGripResize();
}

// A press on the current word of word browse looks it up and shows its card.
void Dispatch::LookUpBrowseWord()
{
    // The pending hide is cancelled before the lookup, or it could close the card just opened.
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    w.WordEditMode = false;
    w.wordcard.LookUpWord(w.WordTokenBase);
}

// The thin strips along the right (237) and bottom (238) edges resize the window while a button
// is held.
void Dispatch::EdgeResize(int index, int Button, double X, double Y)
{
    const bool workArea = w.WindowsMode == QStringLiteral("1");
    const int pointer = workArea                     ? platform::vbDefault
                        : index == kRightResizeStrip ? platform::vbSizeWE
                                                     : platform::vbSizeNS;
    w.Label1(index).SetMousePointer(pointer);
    if (Button == 0)
        return;
    w.layout.HideRightAndBottomBorders();
    // X is the distance from the strip, so it is added to the width: 9000 with X = 120 gives 9120.
    // A result of 500 or less is skipped, not clamped, and the window keeps its last size.
    if (index == kRightResizeStrip && w.Width() + X > 500)
        w.SetWidth(w.Width() + X);
    if (index == kBottomResizeStrip && w.Height() + Y > 500)
        w.SetHeight(w.Height() + Y);
}

// The level tag of a word screen explains itself: "(初中)" gives "初中词汇".
void Dispatch::ShowLevelTip(int index)
{
    const double r = w.DpiRatio;
    const bool browse = index == kBrowseLevelTag;
    platform::PictureBox& tag = w.Picture7(browse ? kBrowseLevelTagBox : kFillInLevelTagBox);
    platform::PictureBox& tip = w.Picture7(browse ? kBrowseLevelTip : kFillInLevelTip);
    platform::Label& text = w.Label1(browse ? kBrowseLevelTipText : kFillInLevelTipText);
    tip.SetLeft(tag.Left());
    tip.SetVisible(true);
    // The tip sits 30 scaled units below the tag: top 300, height 240 and a ratio of 2 give 600.
    tip.SetTop(tag.Top() + tag.Height() + 30 * r);
    w.Picture7(browse ? kBrowseFrequencyTip : kFillInFrequencyTip).SetVisible(false);
    // Mid counts from 1, so start 2 and length 2 skip the opening bracket and take the two
    // characters inside.
    text.SetCaption(Mid(w.Label1(kBrowseLevelTag).Caption(), 2, 2) + QStringLiteral("词汇"));
    // The width is read after the new caption is set, so the tip fits the current text.
    tip.SetWidth(text.Width() + 120 * r);
    w.Picture7(browse ? kBrowseNewWordTip : kFillInNewWordTip).SetVisible(false);
}
