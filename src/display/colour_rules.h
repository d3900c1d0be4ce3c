#pragma once

#include <QString>

#include "platform/color.h"

// A mask colour is never pure black: uncovered text is black, and the views tell a covered item
// from an uncovered one by its colour. Black becomes (1, 1, 1).
platform::VbColor MaskColour(platform::VbColor chosen);

// A stored colour: a number, brought into 0 to 0xFFFFFF; false for text that is no number.
bool ReadStoredColour(const QString& text, platform::VbColor& colour);
// A stored font size: a number, brought into 1 to 200 points; false for text that is no number.
bool ReadStoredFontSize(const QString& text, float& size);
// A stored font face: false for an empty or blank name, which would give the label no face of its own.
bool ReadStoredFontName(const QString& text);
