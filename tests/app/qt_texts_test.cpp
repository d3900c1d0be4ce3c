#include <QAbstractScrollArea>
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

#include "app/form1.h"
#include "platform/text_controls.h"
#include "support/lesson_opener.h"
#include "support/startup_fixture.h"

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

// The items of the menu a right click on the box opens, or none when no menu opens. A box of
// many lines takes the click in its viewport.
QStringList ContextMenuOf(platform::TextBox& box)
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
    QWidget* target = box.Widget();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target))
        target = area->viewport();
    QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &press);
    QCoreApplication::processEvents();
    return items;
}
}  // namespace

// With the program started as it starts, what Qt itself shows in it speaks Chinese: the font and
// colour dialogs of the display settings and the edit menu of the sentence note box, while the
// typing boxes open no menu.
using QtTextsTest = StartUpTest;

TEST_F(QtTextsTest, FontAndColourDialogsShowChinese)
{
    Start();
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

TEST_F(QtTextsTest, TheNoteBoxsEditMenuIsChineseAndATypingBoxOpensNone)
{
    Form1& w = Start();
    w.Show();
    EnterMode(w, SentenceStudyMode);
    ASSERT_TRUE(w.SenNoteText.Visible());
    w.SenNoteText.SetText(QStringLiteral("hello"));
    const QStringList items = ContextMenuOf(w.SenNoteText);
    ASSERT_FALSE(items.isEmpty());
    for (const char* english : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
        EXPECT_FALSE(items.contains(QLatin1String(english))) << english << ": " << items.join(u'|').toStdString();
    EXPECT_TRUE(items.contains(QStringLiteral("复制(&C)"))) << items.join(u'|').toStdString();

    EnterMode(w, SentenceTypingMode);
    ASSERT_TRUE(w.WriteText.Visible());
    EXPECT_TRUE(ContextMenuOf(w.WriteText).isEmpty());
}
