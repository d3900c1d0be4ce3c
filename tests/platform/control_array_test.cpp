#include <gtest/gtest.h>

#include "platform/control_array.h"
#include "platform/windowed.h"
#include "platform/windowless.h"
#include "support/app_test.h"

using namespace platform;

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
    PictureBox box;
    ControlArray<Label> labels;
};

TEST_F(ControlArrayTest, LoadCopiesTheTemplateAndStartsHidden)
{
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
    EXPECT_FALSE(labels.Load(2));
    EXPECT_EQ(labels(2).Caption(), QStringLiteral("word"));
    EXPECT_TRUE(labels(2).Visible());
    EXPECT_EQ(labels.UBound(), 2);
    EXPECT_FALSE(labels.Exists(1));      // arrays may have gaps
    EXPECT_FALSE(labels.Load(0));
    EXPECT_FALSE(labels.Load(-1));
}

TEST_F(ControlArrayTest, MissingElementsAreInert)
{
    for (int i : {-5, 1, 7, 100000}) {
        Label& missing = labels(i);
        missing.SetCaption(QStringLiteral("lost"));
        missing.Move(10, 10, 10, 10);
        missing.SetVisible(true);
        EXPECT_EQ(missing.Caption(), QString()) << i;
        EXPECT_EQ(missing.Width(), Label().Width()) << i;
        EXPECT_EQ(missing.Parent(), nullptr) << i;
        EXPECT_FALSE(labels.Exists(i)) << i;
    }
    EXPECT_TRUE(box.Items().size() == 1);    // nothing joined the container
}

TEST_F(ControlArrayTest, OneHandlerServesTheArrayWithTheIndex)
{
    std::vector<int> clicked;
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
    EXPECT_EQ(code, 65);

    labels.KeyDown = [](int i, int& KeyCode, int Shift) { KeyCode = i * 100 + Shift; };
    EXPECT_TRUE(labels(5).KeyDown);
    EXPECT_FALSE(labels(5).KeyUp);
    labels(5).KeyDown(code, 1);
    EXPECT_EQ(code, 501);

    double seenX = 0;
    alone.MouseMove = [&](int, int, double X, double) { seenX = X; };
    EXPECT_TRUE(alone.MouseMove);
    alone.MouseMove(0, 0, 375, 30);
    EXPECT_EQ(seenX, 375);
}

TEST_F(ControlArrayTest, WindowedElementsJoinTheTemplatesContainer)
{
    ControlArray<PictureBox> boxes;
    boxes(0).SetContainer(&box);
    boxes(0).SetBackColor(vbYellow);
    boxes.Load(1);
    ASSERT_NE(boxes(1).Widget(), nullptr);
    EXPECT_EQ(boxes(1).Widget()->parentWidget(), box.Widget());
    EXPECT_EQ(boxes(1).BackColor(), vbYellow);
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
    EXPECT_EQ(box.Items().size(), 3001u);
}
