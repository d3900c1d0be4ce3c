/*
 * Reacts to a click on a study tab and carries the current word and the sentence note into the
 * mode entered. TabImage_Click stores the mode, lets ModeSelect redraw the window, then stops
 * timers and playback before the steps of the single modes run. The word modes turn a lesson-wide
 * word position into a token of the sentence, and TakeCurrentWordToken makes it the current word.
 */
#include "modes/modes.h"

#include <QString>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"

// Only the left edges move. At a ratio of 1 the tab of mode 2 lies at 3125 + 775 = 3900, which
// puts the outer frame at 3870 and the inner one at 3885.
void Modes::MoveTabMarker(int mode)
{
    const double r = w.DpiRatio;
    const double left = w.TabImage(mode).Left();
    w.IconImage(kTabMarker).SetLeft(left);
    w.ModeShape(kTabMarkerOuter).SetLeft(left - 30 * r);
    w.ModeShape(kTabMarkerInner).SetLeft(w.ModeShape(kTabMarkerOuter).Left() + 15 * r);
}

void Modes::TabImage_Click(int index)
{
    // ModeIndex must be set before ModeSelect and SetFoc, which both read it.
    w.ModeIndex = index;
    w.ReturnMode = w.ModeIndex;
    w.NoteReadSen = w.ModeIndex != WordFillInMode;
    MoveTabMarker(index);
    ModeSelect();
    SetFoc();
    w.CurrentReadCount = 0;
    StopModeTimers();
    w.VideoReadCommand.SetVisible(true);
    w.VideoPauseCommand.SetVisible(false);
    w.ReadTimer.SetEnabled(false);
    w.VideoTimer.SetEnabled(false);
    w.playback.VoicePause();
    if (w.ModeIndex == WordDictationMode) {
        w.dictation.SetCueStart();
        // The hint and the token both start from the word being dictated; TakeCurrentWordToken
        // reads WordTokenIndex, so it comes last.
        w.HintWordIndex = w.WriteWordIndex;
        w.WordTokenIndex = w.HintWordIndex;
        TakeCurrentWordToken();
    }
    if (index == WordFillInMode) {
        w.ski = false;
        w.Picture7(kFillInReturnTip).SetVisible(false);
        IntoWordMode();
    }
    if (index == WordBrowseMode) {
        w.Picture7(kBrowseReturnTip).SetVisible(false);
        w.ski = false;
        IntoRecord();
    }
    CarryNoteBoxes(index);
    sck();
    if (index == SentenceTypingMode)
        w.WriteText.SetHeight(w.WriteModePicture.Height() - w.WriteText.Top() - 780 * w.DpiRatio);
    if (index == SentenceRecallMode)
        w.Timer25(kListenChoiceJob).SetEnabled(true);
    // The steps since the first SetFoc may have changed what is shown, so focus is given again at
    // the end.
    SetFoc();
}

void Modes::StopModeTimers()
{
    // Word browse repeats through a Timer25 job, which this loop does not touch.
    for (platform::Timer* t : {&w.Timer3, &w.Timer4, &w.Timer5, &w.Timer6, &w.Timer7, &w.Timer9, &w.Timer10,
                               &w.Timer12})
        t->SetEnabled(false);
}

// The sentence note is edited in two boxes; the tab carries it to the box of the mode entered.
void Modes::CarryNoteBoxes(int index)
{
    if (index == FullTextMode)
        w.AllNoteText.SetText(w.SenNoteText.Text());
    if (index == SentenceStudyMode)
        w.SenNoteText.SetText(w.AllNoteText.Text());
    // Tested after the copy above, so sentence study judges the note just carried over.
    w.NoneNotePicture.SetVisible(w.SenChineseCheck == 1 && w.SenNoteText.Text().isEmpty());
}

void Modes::sck()
{
    w.video.SetMovieSize();
    // Clearing the mark makes the layout change run once on leaving the video tab, not on each
    // later click.
    if (w.ModeIndex != VideoMode && w.VideoLayoutMark == VideoMode) {
        w.layout.WinMax();
        w.VideoLayoutMark = 0;
    }
    if (w.CurrentBook == NotebookCourse()) {
        w.video.SetNoteVideo();
        w.video.SetNoteTreeView();
    }
}

// Reads token WordTokenIndex of the current sentence into CurrentWord; a position outside the
// sentence (a sentence without a word gives 0) leaves the current word as it was.
bool Modes::TakeCurrentWordToken()
{
    if (w.WordTokenIndex < 1 || w.WordTokenIndex > w.SenWordCount)
        return false;
    w.words.GetWordToken();
    w.CurrentWord = w.WordTokenBase;
    return true;
}

void Modes::IntoWordMode()
{
    // Subtracting the scan offset gives the place in the sentence: word 25 with an offset of 20 is
    // token 5.
    w.WordTokenIndex = w.AllCurrentWord - w.AllWordScan;
    TakeCurrentWordToken();
    w.wordcard.FindCurrentWord();
    if (app().Form2().CurrentWordRead.Checked)
        w.words.ReadWord();
}

void Modes::IntoRecord()
{
    w.Text1(kWordBrowseBox).SetText(QString());
    w.RevealedLetterCount = 0;
    SetFoc();
    w.WordTokenIndex = w.AllCurrentWord - w.AllWordScan;
    TakeCurrentWordToken();
    w.wordcard.FindCurrentWord();
    // Unlike IntoWordMode, the word is read whatever the CurrentWordRead menu item says.
    w.words.ReadWord();
    w.Timer25(kLookupWordJob).SetEnabled(true);
}
