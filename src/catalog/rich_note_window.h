#pragma once

#include <QString>

#include "platform/text_controls.h"
#include "platform/tool_window.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// A small frameless window with one rich-text editor that shows and keeps one file of the program
// folder: the course introduction and the lesson note. The file is made an empty document when it
// is missing; the editor's document, formatting included, is written back whenever the editor
// loses the focus and when the close button unloads the window. A file that exists but could not
// be read whole (unreadable, bytes that do not decode, a document cut short) is never written
// over: it shows what was read, locked, and the learner is told. A file past the size a window
// shows (kMaxShownFileBytes) is refused with a message, and the window does not show.
class RichNoteWindow : public platform::ToolWindow
{
public:
    void RichTextBox1_LostFocus();
    void ExitCommand_Click();

    platform::Label Label1;
    platform::RichTextBox RichTextBox1;
    platform::Shape Shape1;

protected:
    // The design of each window, in twips before scaling.
    struct Design
    {
        QString title;
        double width, height;
        double iconLeft, iconTop, titleLeft, titleTop;
        double editLeft, editTop, editWidth, editHeight;
    };
    explicit RichNoteWindow(const Design& d);

    // At load: the title icon, the face picture, the window's scale and place, the editor's frame.
    void LoadNoteFrame(const QString& face);
    // Shows the window over its owner and fills the editor from path, which every later write
    // goes to; the file held before is written first when it is another one. A file too large
    // is told and the window stays hidden.
    void OpenNote(platform::Form* owner, const QString& path);
    // Unloads the window from its slot.
    virtual void UnloadWindow() = 0;

private:
    void SaveNote();

    QString path_;
    // False when the file exists but could not be read whole, or is too large: it is never
    // written over.
    bool writable_ = false;
};
