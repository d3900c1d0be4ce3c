/*
 * Turns RTF into a QTextDocument and a QTextDocument back into RTF. For reading, ParseRtf reports
 * runs and marks to a DocumentSink, which inserts them at its cursor and looks up fonts and
 * colours in the tables the parser fills as it goes. For writing, the body is built first, because
 * building it collects the fonts and colours in WriterTables, and the header listing them is put
 * in front afterwards. Both directions must agree on the numbering: fonts count from 0, colours
 * from 1.
 */
#include "common/rtf.h"

#include <cmath>

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "common/rtf_parser.h"

namespace {
// 96 logical pixels per inch, 1440 twips per inch.
constexpr double kTwipsPerPixel = 15.0;

// Builds the document as the parser reports runs. A paragraph mark only closes its block; the
// next block is opened by what follows, so the final mark adds no empty block.
class DocumentSink : public RtfSink
{
public:
    DocumentSink(QTextDocument& document, const RtfTables& tables)
        : cursor(&document), tables(tables)
    {
    }
    void Text(const QString& run, const RtfCharState& chr) override
    {
        OpenBlock();
        cursor.insertText(run, Format(chr));
    }
    // The format is set at the mark because the paragraph's properties are final only there.
    // OpenBlock comes first, so that two marks in a row give an empty paragraph of its own instead
    // of reformatting the block already closed.
    void Paragraph(const RtfParaState& para) override
    {
        OpenBlock();
        cursor.setBlockFormat(BlockFormat(para));
        pendingBlock = true;
    }
    void LineBreak(const RtfCharState& chr) override
    {
        OpenBlock();
        cursor.insertText(QString(QChar::LineSeparator), Format(chr));
    }

private:
    // With "a\par b\par" the first mark leaves a block pending, "b" opens it, and the second mark
    // leaves one that nothing opens: two blocks, not three.
    void OpenBlock()
    {
        if (pendingBlock)
            cursor.insertBlock();
        pendingBlock = false;
    }
    QTextCharFormat Format(const RtfCharState& chr)
    {
        // The parser ends a run at format words and braces even when the state stays the same, so
        // neighbouring runs often share one format.
        if (haveFormat && chr == lastState)
            return lastFormat;
        QTextCharFormat f;
        // A negative font number means the text named no font, so the document's \deff font
        // applies.
        const int font = chr.font >= 0 ? chr.font : tables.defaultFont;
        const QString family = tables.fonts.value(font).name;
        if (!family.isEmpty())
            f.setFontFamilies(QStringList{family});
        f.setFontPointSize(chr.halfPoints / 2.0);
        f.setFontWeight(chr.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(chr.italic);
        f.setFontUnderline(chr.underline);
        f.setFontStrikeOut(chr.strike);
        const QColor fore = tables.colors.value(chr.color);
        // Entry 0 of the colour table stands for the automatic colour. An index past the table
        // gives an invalid colour, and the property then stays unset.
        if (chr.color > 0 && fore.isValid())
            f.setForeground(fore);
        const QColor back = tables.colors.value(chr.highlight);
        if (chr.highlight > 0 && back.isValid())
            f.setBackground(back);
        lastState = chr;
        lastFormat = f;
        haveFormat = true;
        return f;
    }
    static QTextBlockFormat BlockFormat(const RtfParaState& para)
    {
        QTextBlockFormat f;
        // In the order of the parser's align values: 0 \ql, 1 \qc, 2 \qr, 3 \qj.
        static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                               Qt::AlignJustify};
        if (para.align != 0)
            f.setAlignment(aligns[qBound(0, para.align, 3)]);
        // For example, 720 twips become 48 pixels. Zero lengths are left unset here and below.
        if (para.leftTwips != 0)
            f.setLeftMargin(para.leftTwips / kTwipsPerPixel);
        if (para.rightTwips != 0)
            f.setRightMargin(para.rightTwips / kTwipsPerPixel);
        if (para.firstTwips != 0)
            f.setTextIndent(para.firstTwips / kTwipsPerPixel);
        if (para.beforeTwips != 0)
            f.setTopMargin(para.beforeTwips / kTwipsPerPixel);
        if (para.afterTwips != 0)
            f.setBottomMargin(para.afterTwips / kTwipsPerPixel);
        return f;
    }

    QTextCursor cursor;
    const RtfTables& tables;
    bool pendingBlock = false;
    bool haveFormat = false;
    // Meaningful only once haveFormat is true, as is lastFormat.
    RtfCharState lastState;
    QTextCharFormat lastFormat;
};

// The fonts and colours a document uses, numbered as the writer's tables list them.
struct WriterTables {
    QStringList fonts;
    QList<QColor> colors;   // colour table entries 1, 2, ...

