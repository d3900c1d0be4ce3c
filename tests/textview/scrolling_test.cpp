#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "text_fixture.h"

// A full text 1000 taller than its 3000-high view; the bar's track runs from 255 to 2400 for a
// thumb 300 high, so it is 2145 long.
class Scrolling : public TextViewTest
{
protected:
    void SetUp() override
    {
        TextViewTest::SetUp();
        MakeLesson({Words({"One"}), Words({"Two"}), Words({"Three"})});
        for (auto* v : {&w().AllWordTextPicture, &w().TextPicture})
            v->SetHeight(3000);
        for (auto* c : {&w().AllWordMainPicture, &w().MainPicture})
            c->Move(0, 0, c->Width(), 4000);
        for (auto* b : {&w().AllWordUpCommand, &w().UpCommand})
            b->SetTop(0);
        for (auto* b : {&w().AllWordDownCommand, &w().DownCommand})
            b->SetTop(2700);
        for (auto* t : {&w().AllWordMoveImage, &w().MoveImage}) {
            t->Move(t->Left(), 255, 240, 300);
            t->SetVisible(true);
        }
    }
    double T() { return w().AllWordMainPicture.Top(); }
    double Thumb() { return w().AllWordMoveImage.Top(); }
    static constexpr double L = 2145;
};

TEST_F(Scrolling, TheThumbMovesInStepsOfOnePercent)
{
    const struct { double top; double thumb; } cases[] = {{0, 255}, {-333, 33 * L / 100 + 255}, {-1000, L + 255},
                                                          {-9.99, 255}};
    for (const auto& c : cases) {
        w().AllWordMainPicture.SetTop(c.top);
        int key = 65;
        w().textview.Combo2_KeyDown(key, 0);
        EXPECT_DOUBLE_EQ(Thumb(), c.thumb) << c.top;
    }
}

TEST_F(Scrolling, TheButtonsStepBy500AndStopAtTheEnds)
{
    const struct { double from; bool down; double to; } cases[] = {
        {0, true, -500}, {-600, true, -1000}, {-1000, true, -1000}, {-300, false, 0}, {-500, false, 0},
        {-800, false, -300}};
    for (const auto& c : cases) {
        w().AllWordMainPicture.SetTop(c.from);
        c.down ? w().textview.AllWordDownCommand_Click() : w().textview.AllWordUpCommand_Click();
        EXPECT_EQ(T(), c.to) << c.from << (c.down ? " down" : " up");
        w().MainPicture.SetTop(c.from);
        c.down ? w().textview.DownCommand_Click() : w().textview.UpCommand_Click();
        EXPECT_EQ(w().MainPicture.Top(), c.to) << c.from << (c.down ? " down" : " up");
    }
}

TEST_F(Scrolling, TheArrowKeysScrollOnlyWhileTheBarIsShown)
{
    int down = 40;
    w().textview.Combo1_KeyDown(down, 0);
    EXPECT_EQ(w().MainPicture.Top(), -500);
    w().MoveImage.SetVisible(false);
    w().textview.Combo1_KeyDown(down, 0);
    EXPECT_EQ(w().MainPicture.Top(), -500);
    int up = 38;
    w().textview.Combo2_KeyDown(down, 0);
    w().textview.Combo2_KeyDown(up, 0);
    EXPECT_EQ(T(), 0);
}

// The current sentence's first line goes to the middle of the view, within the content; sentence
// 1 always shows from the top.
TEST_F(Scrolling, CentringKeepsTheContentInTheView)
{
    const struct { int f; double lineTop; double top; } cases[] = {
        {2, 2000, -500}, {2, 3900, -1000}, {2, 1000, 0}, {1, 2000, 0}};
    for (const auto& c : cases) {
        w().f = c.f;
        w().SenTokenBase = 2;
        w().AllWordTextLabel(2).SetTop(c.lineTop);
        w().textview.AllSen();
        EXPECT_EQ(T(), c.top) << c.lineTop;
        w().EnglishTextLabel(c.f).SetTop(c.lineTop);
        w().textview.CenterTextSen();
        EXPECT_EQ(w().MainPicture.Top(), c.f == 1 && c.lineTop == 2000 ? -500 : c.top) << c.lineTop;
    }
}

TEST_F(Scrolling, DraggingTheThumbStaysOnItsTrack)
{
    const struct { int button; double y; double thumb; double top; } cases[] = {
        {1, 1050, 1255, -460}, {1, -500, 255, 0}, {1, 9000, 2400, -1000}, {2, 1050, 255, 0}};
    for (const auto& c : cases) {
        w().AllWordMoveImage.SetTop(255);
        w().AllWordMainPicture.SetTop(0);
        w().textview.AllWordMoveImage_MouseDown(c.button, 0, 10, 50);
        w().textview.AllWordMoveImage_MouseMove(c.button, 0, 10, c.y);
        EXPECT_EQ(Thumb(), c.thumb) << c.y;
        EXPECT_EQ(T(), c.top) << c.y;
    }
}

TEST_F(Scrolling, TheBarShowsOnlyForContentTallerThanItsView)
{
    const struct { double content; bool bar; } cases[] = {{4000, true}, {3001, true}, {3000, false}, {100, false}};
    for (const auto& c : cases) {
        w().AllWordMainPicture.SetHeight(c.content);
        w().MainPicture.SetHeight(c.content);
        w().textview.SetVScroll();
        for (platform::Control* bar : std::initializer_list<platform::Control*>{
                 &w().AllWordUpCommand, &w().AllWordDownCommand, &w().AllWordMoveImage, &w().MoveImage, &w().UpCommand})
            EXPECT_EQ(bar->Visible(), c.bar) << c.content;
        for (int placeholder : {kFullTextTrack, kFullTextTrackEnd, kTextPageTrackEnd, kTextPageTrack})
            EXPECT_EQ(w().IconImage(placeholder).Visible(), !c.bar) << c.content;
    }
}
