/*
 * Plays mouse and key input into the program's windows as Qt events and writes the course files
 * that tests open. A position in twips is turned into pixels and resolved to the widget there, and
 * the event is delivered with sendEvent, so its handlers have run when the call returns. Simple
 * gestures resolve the widget anew for each event, while holds, double clicks and drags keep the
 * one that took the press. WriteCourse replaces the running App, so references to its windows
 * taken earlier must not be used afterwards.
 */
#include "support/course_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "app/form1.h"
#include "common/records.h"
#include "common/rtf.h"
#include "platform/clock.h"
#include "platform/container.h"
#include "platform/form.h"
#include "platform/screen.h"
#include "platform/windowed.h"
#include "support/lesson_opener.h"

namespace {
Qt::MouseButton QtButton(int button)
{
    // Any number other than 2 and 4 means the left button.
    return button == 2 ? Qt::RightButton : button == 4 ? Qt::MiddleButton : Qt::LeftButton;
}

Qt::MouseButtons QtButtons(int buttons)
{
    // The argument is a bit mask here, not a single button: 3 holds left and right together, 0
    // holds none.
    Qt::MouseButtons held;
    if (buttons & 1)
        held |= Qt::LeftButton;
    if (buttons & 2)
        held |= Qt::RightButton;
    return held;
}

// The widget under a point of the window (twips) and the point in that widget's pixels.
QWidget* WidgetAt(platform::Form& form, double x, double y, QPointF& at)
{
    QWidget* window = form.Window();
    const QPoint p(platform::Screen::ToPixelsX(x), platform::Screen::ToPixelsY(y));
    QWidget* child = window->childAt(p);
    // Where no child widget lies under the point, the window itself takes the event. A windowless
    // control has no widget to be found, so its container's widget is the target.
    QWidget* target = child ? child : window;
    // Qt expects the position in the receiving widget's own pixels, not in the window's.
    at = QPointF(target->mapFrom(window, p));
    return target;
}

void Send(platform::Form& form, QEvent::Type type, double x, double y, Qt::MouseButton button,
          Qt::MouseButtons held)
{
    QPointF at;
    QWidget* target = WidgetAt(form, x, y, at);
    QMouseEvent e(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// A control's centre in the window's twips, through the containers it stands in.
QPointF CentreInWindow(const platform::Control& c)
{
    // Left and Top count from the container, so each container's offset is added on the way up: a
    // control at 100, 200 wide, in a box at 500 has its centre at 100 + 100 + 500 = 700.
    QPointF p(c.Left() + c.Width() / 2, c.Top() + c.Height() / 2);
    for (const platform::Container* in = c.Parent(); in;) {
        const auto* box = dynamic_cast<const platform::Control*>(in);
        // The walk stops at the form, whose own Left and Top give its place on the screen and
        // would push the point out of the window.
        if (!box || dynamic_cast<const platform::Form*>(box))
            break;
        p += QPointF(box->Left(), box->Top());
        in = box->Parent();
    }
    return p;
}
}  // namespace

void CourseTest::WriteCourse(int lessons, const QStringList& records)
{
    QString titles = QStringLiteral("^");
    for (int n = 1; n <= lessons; ++n) {
        // Two lessons give "^第1课^第2课^"; the same text serves as title list and results list.
        titles += QStringLiteral("第%1课^").arg(n);
        WriteLesson(n, records, Course());
    }
    WriteProgramFile(QStringLiteral("SETTING/booklist/%1.dat").arg(Course()), PlainTextToRtf(titles));
    WriteProgramFile(QStringLiteral("SETTING/Results/%1.dat").arg(Course()), PlainTextToRtf(titles));
    RestartApp();
    w();
}

void CourseTest::OpenCourseLessonIn(int n, int mode)
{
    OpenCourseLesson(n);
    EnterMode(w(), mode);
}

void CourseTest::WriteStudyList(const QString& list)
{
    WriteProgramFile(QStringLiteral("SETTING/studylist/%1.dat").arg(Course()), PlainTextToRtf(list));
}

QString CourseTest::CourseStudyList() const
{
    return ProgramText(QStringLiteral("SETTING/studylist/%1.dat").arg(Course()));
}

QString CourseTest::StudyRecord(const QString& title, const std::map<int, QString>& fields)
{
    // The title is followed by twenty separators, so twenty empty fields come after it.
    QString record = title + QString(20, u'#');
    // Record field 12 is field 11 in the caller's numbering. It is filled before the caller's
    // fields, so a value given for 11 replaces this one.
    SetRecordField(record, 12, u'#', QStringLiteral("①②③④⑤⑥⑦"));
    // The title takes the first place in the record, which shifts the caller's numbers by one:
    // field 3 is written as record field 4.
    for (const auto& [k, value] : fields)
        SetRecordField(record, k + 1, u'#', value);
    return record;
}

void ClickControl(platform::Form& form, const platform::Control& c, int button)
{
    const QPointF p = CentreInWindow(c);
    Send(form, QEvent::MouseButtonPress, p.x(), p.y(), QtButton(button), QtButton(button));
    // In a release event the button let go is named as the cause but no longer counted among those
    // held, as Qt itself reports it.
    Send(form, QEvent::MouseButtonRelease, p.x(), p.y(), QtButton(button), Qt::NoButton);
}

void ClickFormAt(platform::Form& form, double x, double y, int button)
{
    Send(form, QEvent::MouseButtonPress, x, y, QtButton(button), QtButton(button));
    Send(form, QEvent::MouseButtonRelease, x, y, QtButton(button), Qt::NoButton);
}

void MovePointerOnto(platform::Form& form, const platform::Control& c)
{
    const QPointF p = CentreInWindow(c);
    Send(form, QEvent::MouseMove, p.x(), p.y(), Qt::NoButton, Qt::NoButton);
}

void HoldControl(platform::Form& form, const platform::Control& c, int ms, int button)
{
    const QPointF p = CentreInWindow(c);
    QPointF at;
    // The timers fired while the button is held may delete the widget; QPointer then turns null
    // and the release is dropped.
    const QPointer<QWidget> target = WidgetAt(form, p.x(), p.y(), at);
    // Both positions are worked out before the press, so the release reports the same place even
    // if the window has moved meanwhile.
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, QtButton(button), QtButton(button), Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    platform::Clock::Advance(ms);
    if (!target)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, QtButton(button), Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void DoubleClickControl(platform::Form& form, const platform::Control& c)
{
    const QPointF p = CentreInWindow(c);
    QPointF at;
    QWidget* target = WidgetAt(form, p.x(), p.y(), at);
    // The double click stands in for the second press, so a widget sees one ordinary press and not
    // two.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const bool held = type != QEvent::MouseButtonRelease;
        QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton, held ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
}

QPointF DragFast(platform::Form& form, const QPointF& at, const QPointF& step, int steps, bool managerLags)
{
    using platform::Screen;
    // Going to pixels and back puts the press on a whole pixel, so the place in the window and the
    // test cursor start out in agreement.
    const QPointF held(Screen::ToTwipsX(Screen::ToPixelsX(at.x())), Screen::ToTwipsY(Screen::ToPixelsY(at.y())));
    const QPointF corner(form.Left(), form.Top());
    // The test pointer stands at the very place asked for, between pixels where the window does.
    const auto place = [](const QPointF& twips) {
        // Dividing by the twips in one pixel keeps the fraction: at 96 dpi a pixel is 15 twips, so
        // 100 twips become about 6.67 pixels.
        Screen::SetTestCursor({twips.x() / Screen::ToTwipsX(1.0), twips.y() / Screen::ToTwipsY(1.0)});
    };
    place(corner + held);
    // The moves and the release go to the widget that took the press, as the window system's grab
    // sends them, wherever the pointer is in the window.
    QPointF at0;
    const QPointer<QWidget> target = WidgetAt(form, held.x(), held.y(), at0);
    const auto send = [&](QEvent::Type type, const QPointF& twips, Qt::MouseButton button, Qt::MouseButtons buttons) {
        // If a handler deletes the widget during the drag, the remaining events are skipped, but
        // the pointer still runs its whole course.
        if (!target)
            return;
        const QPointF local = target->mapFrom(form.Window(), QPointF(twips.x() / Screen::ToTwipsX(1.0), twips.y() / Screen::ToTwipsY(1.0)));
        QMouseEvent e(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    send(QEvent::MouseButtonPress, held, Qt::LeftButton, Qt::LeftButton);
    QPointF pointer = corner + held, inWindow = held;
    for (int k = 1; k <= steps; ++k) {
        pointer = corner + held + k * step;
        // The cursor is moved before the event is sent, so a handler that asks for the pointer's
        // place finds the new one.
        place(pointer);
        // Take a press at 300 and steps of 150. At the second step a lagging manager reports 300 +
        // 300 = 600; if the window has already followed the first step, the place reported is 600
        // - 150 = 450.
        inWindow = managerLags ? held + k * step : pointer - QPointF(form.Left(), form.Top());
        send(QEvent::MouseMove, inWindow, Qt::NoButton, Qt::LeftButton);
    }
    // The release repeats the last reported place, which is the press point when steps is 0.
    send(QEvent::MouseButtonRelease, inWindow, Qt::LeftButton, Qt::NoButton);
    return pointer;
}

void CourseTest::Click(platform::Form& form, const platform::Control& c, int button)
{
    ClickControl(form, c, button);
}

QPointF CourseTest::CentreOf(const platform::Control& c)
{
    return CentreInWindow(c);
}

void CourseTest::Press(platform::Form& form, double x, double y, int button)
{
    Send(form, QEvent::MouseButtonPress, x, y, QtButton(button), QtButton(button));
}

void CourseTest::MoveTo(platform::Form& form, double x, double y, int buttons)
{
    Send(form, QEvent::MouseMove, x, y, Qt::NoButton, QtButtons(buttons));
}

void CourseTest::Release(platform::Form& form, double x, double y, int button)
{
    Send(form, QEvent::MouseButtonRelease, x, y, QtButton(button), Qt::NoButton);
}

QPointF CourseTest::LowOnPanel(platform::Form& form, const platform::Windowed& panel, bool& onPanel)
{
    // The point is taken in window twips straight from the panel's Left and Top, so the panel must
    // stand directly on the form.
    const QPointF p(panel.Left() + panel.Width() / 2, panel.Top() + panel.Height() - 120);
    QPointF at;
    // This turns false when a child of the panel or some other widget covers the point; the point
    // is returned either way, so callers should check the flag first.
    onPanel = WidgetAt(form, p.x(), p.y(), at) == panel.Widget();
    return p;
}

void CourseTest::PressKey(int qtKey)
{
    // Without a focused widget no key is sent. The release goes to the widget that got the press,
    // even if the press moved the focus.
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    // The events carry no text, so they suit keys handled by their code and do not type characters
    // into a field.
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}
