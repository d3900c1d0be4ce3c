/*
 * Checks the conversion between RTF and QTextDocument with all its formatting, in memory and
 * through files. BuildNote makes a sample note, the code under test writes and reads it, and Dump
 * turns both documents into text, so that a failure shows which block or run differs. Other tests
 * start from RTF written by hand or by other programs and check the formatting, or the plain text
 * against the plain reader.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "common/rtf.h"

namespace {
// What a reader of a formatted note sees: per block its alignment and indents, per run its
// text, font, size, bold, italic, underline and colours.
QString Dump(const QTextDocument& document)
{
    QString out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat b = block.blockFormat();
        // The left-alignment bit is masked out so that left prints as 0; centred prints as 4.
        out += QStringLiteral("[block %1 %2 %3 %4 %5 %6]\n")
                   .arg(int(b.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignLeft))
                   .arg(b.leftMargin()).arg(b.rightMargin()).arg(b.textIndent())
                   .arg(b.topMargin()).arg(b.bottomMargin());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList families = f.fontFamilies().toStringList();
            // A run that names no font or size is shown with the document's default, so it equals
            // a run that names the same values. A colour that is not set prints as nothing, which
            // keeps it distinct from black.
            out += QStringLiteral("  '%1' %2 %3 b%4 i%5 u%6 s%7 fg%8 bg%9\n")
                       .arg(it.fragment().text(),
                            families.isEmpty() ? document.defaultFont().family() : families[0])
                       .arg(f.fontPointSize() > 0 ? f.fontPointSize() : document.defaultFont().pointSizeF())
                       .arg(f.fontWeight() > QFont::Medium).arg(f.fontItalic())
                       .arg(f.fontUnderline()).arg(f.fontStrikeOut())
                       .arg(f.foreground().style() == Qt::NoBrush ? QString() : f.foreground().color().name(),
                            f.background().style() == Qt::NoBrush ? QString() : f.background().color().name());
        }
    }
    return out;
}

QTextCharFormat Run(const QString& family, double size, bool bold, bool italic, bool underline,
                    const QColor& color = QColor())
{
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(size);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italic);
    f.setFontUnderline(underline);
    // An invalid colour leaves the foreground unset instead of making it black.
    if (color.isValid())
        f.setForeground(color);
    return f;
}

// A note as the learner formats it: two paragraphs, Chinese and Latin fonts, every property.
void BuildNote(QTextDocument& document)
{
    QTextCursor c(&document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // A new document already has one empty block, so the first paragraph formats that block and
    // only the later ones are inserted.
    c.setBlockFormat(centred);
    c.insertText(u"第一课 "_qs, Run(u"宋体"_qs, 10.5, true, false, false, Qt::red));
    // Braces and backslashes are RTF syntax and come back only if the writer escapes them.
    c.insertText(u"Hello {x} \\ ■◆☆★①（）￥"_qs, Run(u"Arial"_qs, 12, false, true, true));
    QTextBlockFormat indented;
    indented.setLeftMargin(24);
    // Negative, so the first line hangs 12 to the left of the 24 margin.
    indented.setTextIndent(-12);
    indented.setBottomMargin(6);
    c.insertBlock(indented);
    QTextCharFormat marked = Run(u"黑体"_qs, 9, false, false, false, QColor(0, 0, 255));
    marked.setBackground(QColor(255, 255, 0));
    marked.setFontStrikeOut(true);
    c.insertText(u"重点\tline"_qs, marked);
    // The line separator breaks the line without starting a new block. U+FFFC is the character Qt
    // puts in place of embedded objects, and here it has to survive as ordinary text.
    c.insertText(QString(QChar::LineSeparator) + u"next \uFFFC"_qs, Run(u"Arial"_qs, 14, true, true, true));
    // Leaves an empty last block, which makes three in all; a reader that dropped the final
    // paragraph would give two.
    c.insertBlock();
}
}  // namespace

TEST(DocumentToRtf, ReadsBackToTheSameDocument)
{
    QTextDocument note;
    BuildNote(note);
    QTextDocument back;
    RtfToDocument(DocumentToRtf(note), back);
    EXPECT_EQ(Dump(back), Dump(note));
    EXPECT_EQ(back.blockCount(), 3);
    QTextDocument again;
    RtfToDocument(DocumentToRtf(back), again);
    // Compares the RTF of the second and third trips, so that saving a note again does not keep
    // changing it.
    EXPECT_EQ(DocumentToRtf(again), DocumentToRtf(back));
}

TEST(RtfToDocument, KeepsTheFormattingOfAControlDocument)
{
    // \fs counts half points, so 18 is 9 pt. \li counts twips, and 720 of them, half an inch, are
    // 48 pixels at 96 per inch. Of the two spaces after \i, the first ends the control word and
    // the second is text, which gives ' it'. The \par before the closing brace adds no block.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
        "{\\f1\\fswiss\\fcharset0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}\\viewkind4\\uc1"
        "\\pard\\qc\\lang2052\\f0\\fs18 \\'c4\\'e3\\par\\pard\\li720\\cf1\\b\\f1\\fs28 Bold"
        "\\b0\\i  it\\i0\\ul  u\\ulnone\\par}";
    QTextDocument doc;
    RtfToDocument(rtf, doc);
    EXPECT_EQ(Dump(doc),
              u"[block 4 0 0 0 0 0]\n  '你' 宋体 9 b0 i0 u0 s0 fg bg\n"
              u"[block 0 48 0 0 0 0]\n  'Bold' Arial 14 b1 i0 u0 s0 fg#ff0000 bg\n"
              u"  ' it' Arial 14 b0 i1 u0 s0 fg#ff0000 bg\n  ' u' Arial 14 b0 i0 u1 s0 fg#ff0000 bg\n"_qs);
}

TEST(RtfToDocument, PlainTextAgreesWithThePlainReader)
{
    for (const char* name : {"control_cp936.rtf", "control_unicode.rtf", "pandoc_lesson.rtf"}) {
        QTemporaryDir dir;
        QTextDocument doc;
        ASSERT_EQ(LoadRichDocument(QStringLiteral(YV_RTF_FIXTURES "/") + QString::fromUtf8(name), doc),
                  ReadStatus::Ok);
        const QString plain = LoadRichTextFile(QStringLiteral(YV_RTF_FIXTURES "/") + QString::fromUtf8(name)).text;
        // QTextDocument separates blocks with a bare LF, the plain reader with CR LF.
        EXPECT_EQ(doc.toPlainText(), QString(plain).replace(u"\r\n"_qs, u"\n"_qs)) << name;
    }
}

TEST(RichDocumentFile, SaveAndLoadKeepTheNote)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/1.rtf"_qs;
    QTextDocument note;
    BuildNote(note);
    ASSERT_TRUE(SaveRichDocument(path, note));
    QTextDocument back;
    EXPECT_EQ(LoadRichDocument(path, back), ReadStatus::Ok);
    EXPECT_EQ(Dump(back), Dump(note));
    // The document still holds the note from the load before, and a missing file has to empty it.
    EXPECT_EQ(LoadRichDocument(dir.path() + u"/none.rtf"_qs, back), ReadStatus::Missing);
    EXPECT_TRUE(back.isEmpty());
}
