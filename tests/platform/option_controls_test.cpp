/*
 * Drives option buttons, a check box, a slider and a progress bar from two sides: the program's,
 * through setters such as SetValue, and the learner's, through the Qt widget underneath. Click,
 * Scroll and Change handlers append to a log, and where the whole log is compared, an extra event
 * fails the test just as a missing one does. The progress bar has no handlers here, so it is
 * checked by its value and by the number its widget holds.
 */
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QMouseEvent>
#include <QProgressBar>

#include <gtest/gtest.h>

#include "platform/option_controls.h"
#include "support/app_test.h"

using namespace platform;

namespace {
// The control must be a Windowed one over a QAbstractButton, since the static_cast checks nothing.
// click() toggles and signals as a user's click does but sends no mouse events, so MouseDown and
// MouseUp need the helper below.
void LearnerClicks(Control& c)
{
    qobject_cast<QAbstractButton*>(static_cast<Windowed&>(c).Widget())->click();
}

// A press and a release of the pointer over the button's mark.
void LearnerPressesAndReleases(Windowed& c, Qt::MouseButton button)
{
    QWidget* w = c.Widget();
    const QPointF at(8, w->height() / 2.0);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // On a release Qt's buttons() no longer holds the button that caused the event, so the
        // held set is empty there.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}
}  // namespace

// Options 0 to 2 share the outer box and option 3 sits alone in the inner box nested in it, which
// makes two groups. The log keeps option indexes in the order their Click handlers ran.
class OptionButtonTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        inner.SetContainer(&outer);
        for (int i = 0; i < 3; ++i) {
            options[i].SetContainer(&outer);
            options[i].Click = [this, i] { clicked.push_back(i); };
        }
        options[3].SetContainer(&inner);
        options[3].Click = [this] { clicked.push_back(3); };
    }
    // Compares only as many options as the list has, from index 0: three values leave option 3
    // unread, and more than four would run past the array.
    bool Values(std::initializer_list<bool> expected)
    {
        int i = 0;
        for (bool v : expected)
            if (options[i++].Value() != v)
                return false;
        return true;
    }
    PictureBox outer, inner;
    OptionButton options[4];
    std::vector<int> clicked;
};

TEST_F(OptionButtonTest, OneChosenOptionPerContainer)
{
    options[0].SetValue(true);
    options[3].SetValue(true);             // another container: both stay chosen
    EXPECT_TRUE(Values({true, false, false, true}));
    options[1].SetValue(true);
    EXPECT_TRUE(Values({false, true, false, true}));
    options[1].SetValue(true);             // already chosen: no second Click
    LearnerClicks(options[2]);
    EXPECT_TRUE(Values({false, false, true, true}));
    LearnerClicks(options[2]);             // a click on the chosen option keeps it
    EXPECT_TRUE(Values({false, false, true, true}));
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(options[2].Widget())->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(options[1].Widget())->isChecked());
    // Click comes for SetValue as well as for the learner, but an option that loses its choice to
    // a neighbour logs nothing: 0 appears once, though option 0 is switched off later.
    EXPECT_EQ(clicked, std::vector<int>({0, 3, 1, 2}));
}

// The learner's press chooses the option, so that the handlers of the release read the choice,
// and a release handler that gives the choice back to another option keeps it there.
TEST_F(OptionButtonTest, ThePressChoosesBeforeTheReleaseIsHandled)
{
    for (int i = 0; i < 3; ++i) {
        options[i].SetCaption(QStringLiteral("选项"));
        options[i].Move(0, 300 * i, 1500, 300);
    }
    options[0].SetValue(true);
    std::vector<QString> seen;
    // The second number is Value at that moment: "down 1 0" is a left press whose handler still
    // reads the option as not chosen, "up 1 1" the release after the choice was made.
    options[1].MouseDown = [&](int b, int, double, double) { seen.push_back(QStringLiteral("down %1 %2").arg(b).arg(options[1].Value())); };
    options[1].MouseUp = [&](int b, int, double, double) { seen.push_back(QStringLiteral("up %1 %2").arg(b).arg(options[1].Value())); };
    options[2].MouseUp = [&](int, int, double, double) { options[0].SetValue(true); };
    // Drops the 0 that SetValue logged above, so the final list holds only what the pointer set
    // off.
    clicked.clear();
    LearnerPressesAndReleases(options[1], Qt::RightButton);
    EXPECT_TRUE(Values({true, false, false})) << "the right button chooses nothing";
    LearnerPressesAndReleases(options[1], Qt::LeftButton);
    EXPECT_EQ(seen, std::vector<QString>({QStringLiteral("down 2 0"), QStringLiteral("up 2 0"), QStringLiteral("down 1 0"),
                                          QStringLiteral("up 1 1")}));
    EXPECT_TRUE(Values({false, true, false}));
    LearnerPressesAndReleases(options[2], Qt::LeftButton);
    EXPECT_TRUE(Values({true, false, false})) << "the choice given back by the release handler stays";
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(options[0].Widget())->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(options[2].Widget())->isChecked());
    // 1 and 2 come from the two left presses, and 0 from the SetValue inside option 2's release
    // handler.
    EXPECT_EQ(clicked, std::vector<int>({1, 2, 0}));
}

