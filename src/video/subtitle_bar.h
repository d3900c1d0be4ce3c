#pragma once

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/windowless.h"

// The subtitle bar over the video: the English words as labels and the Chinese line under them.
// The main window docks it to the bottom of the video; the rest comes with the video subsystem.
class Form15 : public platform::Form
{
public:
    // Elements of the window's arrays.
    static constexpr int kWordTemplate = 0;  // Label1 the template of the subtitle words, carrying their font
    static constexpr int kFirstWord = 1;  // Label1 the first word of the subtitle

    Form15();
    // The blue background becomes transparent and lets the pointer through to the video.
    void Form_Load() override;

    platform::ControlArray<platform::Label> Label1{"Form15.Label1"};     // one label per word of the sentence
    platform::Label Label2;                             // the Chinese line
    // The subtitle word (element of Label1) picked by the last press on the words.
    int VideoIndex = 0;
};
