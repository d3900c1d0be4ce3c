#include <gtest/gtest.h>

#include <functional>

#include "platform/control_array.h"
#include "platform/inert_writes.h"
#include "platform/timer.h"
#include "platform/windowed.h"
#include "platform/windowless.h"
#include "support/app_test.h"

using namespace platform;

// The template gets settings that differ from a plain label's, so a copied value can be told from
// a default. Element 0 is used without a Load: it exists as soon as the array does.
class ControlArrayTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        box.Move(0, 0, 6000, 4000);
        Label& t = labels(0);
        t.SetContainer(&box);
        t.SetFont({QStringLiteral("Arial"), 14, true, false, true});
        t.SetForeColor(RGB(200, 10, 10));
        t.SetBackStyle(vbTransparent);
        t.SetCaption(QStringLiteral("template"));
        t.Move(120, 240, 900, 300);
        t.SetVisible(false);
    }
    // Declared before the labels so that it is destroyed after them: members go in reverse order,
    // and the labels' container must still exist while they are torn down.
    PictureBox box;
    ControlArray<Label> labels{"labels"};
};

TEST_F(ControlArrayTest, LoadCopiesTheTemplateAndStartsHidden)
{
    // SetUp hid the template. Showing it here proves that Load itself hides the new element,
    // rather than copying a hidden state.
    labels(0).SetVisible(true);
    ASSERT_TRUE(labels.Load(3));
    const Label& l = labels(3);
    EXPECT_EQ(l.Caption(), QStringLiteral("template"));
    EXPECT_EQ(l.Font(), labels(0).Font());
    EXPECT_EQ(l.ForeColor(), RGB(200, 10, 10));
    EXPECT_EQ(l.BackStyle(), vbTransparent);
    EXPECT_EQ(l.Left(), 120);
    EXPECT_EQ(l.Width(), 900);
    EXPECT_FALSE(l.Visible());
    EXPECT_EQ(l.Index(), 3);
    EXPECT_EQ(l.Parent(), &box);
}

TEST_F(ControlArrayTest, LoadingAgainKeepsTheElementAsItIs)
{
    labels.Load(2);
    labels(2).SetCaption(QStringLiteral("word"));
    labels(2).SetVisible(true);
    // The false result tells the caller that nothing was created, so the caption and visibility
    // set above must survive. A second copy from the template would bring back "template" and hide
    // the label.
    EXPECT_FALSE(labels.Load(2));
    EXPECT_EQ(labels(2).Caption(), QStringLiteral("word"));
    EXPECT_TRUE(labels(2).Visible());
    // The upper bound is the highest loaded index, not a count: with elements 0 and 2 it is 2.
    EXPECT_EQ(labels.UBound(), 2);
    EXPECT_FALSE(labels.Exists(1));      // arrays may have gaps
    // The template counts as loaded already, and a negative index is refused; both give the same
    // false as a repeated load.
    EXPECT_FALSE(labels.Load(0));
    EXPECT_FALSE(labels.Load(-1));
}

TEST_F(ControlArrayTest, MissingElementsAreInert)
{
    // Only element 0 is loaded here, so these cover a negative index, the one next to the template
    // and one far beyond any loaded element.
    for (int i : {-5, 1, 7, 100000}) {
        Label& missing = labels(i);
        missing.SetCaption(QStringLiteral("lost"));
        missing.Move(10, 10, 10, 10);
        missing.SetVisible(true);
        EXPECT_EQ(missing.Caption(), QString()) << i;
        // Compared with a fresh label, so the test holds whatever the default width is.
        EXPECT_EQ(missing.Width(), Label().Width()) << i;
        EXPECT_EQ(missing.Parent(), nullptr) << i;
        EXPECT_FALSE(labels.Exists(i)) << i;
    }
    EXPECT_TRUE(box.Items().size() == 1);    // nothing joined the container
}

TEST_F(ControlArrayTest, OneHandlerServesTheArrayWithTheIndex)
{
    std::vector<int> clicked;
    // Set before any element is loaded: elements loaded later must still find the array's handler.
    labels.Click = [&](int i) { clicked.push_back(i); };
    labels.Load(4);
    labels.Load(9);
    labels(9).Click();
    labels(4).Click();
    EXPECT_EQ(clicked, (std::vector<int>{9, 4}));
}

