#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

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
// The file fontconfig gives for a family; empty where none of that family is installed.
QString FontFileOf(const char* family)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString file;
    FcChar8* name = nullptr;
    FcChar8* found = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
        QString::fromUtf8(reinterpret_cast<const char*>(found)) == QString::fromUtf8(family) &&
        FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch)
        file = QString::fromUtf8(reinterpret_cast<const char*>(name));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

// How many mappings of the file the process holds.
int MappingsOf(const QString& path)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    int n = 0;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.endsWith(' ' + QFile::encodeName(path)))
            ++n;
    return n;
}

class FontFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(FT_Init_FreeType(&library), 0);
        sans = FontFileOf("DejaVu Sans");
        serif = FontFileOf("DejaVu Serif");
        if (sans.isEmpty() || serif.isEmpty())
            GTEST_SKIP() << "DejaVu Sans and Serif are not installed";
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("face.ttf"));
        ASSERT_TRUE(QFile::copy(sans, path));
    }
    void TearDown() override { FT_Done_FreeType(library); }

    FT_Face Open(const QString& file, FT_Long index = 0)
    {
        FT_Face face = nullptr;
        EXPECT_EQ(FT_New_Face(library, QFile::encodeName(file).constData(), index, &face), 0);
        return face;
    }
    static bool DrawsA(FT_Face face)
    {
        return face && FT_Set_Pixel_Sizes(face, 0, 16) == 0 &&
               FT_Load_Char(face, 'A', FT_LOAD_RENDER) == 0 && face->glyph->bitmap.width > 0;
    }

    FT_Library library = nullptr;
    QString sans, serif, path;
    QTemporaryDir dir;
};
}  // namespace

// Faces opened from one file, on any thread, read it through one mapping; closed and opened again
// they still draw.
TEST_F(FontFileTest, FacesOfOneFileShareItsMapping)
{
    FT_Face first = Open(path);
    FT_Face second = nullptr;
    std::thread([&] { second = Open(path); }).join();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->stream->base, second->stream->base);
    EXPECT_NE(first->stream->base, nullptr);
    EXPECT_EQ(MappingsOf(path), 1);
    EXPECT_TRUE(DrawsA(first));
    EXPECT_TRUE(DrawsA(second));
    FT_Done_Face(first);
    EXPECT_TRUE(DrawsA(second));
    FT_Done_Face(second);
    FT_Face again = Open(path);
    EXPECT_TRUE(DrawsA(again));
    EXPECT_EQ(QString::fromUtf8(again->family_name), QStringLiteral("DejaVu Sans"));
    FT_Done_Face(again);
    EXPECT_EQ(MappingsOf(path), 1);
}

// A font file replaced on disk opens as it is now; a face opened before keeps drawing the old.
TEST_F(FontFileTest, AFileReplacedOnDiskOpensAsItIsNow)
{
    FT_Face before = Open(path);
    const QString replacement = dir.filePath(QStringLiteral("new.ttf"));
    ASSERT_TRUE(QFile::copy(serif, replacement));
    ASSERT_EQ(std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(path).constData()), 0);
    FT_Face after = Open(path);
    ASSERT_TRUE(before && after);
    EXPECT_EQ(QString::fromUtf8(before->family_name), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QString::fromUtf8(after->family_name), QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(DrawsA(before));
    EXPECT_TRUE(DrawsA(after));
    FT_Done_Face(before);
    FT_Done_Face(after);
}

// A missing file, a folder, an empty file and one that holds no font fail to open, with no face.
TEST_F(FontFileTest, WhatIsNoFontFileFailsWithoutAFace)
{
    const QString empty = dir.filePath(QStringLiteral("empty.ttf"));
    const QString text = dir.filePath(QStringLiteral("text.ttf"));
    QFile(empty).open(QIODevice::WriteOnly);
    QFile t(text);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("not a font at all, only some words in a file");
    t.close();
    for (const QString& file : {dir.filePath(QStringLiteral("missing.ttf")), dir.path(), empty, text}) {
        SCOPED_TRACE(file.toStdString());
        FT_Face face = nullptr;
        EXPECT_NE(FT_New_Face(library, QFile::encodeName(file).constData(), 0, &face), 0);
        EXPECT_EQ(face, nullptr);
    }
    EXPECT_TRUE(DrawsA(Open(path)));
}

// The Chinese collection's plain and fixed-pitch faces, drawn on the window's thread and on
// another, hold one mapping of the collection between them.
TEST(FontFileSharing, TheChineseFacesHoldOneMappingOfTheirFile)
{
    const QString file = FontFileOf("WenQuanYi Micro Hei");
    if (file.isEmpty() || FontFileOf("WenQuanYi Micro Hei Mono") != file)
        GTEST_SKIP() << "WenQuanYi Micro Hei is not installed";
    platform::InstallFontSubstitutions();
    const auto draw = [] {
        QImage image(200, 40, QImage::Format_ARGB32);
        QPainter p(&image);
        for (const char* family : {"宋体", "新宋体"}) {
            p.setFont(platform::FontSpec{QString::fromUtf8(family), 12}.ToQFont());
            p.drawText(2, 30, QString::fromUtf8("全文浏览 listen"));
        }
    };
    draw();
    int whileDrawing = 0;
    std::thread([&] {
        draw();
        whileDrawing = MappingsOf(file);
    }).join();
    EXPECT_EQ(whileDrawing, 1);
    EXPECT_EQ(MappingsOf(file), 1);
}
