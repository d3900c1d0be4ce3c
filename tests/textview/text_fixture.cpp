/*
 * Finds a laid-out lesson's word labels by sentence and position, and resizes the window with sent
 * mouse events so that a wrap point lands on an exact twip. The labels form one run from 1 to
 * AllWordCount, in which a caption starting with # ends a sentence, so a lookup counts those
 * closings from the start. A lookup that finds nothing records a failure and returns label 0,
 * because a reference must refer to something. Lookups reflect the current layout, so a lesson has
 * to be open before they are used.
 */
#include "text_fixture.h"

#include <QApplication>
#include <QMouseEvent>

#include <cmath>
#include <limits>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/screen.h"
#include "support/lesson_opener.h"

namespace {
// A pointer place in pixels whose twips are exactly `twips`: a pointer placed to a fraction of a
// pixel, so that the window's edge lands to the twip.
double PixelsFor(double twips)
{
    const double perPixel = platform::Screen::ToTwipsX(1.0);
    double pixels = twips / perPixel;
    // Dividing and multiplying back can miss by a rounding error, so this tries neighbouring
    // doubles, at most eight; if none hits, the width check after the drag reports it.
    for (int step = 0; step < 8 && pixels * perPixel != twips; ++step)
        pixels = std::nextafter(pixels, pixels * perPixel < twips ? std::numeric_limits<double>::infinity()
                                                                 : -std::numeric_limits<double>::infinity());
    return pixels;
}

void SendMouse(QWidget* to, QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, to->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
}
}  // namespace

void TextViewTest::OpenWith(const QStringList& records, const QString& course, int lesson)
{
    // The lesson must be on disk before its node is clicked. A failed assertion leaves this
    // function, not the calling test.
    WriteLesson(lesson, records, course);
    ASSERT_TRUE(ClickLessonNode(w(), course, lesson));
    EnterMode(w(), FullTextMode);
}

platform::Label& TextViewTest::Unit(int s, int u)
{
    int sentence = 1, unit = 0;
    for (int k = 1; k <= w().AllWordCount; ++k) {
        platform::Label& label = w().AllWordTextLabel(k);
        const bool closing = label.Caption().startsWith(u'#');
        // With labels One, two, #, Three, #, Unit(2, 1) passes the first closing at k = 3 and
        // returns Three at k = 4.
        if (sentence == s && !closing && ++unit == u)
            return label;
        if (closing)
            ++sentence;
    }
    ADD_FAILURE() << "no label " << u << " in sentence " << s;
    return w().AllWordTextLabel(0);
}

platform::Label& TextViewTest::Closing(int s)
{
    int sentence = 0;
    for (int k = 1; k <= w().AllWordCount; ++k)
        if (w().AllWordTextLabel(k).Caption().startsWith(u'#') && ++sentence == s)
            return w().AllWordTextLabel(k);
    ADD_FAILURE() << "no closing label of sentence " << s;
    return w().AllWordTextLabel(0);
}

int TextViewTest::UnitCount(int s)
{
    int sentence = 1, units = 0;
    for (int k = 1; k <= w().AllWordCount && sentence <= s; ++k) {
        if (w().AllWordTextLabel(k).Caption().startsWith(u'#'))
            ++sentence;
        else if (sentence == s)
            ++units;
    }
    // A sentence past the last one gives 0 without a failure.
    return units;
}

bool TextViewTest::DragRightEdgeTo(double width)
{
    Form1& f = w();
    QWidget* window = f.Window();
    const platform::Label& edge = f.Label1(kRightResizeStrip);
    const double y = edge.Top() + edge.Height() / 2;
    const QPointF press(platform::Screen::ToPixelsX(edge.Left() + edge.Width() / 2), platform::Screen::ToPixelsY(y));
    // The events go straight to the window, so a child covering the edge would otherwise go
    // unnoticed.
    if (window->childAt(press.toPoint())) {
        ADD_FAILURE() << "a window stands over the window's right edge";
        return false;
    }
    SendMouse(window, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    // The edge grows the window by the pointer's place in it.
    const QPointF to(PixelsFor(edge.Left() + width - f.Width()), press.y());
    // With the strip at 11900, growing from 12000 to 12600 puts the pointer at 12500.
    SendMouse(window, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendMouse(window, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    if (f.Width() == width)
        return true;
    ADD_FAILURE() << "the window is " << f.Width() << " wide, not " << width;
    return false;
}

bool TextViewTest::Widest()
{
    return DragRightEdgeTo(platform::Screen::WorkArea().width());
}

double TextViewTest::WrapMargin()
{
    return w().AllWordMainPicture.Width() - 300 * r();
}

bool TextViewTest::PutWrapMarginAt(double margin)
{
    // Assumes the margin shifts one for one with the window's width; the reading afterwards checks
    // that.
    if (!DragRightEdgeTo(w().Width() + margin - WrapMargin()))
        return false;
    if (WrapMargin() == margin)
        return true;
    ADD_FAILURE() << "the wrap margin is " << WrapMargin() << ", not " << margin;
    return false;
}

bool TextViewTest::PutChineseLineWidth(double width)
{
    if (!DragRightEdgeTo(w().Width() + width - w().ChineseLineWidth))
        return false;
    if (w().ChineseLineWidth == width)
        return true;
    ADD_FAILURE() << "the Chinese lines wrap at " << w().ChineseLineWidth << ", not " << width;
    return false;
}

void TextViewTest::ChineseLines(bool on)
{
    // Item 0 turns the lines on, which AllChineseCheck holds as 1.
    a().Form2().TextStyle(on ? 0 : 1).Click();
    if (w().AllChineseCheck != (on ? 1 : 0))
        ADD_FAILURE() << "the Chinese lines are not " << (on ? "on" : "off");
}

double TextViewTest::r()
{
    return w().DpiRatio;
}