// An element's own handler serves that element alone, and clearing it hands the element back to
// the array; a handler set on one control and copied to another calls what the first one calls.
TEST_F(ControlArrayTest, AnElementsOwnHandlerTakesItsPlaceUntilCleared)
{
    std::vector<int> arrayClicks, ownClicks;
    labels.Click = [&](int i) { arrayClicks.push_back(i); };
    labels.Load(1);
    labels.Load(2);
    labels(2).Click = [&] { ownClicks.push_back(2); };
    labels(1).Click();
    labels(2).Click();
    EXPECT_EQ(arrayClicks, (std::vector<int>{1}));
    EXPECT_EQ(ownClicks, (std::vector<int>{2}));

    Label copy;
    // The copied handler keeps the index of the element it came from, so clicking this label,
    // which is in no array, adds another 1 to the array's list.
    copy.Click = labels(1).Click;
    copy.Click();
    EXPECT_EQ(arrayClicks, (std::vector<int>{1, 1}));

    labels(2).Click = nullptr;
    labels(2).Click();
    EXPECT_EQ(arrayClicks, (std::vector<int>{1, 1, 2}));
}

// An event without a handler tests false and a call to it does nothing; an element's event tests
// true once its array has a handler for it, and a key handler swallows the key for the caller.
TEST_F(ControlArrayTest, EventsReachTheirHandlersOrNothing)
{
    labels.Load(5);
    Label alone;
    EXPECT_FALSE(alone.Click);
    EXPECT_FALSE(labels(5).KeyDown);
    alone.Click();
    int code = 65;
    labels(5).KeyDown(code, 0);
    // With no handler to change it, the code passed by reference comes back as it was.
    EXPECT_EQ(code, 65);

    labels.KeyDown = [](int i, int& KeyCode, int Shift) { KeyCode = i * 100 + Shift; };
    EXPECT_TRUE(labels(5).KeyDown);
    EXPECT_FALSE(labels(5).KeyUp);
    labels(5).KeyDown(code, 1);
    // The handler writes through the reference: 5 * 100 + 1 = 501, which shows that index and
    // shift state both arrived.
    EXPECT_EQ(code, 501);

    double seenX = 0;
    alone.MouseMove = [&](int, int, double X, double) { seenX = X; };
    EXPECT_TRUE(alone.MouseMove);
    alone.MouseMove(0, 0, 375, 30);
    EXPECT_EQ(seenX, 375);
}

TEST_F(ControlArrayTest, WindowedElementsJoinTheTemplatesContainer)
{
    ControlArray<PictureBox> boxes{"boxes"};
    boxes(0).SetContainer(&box);
    boxes(0).SetBackColor(vbYellow);
    boxes.Load(1);
    ASSERT_NE(boxes(1).Widget(), nullptr);
    EXPECT_EQ(boxes(1).Widget()->parentWidget(), box.Widget());
    EXPECT_EQ(boxes(1).BackColor(), vbYellow);
    // The box is never shown here, so plain visibility would be false in either case. Asking
    // relative to the box tells whether the element itself is hidden.
    EXPECT_FALSE(boxes(1).Widget()->isVisibleTo(box.Widget()));
    boxes(1).SetVisible(true);
    EXPECT_TRUE(boxes(1).Widget()->isVisibleTo(box.Widget()));
}

TEST_F(ControlArrayTest, ThousandsOfLabelsCostNoWidgets)
{
    for (int i = 1; i <= 3000; ++i) {
        labels.Load(i);
        labels(i).SetVisible(true);
    }
    EXPECT_TRUE(box.Widget()->findChildren<QWidget*>().isEmpty());
    // The 3000 loaded labels and the template.
    EXPECT_EQ(box.Items().size(), 3001u);
}

namespace {
// Returns 0 when no write was logged for that array and index.
int WritesTo(const QString& array, int index)
{
    for (const InertWrite& w : InertWrites())
        if (w.array == array && w.index == index)
            return w.count;
    return 0;
}
}  // namespace

