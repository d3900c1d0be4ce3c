#include <gtest/gtest.h>

#include "display/display_menus.h"
#include "display_fixture.h"
#include "layout/controls.h"
#include "platform/screen.h"
#include "platform/tree_view.h"
#include "sentence/controls.h"
#include "words/controls.h"

namespace {
using platform::Control;

class FontSteps : public DisplayTest
{
protected:
    DisplayMenus display() { return DisplayMenus(w()); }
    std::vector<const Control*> Stepped()
    {
        return {&w().AllWordTextLabel(1), &w().AllChineseLabel(1), &w().EnglishTextLabel(1), &w().ChineseTextLabel(2),
                &w().WordEnglishLabel(1), &w().WordPronLabel(1),   &w().SenWordLabel(0),     &w().SenChineseLabel,
                &w().Label1(kHeadword),   &w().WriteText,          &w().Label1(kMiniChineseFontLabel)};
    }
    // A fresh program on a screen of the given dpi, with the course tree and the lesson open again.
    void ReopenAt(int dpi)
    {
        platform::Screen::SetTestDpi(dpi);
        RestartApp();
        platform::TreeNodes& nodes = w().TreeView1.Nodes;
        nodes.Clear();
        platform::Node& course = nodes.Add({}, platform::tvwLast, QStringLiteral("c"), QStringLiteral("课程甲"));
        for (const char* title : {"第一课", "第二课", "第三课"})
            nodes.Add(course, platform::tvwChild, QString(), QString::fromUtf8(title));
        Open(2);
    }
    std::vector<float> Sizes()
    {
        std::vector<float> sizes;
        for (const Control* c : Stepped())
            sizes.push_back(c->FontSize());
        return sizes;
    }
};

// The step is 3 points times the screen scale, 2 for the phonetic column and the fill-in hints.
TEST_F(FontSteps, BigAddsTheScaledStepAndSmallTakesItBack)
{
    for (int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        ReopenAt(dpi);
        const double r = w().DpiRatio;
        const std::vector<float> before = Sizes();
        const float hint = w().CurrentWordTextLabel(0).FontSize();
        const double anchorBottom = w().ChineseTextLabel(0).Top() + w().ChineseTextLabel(0).Height();
        display().AllSetFontBig();
        display().SenSetFontBig();
        display().MiniSetFontBig();
        const std::vector<float> bigger = Sizes();
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_NEAR(bigger[i] - before[i], (i == 5 ? 2 : 3) * r, 1e-4) << i;
        EXPECT_NEAR(w().CurrentWordTextLabel(0).FontSize() - hint, 2 * r, 1e-4);
        EXPECT_NEAR(w().ChineseTextLabel(0).Top() + w().ChineseTextLabel(0).Height(), anchorBottom, 1e-6);
        display().AllSetFontSmall();
        display().SenSetFontSmall();
        display().MiniSetFontSmall();
        const std::vector<float> after = Sizes();
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_NEAR(after[i], before[i], 1e-4) << i;
    }
}

// A step that would take a size under one point leaves that label as it is; the others go on.
TEST_F(FontSteps, SmallStepsStopAboveOnePoint)
{
    AnswerFont(QStringLiteral("Arial"), 2);
    m().AllFontSize(0).Click();
    const float chinese = w().AllChineseLabel(1).FontSize();
    display().AllSetFontSmall();
    EXPECT_FLOAT_EQ(w().AllWordTextLabel(1).FontSize(), 2.f);
    EXPECT_FLOAT_EQ(w().AllChineseLabel(1).FontSize(), chinese - 3);
    for (int i = 0; i < 5; ++i)
        display().AllSetFontSmall();
    EXPECT_GE(w().AllChineseLabel(1).FontSize(), 1.f);
    EXPECT_GE(w().WordPronLabel(1).FontSize(), 1.f);
}
}  // namespace