    int FontIndex(const QString& family)
    {
        qsizetype i = fonts.indexOf(family);
        if (i < 0) {
            fonts.append(family);
            i = fonts.size() - 1;
        }
        return int(i);
    }
    // Returns the 1-based table number, since 0 is the automatic colour: the first colour added
    // gets 1. Converting to RGB first lets one colour given in different colour models share an
    // entry.
    int ColorIndex(const QColor& color)
    {
        const QColor rgb = color.toRgb();
        qsizetype i = colors.indexOf(rgb);
        if (i < 0) {
            colors.append(rgb);
            i = colors.size() - 1;
        }
        return int(i) + 1;
    }
};

QString FamilyOf(const QTextCharFormat& f, const QTextDocument& document)
{
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return document.defaultFont().family();
}

// A default font sized in pixels reports a point size of -1, hence the fallback of 12.
double SizeOf(const QTextCharFormat& f, const QTextDocument& document)
{
    if (f.fontPointSize() > 0)
        return f.fontPointSize();
    const double size = document.defaultFont().pointSizeF();
    return size > 0 ? size : 12;
}

// RTF parameters are whole numbers, so the value is rounded: 10.5 points, doubled for \fs, gives
// \fs21. No delimiter is added; the caller must follow with another control word or a space.
void AppendWord(QByteArray& out, const char* word, double value)
{
    out += word;
    out += QByteArray::number(qRound(value));
}

void AppendCharFormat(QByteArray& out, const QTextCharFormat& f, const QTextDocument& document,
                      WriterTables& tables)
{
    AppendWord(out, "\\f", tables.FontIndex(FamilyOf(f, document)));
    AppendWord(out, "\\fs", SizeOf(f, document) * 2);
    // The reader knows just normal and bold, so weights above Medium, such as DemiBold, are
    // written as bold.
    if (f.fontWeight() > QFont::Medium)
        out += "\\b";
    if (f.fontItalic())
        out += "\\i";
    if (f.fontUnderline())
        out += "\\ul";
    if (f.fontStrikeOut())
        out += "\\strike";
    if (f.foreground().style() != Qt::NoBrush)
        AppendWord(out, "\\cf", tables.ColorIndex(f.foreground().color()));
    if (f.background().style() != Qt::NoBrush)
        AppendWord(out, "\\highlight", tables.ColorIndex(f.background().color()));
    // This space ends the last control word and is swallowed by the reader. Without it the text
    // "5" after \fs24 would read as \fs245.
    out += ' ';
}

void AppendBlockFormat(QByteArray& out, const QTextBlockFormat& f)
{
    // Paragraph properties carry over from one paragraph to the next in RTF; \pard resets them, so
    // left alignment and zero lengths need no words.
    out += "\\pard";
    const Qt::Alignment h = f.alignment() & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignHCenter)
        out += "\\qc";
    else if (h & Qt::AlignRight)
        out += "\\qr";
    else if (h & Qt::AlignJustify)
        out += "\\qj";
    const std::pair<const char*, double> lengths[] = {
        {"\\li", f.leftMargin()}, {"\\ri", f.rightMargin()}, {"\\fi", f.textIndent()},
        {"\\sb", f.topMargin()}, {"\\sa", f.bottomMargin()}};
    for (const auto& [word, pixels] : lengths)
        if (pixels != 0)
            AppendWord(out, word, pixels * kTwipsPerPixel);
}

void AppendFragmentText(QByteArray& out, const QString& text)
{
    for (const QChar c : text) {
        if (c == QChar::LineSeparator)
            out += "\\line ";
        else
            AppendRtfChar(out, c.unicode());
    }
}

QByteArray Body(const QTextDocument& document, WriterTables& tables)
{
    QByteArray body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        AppendBlockFormat(body, block.blockFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Pictures and other embedded objects are not kept.
            if (!fragment.isValid() || fragment.charFormat().objectType() != QTextFormat::NoObject)
                continue;
            // The group confines the format: the words written only switch properties on, and the
            // closing brace restores the reader's earlier state.
            body += '{';
            AppendCharFormat(body, fragment.charFormat(), document, tables);
            AppendFragmentText(body, fragment.text());
            body += '}';
        }
        // An empty block still writes its mark. The last block's mark adds no extra block on
        // reading, because the sink opens blocks lazily.
        body += "\\par\r\n";
    }
    return body;
}

QByteArray Header(const WriterTables& tables)
{
    QByteArray head = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl";
    for (qsizetype i = 0; i < tables.fonts.size(); ++i) {
        head += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset134 ";
        for (const QChar c : tables.fonts[i])
            if (c != u';')
                AppendRtfChar(head, c.unicode());
        head += ";}";
    }
    // The lone semicolon is the empty entry 0, which makes the first listed colour number 1.
    head += "}\r\n{\\colortbl ;";
    for (const QColor& c : tables.colors)
        head += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green())
                + "\\blue" + QByteArray::number(c.blue()) + ';';
    head += "}\r\n\\viewkind4\\uc1";
    return head;
}
}  // namespace

void RtfToDocument(const QByteArray& rtf, QTextDocument& document)
{
    const bool undo = document.isUndoRedoEnabled();
    // Keeps the load out of the undo history; the caller's setting is put back at the end.
    document.setUndoRedoEnabled(false);
    document.clear();
    RtfTables tables;
    // One edit block: a shown document is laid out once at its end, not after every run.
    QTextCursor block(&document);
    block.beginEditBlock();
    DocumentSink sink(document, tables);
    ParseRtf(rtf, sink, tables);
    block.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

QByteArray DocumentToRtf(const QTextDocument& document)
{
    WriterTables tables;
    // Registered first so that it becomes font 0, the one \deff0 in the header names.
    tables.FontIndex(document.defaultFont().family());
    const QByteArray body = Body(document, tables);
    return Header(tables) + "\r\n" + body + "}\r\n";
}
