#pragma once

#include "platform/control_array.h"
#include "platform/text_controls.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The sentence-study panel, and the word labels of the current sentence in every practice panel:
// element n of each array stands for token n of the sentence's English field.
struct SentenceControls
{
    // The sentence-study panel (SenModePicture): the sentence, its Chinese line, the note box or
    // its placeholder "[点此添加注释]".
    platform::Label SenEnglishTextLabel;
    platform::Label SenChineseLabel;
    platform::TextBox SenNoteText;
    platform::PictureBox NoneNotePicture;
    platform::Label NoneNoteLabel;
    platform::Image SenNoteCheckImage;
    // Its button bar: back, the first-sentence look-alike, next, the last-sentence button, play,
    // record, stop, the learner's recording, repeat and A-B.
    platform::CommandButton SenBackCommand;
    platform::CommandButton Command2;
    platform::CommandButton SenNextCommand;
    platform::CommandButton SenBegainCommand;
    platform::CommandButton SenPlayCommand;
    platform::CommandButton RecordCommand;
    platform::CommandButton RecordStopCommand;
    platform::CommandButton UserVoiceCommand;
    platform::CommandButton RepeatCommand;
    platform::CommandButton ABReadCommand;

    // Word labels: sentence study, word browse, sentence recall (with underlines), word
    // dictation, word fill-in, ordering (slots, underlines and the pool) and reverse dictation.
    platform::ControlArray<platform::Label> SenWordLabel;
    platform::ControlArray<platform::Label> RecordWordLabel;
    platform::ControlArray<platform::Label> ClickWordLabel;
    platform::ControlArray<platform::Line> ClickWordLine;
    platform::ControlArray<platform::Label> WriteWordLabel;
    platform::ControlArray<platform::Line> WriteWordLine;
    platform::ControlArray<platform::Label> CurrentWordSenLabel;
    platform::ControlArray<platform::Line> CurrentWordSenLine;
    platform::ControlArray<platform::Label> OrderLabel;
    platform::ControlArray<platform::Line> OrderLine;
    platform::ControlArray<platform::Label> ShowClickLabel;
    platform::ControlArray<platform::Label> BackLabel;
    platform::ControlArray<platform::Line> BackLine;
    // The Chinese toggle of the sentence-study panel.
    platform::Image SenChineseCheckImage;
    platform::Label SenShowChineseLabel;
};