// Every setter of a missing element counts one write under the array's name and that index, so a
// design step that was never made shows whatever setter the code reaches it by.
TEST_F(ControlArrayTest, EveryWriteToAMissingElementIsCountedUnderItsIndex)
{
    ControlArray<Image> images{"images"};
    ControlArray<Shape> shapes{"shapes"};
    ControlArray<Line> lines{"lines"};
    ControlArray<PictureBox> boxes{"boxes"};
    ControlArray<CommandButton> buttons{"buttons"};
    ControlArray<Timer> timers{"timers"};
    // Each row takes the index as a parameter, so the loop below can aim every write at an element
    // no other row has touched.
    const struct { const char* array; std::function<void(int)> write; } writes[] = {
        {"labels", [&](int i) { labels(i).SetCaption(QStringLiteral("x")); }},
        {"labels", [&](int i) { labels(i).Move(1, 2, 3, 4); }},
        {"labels", [&](int i) { labels(i).Move(1, 2); }},
        {"labels", [&](int i) { labels(i).SetLeft(5); }},
        {"labels", [&](int i) { labels(i).SetWidth(5); }},
        {"labels", [&](int i) { labels(i).SetVisible(false); }},      // the value it reads already
        {"labels", [&](int i) { labels(i).SetEnabled(false); }},
        {"labels", [&](int i) { labels(i).SetForeColor(vbRed); }},
        {"labels", [&](int i) { labels(i).SetBackColor(vbRed); }},
        {"labels", [&](int i) { labels(i).SetBackStyle(vbTransparent); }},
        {"labels", [&](int i) { labels(i).SetBorderStyle(1); }},
        {"labels", [&](int i) { labels(i).SetFontBold(true); }},
        {"labels", [&](int i) { labels(i).SetFontName(QStringLiteral("Arial")); }},
        {"labels", [&](int i) { labels(i).SetAutoSize(true); }},
        {"labels", [&](int i) { labels(i).SetWordWrap(true); }},
        {"labels", [&](int i) { labels(i).SetAlignment(2); }},
        {"labels", [&](int i) { labels(i).SetMousePointer(99); }},
        {"labels", [&](int i) { labels(i).SetToolTipText(QStringLiteral("x")); }},
        {"labels", [&](int i) { labels(i).SetContainer(&box); }},
        {"labels", [&](int i) { labels(i).ZOrder(0); }},
        {"labels", [&](int i) { labels(i).Refresh(); }},
        {"images", [&](int i) { images(i).LoadPicture(QString()); }},
        {"images", [&](int i) { images(i).SetPicture(QPixmap()); }},
        {"images", [&](int i) { images(i).SetStretch(true); }},
        {"shapes", [&](int i) { shapes(i).SetShape(3); }},
        {"shapes", [&](int i) { shapes(i).SetBorderColor(vbRed); }},
        {"shapes", [&](int i) { shapes(i).SetBorderWidth(2); }},
        {"shapes", [&](int i) { shapes(i).SetFillColor(vbRed); }},
        {"shapes", [&](int i) { shapes(i).SetFillStyle(0); }},
        {"lines", [&](int i) { lines(i).SetEnds(0, 0, 10, 10); }},
        {"lines", [&](int i) { lines(i).SetBorderWidth(2); }},
        {"boxes", [&](int i) { boxes(i).LoadPicture(QString()); }},
        {"boxes", [&](int i) { boxes(i).Cls(); }},
        {"boxes", [&](int i) { boxes(i).Refresh(); }},
        {"boxes", [&](int i) { boxes(i).SetFocus(); }},
        {"boxes", [&](int i) { boxes(i).SetTabStop(false); }},
        {"boxes", [&](int i) { boxes(i).SetContainer(&box); }},
        {"buttons", [&](int i) { buttons(i).LoadPicture(QString()); }},
        {"buttons", [&](int i) { buttons(i).SetCaption(QStringLiteral("x")); }},
        {"timers", [&](int i) { timers(i).SetEnabled(false); }},
        {"timers", [&](int i) { timers(i).SetInterval(10); }},
    };
    // The first row writes to index 11 and each later row to the next one, all missing since these
    // arrays hold only their templates. With the log cleared before each row, a single entry with
    // count 1 also proves that a setter is not counted twice, even if it works through another
    // setter.
    int index = 10;
    for (const auto& w : writes) {
        ClearInertWrites();
        w.write(++index);
        const std::vector<InertWrite> counted = InertWrites();
        ASSERT_EQ(counted.size(), 1u) << w.array << " write " << index;
        EXPECT_EQ(counted[0].array, QString::fromLatin1(w.array)) << index;
        EXPECT_EQ(counted[0].index, index);
        EXPECT_EQ(counted[0].count, 1) << w.array << " write " << index;
    }
}

// Reading a missing element (a test for existence, a caption, a place) counts nothing; loaded
// elements and the template count nothing; a stand-in kept from an earlier statement counts under
// its own index; the stand-in still reads its defaults after the writes.
TEST_F(ControlArrayTest, ReadsAndRealElementsCountNothing)
{
    labels.Load(1);
    labels(0).SetCaption(QStringLiteral("t"));
    labels(1).SetCaption(QStringLiteral("one"));
    EXPECT_FALSE(labels.Exists(2));
    EXPECT_EQ(labels(2).Visible(), Label().Visible());
    EXPECT_EQ(labels(2).Caption(), QString());
    EXPECT_EQ(labels(2).Left(), Label().Left());
    EXPECT_TRUE(InertWrites().empty());

    Label& kept = labels(5);
    labels(6).SetCaption(QStringLiteral("a"));
    kept.SetCaption(QStringLiteral("b"));
    kept.SetCaption(QStringLiteral("c"));
    EXPECT_EQ(WritesTo(QStringLiteral("labels"), 5), 2);
    EXPECT_EQ(WritesTo(QStringLiteral("labels"), 6), 1);
    EXPECT_EQ(kept.Caption(), QString());
    ClearInertWrites();
    EXPECT_TRUE(InertWrites().empty());
}
