#pragma once

#include <QString>

#include "platform/text_controls.h"
#include "platform/tool_window.h"
#include "platform/windowless.h"

// The text viewer "示例文本": one help or sample document of the program folder under a title.
// The voice-pack document's two download lines open their pages when clicked.
class Form11 : public platform::ToolWindow
{
public:
    Form11();

    void Form_Load() override;

    // Shows the window over owner with the title and the document at path (a full path), which
    // replaces what it showed; an RTF document keeps its formatting, any other file shows as text.
    void ShowDocument(platform::Form* owner, const QString& title, const QString& path);

    // Opens the page of the download line the caret stands in, if any.
    void RichTextBox1_Click();

    platform::Label Label1;
    platform::RichTextBox RichTextBox1;
};
