#pragma once

#include "platform/windowless.h"
#include "reference/framed_window.h"

// The new-word study progress window "生词学习进度": the learned new words, the mastered ones and
// the not yet mastered ones with their study counts, a badge for the mastered count and the
// mastery threshold; a click on a word counts a study of it.
class Form21 : public FramedWindow
{
public:
    Form21();
    void Form_Load() override;

    platform::Label Label5;   // the window's title
};
