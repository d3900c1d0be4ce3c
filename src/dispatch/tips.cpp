#include "dispatch/dispatch.h"

#include "app/form1.h"

void Dispatch::HideEdgeTipJob()
{
    w.Timer25(kHideEdgeTipJob).SetEnabled(false);
    for (int k : {kWordBrowseFirstWordTip, kFillInFirstWordTip, kFirstSentenceTip})
        w.Picture7(k).SetVisible(false);
}

void Dispatch::HideHoverTipJob()
{
    w.Timer25(kHideHoverTipJob).SetEnabled(false);
    w.Picture7(kEndTip).SetVisible(false);
    w.Picture7(kVideoLastSentenceTip).SetVisible(false);
}

// The pointer on the end-of-lesson tip or its text keeps the tip: its hide delay stops.
void Dispatch::KeepHoverTip()
{
    w.Timer25(kHideHoverTipJob).SetEnabled(false);
}

// The tips a label lies under go when the pointer reaches the label.
void Dispatch::HideTipsOver(int label)
{
    if (label == kVideoHoverText && w.Picture7(kVideoHoverTip).Visible())
        w.Picture7(kVideoHoverTip).SetVisible(false);
    if (label == 270)
        for (int k : {kWordListFrequencyTip, kWordListLevelTip, kWordListCountTip})
            w.Picture7(k).SetVisible(false);
}
