#pragma once

#include "platform/mci_device.h"
#include "platform/option_controls.h"

// Named elements of the main window's shared arrays and Timer25 jobs this folder owns.
constexpr int kEngineChoice = 12;  // Picture7 "选择发音引擎"
constexpr int kEngineChoiceTitle = 58;  // Label1 "选择发音引擎"
constexpr int kEngineChoiceClose = 4;  // Command12 "关闭"
constexpr int kEngineTip = 30;  // Picture7 the engine tip on the full text
constexpr int kEngineTipText = 93;  // Label1 "如果不能朗读请点击 更换发音引擎"
constexpr int kEngineTipLink = 94;  // Label1 "这里"
constexpr int kABTip = 39;  // Picture7 the A-B tip on the sentence-study panel
constexpr int kABTipText = 84;  // Label1 the text of the A-B tip
constexpr int kPlayWordSoundJob = 6;  // Timer25 plays the current word's sound
constexpr int kReadWordJob = 10;  // Timer25 reads the word after the panel is filled
constexpr int kWordLoopJob = 11;  // Timer25 the word-reading loop of word browse
constexpr int kSentenceRepeatJob = 12;  // Timer25 the pause between two readings of word browse
constexpr int kReplaySentenceJob = 27;  // Timer25 plays the first sentence again
constexpr int kWordRepeatJob = 29;  // Timer25 reads the word again

// The engine panel: the backup engine is in use while Option3 ("备用引擎") is selected, the
// default engine while Option4 ("默认引擎") is. The main window's own multimedia devices: the
// recorder of recording engine 1 and the word player of the backup engine.
struct PlaybackControls
{
    platform::OptionButton Option3;
    platform::OptionButton Option4;
    platform::MciDevice MMControl1;
    platform::MciDevice MMControl3;
};
