#include "modes/modes.h"

#include "app/app.h"
#include "app/form1.h"
#include "wordcard/level_tip.h"

void Modes::SetFoc()
{
    if (w.WindowState() == platform::vbNormal)
        FocusModeControl();
    ColourLevelTip();
}

// Each mode takes its keys through one control of its panel; the typing boxes of word dictation
// and word fill-in only while they are shown.
void Modes::FocusModeControl()
{
    switch (w.ModeIndex) {
    case FullTextMode: w.Combo2.SetFocus(); break;
    case TextRecallMode: w.Combo1.SetFocus(); break;
    case SentenceTypingMode: w.WriteText.SetFocus(); break;
    case WordDictationMode:
        if (w.WriteWordText.Visible())
            w.WriteWordText.SetFocus();
        break;
    case WordFillInMode:
        if (w.CurrentWordWriteText.Visible())
            w.CurrentWordWriteText.SetFocus();
        break;
    case ReverseDictationMode: w.BackText.SetFocus(); break;
    case WordBrowseMode: w.Text1(kWordBrowseBox).SetFocus(); break;
    case SentenceStudyMode: w.SenModePicture.SetFocus(); break;
    case VideoMode: w.VideoModePicture.SetFocus(); break;
    default: break;
    }
}

// The word-level tip is framed light grey beside the dictation words of modes 8 and 11 and takes
// the page colour elsewhere.
void Modes::ColourLevelTip()
{
    Form26& tip = app().Form26();
    const bool framed = w.ModeIndex == SentenceRecallMode || w.ModeIndex == ReverseDictationMode;
    tip.Shape1.SetVisible(framed);
    tip.SetBackColor(framed ? platform::RGB(245, 245, 245) : w.AllWordTextPicture.BackColor());
    tip.Label2.SetForeColor(framed ? platform::RGB(60, 60, 60) : platform::RGB(110, 110, 110));
    for (int k : {Form26::kExamText, Form26::kNewWordMark, Form26::kMasteredTick, Form26::kStudyCount})
        tip.Label1(k).SetForeColor(tip.Label2.ForeColor());
    for (int k : {Form26::kExamBox, Form26::kLabelsHolder})
        tip.Picture7(k).SetBackColor(tip.BackColor());
}
