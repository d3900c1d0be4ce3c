#pragma once

#include "platform/control_array.h"
#include "platform/list_controls.h"
#include "platform/text_controls.h"
#include "platform/windowless.h"

// The lesson loader's controls: the hidden record holders and counters, one set of controls per
// sentence on the two text pages and the video timeline, and one label per token of the full
// text. Element n of each array belongs to sentence (or token) n; element 0 is the template.
struct LessonControls
{
    // Element n holds sentence n's record, the working copy that SaveData writes back; Label2
    // holds the whole lesson's records while a filtered view is shown.
    platform::ControlArray<platform::Label> BasicLabel;
    platform::ControlArray<platform::Label> Label2;
    // Counters kept as decimal captions: sentences, "◆" marks, sentences with a dictation score,
    // lessons of the course.
    platform::Label SenCountLabel;
    platform::Label WordCountLabel;
    platform::Label WriteCountLabel;
    platform::Label BookLessonCountLabel;

    // The course's results list, one entry per lesson (on the results panel), and the hidden
    // sorted list of the lesson's Chinese lines keyed by their length, for listen-and-pick.
    platform::ListBox List3;
    platform::ListBox List5;

    // The text page of the recall mode; Text2 holds the same English as its label, as a box.
    platform::ControlArray<platform::Label> EnglishTextLabel;
    platform::ControlArray<platform::TextBox> Text2;
    platform::ControlArray<platform::Label> ChineseTextLabel;
    platform::ControlArray<platform::Label> ChinesePointLabel;
    platform::ControlArray<platform::Line> SenLine;
    platform::ControlArray<platform::Image> HornImage;
    // The full-text page.
    platform::ControlArray<platform::Image> NoteImage;
    platform::ControlArray<platform::Image> KeyImage;
    platform::ControlArray<platform::Label> SenNumLabel;
    platform::ControlArray<platform::Image> AllVoiceImage;
    platform::ControlArray<platform::Label> AllChineseLabel;
    platform::ControlArray<platform::Label> CharLabel;
    // The timeline under the video, one cell per sentence.
    platform::ControlArray<platform::Label> Label3;

    // One label per token of the full text, with its underline; after each sentence's tokens a
    // hidden end token whose caption is the record from its first "#" on.
    platform::ControlArray<platform::Label> AllWordTextLabel;
    platform::ControlArray<platform::Line> AllWordLine;
};
