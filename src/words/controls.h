#pragma once

#include "platform/control_array.h"
#include "platform/text_controls.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// Controls of the word screens.
struct WordsControls
{
    // The position of the current new word among the lesson's new words; "0" when none is chosen.
    platform::Label CurrentWordIndex;
    // The word-browse panel's copies of the sentence and its Chinese line.
    platform::Label VoiceEnglishTextLabel;
    platform::Label VoiceChineseTextLabel;
    // The new-word list under the full text: its panel, one row line, English word and speaker
    // picture per row.
    platform::PictureBox WordListPicture;
    platform::ControlArray<platform::Label> WordLineLabel;
    platform::ControlArray<platform::Label> WordEnglishLabel;
    // Each row's phonetic and meaning.
    platform::ControlArray<platform::Label> WordPronLabel;
    platform::ControlArray<platform::Label> WordChineseLabel;
    platform::ControlArray<platform::Image> WordReadImage;
    // Word browse: the offline dictionary box and the meaning-choice panel; the word buttons of
    // the word screens (1 next word, 6 first word or next lesson).
    platform::RichTextBox RichTextBox5;
    platform::PictureBox SelectModePicture;
    // The previous-word button of the word screens.
    platform::CommandButton Command5;
    platform::CommandButton Command1;
    platform::CommandButton Command6;
    // The word-browse buttons; 0 is the first word (or the next lesson).
    platform::ControlArray<platform::CommandButton> VoiceModeCommand;
};
