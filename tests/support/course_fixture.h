#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include "support/lesson_fixture.h"

namespace platform {
class Control;
class Form;
class Windowed;
}

// Mouse events at the centre of a control of a window (windowless controls through their
// container), pressed and released with a button (1 left, 2 right, 4 middle).
void ClickControl(platform::Form& form, const platform::Control& c, int button = 1);
// A press and release with a button at a point of a window, twips.
void ClickFormAt(platform::Form& form, double x, double y, int button = 1);
// The pointer moved onto the centre of a control of a window, no button held.
void MovePointerOnto(platform::Form& form, const platform::Control& c);
// The button pressed at the centre of a control, held for ms on the test clock and released; the
// release goes to the widget that took the press, as the window system's grab sends it, whatever
// the press made of the window meanwhile.
void HoldControl(platform::Form& form, const platform::Control& c, int ms, int button = 1);
// Press, release, double click and release with the left button at the centre of a control of a
// window, as the window system sends a double click.
void DoubleClickControl(platform::Form& form, const platform::Control& c);
// A fast drag of a window with the left button, pressed at the point `at` of the window (twips
// from its top left corner, taken to a whole pixel) and moved on in `steps` steps of `step`
// (twips), the test pointer following. Each move event reports the pointer's place in the window: against the
// window's place at the press when the window manager lags behind the moves asked for, against
// its new place when it keeps up. Returns the pointer's place on the screen at the end, twips.
QPointF DragFast(platform::Form& form, const QPointF& at, const QPointF& step, int steps, bool managerLags);

// A course of the catalogue ("英语900句", so that the course tree maps its nodes) with a lesson
// file and a results-list entry for every title, so that the loader counts its lessons; helpers
// that press, move and click a window's controls with the mouse and type keys where the keys go.
class CourseTest : public LessonTest
{
protected:
    static QString Course() { return QStringLiteral("英语900句"); }
    // Opens lesson n of the course as the course tree does; the course's study list as saved.
    void OpenCourseLesson(int n) { Open(n, 1, Course()); }
    // Opens lesson n of the course from the course tree, then enters the mode by its tab.
    void OpenCourseLessonIn(int n, int mode);
    QString CourseStudyList() const;
    // Titles "第1课" … "第n课"; every lesson holds the given records. The program starts again on
    // the folder, so that its course tree shows the course as written.
    void WriteCourse(int lessons, const QStringList& records = Numbered(2));
    void WriteStudyList(const QString& list);
    // A study-list record with the fields given by number (1 to 20), the rest empty.
    static QString StudyRecord(const QString& title, const std::map<int, QString>& fields = {});

public:
    // Mouse events at the centre of a control of a window (windowless controls through their
    // container), or at a point of the window's own background (twips); the window fixtures use
    // them too.
    static void Click(platform::Form& form, const platform::Control& c, int button = 1);
    // A control's centre in its window's twips, through the containers it stands in.
    static QPointF CentreOf(const platform::Control& c);
    static void Press(platform::Form& form, double x, double y, int button = 1);
    static void MoveTo(platform::Form& form, double x, double y, int buttons = 1);
    static void Release(platform::Form& form, double x, double y, int button = 1);
    static void PressKey(int qtKey);
    // The point of a window's panel on its own background, half way across and low under its
    // lines (window twips), and whether the panel itself is what stands there.
    static QPointF LowOnPanel(platform::Form& form, const platform::Windowed& panel, bool& onPanel);
};
