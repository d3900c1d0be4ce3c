#pragma once

#include <QString>

#include <initializer_list>

class Form1;
class VideoForm;

namespace platform {
class Timer;
}

// The sentence player over its two engines, the reading loop, the play and navigation commands,
// A-B repeat, word sounds and the learner's recordings.
class Playback
{
public:
    explicit Playback(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // The sentence player: whichever engine Option3 selects at the moment of the call.
    // Opens the file of GetCurrentPath, at the speed of the full-text speed menu.
    void VoiceOpen();
    void VoiceClose();
    // Seeks the sentence player to S1.
    // To the sentence's start; a reading of the sentence stops at its end (S2) by itself.
    void VoiceSetPosition(bool sentenceReading = false);
    // Plays on from where the player stands; an untimed sentence of a self-built textbook is
    // spoken by the English speech window instead.
    void VoicePlay();
    // Pauses the sentence and stops the repeat timers and the reading-time count.
    void VoicePause();
    // Reads the player's position into GetCurrentPosition.
    void VoiceGetPosition();

    // Prepares the sentence and word players, with the per-course or the learner's volumes, for
    // the open course, or for the source course of the notebook entry shown.
    void VoiceSet();
    void NoteVoiceSet();
    // The sentence volume of the built-in course table.
    static int CourseVolume(const QString& book, int lesson);

    // The engine switch: to the backup engine, back to the default one, and the start-up rule.
    void ChangePlayMode();
    // The engine tip's link and the engine panel's close button.
    void ChooseBackupEngine();
    void CloseEngineChoice();
    void Option3_MouseUp();
    void Option4_MouseUp();
    void ChooseEngineAtStart();

    // Plays a sound file (a full path) on the word player of the engine in use, from its start;
    // it replaces the word or phoneme sound that is playing.
    void PlayWordFile(const QString& path);
    // The word's sound file, \Word\<first letter>\<word>.wav.
    QString WordSoundPath(const QString& word) const;
    // Loads the media-player window; false when it did not come up (WmpEnable stays 0).
    bool LoadMediaPlayerWindow();

    // The reading loop: the end-of-sentence poll, the repeat timers and the advancers.
    void ReadTimer_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    void Timer9_Timer();
    void Timer10_Timer();
    void Timer12_Timer();
    void SenAutoRead();
    void AllNextSen();
    void MiniNextSen();
    // Loads the Chinese speech window and has it speak the current sentence's Chinese.
    void StartChineseReading();
    // The repeat timer of a mode (the sentence job of the timer array for word browse), and
    // null for the modes without one.
    platform::Timer* RepeatTimer(int mode);

    // Play and navigation commands.
    void SenPlayCommand_Click();
    void SenPlaySound();
    void SenNextCommand_Click();
    void SenBackCommand_Click();
    void SenBegainCommand_Click();
    // The deferred replay of the current sentence; it runs once.
    void ReplaySentenceJob();
    void SenFrist();
    // The next sentence while there is one, else the end-of-lesson step.
    void NextSentenceOrEnd();
    void AllReadCom();
    void CloseTimer();
    void Timer11_Timer();
    void Timer19_Timer();

    // A-B repeat.
    void hms();
    void ABReadCommand_MouseDown(int Button, int Shift, double X, double Y);
    void ABReadCommand_MouseMove(int Button, int Shift, double X, double Y);
    // Forgets the A-B points: the button offers a new start point and its tip hides. S1 and S2
    // stay as they are.
    void ClearABSection();

    // Word sounds.
    // What follows the end of a word, played or spoken, tested rule by rule in the given order:
    // the word-browse loop (only while its meaning panel is hidden, or in any view), the sentence
    // after the word in word fill-in, the word's study count, the repeat of a hovered word.
    enum class WordEndRule { WordBrowse, WordBrowseAnyView, SentenceAfterWord, StudyCount, RepeatHovered };
    void WordEnded(std::initializer_list<WordEndRule> rules);
    void WordSoundOpen();
    // The deferred start of the current word's sound; it runs once.
    void PlayWordSoundJob();
    void WordSoundStop();
    void PartRead1();
    void PartRead2();
    void PartRead3();
    void SenSoundDir();
    void WordSoundDir();
    void WindowsMediaPlayer2_PlayStateChange(int NewState);
    void MMControl3_Done(int NotifyCode);

    // The learner's recordings, and the wave device of recording engine 1 that start-up opens.
    void RecordCommand_Click();
    void RecordStopCommand_Click();
    void UserVoiceCommand_Click();
    void RepeatCommand_Click();
    void PrepareRecorderDevice();

    // Test seam: makes the media-player window fail to load, as on a system without a working
    // media player.
    static void SetMediaPlayerBroken(bool broken);

private:
    bool BackupEngine() const;
    VideoForm* Players();
    void SpeakUntimedSentence();
    // Seek, play, reading timer on, and the repeat timers off unless told not to.
    void StartReading(bool closeTimers = true);
    bool ReadingEnded();
    // Whether a reading has run past the sentence's length and a margin without its end.
    bool ReadingOverdue() const;
    void TellVoiceStalled();
    void RepeatTick(int mode);
    void AfterLastReading(int mode);
    int ModeReadCount(int mode) const;
    bool ModeReadsShownSentence() const;
    void ArmCountStudied();
    void ReturnToVideoWindow();
    void NextLessonOfMiniStrip();
    void KeepCurrentSentenceInView();
    void ResetTextPagesToTop();
    void SetUpPlayers(const QString& book, int lesson);
    void ResetBackupDevices();
    void ReexpressLessonEnd(double factor);
    void PlaceMediaPlayerWindow();
    void RebuildSubtitleBar();
    void ShowABTip(const QString& text);
    // Both points of an A-B section are taken: the button offers to read the section again.
    bool ABSectionSet() const;
    void SpeakWord();
    Form1& w;
};
