/*
 * Each helper loads one element of the main window's shared control arrays by index, then sets its
 * container, content and place. The panel that FloatingPanel returns can be passed on as the
 * container for the buttons, captions and boxes.
 */
#include "app/floating_panels.h"

#include "app/form1.h"
#include "platform/color.h"
#include "platform/place_controls.h"

platform::PictureBox& FloatingPanel(Form1& f, int index, double width, double height)
{
    f.Picture7.Load(index);
    platform::PictureBox& panel = f.Picture7(index);
    panel.SetContainer(&f);
    panel.SetBorderStyle(1);
    panel.SetBackColor(platform::RGB(255, 255, 225));
    // The caller chooses only the size: the panel starts at 0, 0 on the main window, so its opener
    // has to place it.
    panel.Move(0, 0, width, height);
    panel.SetVisible(false);
    return panel;
}

void PanelButton(Form1& f, int index, platform::Container& in, const QString& caption, double left, double top,
                 double width)
{
    f.Command12.Load(index);
    PlaceButton(f.Command12(index), in, caption, left, top, width, 330);
    f.Command12(index).SetVisible(true);
}

void PanelLabel(Form1& f, int index, platform::Container& in, const QString& caption, double left, double top)
{
    f.Label1.Load(index);
    PlaceLabel(f.Label1(index), in, caption, left, top, QStringLiteral("宋体"));
}

void PanelBox(Form1& f, int index, platform::Container& in, const QString& text, double left, double top, double width)
{
    f.Text1.Load(index);
    platform::TextBox& box = f.Text1(index);
    box.SetContainer(&in);
    box.SetText(text);
    box.Move(left, top, width, 300);
    box.SetVisible(true);
}
