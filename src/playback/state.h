#pragma once

#include <QString>

#include <cstdint>

// Variables of this subsystem, kept on Form1 under their own names.
struct PlaybackState
{
    // True while a sentence plays for a word screen rather than for its own reading.
    bool PickReadSen = false;
    // Presses of the A-B button for the current sentence; 0 is no A-B repeat.
    int ABPressCount = 0;

    // Readings of the current sentence so far: 0 when a reading starts, one more as each ends.
    int CurrentReadCount = 0;
    // Word browse: readings of each word, readings of its sentence, and whether it moves on to
    // the next word by itself.
    int WordReadCount = 1;
    int RecordReadCount = 1;
    bool WordAutoMode = true;

    // Readings of each sentence per mode (0 "不朗读", 1, 2, 3, 5, 8, 10 or 20): sentence study,
    // word dictation, full text, sentence recall, free spelling, ordering, reverse dictation and
    // the mini strip.
    int SenReadCount = 1;
    int WriteReadCount = 1;
    int AllReadCount = 1;
    int ClickReadCount = 1;
    int PenReadCount = 1;
    int OrderReadCount = 1;
    int BackReadCount = 1;
    int MiniReadCount = 1;
    // Sentence study: 0 stays on the sentence after its readings, 1 moves on by itself.
    int PlayMode = 0;

    // The sentence player's position last read: seconds with the default engine, whole
    // milliseconds with the backup engine.
    double GetCurrentPosition = 0;
    // The engine stored in the settings file: "2" the media player, "1" the backup engine. At
    // start-up it holds the field's text until the engine is chosen.
    QString PlaybackEngine = QStringLiteral("2");
    // 1 once the media-player window has loaded.
    int WmpEnable = 0;
    // 1 while the English speech voice speaks.
    int TsRead = 0;
    // 1 records on the main window's wave device, any other value on the hidden recorder.
    int RecordMode = 2;
    // Milliseconds between readings of a hovered word in sentence recall.
    int WordSoundLen = 300;

    // The reading that ReadTimer watches: when it started on the clock, and whether the player
    // was seen playing since. A player that cannot play keeps the sentence's time silently; one
    // that stops by itself has run out of recording, which ends the reading too.
    std::int64_t ReadStartMs = 0;
    bool ReadPlayerSeenPlaying = false;
    // The time the loop has waited for a player that plays or opens, counted poll by poll, and
    // the last poll: a stretch in which the window was busy (a long lesson being laid out, the
    // media libraries read at a first start) counts as one short step, not as a stall.
    std::int64_t ReadWaitedMs = 0;
    std::int64_t ReadPolledMs = 0;
    // A reading whose player said it played while its position stood still past the sentence's
    // length: the next reading opens the voice afresh, and the learner is told once a run.
    bool VoiceStalled = false;
    bool VoiceStallTold = false;
    // 对比: the sentence reads once and the learner's recording follows it; cleared when the
    // reading is paused or another starts.
    bool CompareWithRecording = false;
    // The learner was told that the machine has no input device to record from.
    bool NoRecordingDeviceTold = false;
};
