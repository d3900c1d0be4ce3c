#pragma once

#include "platform/form.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The one-line word tip of the word-list windows: word, phonetic, meaning, study count and
// mastered tick. The list windows fill, lay out, place and show it; the pointer moving onto it
// hides it, so it never stays under the pointer.
class Form22 : public platform::Form
{
public:
    Form22();
    // Scales the window for a screen that is not 96 dpi, and then shows it.
    void Form_Load() override;
    void Picture1_MouseMove();

    platform::PictureBox Picture1;            // the panel the labels stand on
    platform::Label WordEnglishTextLabel;
    platform::Label WordPronTextLabel;        // "[" phonetic "]"
    platform::Label WordChineseTextLabel;
    platform::Label Label1;                   // the study count, "[0]"
    platform::Label Label2;                   // the mastered tick "√"
};
