#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "menus/menu_holder.h"
#include "playback/chinese_speech.h"

void Words::ReadWordJob(int index)
{
    w.Timer25(index).SetEnabled(false);
    ReadWord();
}

// One step of the word-browse loop after a word reading: the next reading of the word, then the
// sentence that holds it (or, with "不朗读" ticked, the next new word).
void Words::WordLoopJob()
{
    w.Timer25(kWordLoopJob).SetEnabled(false);
    w.PlayStateNum = w.PlayStateNum + 1;
    if (w.PlayStateNum < w.WordReadCount) {
        ReadWord();
        return;
    }
    w.NoteReadSen = true;
    w.PlayStateNum = 0;
    if (app().Form2().RecordModeReadSet(0).Checked) {
        if (!w.SelectModePicture.Visible() && w.WordAutoMode) {
            if (w.Command1.Enabled())
                NextWord();
            else
                FirstWordOrNextLesson();
            WordView();
        }
        return;
    }
    w.PickReadSen = true;
    w.playback.SenPlayCommand_Click();
    if (w.WordAutoMode)
        ShowWordSentenceMeaning();
}

// While the loop reads the word's sentence, the panel shows the word's meaning and the sentence's
// Chinese line.
void Words::ShowWordSentenceMeaning()
{
    RevealMeaning();
    w.VoiceChineseTextLabel.SetVisible(true);
    w.Label1(kWordBrowseChineseMask).SetVisible(false);
}

// One step of the word-browse loop after a sentence reading: read it again, or move on (with the
// Chinese line spoken first when that option is on).
void Words::SentenceRepeatJob()
{
    w.Timer25(kSentenceRepeatJob).SetEnabled(false);
    if (w.CurrentReadCount < w.RecordReadCount) {
        w.playback.VoiceSetPosition();
        w.playback.VoicePlay();
        w.ReadTimer.SetEnabled(true);
        w.playback.CloseTimer();
        return;
    }
    if (w.TM14 == QStringLiteral("0")) {
        WordNextSen();
        return;
    }
    app().Form16().Command1_Click();
}

// A pointer resting on a row of the new-word list shows the row's sentence and reads its word,
// with the row's speaker lit until the icon job puts it back.
void Words::ListHoverReadJob()
{
    w.Timer25(kListHoverReadJob).SetEnabled(false);
    WordInLesson();
    ReadWord();
    w.WordReadImage(w.ListRowIndex).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Read_1.gif")));
    w.Timer25(kSpeakerIconResetJob).SetEnabled(true);
}

void Words::SpeakerIconResetJob()
{
    w.Timer25(kSpeakerIconResetJob).SetEnabled(false);
    w.WordReadImage(w.ListRowIndex).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Read_0.gif")));
}
