#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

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

namespace {
// The font files the process has mapped, each with the number of its mappings.
QMap<QString, int> MappedFontFiles()
{
    QMap<QString, int> mapped;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return mapped;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        const QString path = slash < 0 ? QString() : QString::fromUtf8(line.mid(slash)).trimmed();
        for (const char* kind : {".ttc", ".ttf", ".otf"})
            if (path.endsWith(QLatin1String(kind), Qt::CaseInsensitive))
                ++mapped[path];
    }
    return mapped;
}
}  // namespace

// The Chinese font is one file of a text face and a fixed-pitch face: the text in 宋体, the
// study-count tag in 新宋体 and the Chinese characters of a sentence in a Latin font are drawn from
// those faces, and every font file drawn from is mapped once, however many of its faces are drawn.
TEST(FontTest, EveryFaceOfAFontFileIsDrawnThroughOneMappingOfIt)
{
    struct Drawn
    {
        const char* name;
        const char* text;
        bool fixedPitch;   // of the face the Chinese characters are drawn in
    };
    const Drawn drawn[] = {{"宋体", "早上好，艾米。", false},
                           {"新宋体", "[6] 第一次", true},
                           {"Arial", "Good morning, 艾米.", false},
                           {"Times New Roman", "Nice to meet you, 凯特.", false}};
    QImage image(600, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QString chinese = QFontInfo(platform::FontSpec{QStringLiteral("宋体"), 12}.ToQFont()).family();
    for (const Drawn& d : drawn) {
        SCOPED_TRACE(d.name);
        const QFont font = platform::FontSpec{QString::fromUtf8(d.name), 12}.ToQFont();
        const QString text = QString::fromUtf8(d.text);
        {
            QPainter painter(&image);
            painter.setFont(font);
            painter.drawText(5, 40, text);
        }
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        bool chineseDrawn = false;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont face = run.rawFont();
            if (!face.supportsCharacter(QChar(0x7C73)) || !face.supportsCharacter(QChar(0x7B2C)))
                continue;
            chineseDrawn = true;
            EXPECT_TRUE(face.familyName().startsWith(chinese)) << face.familyName().toStdString();
            // The fixed-pitch face, not the text face, in the fixed-pitch name.
            const QRawFont::LayoutFlags flags = QRawFont::SeparateAdvances;
            const auto advance = [&face, flags](char16_t c) {
                const QList<quint32> glyph = face.glyphIndexesForString(QString(QChar(c)));
                return face.advancesForGlyphIndexes(glyph, flags).value(0).x();
            };
            EXPECT_EQ(advance(u'i') == advance(u'W'), d.fixedPitch);
        }
        EXPECT_TRUE(chineseDrawn);
    }
    const QMap<QString, int> mapped = MappedFontFiles();
    EXPECT_FALSE(mapped.isEmpty());
    for (auto it = mapped.cbegin(); it != mapped.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
}
