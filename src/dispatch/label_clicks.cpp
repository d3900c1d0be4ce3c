#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/color.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

// The label links of the main window; any other label does nothing on a click.
void Dispatch::Label1_Click(int index)
{
    switch (index) {
    case 386: w.exercises.LeaveExam(); break;
    case 384: w.scorewindows.ShowExamScores(); break;
    case 381: w.exercises.SaveExamState(); break;
    case 372: w.exercises.SaveTestLesson(); break;
    case 348: case 322: case 303: case 296: case 294: w.scorewindows.ShowResults(); break;
    case 356: w.exercises.ChineseReturn(); break;
    case 330: w.exercises.SelectReturn(); break;
    case 262: w.exercises.WordReturn(); break;
    case 297: w.exercises.WriteReturn(); break;
    case 295: w.exercises.OrderToReturn(); break;
    case 272: case 273:
        w.CurrentWordLevel = w.Label1(index).Caption();
        w.words.msl();
        break;
    case 267: case 74: case 85: case 109: case 155: ShowKeyHelp(index); break;
    case 93: case 94: ChooseBackupEngine(); break;
    case 114: case 115: case 122: case 151: case 117: case 119: case 121:
    case 116: case 118: case 120: RevealChineseLine(index); break;
    case 127: case 128:
        if (w.ModeIndex == WordBrowseMode || w.ModeIndex == WordFillInMode)
            w.words.WordFrist();
        else
            w.playback.SenFrist();
        break;
    case 143: w.reference.ShowPhoneticChart(); break;
    case 144: ToggleMeaning(); break;
    case 150: w.words.WordHelp(); break;
    case 166:
        w.words.ListMode();
        w.LastHoverWordIndex = 0;
        w.ModeShape(29).SetVisible(false);
        break;
    case 227: case 134:
        w.wordcard.HideCard();
        if (index == 134)
            w.Picture7(49).SetVisible(false);
        break;
    case 234: w.editing.ShowBatchRow(); break;
    default: break;
    }
}

// A placeholder gives way to its Chinese line; in fill-in, ordering and reverse dictation a click
// on the line puts the placeholder back.
void Dispatch::RevealChineseLine(int index)
{
    struct Pair
    {
        int placeholder;
        platform::Label* line;
    };
    const Pair pairs[] = {{114, &w.SenChineseLabel},      {115, &w.WriteWordChineseLabel},
                          {151, &w.VoiceChineseTextLabel}, {122, &w.ClickWordChineseLabel},
                          {119, &w.Label1(118)},           {121, &w.Label1(120)},
                          {117, &w.Label1(116)}};
    for (const Pair& p : pairs) {
        if (index == p.placeholder) {
            w.Label1(index).SetVisible(false);
            p.line->SetVisible(true);
            if (index == 114) {
                w.SenNoteText.SetVisible(true);
                w.NoneNotePicture.SetVisible(w.SenNoteText.Text().isEmpty());
            }
        } else if (index == p.placeholder - 1 && index >= 116) {
            w.Label1(index).SetVisible(false);
            w.Label1(p.placeholder).SetVisible(true);
        }
    }
}

// The meaning line of word browse: revealed with its dictionary entry, or masked again.
void Dispatch::ToggleMeaning()
{
    platform::Label& meaning = w.Label1(144);
    if (meaning.ForeColor() == w.Label1(221).BackColor()) {
        w.words.RevealMeaning();
        return;
    }
    meaning.SetForeColor(w.Label1(221).BackColor());
    meaning.SetCaption(w.MeaningMask);
    w.RichTextBox5.SetVisible(false);
    w.Picture7(62).SetVisible(false);
}

// "如果不能朗读请点击这里更换发音引擎": the backup engine is chosen.
void Dispatch::ChooseBackupEngine()
{
    w.Picture7(30).SetVisible(false);
    w.Option3.SetValue(true);
    w.playback.ChangePlayMode();
    platform::MsgBox(QStringLiteral("语音引擎更换完毕"), platform::vbInformation, QStringLiteral("提示"));
}

// The settings icon of a mode panel pops up that mode's options menu at the pointer.
void Dispatch::Image10_Click(int index)
{
    if (index == 4) {
        w.textview.OpenFullTextMenu();
        return;
    }
    Form2& menus = app().Form2();
    platform::Menu* const popups[] = {&menus.OrderSet, &menus.ClickSet,   &menus.SenModeSet,
                                      &menus.WriteSet, nullptr,           &menus.PenModeSet,
                                      &menus.BackSet,  &menus.CurrentWordModeSet, &menus.VideoModeSet,
                                      &menus.RecordSet};
    if (index >= 0 && index <= 9)
        w.PopupMenu(*popups[index]);
}
