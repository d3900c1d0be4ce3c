#pragma once

#include <QString>
#include <QStringList>

#include "platform/control_array.h"
#include "platform/list_controls.h"
#include "platform/tool_window.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The wrong-word statistics window "错词统计", loaded hidden at start-up and kept for the whole
// run: the open lesson's misspelled words by count, apart those that are no new words of the
// lesson, and "转为生词" to make the ticked ones new words.
class Form31 : public platform::ToolWindow
{
public:
    Form31();
    void Form_Load() override;
    // Fills the lists from the open lesson's wrong-word text.
    void Command1_Click();
    void List3_MouseUp();
    void Command2_Click();
    void Command3_Click() { Hide(); }

    // The entries of a wrong-word text ("$[3]apple$…"), highest count first, and equal counts
    // in reverse order of their words; text after the last "$" is no entry.
    static QStringList WrongWordsByCount(const QString& text);
    // An entry's word: the text after its first "]".
    static QString EntryWord(const QString& entry);

    platform::Label Label1;
    platform::ControlArray<platform::Label> Label2{"Form31.Label2"};
    platform::PictureBox Picture1;
    platform::PictureBox Picture2;
    platform::ListBox List2;
    platform::ListBox List3;
    platform::Shape Shape1;
    platform::Shape Shape2;
    platform::Image Image1;
    platform::CommandButton Command2;
    platform::CommandButton Command3;
    // The number of ticked words of List3 at the last mouse release over it.
    int TickedCount = 0;

    bool Ticked(int index) const;
    void SetTicked(int index, bool on);

private:
    void Design();
    void DesignList(platform::PictureBox& box, platform::ListBox& list, double left);
    void MarkNewWords();
};
