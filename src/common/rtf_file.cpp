#include "common/rtf.h"

#include <QTextDocument>

FileText LoadRichTextFile(const QString& path, RichFileType type)
{
    const FileBytes read = ReadFileBytes(path);
    FileText result;
    result.status = read.status;
    if (read.status != ReadStatus::Ok)
        return result;
    if (type == RichFileType::Rtf && IsRtf(read.bytes)) {
        result.text = RtfToPlainText(read.bytes);
    } else {
        result.text = DecodeText(read.bytes, &result.clean);
    }
    return result;
}

bool SaveRichTextFile(const QString& path, const QString& text, RichFileType type)
{
    if (type == RichFileType::Text)
        return ReplaceTextFile(path, EncodeText(text));
    PlainTextRtf source(text);
    return ReplaceTextFile(path, source);
}

ReadStatus LoadRichDocument(const QString& path, QTextDocument& document)
{
    document.clear();
    const FileBytes read = ReadFileBytes(path);
    if (read.status != ReadStatus::Ok)
        return read.status;
    if (IsRtf(read.bytes))
        RtfToDocument(read.bytes, document);
    else
        document.setPlainText(DecodeText(read.bytes));
    return ReadStatus::Ok;
}

bool SaveRichDocument(const QString& path, const QTextDocument& document)
{
    return ReplaceTextFile(path, DocumentToRtf(document));
}
