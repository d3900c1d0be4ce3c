#include "playback/playback.h"

#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/media_player.h"
#include "platform/shell.h"
#include "playback/english_speech.h"
#include "video/video_form.h"
#include "wordcard/word_card.h"

namespace {
// The headword of the word card, exactly as it shows it.
QString CardWord(int partLabel = 0)
{
    WordPictureForm& card = app().WordPictureForm();
    return partLabel == 0 ? card.WordEnglishTextLabel.Caption() : card.Label1(partLabel).Caption();
}
}  // namespace

// \Word\<initial>\<word>.wav with the word as it is: case, blanks and hyphens kept. A word that
// cannot be a file name gives no path.
QString Playback::WordSoundPath(const QString& word) const
{
    if (word.isEmpty())
        return QString();
    return ProgramPath(QStringLiteral("\\Word\\") + SafeName(Left(word, 1)) + QStringLiteral("\\")
                       + SafeName(word + QStringLiteral(".wav")));
}

// The word player of the engine in use; the backup engine reports Done at the sound's end.
void Playback::PlayWordFile(const QString& path)
{
    if (BackupEngine()) {
        platform::MciDevice& player = w.MMControl3;
        player.Notify = false;
        player.SetCommand(QStringLiteral("close"));
        player.FileName = path;
        player.SetCommand(QStringLiteral("open"));
        player.Notify = true;
        player.SetCommand(QStringLiteral("play"));
        return;
    }
    if (VideoForm* video = Players()) {
        video->WindowsMediaPlayer2.SetURL(path);
        video->WindowsMediaPlayer2.controls.SetCurrentPosition(0);
    }
}

void Playback::WordSoundOpen()
{
    w.words.WordStudyAdd();
    const QFileInfo file(WordSoundPath(CardWord()));
    if (file.isFile() && !file.isHidden())
        PlayWordFile(file.filePath());
    else
        SpeakWord();
}

// A word without a sound file is said by the English voice; outside word dictation the speech
// in progress is cut short first, in word dictation the word follows it.
void Playback::PlayWordSoundJob()
{
    w.Timer25(kPlayWordSoundJob).SetEnabled(false);
    WordSoundOpen();
}

void Playback::SpeakWord()
{
    if (w.ModeIndex != WordDictationMode && w.TsRead == 1) {
        if (Form7* english = app().Form7.IfLoaded())
            english->TsPause();
        app().Form7.Unload();
    }
    Form7& english = app().Form7();
    english.SetTop(-8888);
    english.Command1_Click();
}

void Playback::WordSoundStop()
{
    if (BackupEngine())
        w.MMControl3.SetCommand(QStringLiteral("stop"));
    else if (VideoForm* video = Players())
        video->WindowsMediaPlayer2.controls.stop();
}

void Playback::PartRead1() { PlayWordFile(WordSoundPath(CardWord(153))); }
void Playback::PartRead2() { PlayWordFile(WordSoundPath(CardWord(158))); }
void Playback::PartRead3() { PlayWordFile(WordSoundPath(CardWord(161))); }

// The sound folder of the open lesson's textbook, where the voice maker looks for its recording;
// the textbook picked in the add-sentence window may be another.
void Playback::SenSoundDir()
{
    platform::ShellOpenPath(ProgramPath(QStringLiteral("\\Sound\\") + SafeName(w.CurrentBook)));
}

void Playback::WordSoundDir()
{
    platform::ShellOpenPath(ProgramPath(QStringLiteral("\\Word\\") + SafeName(Left(CardWord(), 1))));
}

// Only a player that has stopped ends a word; a file that could not be opened plays nothing and
// ends nothing.
void Playback::WindowsMediaPlayer2_PlayStateChange(int)
{
    VideoForm* video = app().VideoForm.IfLoaded();
    if (!video || video->WindowsMediaPlayer2.playState() != platform::MediaPlayer::wmppsStopped)
        return;
    if (video->WindowsMediaPlayer2.Backend().state() == platform::MediaBackend::State::Failed)
        return;
    WordEnded({WordEndRule::RepeatHovered, WordEndRule::WordBrowse, WordEndRule::SentenceAfterWord});
}

void Playback::MMControl3_Done(int)
{
    WordEnded({WordEndRule::WordBrowse, WordEndRule::SentenceAfterWord, WordEndRule::StudyCount,
               WordEndRule::RepeatHovered});
}

// Each rule reads the mode, flags and menu marks of the moment, not those of the word's start.
void Playback::WordEnded(std::initializer_list<WordEndRule> rules)
{
    Form2& menus = app().Form2();
    for (WordEndRule rule : rules) {
        switch (rule) {
        case WordEndRule::WordBrowse:
        case WordEndRule::WordBrowseAnyView:
            if (w.ModeIndex == WordBrowseMode && (rule == WordEndRule::WordBrowseAnyView || !w.SelectModePicture.Visible()))
                w.Timer25(kWordLoopJob).SetEnabled(true);
            break;
        case WordEndRule::SentenceAfterWord:
            if (w.ModeIndex == WordFillInMode && menus.ReadWordSen.Checked) {
                w.NoteReadSen = true;
                w.PickReadSen = true;
                SenPlayCommand_Click();
            }
            break;
        case WordEndRule::StudyCount:
            w.words.WordStudyAdd();
            break;
        case WordEndRule::RepeatHovered:
            if (w.ModeIndex == SentenceRecallMode && w.ClickWordRead) {
                w.Timer25(kWordRepeatJob).SetInterval(w.WordSoundLen);
                if (menus.CueWordPlay.Checked)
                    w.Timer25(kWordRepeatJob).SetEnabled(true);
            }
            break;
        }
    }
}
