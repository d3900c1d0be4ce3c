#pragma once

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/tool_window.h"
#include "platform/windowless.h"

// The study-count tag beside the current sentence: "[" n "]", n the sentence's study count. A
// borderless window that stays above the main window, moved to the sentence's place on the screen;
// its width follows the count, its height stays one line. It is not scaled for the screen density.
class Form32 : public platform::Form
{
public:
    // Elements of the window's arrays.
    static constexpr int kOpenBracket = 0;  // Label1 "[" at the left edge
    static constexpr int kCloseBracket = 1;  // Label1 "]" after the count

    Form32()
    {
        platform::SetToolFrame(*this, true);
        SetBackColor(platform::vbWhite);
        platform::Label& open = Label1(Form32::kOpenBracket);
        DesignLabel(open);
        open.SetForeColor(platform::RGB(26, 26, 26));
        open.SetCaption(QStringLiteral("["));
        open.Move(0, 30);
        DesignLabel(Label2);
        Label2.SetCaption(QStringLiteral("0"));
        Label2.Move(120, 30);
        Label1.Load(Form32::kCloseBracket);
        Label1(Form32::kCloseBracket).SetCaption(QStringLiteral("]"));
        Label1(Form32::kCloseBracket).Move(Label2.Left() + Label2.Width() + 30, 30);
        Label1(Form32::kCloseBracket).SetVisible(true);
        Move(Left(), Top(), 1320, 240);
    }

    platform::Label Label2;                             // the study count n
    // 0 "[" at the left edge, 1 "]" after the count
    platform::ControlArray<platform::Label> Label1{"Form32.Label1"};

private:
    void DesignLabel(platform::Label& label)
    {
        label.SetContainer(this);
        label.SetFont({QStringLiteral("新宋体"), 9});
        label.SetBackStyle(platform::vbTransparent);
        label.SetAutoSize(true);
    }
};
