#pragma once

#include <QString>

#include "platform/control_array.h"
#include "platform/text_controls.h"
#include "platform/tool_window.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The course introduction window "教材简介": a small frameless window with an editor that shows
// and keeps the introduction of one course, \Book\<course>\Book.rtf.
class Form30 : public platform::ToolWindow
{
public:
    // Elements of the window's arrays.
    static constexpr int kIconTemplate = 0;  // IconImage the hidden template of the icons
    static constexpr int kFaceIcon = 24;  // IconImage the face picture beside the title

    Form30();

    void Form_Load() override;

    // Shows the window over the main window and fills it with the introduction of a course, made
    // empty first when the course has none. Every later write goes to this course's file.
    void OpenIntroduction(platform::Form* owner, const QString& course);
    // The course whose introduction the editor holds.
    const QString& Course() const { return course_; }

    void RichTextBox1_LostFocus();
    void ExitCommand_Click();

    platform::ControlArray<platform::Image> IconImage;
    platform::Label Label1;
    platform::CommandButton ExitCommand;
    platform::RichTextBox RichTextBox1;
    platform::Shape Shape1;

private:
    void Design();
    void FrameEditor();
    void SaveIntroduction();
    QString IntroductionPath() const;

    QString course_;
    // False when the course's file exists but could not be read: it is never written over.
    bool writable_ = false;
};
