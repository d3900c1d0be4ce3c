#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "playback/chinese_speech.h"
#include "wordcard/word_card.h"

void Dispatch::PlayWordSoundJob()
{
    w.Timer25(kPlayWordSoundJob).SetEnabled(false);
    w.playback.WordSoundOpen();
}

void Dispatch::ReadWordJob()
{
    w.Timer25(kReadWordJob).SetEnabled(false);
    w.words.ReadWord();
}

void Dispatch::WordRepeatJob()
{
    w.Timer25(kWordRepeatJob).SetEnabled(false);
    w.words.ReadWord();
}

// One step of the word-browse loop after a word reading: the next reading of the word, then the
// sentence that holds it (or, with "不朗读" ticked, the next new word).
void Dispatch::WordLoopJob()
{
    w.Timer25(kWordLoopJob).SetEnabled(false);
    w.PlayStateNum = w.PlayStateNum + 1;
    if (w.PlayStateNum < w.WordReadCount) {
        w.words.ReadWord();
        return;
    }
    w.NoteReadSen = true;
    w.PlayStateNum = 0;
    if (app().Form2().RecordModeReadSet(0).Checked) {
        if (!w.SelectModePicture.Visible() && w.WordAutoMode) {
            if (w.Command1.Enabled())
                w.words.NextWord();
            else
                w.words.FirstWordOrNextLesson();
            w.words.WordView();
        }
        return;
    }
    w.PickReadSen = true;
    w.playback.SenPlayCommand_Click();
    if (!w.WordAutoMode)
        return;
    w.Label1(kHeadwordMeaning).SetForeColor(platform::vbBlack);
    w.Label1(kHeadwordMeaning).SetCaption(app().WordPictureForm().WordChineseTextLabel.Caption());
    w.RichTextBox5.SetVisible(true);
    w.Picture7(kDictionaryStrip).SetVisible(true);
    w.VoiceChineseTextLabel.SetVisible(true);
    w.Label1(kWordBrowseChineseMask).SetVisible(false);
}

// One step of the word-browse loop after a sentence reading: read it again, or move on (with the
// Chinese line spoken first when that option is on).
void Dispatch::SentenceRepeatJob()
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
        w.words.WordNextSen();
        return;
    }
    app().Form16().Command1_Click();
}
