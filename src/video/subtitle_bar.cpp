#include "video/subtitle_bar.h"

#include "platform/color.h"
#include "platform/tool_window.h"

namespace {
const platform::VbColor kKeyBlue = platform::RGB(0, 0, 255);

void WhiteText(platform::Label& label, const QString& font, float size)
{
    label.SetForeColor(platform::vbWhite);
    label.SetBackStyle(platform::vbTransparent);
    label.SetAutoSize(true);
    label.SetFontName(font);
    label.SetFontSize(size);
    label.SetFontBold(true);
}
}  // namespace

Form15::Form15()
{
    platform::SetToolFrame(*this, true);
    SetBackColor(kKeyBlue);
    platform::Label& word = Label1(kWordTemplate);
    word.SetContainer(this);
    WhiteText(word, QStringLiteral("Arial"), 36);
    word.SetCaption(QStringLiteral("w"));
    word.SetTop(-15);
    // Every piece is a copy of the template and shows the hand over the video, words and blanks alike.
    word.SetMousePointer(platform::vbCustom);
    word.SetVisible(false);
    Label2.SetContainer(this);
    WhiteText(Label2, QStringLiteral("新宋体"), 24);
}

void Form15::Form_Load()
{
    SetTransparentColor(kKeyBlue);
}
