#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/qt_texts.h"
#include "platform/text_controls.h"
#include "support/app_test.h"

using namespace platform;

namespace {
QStringList LabelTexts(const QWidget& w)
{
    QStringList texts;
    for (const QLabel* l : w.findChildren<QLabel*>())
        texts << l->text();
    for (const QPushButton* b : w.findChildren<QPushButton*>())
        texts << b->text();
    for (const QGroupBox* g : w.findChildren<QGroupBox*>())
        texts << g->title();
    return texts;
}

// The items of the menu a right click on the box opens, or none when no menu opens.
QStringList ContextMenuOf(TextBox& box)
{
    QStringList items;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* a : menu->actions())
                if (!a->isSeparator())
                    items << a->text().section(u'\t', 0, 0);  // without the shortcut
            menu->close();
        }
    });
    QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(box.Widget(), &press);
    QCoreApplication::processEvents();
    return items;
}
}  // namespace

// With Qt's own Chinese texts standing, as main() installs them, what Qt itself shows in the
// program speaks Chinese: the font dialog, the colour dialog and a typing box's edit menu.
class QtChineseTextsTest : public AppTest
{
protected:
    QtChineseTexts texts;
};

TEST_F(QtChineseTextsTest, FontAndColourDialogsShowChinese)
{
    ASSERT_TRUE(texts.Loaded()) << "qtbase_zh_CN.qm of the system's Qt translations";
    QFontDialog fonts;
    const QStringList fontTexts = LabelTexts(fonts);
    for (const char* english : {"&Font", "Font st&yle", "&Size", "Effects", "OK", "Cancel"})
        EXPECT_FALSE(fontTexts.contains(QLatin1String(english))) << english << ": " << fontTexts.join(u'|').toStdString();
    EXPECT_TRUE(fontTexts.contains(QStringLiteral("字体(&F)"))) << fontTexts.join(u'|').toStdString();
    QColorDialog colours;
    EXPECT_NE(colours.windowTitle(), QStringLiteral("Select Color"));
    const QStringList colourTexts = LabelTexts(colours);
    EXPECT_FALSE(colourTexts.contains(QStringLiteral("&Basic colors"))) << colourTexts.join(u'|').toStdString();
}

// A box that shows its own edit menu shows it in Chinese; a box that swallows it still opens none.
TEST_F(QtChineseTextsTest, EditMenuIsChineseWhereOneIsShown)
{
    TextBox box;
    box.SetText(QStringLiteral("hello"));
    box.Widget()->show();
    const QStringList items = ContextMenuOf(box);
    ASSERT_FALSE(items.isEmpty());
    for (const char* english : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
        EXPECT_FALSE(items.contains(QLatin1String(english))) << english << ": " << items.join(u'|').toStdString();
    EXPECT_TRUE(items.contains(QStringLiteral("复制(&C)"))) << items.join(u'|').toStdString();

    TextBox swallowing;
    swallowing.SetNoContextMenu(true);
    swallowing.Widget()->show();
    EXPECT_TRUE(ContextMenuOf(swallowing).isEmpty());
}
