#pragma once

#include <QByteArray>
#include <QString>

#include "common/text_file.h"

class QTextDocument;

// RTF as the old rich-text control read and wrote it. Readers take any bytes and never fail:
// broken or truncated input gives the text read up to the fault.

// True when the bytes begin with "{\rtf" (blanks before it allowed).
bool IsRtf(const QByteArray& bytes);
// The RTF document a file holds: its bytes when they begin with "{\rtf", or a document stored as
// UTF-8 or UTF-16 text with a byte-order mark (as an editor may save it), given back as the
// bytes of that text in code page 936. False, rtf untouched, when the file holds no RTF.
bool RtfDocumentOf(const QByteArray& bytes, QByteArray& rtf);

// The plain text the control gave for a document: \'hh pairs in the code page of the font or of
// \ansicpg (936 when none is named), \uN with its \ucN fallback skipped, \par and \line as
// CR LF, \tab as a tab, the destinations that hold no text skipped, and the document's final
// paragraph mark not part of the text. *whole turns false when the document was cut short
// before its outermost group closed (the text is then only its start), and when its bytes are
// no document a writer makes (ParseRtf's clean): the text may then hold less than the bytes.
QString RtfToPlainText(const QByteArray& rtf, bool* whole = nullptr);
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

// The one reader of the files the rich-text control loads. Rtf: the plain text of the RTF
// document the bytes hold (RtfDocumentOf), or the text of bytes that hold none. Text: the
// text. *clean turns false when the text cannot give the file back (DecodeText's rule, or an
// RTF document read only in part): such a file is never written over.
QString RichFileText(const QByteArray& bytes, RichFileType type = RichFileType::Rtf, bool* clean = nullptr);
// RichFileText of a file; a file larger than maxBytes is Failed and tooLarge, unread.
FileText LoadRichTextFile(const QString& path, RichFileType type = RichFileType::Rtf,
                          qint64 maxBytes = kMaxReadBytes);
// Rtf: the text as an RTF document. Text: the text itself (GB18030). Atomic, as every write.
bool SaveRichTextFile(const QString& path, const QString& text,
                      RichFileType type = RichFileType::Rtf);
// A formatted note or introduction: an RTF file into the document, or a plain text file as one
// unformatted text. The document is left empty unless the status is Ok.
ReadStatus LoadRichDocument(const QString& path, QTextDocument& document);
bool SaveRichDocument(const QString& path, const QTextDocument& document);
