#pragma once

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/text_controls.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The floating word card: headword, phonetic, meaning one label per character, level icons, the
// inflection note and the new-word bar. Its look-up and layout come with the word card
// subsystem; the deferred jobs of the main window finish its size.
class WordPictureForm : public platform::Form
{
public:
    // Elements of the window's arrays.
    static constexpr int kFrequencyStars = 60;  // IconImage the frequency stars
    static constexpr int kOpenBracket = 89;  // Label1 the bracket before the phonetic
    static constexpr int kCloseBracket = 90;  // Label1 the bracket after the phonetic
    static constexpr int kFirstPhrasePart = 153;  // Label1 the first part of a phrase
    static constexpr int kBorder = 2;  // ModeShape the border, the size of the card
    static constexpr int kInflectionNote = 47;  // Picture7 the inflection note
    static constexpr int kExamLevelTag = 64;  // Picture7 the exam-level tag
    static constexpr int kPhoneticBox = 4;  // Text1 edits the phonetic
    static constexpr int kMeaningBox = 6;  // Text1 edits the meaning

    WordPictureForm()
    {
        SetBorderStyle(0);
        SetToolWindow(true, true);
    }

    platform::Label WordEnglishTextLabel;               // headword
    platform::Label WordPronTextLabel;                  // phonetic
    platform::Label WordChineseTextLabel;               // meaning
    platform::ControlArray<platform::Label> Label1;     // 89 and 90 the brackets; 153, 158, 161 phrase parts
    platform::ControlArray<platform::Label> Label5;     // the meaning, one character per element
    platform::ControlArray<platform::Image> IconImage;  // 60 the frequency stars; 25, 34 to 36 sound icons
    platform::ControlArray<platform::PictureBox> Picture7;  // 64 the exam-level tag, 47 the inflection note
    platform::PictureBox Picture1;                      // the new-word bar
    platform::ControlArray<platform::Shape> ModeShape;  // 2 the border, the size of the card
    platform::ControlArray<platform::TextBox> Text1;    // 4 and 6 edit the phonetic and the meaning
    platform::Image WordMoreImage;
    // The current word's study count, and the mark shown once the word is mastered.
    platform::Label Label6;
    platform::Label Label7;                             // "次" behind the study count, hidden
    platform::Image Image1;
};
