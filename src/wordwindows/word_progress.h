#pragma once

#include <QString>

#include "platform/control_array.h"
#include "platform/list_controls.h"
#include "platform/timer.h"
#include "platform/tool_window.h"
#include "platform/windowed.h"
#include "platform/windowless.h"
#include "wordwindows/word_tip.h"

// The new-word study progress window "生词学习进度": the learned new words, the mastered ones and
// the not yet mastered ones with their study counts, a badge for the mastered count with its
// legend, and the mastery threshold; a click on a word shows its tip, plays it and counts a study
// of it in the main window's word study records.
class Form21 : public platform::ToolWindow
{
public:
    static constexpr int kHintIcon = 2;     // IconImage the icon before the hint
    static constexpr int kThresholdFrame = 3;  // Shape1 the frame around the threshold box

    Form21();
    void Form_Load() override;

    // Appends the three lists from the word study records and sets the counts and the badge.
    void LoadCurrentList();
    void Combo1_Click();
    void Command2_Click();
    // A row chosen in one of the lists, by the mouse or the keyboard.
    void List_Click(platform::ListBox& list);
    void Image1_MouseMove();
    void Timer1_Timer();

    platform::Label Label5;                 // the window's title
    platform::ControlArray<platform::Label> Label7{"Form21.Label7"};   // the fixed captions
    platform::Label Label3;                 // learned
    platform::Label Label4;                 // mastered
    platform::Label Label6;                 // not mastered
    platform::Image Image1;                 // the badge
    platform::ControlArray<platform::PictureBox> Picture2{"Form21.Picture2"};
    platform::ListBox List2;                // every learned new word
    platform::ListBox List3;                // mastered
    platform::ListBox List1;                // not mastered, "[count]word"
    platform::ControlArray<platform::Shape> Shape1{"Form21.Shape1"};
    platform::PictureBox Picture1;          // the badge legend
    platform::ControlArray<platform::Label> Label8{"Form21.Label8"};   // legend texts, one per badge level
    platform::ControlArray<platform::Image> Image2{"Form21.Image2"};   // legend badges
    platform::PictureBox Picture3;          // holds the threshold box
    platform::ComboBox Combo1;
    platform::CommandButton Command2;       // reload, reached by the keyboard only
    platform::Timer Timer1;

    // The row handled last, the word studied last, what the tip shows and the pointer's height in
    // screen pixels at the last row chosen.
    QString LastTipItem;
    QString TipWord;
    WordTipContent Tip;
    int TipCursorY = 0;

private:
    void Design();
    void DesignLists();
    void DesignLegend();
    void DesignThreshold();
    void ClearLists();
};
