#pragma once

#include <QString>

namespace platform {

class CommandButton;
class Container;
class Label;

// A caption at its place: transparent and sized to its text, in 新宋体 9 unless told.
void PlaceLabel(Label& label, Container& in, const QString& caption, double left, double top,
                const QString& font = QStringLiteral("新宋体"));
// Frames a label with a single line, or takes its frame away; an auto-sized label is measured again
// with its frame, so that its whole text shows inside it.
void FrameLabel(Label& label, bool framed);
// A button in 宋体 9.
void PlaceButton(CommandButton& button, Container& in, const QString& caption, double left, double top,
                 double width, double height);

}  // namespace platform
