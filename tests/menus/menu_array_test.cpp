/*
 * Reads and writes items through a MenuArray, once standing alone and once over a platform::Menu,
 * to pin which accesses create items.
 */
#include <gtest/gtest.h>

#include "menus/menu_holder.h"

TEST(MenuArray, GrowsOnFirstUseAndANegativeIndexChangesNoItem)
{
    for (const bool grouped : {false, true}) {
        platform::Menu group(QStringLiteral("group"));
        MenuArray own;
        MenuArray ofGroup(&group);
        MenuArray& items = grouped ? ofGroup : own;

        // Text and tick written here must not come back from another negative index.
        platform::Menu& stray = items(-1);   // on the empty array
        stray.Caption = QStringLiteral("stray");
        stray.Checked = true;
        EXPECT_TRUE(items(-5).Caption.isEmpty());
        EXPECT_FALSE(items(-5).Checked);
        if (grouped) {
            EXPECT_TRUE(group.Items().empty());
        }

        items(2).Caption = QStringLiteral("two");
        items(-1).Caption = QStringLiteral("stray");
        EXPECT_TRUE(items(0).Caption.isEmpty());
        EXPECT_EQ(items(2).Caption, QStringLiteral("two"));
        if (grouped) {
            // Asking for index 2 created items 0 to 2; the negative accesses added none.
            EXPECT_EQ(group.Items().size(), 3u);
        }
    }
}
