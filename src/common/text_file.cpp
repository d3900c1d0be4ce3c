#include "common/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryFile>

#include <filesystem>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "common/paths.h"
#include "common/rtf.h"

namespace {
// The temporary a save writes before renaming it over the file: the file's name, this mark and
// six letters or digits. Only names of exactly this form are ever removed as stale.
constexpr char kTemporaryMark[] = ".yvsave-";

// The content of a byte array, in one piece.
class WholeBytes : public ByteSource
{
public:
    explicit WholeBytes(const QByteArray& bytes) : bytes(bytes) {}
    void Rewind() override { given = false; }
    QByteArrayView Next() override
    {
        const bool first = !given;
        given = true;
        return first ? QByteArrayView(bytes) : QByteArrayView();
    }
    qint64 KnownSize() const override { return bytes.size(); }

private:
    const QByteArray& bytes;
    bool given = false;
};

// The file is read a block at a time into one buffer, so that comparing a big file costs no
// memory of its size.
constexpr qint64 kCompareBlock = 256 * 1024;

bool SameAsFile(const QString& path, ByteSource& source)
{
    QFile file(path);
    if ((source.KnownSize() >= 0 && file.size() != source.KnownSize())
        || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QByteArray block(kCompareBlock, Qt::Uninitialized);
    source.Rewind();
    for (QByteArrayView piece = source.Next(); !piece.isEmpty(); piece = source.Next()) {
        while (!piece.isEmpty()) {
            const qint64 read = file.read(block.data(), qMin<qint64>(piece.size(), kCompareBlock));
            if (read <= 0 || QByteArrayView(block.constData(), read) != piece.first(read))
                return false;
            piece = piece.sliced(read);
        }
    }
    char more = 0;
    return file.read(&more, 1) == 0;
}

QString DecodeWith(QStringConverter::Encoding encoding, const QByteArray& bytes, int skip, bool& clean)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    const QByteArray body = bytes.sliced(skip);
    const bool utf16 = encoding != QStringConverter::Utf8;
    const QString text = utf16 ? decoder.decode(body) : DecodeWhole(decoder, body);
    clean = clean && !decoder.hasError() && !(utf16 && body.size() % 2);
    return text;
}

// Removes the temporaries an interrupted save of this file left beside it: regular files whose
// names are the file's name, the mark and six letters or digits, as the writer below makes them.
void RemoveStaleTemporaries(const QFileInfo& target)
{
    const QString prefix = target.fileName() + QLatin1StringView(kTemporaryMark);
    static const QRegularExpression suffix(QStringLiteral("^[0-9A-Za-z]{6}$"));
    QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList({prefix + QStringLiteral("??????")},
                                               QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    bool removed = false;
    for (const QString& name : names) {
        const QFileInfo stale(folder.filePath(name));
        if (!name.startsWith(prefix) || !suffix.match(QStringView(name).sliced(prefix.size())).hasMatch()
            || stale.isSymLink() || !stale.isFile())
            continue;
        removed = folder.remove(name) || removed;
    }
    if (removed)
        ForgetFolderListing(folder.absolutePath());
}

// The file a path names, through a link.
QFileInfo TargetOf(const QString& path)
{
    const QFileInfo named(path);
    return QFileInfo(named.isSymLink() ? named.symLinkTarget() : named.absoluteFilePath());
}

// Writes the bytes to a temporary beside the file, flushes it to the disk and renames it over
// the file, so a crash leaves either the old file or the new one. A link is followed: the file
// it names is replaced, the link stays.
bool ReplaceThroughTemporary(const QString& path, ByteSource& source)
{
    const QFileInfo target = TargetOf(path);
    QTemporaryFile temp(target.absoluteFilePath() + QLatin1StringView(kTemporaryMark) + QStringLiteral("XXXXXX"));
    if (!temp.open())
        return false;
    bool written = true;
    source.Rewind();
    for (QByteArrayView piece = source.Next(); written && !piece.isEmpty(); piece = source.Next())
        written = temp.write(piece.data(), piece.size()) == piece.size();
    written = written && temp.flush();
#ifdef Q_OS_UNIX
    written = written && ::fsync(temp.handle()) == 0;
#endif
    const QFileDevice::Permissions permissions = target.exists()
        ? target.permissions()
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
            | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    written = written && temp.setPermissions(permissions);
    temp.close();
    if (!written)
        return false;
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temp.fileName()).toStdString(),
                            QFile::encodeName(target.absoluteFilePath()).toStdString(), error);
    if (error)
        return false;
    temp.setAutoRemove(false);
    return true;
}

