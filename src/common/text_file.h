#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringDecoder>

// Whole-file reading and writing. Reads tell a missing file from an empty one and from one that
// could not be read: a file that exists but failed to read must never be written over.

enum class ReadStatus { Ok, Missing, Empty, Failed };

struct FileBytes {
    ReadStatus status = ReadStatus::Missing;
    QByteArray bytes;
    // The file was larger than the read allowed: it is Failed, unread, and must be kept.
    bool tooLarge = false;
};

struct FileText {
    ReadStatus status = ReadStatus::Missing;
    QString text;
    // False when the text cannot give the file back, so the file must not be written over with
    // it: some bytes did not decode and came out as U+FFFD, the bytes hold NULs (UTF-16 without
    // its mark), or an RTF document was cut short and only its start was read.
    bool clean = true;
    bool tooLarge = false;
};

// What the file system tells of a file without reading it: equal stamps of one path, taken at two
// times, mean that the file was neither written nor replaced in between (short of a rewrite to
// the same size within the clock's tick). size is -1 for a missing file.
struct FileStamp {
    qint64 size = -1;
    qint64 modified = 0, changed = 0;   // nanoseconds since the epoch
    quint64 node = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp StampOf(const QString& path);

// Files above this size are refused as Failed instead of being read into memory.
constexpr qint64 kMaxReadBytes = 512LL * 1024 * 1024;
// A file a window shows whole (in a text box: a lesson note, a course introduction, a grammar
// article; as a list: the favourite lessons): past this size laying it out would hold the window
// for seconds, so such a file is refused unread, told, and kept as it is.
constexpr qint64 kMaxShownFileBytes = 1024 * 1024;

// A file larger than maxBytes is Failed and tooLarge, its bytes unread.
FileBytes ReadFileBytes(const QString& path, qint64 maxBytes = kMaxReadBytes);
// True when path names a file larger than maxBytes (or than kMaxReadBytes): what a read refuses
// as tooLarge.
bool FileLargerThan(const QString& path, qint64 maxBytes);
// Text as stored: UTF-8 or UTF-16 with a byte-order mark, UTF-8 when the bytes are valid UTF-8,
// GB18030 otherwise (a superset of the code page 936 the old files use). Never fails; *clean
// tells whether every byte decoded, and turns false for NUL bytes in a text without a mark: no
// text file holds them, a UTF-16 file without its mark does.
QString DecodeText(const QByteArray& bytes, bool* clean = nullptr);
// True when every byte decodes as DecodeText reads it, so that the text holds all the bytes say.
bool DecodesCleanly(const QByteArray& bytes);
// Where a text that old DOS tools wrote ends: before its end-of-file byte 0x1A, when that is the
// last byte or only NULs follow it (the rest of the last block); the whole length otherwise.
qsizetype DosEndOfFile(QByteArrayView bytes);
// True when the bytes begin with a UTF-8 or UTF-16 byte-order mark.
bool HasByteOrderMark(const QByteArray& bytes);
FileText ReadTextFile(const QString& path, qint64 maxBytes = kMaxReadBytes);
// Decodes bytes whole: a multi-byte sequence cut off at the end gives U+FFFD instead of
// vanishing. The decoder must be stateless.
QString DecodeWhole(QStringDecoder& decoder, const QByteArray& bytes);
// Code page 936 as the old files hold it: GB18030 (the decoder given), plus the single byte 0x80
// for the euro sign, which GB18030 leaves undefined. *clean turns false when some bytes did not
// decode.
QString DecodeCodePage936(QStringDecoder& gb18030, const QByteArray& bytes, bool* clean = nullptr);

// A file's new content handed over piece by piece, so that a big file is never held whole in
// memory: Next gives the following piece, empty at the end; Rewind starts again at the first.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    virtual void Rewind() = 0;
    virtual QByteArrayView Next() = 0;
    // The whole content's size when known beforehand, else -1: a file of another size then
    // differs without being read.
    virtual qint64 KnownSize() const { return -1; }
};

// Writes through a temporary file beside the file ("<name>.yvsave-" and six letters or digits),
// flushed and renamed over the old one, so a crash never leaves half a file; the temporaries an
// interrupted earlier save of the same file left are removed first. Bytes equal to the file's
// current bytes are not written again. False when the folder is missing or the write failed;
// the old file then stays as it was.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);
// The same for content given piece by piece: the pieces are compared with the file's bytes as
// they come, and written only when they differ.
bool WriteFileBytes(const QString& path, ByteSource& source);
// The one rule for every text file the program rewrites: a file whose bytes did not decode
// cleanly (a Latin-1 or BOM-less UTF-16 file read as GB18030) is read but never written over,
// since its text cannot give its bytes back; RTF files, whose own parser reads them, and files
// that decode cleanly are replaced. False, with the file as it was, when refused or failed, and
// when a file there could not be read (a folder of that name, say).
bool ReplaceTextFile(const QString& path, const QByteArray& bytes);
bool ReplaceTextFile(const QString& path, ByteSource& source);
// Moves a file whose content could not be read whole aside, beside itself under a dated name
// ("DateStudy.dat" becomes "DateStudy-损坏-2026-03-02.dat", then "-2", "-3" … when that is taken),
// so that a new file can take its place while the old bytes stay as they were. The path it has
// now; empty, with the file where it was, when it could not be moved.
QString KeepDamagedFile(const QString& path, const QDate& day);
// GB18030, which encodes every character, so nothing written is lost.
QByteArray EncodeText(const QString& text);
// ReplaceTextFile with the text in GB18030.
bool WriteTextFile(const QString& path, const QString& text);

// What this run's last write of a file left there: its path, the text written and the file's
// stamp after the write.
struct WrittenFile {
    QString path, text;
    FileStamp stamp;
};
// Writes the text with write(path, text) unless the file still holds what the last write left
// there (the same path and text, the file's stamp unchanged since): a text saved again unchanged
// is neither encoded nor compared with the file again. False when the write failed.
template <class Write>
bool WriteOnce(WrittenFile& last, const QString& path, const QString& text, Write write)
{
    if (path == last.path && StampOf(path) == last.stamp && text == last.text)
        return true;
    last = {};
    if (!write(path, text))
        return false;
    last = {path, text, StampOf(path)};
    return true;
}
