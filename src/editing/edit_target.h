#pragma once

#include <QString>

// The sentence an editing window was filled for: the lesson (course and number) and the
// sentence's place in the whole lesson, 1-based. A window writes only to that sentence.
struct EditTarget
{
    QString book;
    int lesson = 0;
    int index = 0;
    bool operator==(const EditTarget&) const = default;
};
