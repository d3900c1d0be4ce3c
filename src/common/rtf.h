#pragma once

#include <QByteArray>
#include <QString>

#include "common/text_file.h"

class QTextDocument;

// RTF as the old rich-text control read and wrote it. Readers take any bytes and never fail:
// broken or truncated input gives the text read up to the fault.

// True when the bytes begin with "{\rtf" (blanks before it allowed).
bool IsRtf(const QByteArray& bytes);

// The plain text the control gave for a document: \'hh pairs in the code page of the font or of
// \ansicpg (936 when none is named), \uN with its \ucN fallback skipped, \par and \line as
// CR LF, \tab as a tab, the destinations that hold no text skipped, and the document's final
// paragraph mark not part of the text.
QString RtfToPlainText(const QByteArray& rtf);
// A small document whose plain text reads back as exactly text: CR LF as \par, every non-ASCII
// character as \uN, a lone CR or LF and other control characters as \'hh.
QByteArray PlainTextToRtf(const QString& text);
// The same document produced a slice of the text at a time, for a save of a big text: it is never
// held whole. The text must outlive the source.
class PlainTextRtf : public ByteSource
{
public:
    explicit PlainTextRtf(const QString& text) : text(text) {}
    void Rewind() override;
    QByteArrayView Next() override;

private:
    const QString& text;
    qsizetype done = 0;          // characters written
    bool started = false, finished = false;
    QByteArray piece;
};

// The document with fonts, sizes, bold, italic, underline, strike-out, colours, highlight,
// alignment, indents and paragraph spacing; replaces what the document held.
void RtfToDocument(const QByteArray& rtf, QTextDocument& document);
// The same properties written as RTF; RtfToDocument reads it back to the same document.
QByteArray DocumentToRtf(const QTextDocument& document);

// How the rich-text control's file load and save treat a file.
enum class RichFileType { Rtf, Text };

// Rtf: an RTF file's plain text, or the text of a file that is not RTF. Text: the file's text.
FileText LoadRichTextFile(const QString& path, RichFileType type = RichFileType::Rtf);
// Rtf: the text as an RTF document. Text: the text itself (GB18030). Atomic, as every write.
bool SaveRichTextFile(const QString& path, const QString& text,
                      RichFileType type = RichFileType::Rtf);
// A formatted note or introduction: an RTF file into the document, or a plain text file as one
// unformatted text. The document is left empty unless the status is Ok.
ReadStatus LoadRichDocument(const QString& path, QTextDocument& document);
bool SaveRichDocument(const QString& path, const QTextDocument& document);
