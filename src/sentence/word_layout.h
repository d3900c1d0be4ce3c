#pragma once

#include <QString>

#include "platform/control_array.h"
#include "platform/windowless.h"

// The line rules shared by the first layout of a sentence's word labels and its re-flow. A word's
// caption begins with a letter a to z (BeginsWithLetter); anything else is a separator.

// Places label n after label n - 1 of its array; past the limit (twips), a label ending in such a
// letter (EndsWithLetter) starts the next line at the left of label 1, gap below the line above.
void PlaceAfter(platform::ControlArray<platform::Label>& labels, int n, double limit, double gap);
// An underline from the label's left to its right edge, at its bottom.
void Underline(platform::Line& line, const platform::Label& label);
