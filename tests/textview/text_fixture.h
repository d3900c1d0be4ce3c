#pragma once

#include <QString>
#include <QStringList>

#include "support/course_fixture.h"

namespace platform {
class Label;
}

// A lesson written as a lesson file of a course, opened from the course tree in the full text
// entered by its tab, its words measured and laid out by the program; the window sized by a drag
// of its right edge with the mouse, as the learner sizes it.
class TextViewTest : public CourseTest
{
protected:
    // Lesson `lesson` of the course, holding the records, opened in the full text.
    void OpenWith(const QStringList& records, const QString& course = Course(), int lesson = 1);
    // Label u (1-based) of sentence s in the full text, counted from the label that closes the
    // sentence before; the label that closes sentence s.
    platform::Label& Unit(int s, int u);
    platform::Label& Closing(int s);
    // The labels of sentence s, without its closing label.
    int UnitCount(int s);

    // Presses the window's right edge with the left button, moves the pointer so that the window
    // becomes `width` twips wide and releases it there. The pointer's place is taken to the twip.
    // False, with a test failure, when the window did not take that width.
    bool DragRightEdgeTo(double width);
    // The window dragged as wide as the work area.
    bool Widest();
    // The place past which a word moves to the next line: the full text's width less 300 (scaled),
    // put there by the window's width.
    double WrapMargin();
    bool PutWrapMarginAt(double margin);
    // The width the Chinese lines wrap at, put there by the window's width.
    bool PutChineseLineWidth(double width);

    // 中英对照 or 英文模式.
    void ChineseLines(bool on);
    double r();
};
