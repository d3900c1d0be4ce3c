/*
 * Carries out clicks on the main window's text links and on the settings icons of the mode panels.
 * Label1_Click sends each label index to the part that owns the action, and the longer cases go to
 * helpers below it. The helpers keep no state of their own: whether a Chinese line or a meaning is
 * hidden is read from the clicked index or from the label's colour. Image10_Click maps an icon
 * index to a menu through a table.
 */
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
    case kExamLeaveLink: w.exercises.LeaveExam(); break;
    case kExamScoresLink: w.scorewindows.ShowExamScores(); break;
    case kExamSaveLink: w.exercises.SaveExamState(); break;
    case kExamSaveToListLink: w.exercises.SaveTestLesson(); break;
    case kListenPass: case kChoicePass: case kFillInPass: case kDictationPass: case kOrderingPass:
        w.scorewindows.ShowResults(); break;
    case kListenRetest: w.exercises.ChineseReturn(); break;
    // The Ctrl key calls the same method while this label is visible, as it does for the fill-in
    // and dictation retests, so a change to one of them affects both ways in.
    case kChoiceRetest: w.exercises.SelectReturn(); break;
    case kFillInRetest: w.exercises.WordReturn(); break;
    case kDictationRetest: w.exercises.WriteReturn(); break;
    case kOrderingRetest: w.exercises.OrderToReturn(); break;
    case kBrowseLevelTag: case kFillInLevelTag:
        // The level is stored first because msl is called without arguments.
        w.CurrentWordLevel = w.Label1(index).Caption();
        w.words.msl();
        break;
    // ShowKeyHelp switches on the same five indexes, so a new help link needs a case in both
    // places.
    case kFullTextKeyHelp: case kDictationKeyHelp: case kFillInKeyHelp: case kReverseKeyHelp: case kTypingKeyHelp:
        ShowKeyHelp(index); break;
    case kEngineTipText: case kEngineTipLink: ChooseBackupEngine(); break;
    case kSentenceChineseMask: case kDictationChineseMask: case kRecallChineseMask: case kWordBrowseChineseMask:
    case kReverseChineseMask: case kFillInChineseMask: case kOrderingChineseMask:
    case kReverseChineseLine: case kFillInChineseLine: case kOrderingChineseLine: RevealChineseLine(index); break;
    case kEndTipText: case kEndTipLink:
        if (w.ModeIndex == WordBrowseMode || w.ModeIndex == WordFillInMode)
            w.words.WordFrist();
        else
            w.playback.SenFrist();
        break;
    case kHeadwordPhonetic: w.reference.ShowPhoneticChart(); break;
    case kHeadwordMeaning: ToggleMeaning(); break;
    case kUserChosenCaption: w.words.WordHelp(); break;
    case kWordListReset:
        w.words.ListMode();
        // The remembered row and its marker are reset together, so that no row stays marked after
        // the list changes mode.
        w.LastHoverWordIndex = 0;
        w.ModeShape(kWordListRowMarker).SetVisible(false);
        break;
    case kWordSentenceChinese: case kWordListBar:
        w.wordcard.HideCard();
        // Only the bar closes the sentence panel. The Chinese sentence is also the handle by which
        // that panel is dragged, so a click there leaves it open.
        if (index == kWordListBar)
            w.Picture7(kWordSentencePanel).SetVisible(false);
        break;
    case kTimingBatchLink: w.editing.ShowBatchRow(); break;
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
        // Points at a label that belongs to the window; the table just borrows it.
        platform::Label* line;
    };
    const Pair pairs[] = {{kSentenceChineseMask, &w.SenChineseLabel},
                          {kDictationChineseMask, &w.WriteWordChineseLabel},
                          {kWordBrowseChineseMask, &w.VoiceChineseTextLabel},
                          {kRecallChineseMask, &w.ClickWordChineseLabel},
                          {kFillInChineseMask, &w.Label1(kFillInChineseLine)},
                          {kOrderingChineseMask, &w.Label1(kOrderingChineseLine)},
                          {kReverseChineseMask, &w.Label1(kReverseChineseLine)}};
    // A line kept in Label1 has the index just below its placeholder: a placeholder at 50 would
    // have its line at 49, and a click on 49 hides it and shows 50 again. Renumbering one of the
    // two breaks the swap back. The bound on kReverseChineseLine keeps out lower indexes, where
    // the label below a placeholder need not be its line.
    for (const Pair& p : pairs) {
        if (index == p.placeholder) {
            w.Label1(index).SetVisible(false);
            p.line->SetVisible(true);
            // The sentence's note is revealed with its translation, and the picture for a missing
            // note shows only if the text is empty.
            if (index == kSentenceChineseMask) {
                w.SenNoteText.SetVisible(true);
                w.NoneNotePicture.SetVisible(w.SenNoteText.Text().isEmpty());
            }
        } else if (index == p.placeholder - 1 && index >= kReverseChineseLine) {
            w.Label1(index).SetVisible(false);
            w.Label1(p.placeholder).SetVisible(true);
        }
    }
}

// The meaning line of word browse: revealed with its dictionary entry, or masked again.
void Dispatch::ToggleMeaning()
{
    platform::Label& meaning = w.Label1(kHeadwordMeaning);
    // The text colour doubles as the state: text in the mask's background colour counts as hidden.
    // If that background changed while the meaning was hidden, the next click would mask it again.
    if (meaning.ForeColor() == w.Label1(kChineseMask).BackColor()) {
        w.words.RevealMeaning();
        return;
    }
    meaning.SetForeColor(w.Label1(kChineseMask).BackColor());
    // The caption is overwritten, so the label no longer holds the meaning, and showing it again
    // has to go through RevealMeaning.
    meaning.SetCaption(w.MeaningMask);
    w.RichTextBox5.SetVisible(false);
    w.Picture7(kDictionaryStrip).SetVisible(false);
}

// "如果不能朗读请点击这里更换发音引擎": the backup engine is chosen.
void Dispatch::ChooseBackupEngine()
{
    w.Picture7(kEngineTip).SetVisible(false);
    // The option is switched before ChangePlayMode runs, so that the change finds the new choice
    // in place.
    w.Option3.SetValue(true);
    w.playback.ChangePlayMode();
    platform::MsgBox(QStringLiteral("语音引擎更换完毕"), platform::vbInformation, QStringLiteral("提示"));
}

// The settings icon of a mode panel pops up that mode's options menu at the pointer.
void Dispatch::Image10_Click(int index)
{
    if (index == kFullTextSettingsIcon) {
        w.textview.OpenFullTextMenu();
        return;
    }
    Form2& menus = app().Form2();
    // The position in the table is the icon index, from 0 to 9, so entries cannot be reordered.
    // The empty slot at 4 keeps PenModeSet at 5 and the later menus in place.
    platform::Menu* const popups[] = {&menus.OrderSet, &menus.ClickSet,   &menus.SenModeSet,
                                      &menus.WriteSet, nullptr,           &menus.PenModeSet,
                                      &menus.BackSet,  &menus.CurrentWordModeSet, &menus.VideoModeSet,
                                      &menus.RecordSet};
    if (index >= 0 && index < int(std::size(popups)))
        w.PopupMenu(*popups[index]);
}
