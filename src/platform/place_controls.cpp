/*
 * Sets the container, font, caption and place of labels and buttons that the caller already has;
 * nothing is created or kept here.
 */
#include "platform/place_controls.h"

#include "platform/vb.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

namespace platform {

void PlaceLabel(Label& label, Container& in, const QString& caption, double left, double top, const QString& font)
{
    label.SetContainer(&in);
    label.SetFontName(font);
    label.SetFontSize(9);
    label.SetBackStyle(vbTransparent);
    label.SetAutoSize(true);
    label.SetCaption(caption);
    label.Move(left, top);
    label.SetVisible(true);
}

void FrameLabel(Label& label, bool framed)
{
    label.SetBorderStyle(framed ? vbFixedSingle : vbBSNone);
    if (label.AutoSize()) {
        // Off and on again, so that the label is measured with its new border; one without
        // auto-size skips this.
        label.SetAutoSize(false);
        label.SetAutoSize(true);
    }
}

void PlaceButton(CommandButton& button, Container& in, const QString& caption, double left, double top,
                 double width, double height)
{
    button.SetContainer(&in);
    button.SetFontName(QStringLiteral("宋体"));
    button.SetFontSize(9);
    button.SetCaption(caption);
    // The size comes from the caller, and visibility is not set here as PlaceLabel does.
    button.Move(left, top, width, height);
}

}  // namespace platform
