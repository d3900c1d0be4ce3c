#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

// Whole-file reading and writing. Reads tell a missing file from an empty one and from one that
// could not be read: a file that exists but failed to read must never be written over.

enum class ReadStatus { Ok, Missing, Empty, Failed };

struct FileBytes {
    ReadStatus status = ReadStatus::Missing;
    QByteArray bytes;
};

struct FileText {
    ReadStatus status = ReadStatus::Missing;
    QString text;
};

// Files above this size are refused as Failed instead of being read into memory.
constexpr qint64 kMaxReadBytes = 512LL * 1024 * 1024;

FileBytes ReadFileBytes(const QString& path);
// Text as stored: UTF-8 or UTF-16 with a byte-order mark, UTF-8 when the bytes are valid UTF-8,
// GB18030 otherwise (a superset of the code page 936 the old files use). Never fails.
QString DecodeText(const QByteArray& bytes);
FileText ReadTextFile(const QString& path);
// Decodes bytes whole: a multi-byte sequence cut off at the end gives U+FFFD instead of
// vanishing. The decoder must be stateless.
QString DecodeWhole(QStringDecoder& decoder, const QByteArray& bytes);
// Code page 936 as the old files hold it: GB18030 (the decoder given), plus the single byte 0x80
// for the euro sign, which GB18030 leaves undefined.
QString DecodeCodePage936(QStringDecoder& gb18030, const QByteArray& bytes);

// Writes through a temporary file renamed over the old one, so a crash never leaves half a file.
// Bytes equal to the file's current bytes are not written again. False when the folder is
// missing or the write failed; the old file then stays as it was.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);
// GB18030, which encodes every character, so nothing written is lost.
QByteArray EncodeText(const QString& text);
bool WriteTextFile(const QString& path, const QString& text);
