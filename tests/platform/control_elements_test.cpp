#include <gtest/gtest.h>

#include "platform/control_array.h"
#include "platform/list_controls.h"
#include "platform/option_controls.h"
#include "platform/text_controls.h"
#include "platform/tree_view.h"
#include "support/app_test.h"

using namespace platform;

using ControlElementsTest = AppTest;

TEST_F(ControlElementsTest, LoadedElementsCopyTheTemplatesSettings)
{
    PictureBox box;
    ControlArray<TextBox> texts;
    texts(0).SetContainer(&box);
    texts(0).SetMultiLine(true);
    texts(0).SetLocked(true);
    texts(0).SetText("模板");
    ControlArray<Slider> sliders;
    sliders(0).SetMax(100);
    sliders(0).SetValue(70);
    ControlArray<ComboBox> combos;
    combos(0).SetStyle(vbComboDropdownList);

    ASSERT_TRUE(texts.Load(2) && sliders.Load(1) && combos.Load(4));
    EXPECT_TRUE(texts(2).MultiLine());
    EXPECT_TRUE(texts(2).Locked());
    EXPECT_EQ(texts(2).Text(), "模板");
    EXPECT_EQ(texts(2).Widget()->parentWidget(), box.Widget());
    EXPECT_FALSE(texts(2).Visible());
    EXPECT_EQ(sliders(1).Max(), 100);
    EXPECT_EQ(sliders(1).Value(), 70);
    EXPECT_EQ(combos(4).Style(), vbComboDropdownList);
}

TEST_F(ControlElementsTest, MissingElementsIgnoreEverySetter)
{
    ControlArray<TextBox> texts;
    ControlArray<RichTextBox> riches;
    ControlArray<ListBox> lists;
    ControlArray<ComboBox> combos;
    ControlArray<OptionButton> options;
    ControlArray<CheckBox> checks;
    ControlArray<Slider> sliders;
    ControlArray<ProgressBar> bars;
    ControlArray<TreeView> trees;
    int events = 0;
    texts.Change = lists.Click = options.Click = checks.Click = [&](int) { ++events; };

    texts(3).SetText("x");
    texts(3).SetSelText("y");
    riches(3).SetText("x");
    riches(3).SetSelBold(true);
    lists(3).AddItem("x");
    lists(3).SetListIndex(0);
    combos(3).AddItem("x");
    combos(3).SetText("x");
    options(3).SetValue(true);
    checks(3).SetValue(vbChecked);
    sliders(3).SetValue(5);
    bars(3).SetValue(50);
    EXPECT_TRUE(trees(3).Nodes.Add({}, tvwLast, "k", "x").Inert());

    EXPECT_EQ(texts(3).Text(), QString());
    EXPECT_EQ(riches(3).Text(), QString());
    EXPECT_EQ(lists(3).ListCount(), 0);
    EXPECT_EQ(combos(3).ListCount(), 0);
    EXPECT_FALSE(options(3).Value());
    EXPECT_EQ(checks(3).Value(), vbUnchecked);
    EXPECT_EQ(sliders(3).Value(), 0);
    EXPECT_EQ(bars(3).Value(), 0);
    EXPECT_EQ(trees(3).Nodes.Count(), 0);
    EXPECT_EQ(events, 0);
}
