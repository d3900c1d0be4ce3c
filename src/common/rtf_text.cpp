#include "common/rtf.h"

#include "common/rtf_parser.h"

namespace {
// Collects the plain text; a paragraph mark that nothing follows is the document's final one
// and is dropped.
class PlainTextSink : public RtfSink
{
public:
    void Text(const QString& run, const RtfCharState&) override
    {
        text += run;
        endsWithParagraph = false;
    }
    void Paragraph(const RtfParaState&) override
    {
        text += QStringLiteral("\r\n");
        endsWithParagraph = true;
    }
    void LineBreak(const RtfCharState&) override
    {
        text += QStringLiteral("\r\n");
        endsWithParagraph = false;
    }
    QString Finish()
    {
        if (endsWithParagraph)
            text.chop(2);
        return text;
    }

private:
    QString text;
    bool endsWithParagraph = false;
};

void AppendNumber(QByteArray& out, int value)
{
    char digits[12];
    int n = 0;
    const bool negative = value < 0;
    unsigned v = negative ? 0u - unsigned(value) : unsigned(value);
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (negative)
        out += '-';
    while (n > 0)
        out += digits[--n];
}

void AppendHexByte(QByteArray& out, uint value)
{
    static const char hex[] = "0123456789abcdef";
    out += "\\'";
    out += hex[(value >> 4) & 0xF];
    out += hex[value & 0xF];
}

const char kPlainHeader[] =
    "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
    "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ";
}  // namespace

// Shared with the document writer: one character of text in the body of a document.
void AppendRtfChar(QByteArray& out, char16_t c)
{
    if (c >= 0x80) {
        out += "\\u";
        AppendNumber(out, int(qint16(c)));
        out += '?';
        return;
    }
    switch (c) {
    case u'\\': out += "\\\\"; return;
    case u'{': out += "\\{"; return;
    case u'}': out += "\\}"; return;
    case u'\t': out += "\\tab "; return;
    default:
        if (c < 0x20)
            AppendHexByte(out, c);
        else
            out += char(c);
    }
}

bool IsRtf(const QByteArray& bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && i < 64 && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n'
                                          || bytes[i] == '\t'))
        ++i;
    return QByteArrayView(bytes).sliced(i).startsWith("{\\rtf");
}

QString RtfToPlainText(const QByteArray& rtf)
{
    PlainTextSink sink;
    RtfTables tables;
    ParseRtf(rtf, sink, tables);
    return sink.Finish();
}

QByteArray PlainTextToRtf(const QString& text)
{
    QByteArray out;
    out.reserve(qsizetype(sizeof kPlainHeader) + text.size() * 8 + 16);
    out += kPlainHeader;
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] == u'\r' && i + 1 < n && s[i + 1] == u'\n') {
            out += "\\par\r\n";
            ++i;
        } else {
            AppendRtfChar(out, s[i]);
        }
    }
    out += "\\par\r\n}\r\n";
    return out;
}
