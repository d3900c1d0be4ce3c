#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"

namespace {
bool ClosesSentence(const QString& caption)
{
    return caption.startsWith(QLatin1Char('#'));
}

bool OpensFillIn(int index)
{
    return index == kLongPressFillInJob || index == kListLongPressFillInJob || index == kSentenceLongPressFillInJob;
}

bool FromFullText(int index)
{
    return index == kLongPressFillInJob || index == kLongPressBrowseJob;
}
}  // namespace

// A word held down for 300 ms opens word fill-in (34, 36, 37) or word browse (39, 40, 41, 42) for
// it, with the return tip that leads back to where the learner came from.
void Words::LongPressWordJob(int index)
{
    w.Timer25(index).SetEnabled(false);
    if (index != kListLongPressFillInJob && index != kListLongPressBrowseJob && index != kCardLongPressBrowseJob)
        w.video.LeaveFullScreen();
    if (w.ModeIndex == MiniMode)
        w.layout.MiniClose();
    if (FromFullText(index) && !SettleFullTextWord())
        return;
    const bool hintRead = app().Form2().CurrentWordRead.Checked;
    if (index == kLongPressBrowseJob)
        w.Timer25(kLookupWordJob).SetEnabled(true);
    if ((OpensFillIn(index) && index != kSentenceLongPressFillInJob) ? hintRead : index != kSentenceLongPressBrowseJob)
        ReadWord();
    OpenHeldWordScreen(index, OpensFillIn(index) ? WordFillInMode : WordBrowseMode);
}

// Moves a pressed full-text token that is not a word onto its neighbour, underlines the word's
// sentence and makes sentence and word current. False when the position holds no word to read.
bool Words::SettleFullTextWord()
{
    if (w.nzc < 1 || w.nzc > w.AllWordCount)
        return false;
    w.NoteReadSen = false;
    if (!BeginsWithLetter(w.AllWordTextLabel(w.nzc).Caption())) {
        const bool opensSentence = w.nzc == 1 || ClosesSentence(w.AllWordTextLabel(w.nzc - 1).Caption());
        w.nzc = opensSentence ? w.nzc + 1 : w.nzc - 1;
    }
    w.AllCurrentWord = w.nzc;
    w.Picture7(kRightClickTip).SetVisible(false);
    UnderlineWordSentence();
    w.sentence.ShowCurrentSen();
    w.WordTokenIndex = w.nzc - w.AllWordScan;
    if (w.WordTokenIndex < 1)
        return false;
    SelectFullTextWord();
    return true;
}

// Underlines exactly the word's sentence, with the two sentence-end tokens around it, and finds
// its number (f) and the token in front of it (AllWordScan).
void Words::UnderlineWordSentence()
{
    for (int k = 1; k <= w.AllWordCount; ++k)
        w.AllWordLine(k).SetVisible(false);
    int closing = w.AllWordCount;
    for (int k = w.nzc; k <= w.AllWordCount; ++k) {
        w.AllWordLine(k).SetVisible(true);
        if (ClosesSentence(w.AllWordTextLabel(k).Caption())) {
            closing = k;
            break;
        }
    }
    int sentence = 0;
    for (int k = 1; k <= closing; ++k)
        if (w.AllWordTextLabel(k).Caption().endsWith(QLatin1Char('#')))
            ++sentence;
    w.f = sentence;
    w.AllWordScan = 0;
    for (int k = w.nzc; k >= 1; --k) {
        w.AllWordLine(k).SetVisible(true);
        if (ClosesSentence(w.AllWordTextLabel(k).Caption())) {
            w.AllWordScan = k;
            break;
        }
    }
}

void Words::SelectFullTextWord()
{
    GetWordToken();
    SetAllKeyWord();
    w.ChosenWordIndex = w.WordTokenIndex;
    GetWord();
    w.ReadTimer.SetEnabled(false);
    w.WordTokenIndex = w.nzc - w.AllWordScan;
    w.modes.TakeCurrentWordToken();
    w.wordcard.FindCurrentWord();
    w.playback.VoicePause();
}

// The screen of a held word; a word of the new-word list gets the mode's entry work, the others
// were made current by the press. Word fill-in puts its results under the hint rows.
void Words::OpenHeldWordScreen(int index, int mode)
{
    const bool fromList = index == kListLongPressFillInJob || index == kListLongPressBrowseJob;
    OpenWordScreen(mode, fromList);
    if (mode == WordFillInMode) {
        const platform::Label& row = w.CurrentWordTextLabel(1);
        w.Picture7(kFillInResults).SetTop(row.Top() + row.Height() + 620 * w.DpiRatio);
    }
    if (fromList) {
        for (int k : {kWordListFrequencyTip, kWordListLevelTip, kWordListCountTip})
            w.Picture7(k).SetVisible(false);
        return;
    }
    if (index == kSentenceLongPressFillInJob || index == kCardLongPressBrowseJob ||
        index == kSentenceLongPressBrowseJob)
        w.modes.sck();
    if (index == kCardLongPressBrowseJob || index == kSentenceLongPressBrowseJob)
        w.Timer25(kLookupWordJob).SetEnabled(true);
    w.modes.SetFoc();
}
