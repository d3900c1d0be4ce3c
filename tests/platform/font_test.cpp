#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

#include "platform/font.h"

// A font name no installed family carries is drawn in the face Qt's own search of the font
// configuration finds for it, while the font names that face's installed family; an installed
// name and a name nothing maps stay as they are.
TEST(FontTest, NamesTheInstalledFamilyItsNameIsDrawnIn)
{
    const QStringList installed = QFontDatabase::families();
    for (const char* name : {"宋体", "新宋体", "黑体", "Arial", "Tahoma", "Times New Roman", "DejaVu Sans",
                             "No Such Family Here"}) {
        SCOPED_TRACE(name);
        const QString n = QString::fromUtf8(name);
        const QFont font = platform::FontSpec{n, 10}.ToQFont();
        const QFont searched(n, 10);
        EXPECT_EQ(QFontInfo(font).family(), QFontInfo(searched).family());
        EXPECT_EQ(QFontInfo(font).fixedPitch(), QFontInfo(searched).fixedPitch());
        const QString named = font.families().value(0);
        if (installed.contains(n) || QFont::substitutes(n).isEmpty())
            EXPECT_EQ(named, n);
        else
            EXPECT_TRUE(installed.contains(named)) << named.toStdString();
    }
}