// The text when the bytes are valid UTF-8 throughout.
bool DecodeUtf8(const QByteArray& bytes, QString& text)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString DecodeTextCleanly(const QByteArray& whole, bool& clean)
{
    clean = true;
    if (whole.startsWith("\xFF\xFE"))
        return DecodeWith(QStringConverter::Utf16LE, whole, 2, clean);
    if (whole.startsWith("\xFE\xFF"))
        return DecodeWith(QStringConverter::Utf16BE, whole, 2, clean);
    // A DOS end-of-file tail is no part of the text.
    const qsizetype end = DosEndOfFile(whole);
    const QByteArray bytes = end == whole.size() ? whole : whole.first(end);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return DecodeWith(QStringConverter::Utf8, bytes, 3, clean);
    // NULs are valid UTF-8 and GB18030 alike, yet no text file holds them: UTF-16 without its
    // mark does, read here a byte at a time.
    clean = !bytes.contains('\0');
    QString utf8;
    if (DecodeUtf8(bytes, utf8))
        return utf8;
    QStringDecoder gb("GB18030", QStringConverter::Flag::Stateless);
    QString text = DecodeCodePage936(gb, bytes, &clean);
    return text;
}
}  // namespace

FileStamp StampOf(const QString& path)
{
    FileStamp stamp;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    constexpr qint64 kNano = 1'000'000'000;
    stamp.size = st.st_size;
    stamp.modified = qint64(st.st_mtim.tv_sec) * kNano + st.st_mtim.tv_nsec;
    stamp.changed = qint64(st.st_ctim.tv_sec) * kNano + st.st_ctim.tv_nsec;
    stamp.node = quint64(st.st_ino);
#else
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return stamp;
    stamp.size = info.size();
    stamp.modified = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
    stamp.changed = info.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000;
#endif
    return stamp;
}

FileBytes ReadFileBytes(const QString& path, qint64 maxBytes)
{
    FileBytes result;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return result;
    result.status = ReadStatus::Failed;
    result.tooLarge = FileLargerThan(path, maxBytes);
    if (!info.isFile() || result.tooLarge)
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return result;
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.bytes.clear();
        return result;
    }
    result.status = result.bytes.isEmpty() ? ReadStatus::Empty : ReadStatus::Ok;
    return result;
}

bool FileLargerThan(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.size() > qMin(maxBytes, kMaxReadBytes);
}

QString DecodeText(const QByteArray& bytes, bool* clean)
{
    bool ok = true;
    QString text = DecodeTextCleanly(bytes, ok);
    if (clean)
        *clean = ok;
    return text;
}

qsizetype DosEndOfFile(QByteArrayView bytes)
{
    qsizetype n = bytes.size();
    while (n > 0 && bytes[n - 1] == '\0')
        --n;
    return n > 0 && bytes[n - 1] == '\x1A' ? n - 1 : bytes.size();
}

