#pragma once

#include <QString>

#include <vector>

#include "platform/control_array.h"
#include "platform/list_controls.h"
#include "platform/option_controls.h"
#include "platform/timer.h"
#include "platform/tool_window.h"
#include "platform/windowed.h"
#include "platform/windowless.h"
#include "wordwindows/new_word_list.h"
#include "wordwindows/tip_lookup.h"

// The new-word selector "生词选择器": every distinct word of the open lesson in a check-box list,
// grouped by frequency star or exam level (TM40 "0" or any other value); "确定" rewrites the
// lesson's new-word marks from the ticks, saves the lesson and opens it again, "取消" writes
// nothing. A click on a word's text shows its tip and plays it.
class Form18 : public platform::ToolWindow
{
public:
    static constexpr int kTitle = 111;   // Label1 the window's title

    Form18();
    void Form_Load() override;
    // The word tip shown over the selector is handed back to the main window, hidden, before the
    // selector's window goes: an owned window would go with it.
    void Form_Unload(int& Cancel) override;

    // The one-shot builds of the list, by frequency star and by exam level.
    void Timer1_Timer();
    void Timer2_Timer();
    // Hides the word tip once the pointer left the height of the last click.
    void Timer3_Timer();
    void Option1_MouseUp();
    void Option2_MouseUp();
    // X in twips from the list's left edge.
    void List2_MouseUp(double X);
    void Command2_Click();
    void Command1_Click();

    // The key of a row: the text after its first "]".
    static QString RowKey(const QString& row);

    platform::ControlArray<platform::Label> Label1{"Form18.Label1"};
    platform::PictureBox Picture2;
    platform::ListBox List2;
    platform::Shape Shape1;
    platform::PictureBox Picture1;    // the busy banner
    platform::Label Label2;
    platform::Label Label3;
    platform::OptionButton Option1;   // 词频
    platform::OptionButton Option2;   // 级别
    platform::CommandButton Command2; // 确定
    platform::CommandButton Command1; // 取消
    platform::Timer Timer1;
    platform::Timer Timer2;
    platform::Timer Timer3;

    // The key looked up last, the row whose tip was filled last, what the tip shows, and the
    // pointer's height in screen pixels at the last release over the list.
    QString TipWord;
    QString LastTipItem;
    TipEntry Tip;
    int TipCursorY = 0;

private:
    void Design();
    void DesignOrderAndButtons();
    void BuildList(bool byLevel);
    std::vector<NewWordItem> Rows() const;
    bool SaveMarks(std::vector<NewWordItem> rows);
};