// The program may gray the box; the learner's clicks then take it from grayed to checked to
// unchecked.
TEST(CheckBoxTest, ClickFiresOnEveryChangeAndTheLearnerNeverGrays)
{
    CheckBox box;
    std::vector<int> seen;
    box.Click = [&] { seen.push_back(box.Value()); };
    box.SetValue(vbGrayed);
    LearnerClicks(box);
    LearnerClicks(box);
    box.SetValue(vbUnchecked);             // no change
    box.SetValue(5);                       // not a value
    EXPECT_EQ(seen, std::vector<int>({vbGrayed, vbChecked, vbUnchecked}));
}

class SliderTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The range is set before the handlers are hooked, so the log starts empty whatever these
        // setters raise.
        slider.SetMax(100);
        slider.SetLargeChange(5);
        slider.Scroll = [this] { events.push_back("Scroll " + std::to_string(slider.Value())); };
        slider.Change = [this] { events.push_back("Change " + std::to_string(slider.Value())); };
    }
    void Learner(QAbstractSlider::SliderAction a)
    {
        // triggerAction takes the slider's own path for a user's step, which is what sets these
        // moves apart from SetValue.
        qobject_cast<QAbstractSlider*>(slider.Widget())->triggerAction(a);
    }
    Slider slider;
    std::vector<std::string> events;
};

TEST_F(SliderTest, ScrollOnlyForTheLearnersMoves)
{
    slider.SetValue(70);
    Learner(QAbstractSlider::SliderPageStepAdd);
    Learner(QAbstractSlider::SliderSingleStepSub);
    slider.SetValue(30);
    slider.SetValue(30);
    // A page step adds the large change, 70 + 5 = 75, and a single step takes off 1, giving 74.
    // Scroll precedes Change and both already read the new value; the repeated 30 logs nothing.
    EXPECT_EQ(events, std::vector<std::string>({"Change 70", "Scroll 75", "Change 75", "Scroll 74", "Change 74",
                                                "Change 30"}));
}

TEST_F(SliderTest, ValuesStayInsideTheRange)
{
    const struct { int set, value; } cases[] = {{150, 100}, {-4, 0}, {55, 55}};
    for (const auto& c : cases) {
        slider.SetValue(c.set);
        EXPECT_EQ(slider.Value(), c.value) << c.set;
    }
    // The value is 55 from the last case, so the lower maximum pulls it to 40 and raises Change.
    slider.SetMax(40);
    EXPECT_EQ(slider.Value(), 40);
    EXPECT_EQ(events.back(), "Change 40");
    Learner(QAbstractSlider::SliderToMaximum);  // already there: nothing moves
    EXPECT_EQ(events.back(), "Change 40");
}

TEST(ProgressBarTest, KeepsItsValueInsideTheRange)
{
    ProgressBar bar;
    // The widget counts in thousandths of the range: two thirds of 100 is 66.67, shown as 667.
    // Value is compared exactly, so the first case repeats the same float expression on both
    // sides.
    const struct { float set, value; int shown; } cases[] = {
        {100.f * 2 / 3, 100.f * 2 / 3, 667}, {130, 100, 1000}, {-1, 0, 0}, {100, 100, 1000},
    };
    for (const auto& c : cases) {
        bar.SetValue(c.set);
        EXPECT_EQ(bar.Value(), c.value) << c.set;
        EXPECT_EQ(qobject_cast<QProgressBar*>(bar.Widget())->value(), c.shown) << c.set;
    }
    bar.SetMax(0);                         // at or below the minimum: refused
    EXPECT_EQ(bar.Max(), 100);
}