bool HasByteOrderMark(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

bool DecodesCleanly(const QByteArray& bytes)
{
    bool clean = true;
    DecodeTextCleanly(bytes, clean);
    return clean;
}

QString DecodeCodePage936(QStringDecoder& gb18030, const QByteArray& bytes, bool* clean)
{
    bool ok = true;
    const auto whole = [&](const QByteArray& piece) {
        QString text = DecodeWhole(gb18030, piece);
        ok = ok && !gb18030.hasError();
        return text;
    };
    QString text;
    if (!bytes.contains('\x80')) {
        text = whole(bytes);
    } else {
        // 0x80 also trails two-byte characters, so only a 0x80 where a character starts is the euro.
        qsizetype start = 0;
        qsizetype i = 0;
        while (i < bytes.size()) {
            const uchar b = uchar(bytes[i]);
            if (b == 0x80) {
                text += whole(bytes.sliced(start, i - start));
                text += QChar(0x20AC);
                start = ++i;
            } else if (b < 0x80 || b == 0xFF) {
                ++i;
            } else {
                const bool fourBytes = i + 1 < bytes.size() && bytes[i + 1] >= '0' && bytes[i + 1] <= '9';
                i += fourBytes ? 4 : 2;
            }
        }
        text += whole(bytes.sliced(start));
    }
    if (clean)
        *clean = *clean && ok;
    return text;
}

QString DecodeWhole(QStringDecoder& decoder, const QByteArray& bytes)
{
    // A blank after the last byte ends any sequence left open; the decoder then reports the cut
    // sequence as U+FFFD and the blank comes out unchanged.
    decoder.resetState();
    QString text = decoder.decode(bytes + ' ');
    if (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString KeepDamagedFile(const QString& path, const QDate& day)
{
    const QFileInfo file(path);
    if (!file.isFile() || !day.isValid())
        return QString();
    const QString stem = file.dir().filePath(file.completeBaseName() + QStringLiteral("-损坏-") + day.toString(u"yyyy-MM-dd"));
    const QString suffix = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    for (int n = 1; n <= 100; ++n) {
        const QString kept = stem + (n == 1 ? QString() : u'-' + QString::number(n)) + suffix;
        if (!QFileInfo::exists(kept) && QFile::rename(path, kept))
            return kept;
    }
    return QString();
}

FileText ReadTextFile(const QString& path, qint64 maxBytes)
{
    const FileBytes read = ReadFileBytes(path, maxBytes);
    FileText result;
    result.status = read.status;
    result.tooLarge = read.tooLarge;
    if (read.status == ReadStatus::Ok)
        result.text = DecodeTextCleanly(read.bytes, result.clean);
    return result;
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    WholeBytes source(bytes);
    return WriteFileBytes(path, source);
}

bool WriteFileBytes(const QString& path, ByteSource& source)
{
    if (path.isEmpty())
        return false;
    RemoveStaleTemporaries(TargetOf(path));
    const bool existed = QFileInfo::exists(path);
    if (existed && SameAsFile(path, source))
        return true;
    const QString folder = QFileInfo(path).absolutePath();
    const qint64 stampBefore = existed ? FolderStamp(folder) : 0;
    if (!ReplaceThroughTemporary(path, source))
        return false;
    if (existed)
        KeepFolderListing(folder, stampBefore);
    else
        ForgetFolderListing(folder);
    return true;
}

bool ReplaceTextFile(const QString& path, const QByteArray& bytes)
{
    WholeBytes source(bytes);
    return ReplaceTextFile(path, source);
}

bool ReplaceTextFile(const QString& path, ByteSource& source)
{
    const QFileInfo info(path);
    if (!info.exists())
        return WriteFileBytes(path, source);
    if (!info.isFile())
        return false;
    // An RTF file shows itself in its first bytes; only a plain text file is read whole here.
    QFile head(path);
    if (!head.open(QIODevice::ReadOnly))
        return false;
    if (IsRtf(head.read(64)))
        return WriteFileBytes(path, source);
    head.close();
    const FileBytes old = ReadFileBytes(path);
    if (old.status == ReadStatus::Failed || (old.status == ReadStatus::Ok && !DecodesCleanly(old.bytes)))
        return false;
    return WriteFileBytes(path, source);
}

QByteArray EncodeText(const QString& text)
{
    QStringEncoder gb("GB18030", QStringConverter::Flag::Stateless);
    return gb.encode(text);
}

bool WriteTextFile(const QString& path, const QString& text)
{
    return ReplaceTextFile(path, EncodeText(text));
}
