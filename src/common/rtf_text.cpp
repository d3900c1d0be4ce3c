/*
 * Converts between plain text and RTF. Reading runs ParseRtf over the bytes with a sink that joins
 * the text runs and turns paragraph marks and line breaks into CRLF. Writing goes through
 * PlainTextRtf, which hands out the document in pieces: the header opens the first and the closing
 * part ends the last. PlainTextToRtf joins those pieces into one array.
 */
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
        // The flag stands only while the last thing added was a paragraph's CRLF, so the two
        // characters chopped are that pair; a trailing \line keeps its CRLF.
        if (endsWithParagraph)
            text.chop(2);
        return text;
    }

private:
    QString text;
    bool endsWithParagraph = false;
};

// Writes value in decimal at p and returns the end.
char* PutNumber(char* p, int value)
{
    if (value < 0) {
        *p++ = '-';
        value = -value;
    }
    char digits[12];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n > 0)
        *p++ = digits[--n];
    return p;
}

char* PutText(char* p, const char* text)
{
    while (*text)
        *p++ = *text++;
    return p;
}

const char kPlainHeader[] =
    "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
    "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ";
const char kPlainEnd[] = "\\par\r\n}\r\n";
// Characters of the text each piece of a streamed document holds.
constexpr qsizetype kRtfSlice = 32 * 1024;
}  // namespace

char* PutRtfChar(char* p, char16_t c)
{
    static const char hex[] = "0123456789abcdef";
    if (c >= 0x80) {
        p = PutNumber(PutText(p, "\\u"), int(qint16(c)));
        *p++ = '?';
        return p;
    }
    switch (c) {
    case u'\\': return PutText(p, "\\\\");
    case u'{': return PutText(p, "\\{");
    case u'}': return PutText(p, "\\}");
    case u'\t': return PutText(p, "\\tab ");
    default:
        if (c >= 0x20) {
            *p++ = char(c);
            return p;
        }
        p = PutText(p, "\\'");
        *p++ = hex[c >> 4];
        *p++ = hex[c & 0xF];
        return p;
    }
}

void AppendRtfChar(QByteArray& out, char16_t c)
{
    char buffer[kMaxRtfCharBytes];
    out.append(buffer, PutRtfChar(buffer, c) - buffer);
}

bool IsRtf(const QByteArray& bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && i < 64 && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n'
                                          || bytes[i] == '\t'))
        ++i;
    return QByteArrayView(bytes).sliced(i).startsWith("{\\rtf");
}

QString RtfToPlainText(const QByteArray& rtf, bool* whole)
{
    PlainTextSink sink;
    RtfTables tables;
    bool clean = true;
    const bool read = ParseRtf(rtf, sink, tables, &clean);
    if (whole)
        *whole = read && clean;
    return sink.Finish();
}

QByteArray PlainTextToRtf(const QString& text)
{
    PlainTextRtf source(text);
    QByteArray out;
    out.reserve(qsizetype(sizeof kPlainHeader + sizeof kPlainEnd) + text.size() * kMaxRtfCharBytes);
    for (QByteArrayView piece = source.Next(); !piece.isEmpty(); piece = source.Next())
        out.append(piece);
    return out;
}

void PlainTextRtf::Rewind()
{
    done = 0;
    started = finished = false;
}

QByteArrayView PlainTextRtf::Next()
{
    if (finished)
        return {};
    // Sized once and overwritten by each later call, so a piece must be used before Next runs
    // again. The extra character covers a CRLF pair that begins at the slice's last place and
    // carries done one past stop.
    if (piece.isEmpty())
        piece.resize(qsizetype(sizeof kPlainHeader + sizeof kPlainEnd) + (kRtfSlice + 1) * kMaxRtfCharBytes);
    char* p = piece.data();
    if (!started)
        p = PutText(p, kPlainHeader);
    started = true;
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    const qsizetype stop = qMin(n, done + kRtfSlice);
    while (done < stop) {
        // Looking ahead against n rather than stop keeps a pair together across slices. A lone CR
        // or LF goes to PutRtfChar and becomes \'0d or \'0a.
        if (s[done] == u'\r' && done + 1 < n && s[done + 1] == u'\n') {
            p = PutText(p, "\\par\r\n");
            done += 2;
        } else {
            p = PutRtfChar(p, s[done++]);
        }
    }
    // An empty text gets header and end in the first piece; the next call then returns the empty
    // view that ends the caller's loop.
    if (done >= n) {
        p = PutText(p, kPlainEnd);
        finished = true;
    }
    return QByteArrayView(piece.constData(), p - piece.constData());
}
