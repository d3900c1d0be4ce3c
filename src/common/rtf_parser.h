#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

// The RTF reader shared by the plain-text and the document readers. It walks the bytes once,
// keeps a state per group, skips the destinations that hold no text and hands text runs and
// paragraph marks to a sink together with the formatting in force.

struct RtfCharState {
    int font = -1;            // index into the font table; -1 = document default
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;            // index into the colour table; 0 = automatic
    int highlight = 0;
    bool operator==(const RtfCharState&) const = default;
};

struct RtfParaState {
    int align = 0;            // 0 left, 1 centre, 2 right, 3 justified
    int leftTwips = 0;
    int rightTwips = 0;
    int firstTwips = 0;
    int beforeTwips = 0;
    int afterTwips = 0;
    bool operator==(const RtfParaState&) const = default;
};

struct RtfFont {
    QString name;
    int codePage = 0;         // 0 = the document's code page
};

class RtfSink
{
public:
    virtual ~RtfSink() = default;
    virtual void Text(const QString& run, const RtfCharState& chr) = 0;
    virtual void Paragraph(const RtfParaState& para) = 0;
    // A line break inside a paragraph (\line).
    virtual void LineBreak(const RtfCharState& chr) = 0;
};

// The tables a document declares, as read; valid after Parse.
struct RtfTables {
    QHash<int, RtfFont> fonts;  // by font number
    QList<QColor> colors;     // by colour index; index 0 is automatic (invalid colour)
    int defaultFont = 0;
    int codePage = 936;
};

// Reads the whole input; never fails, whatever the bytes. True when the document was read whole:
// its outermost group closed before the input ended. A document cut short (a torn save, a file
// truncated) gives the text up to the cut and false. *clean turns false when the bytes are no
// document a writer makes, whatever text they gave: a raw control byte or bytes its code page
// does not decode in the text, more than line ends, blanks and closing braces after its end (a
// DOS end-of-file byte and the NULs after it end the input), or a \uN fallback skip that
// swallowed more than a fallback.
bool ParseRtf(const QByteArray& rtf, RtfSink& sink, RtfTables& tables, bool* clean = nullptr);

// Writes one character of body text the way the writers store it, at most kMaxRtfCharBytes
// bytes from p, and returns the end: \uN? for non-ASCII, escapes for "\", "{" and "}", \tab,
// and \'hh for other control characters.
constexpr int kMaxRtfCharBytes = 9;
char* PutRtfChar(char* p, char16_t c);
void AppendRtfChar(QByteArray& out, char16_t c);
