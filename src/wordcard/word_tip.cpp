/*
 * Builds the tip once in its constructor: a borderless panel with its labels, each given a font
 * and a starting caption. Loading then only rescales the window and may show it, and a pointer
 * move reported by the panel hides it.
 */
#include "wordcard/word_tip.h"

#include "platform/color.h"
#include "platform/tool_window.h"
#include "platform/window_scale.h"

namespace {
// Every label starts at the same spot, so they overlap until a list window lays them out.
void DesignLabel(platform::Label& label, platform::PictureBox& panel, const platform::FontSpec& font,
                 const QString& caption)
{
    label.SetContainer(&panel);
    label.SetFont(font);
    label.SetBackStyle(platform::vbTransparent);
    label.SetAutoSize(true);
    label.SetCaption(caption);
    label.Move(60, 45);
    label.SetVisible(true);
}
}  // namespace

Form22::Form22()
{
    platform::SetToolFrame(*this, true);
    Move(Left(), Top(), 3000, 315);
    Picture1.SetContainer(this);
    Picture1.SetBorderStyle(0);
    Picture1.SetBackColor(platform::vbWindowBackground);
    // This matches the window's own 3000 by 315, so change both together or part of the window is
    // left uncovered.
    Picture1.Move(0, 0, 3000, 315);
    Picture1.SetVisible(true);
    DesignLabel(WordEnglishTextLabel, Picture1, {QStringLiteral("Arial"), 10.5f}, QString());
    DesignLabel(WordPronTextLabel, Picture1, {QStringLiteral("pron"), 9.75f, true}, QString());
    DesignLabel(WordChineseTextLabel, Picture1, {QStringLiteral("新宋体"), 10.5f}, QString());
    DesignLabel(Label1, Picture1, {QStringLiteral("新宋体"), 9}, QStringLiteral("[0]"));
    DesignLabel(Label2, Picture1, {QStringLiteral("新宋体"), 9}, QStringLiteral("√"));
    // The handler keeps this form's address, so the form must stay in place while the panel can
    // call it.
    Picture1.MouseMove = [this](int, int, double, double) { Picture1_MouseMove(); };
}

// At 96 dpi the design sizes stand and the window waits for its user to show it.
void Form22::Form_Load()
{
    int dpi = 0;
    double ratio = 1;
    if (platform::ScaleWindowForScreen(*this, dpi, ratio))
        Show();
}

void Form22::Picture1_MouseMove()
{
    Hide();
}
