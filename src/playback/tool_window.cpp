/*
 * Places, scales and drags tool windows through the controls handed in; only the pressed point
 * outlives a call. Scaling multiplies the values a control holds, so placing comes first and
 * scaling runs once per load.
 */
#include "playback/tool_window.h"

#include "platform/form.h"
#include "platform/screen.h"
#include "platform/windowed.h"
#include "platform/windowless.h"
#include "platform/vb.h"

namespace {
void ScaleControl(platform::Control& c, double ratio)
{
    c.Move(c.Left() * ratio, c.Top() * ratio, c.Width() * ratio, c.Height() * ratio);
    c.SetFontSize(float(c.FontSize() * ratio));
}
}  // namespace

void ScaleToolWindow(platform::Form& form, std::initializer_list<platform::Control*> controls)
{
    const int dpi = platform::Screen::LogicalDpi();
    // A dpi of 0 would divide by zero below, and 96 gives a ratio of 1.
    if (dpi == 0 || dpi == 96)
        return;
    // At 144 dpi this is 10 / 15, so a width of 300 becomes 200.
    const double ratio = 1440.0 / dpi / 15;
    ScaleControl(form, ratio);
    for (platform::Control* c : controls)
        ScaleControl(*c, ratio);
}

void WindowDrag::Move(platform::Form& form, int button, double x, double y) const
{
    if (button != platform::vbLeftButton)
        return;
    // Pressed at 100 and now at 130, the form shifts by 30, which puts the pointer back at 100, so
    // X and Y need no update.
    form.Move(form.Left() - X + x, form.Top() - Y + y);
}

QUrl SpeechEngineDownloadPage()
{
    return QUrl(QStringLiteral("https://yarvenly.org/help/speech-voices"));
}

void PlaceLabel(platform::Label& label, platform::Container& in, const QString& caption, double left, double top,
                const QString& font)
{
    label.SetContainer(&in);
    label.SetFontName(font);
    label.SetFontSize(9);
    label.SetBackStyle(platform::vbTransparent);
    label.SetAutoSize(true);
    label.SetCaption(caption);
    label.Move(left, top);
    label.SetVisible(true);
}

// Unlike PlaceLabel, this leaves visibility untouched.
void PlaceButton(platform::CommandButton& button, platform::Container& in, const QString& caption, double left,
                 double top, double width, double height)
{
    button.SetContainer(&in);
    button.SetFontName(QStringLiteral("宋体"));
    button.SetFontSize(9);
    button.SetCaption(caption);
    button.Move(left, top, width, height);
}
