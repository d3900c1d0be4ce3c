/*
 * Judges a caption's colour by rendering the button to an image and comparing its darkest pixel
 * with the colour expected, which works for a caption darker than the button's face.
 */
#include "support/button_caption.h"

#include <QImage>
#include <QWidget>

#include <cstdlib>

#include "platform/windowed.h"

testing::AssertionResult CaptionDrawnIn(const platform::CommandButton& button, QColor colour)
{
    const QImage shot = button.Widget()->grab().toImage();
    // White is the starting point, so only a darker pixel can replace it.
    QColor darkest = Qt::white;
    for (int y = 4; y < shot.height() - 4; ++y)
        for (int x = 4; x < shot.width() - 4; ++x)
            if (shot.pixelColor(x, y).lightness() < darkest.lightness())
                darkest = shot.pixelColor(x, y);
    constexpr int kSmoothing = 8;
    // Each channel is compared separately: against black, (8, 8, 8) passes and (9, 0, 0) fails.
    if (std::abs(darkest.red() - colour.red()) <= kSmoothing && std::abs(darkest.green() - colour.green()) <= kSmoothing
        && std::abs(darkest.blue() - colour.blue()) <= kSmoothing)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\"" << button.Caption().toStdString() << "\" is drawn in "
                                       << darkest.name().toStdString() << ", not " << colour.name().toStdString();
}
