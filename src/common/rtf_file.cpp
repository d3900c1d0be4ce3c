/*
 * Moves rich text between files and memory, as a plain string or as a formatted document. Loading
 * reads the bytes, lets RtfDocumentOf decide whether they hold RTF, and otherwise decodes them as
 * text. Saving passes the encoded text or RTF to ReplaceTextFile.
 */
#include "common/rtf.h"

#include <QTextDocument>

bool RtfDocumentOf(const QByteArray& bytes, QByteArray& rtf)
{
    if (IsRtf(bytes)) {
        rtf = bytes;
        return true;
    }
    if (!HasByteOrderMark(bytes))
        return false;
    bool clean = true;
    const QString text = DecodeText(bytes, &clean);
    // The head is enough to tell: IsRtf looks at the first 64 bytes.
    if (!clean || !IsRtf(EncodeText(text.left(70))))
        return false;
    // The parser works on bytes, so the whole text is encoded again once its head has matched.
    rtf = EncodeText(text);
    return true;
}

QString RichFileText(const QByteArray& bytes, RichFileType type, bool* clean)
{
    QByteArray rtf;
    if (type == RichFileType::Rtf && RtfDocumentOf(bytes, rtf)) {
        bool whole = true;
        QString text = RtfToPlainText(rtf, &whole);
        if (clean)
            *clean = whole;
        return text;
    }
    // Type Text comes here even for RTF bytes, so their markup is returned as text.
    return DecodeText(bytes, clean);
}

FileText LoadRichTextFile(const QString& path, RichFileType type, qint64 maxBytes)
{
    const FileBytes read = ReadFileBytes(path, maxBytes);
    FileText result;
    result.status = read.status;
    result.tooLarge = read.tooLarge;
    if (read.status == ReadStatus::Ok)
        result.text = RichFileText(read.bytes, type, &result.clean);
    return result;
}

bool SaveRichTextFile(const QString& path, const QString& text, RichFileType type)
{
    if (type == RichFileType::Text)
        return ReplaceTextFile(path, EncodeText(text));
    // Holds a reference to text, which outlives this call.
    PlainTextRtf source(text);
    return ReplaceTextFile(path, source);
}

ReadStatus LoadRichDocument(const QString& path, QTextDocument& document)
{
    // Cleared before reading, so a failed read leaves no earlier content behind.
    document.clear();
    const FileBytes read = ReadFileBytes(path);
    if (read.status != ReadStatus::Ok)
        return read.status;
    QByteArray rtf;
    if (RtfDocumentOf(read.bytes, rtf))
        RtfToDocument(rtf, document);
    else
        document.setPlainText(DecodeText(read.bytes));
    return ReadStatus::Ok;
}

bool SaveRichDocument(const QString& path, const QTextDocument& document)
{
    return ReplaceTextFile(path, DocumentToRtf(document));
}
