/*
 * Places a word label after its predecessor, and a line under a label.
 */
#include "sentence/word_layout.h"

#include "common/strings.h"

void PlaceAfter(platform::ControlArray<platform::Label>& labels, int n, double limit, double gap)
{
    platform::Label& prev = labels(n - 1);
    platform::Label& label = labels(n);
    label.Move(prev.Left() + prev.Width(), prev.Top());
    // Only text ending in a letter wraps, so punctuation may pass the limit rather than open a
    // row.
    if (label.Left() + label.Width() > limit && EndsWithLetter(label.Caption()))
        label.Move(labels(1).Left(), prev.Top() + prev.Height() + gap);
}

void Underline(platform::Line& line, const platform::Label& label)
{
    const double y = label.Top() + label.Height();
    line.SetEnds(label.Left(), y, label.Left() + label.Width(), y);
}
