#include "common/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "common/paths.h"

namespace {
bool SameAsFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == bytes;
}

QString DecodeWith(QStringConverter::Encoding encoding, const QByteArray& bytes, int skip)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes).sliced(skip));
}

// The text when the bytes are valid UTF-8 throughout.
bool DecodeUtf8(const QByteArray& bytes, QString& text)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}
}  // namespace

FileBytes ReadFileBytes(const QString& path)
{
    FileBytes result;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return result;
    result.status = ReadStatus::Failed;
    if (!info.isFile() || info.size() > kMaxReadBytes)
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.bytes.clear();
        return result;
    }
    result.status = result.bytes.isEmpty() ? ReadStatus::Empty : ReadStatus::Ok;
    return result;
}

QString DecodeText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return DecodeWith(QStringConverter::Utf8, bytes, 3);
    if (bytes.startsWith("\xFF\xFE"))
        return DecodeWith(QStringConverter::Utf16LE, bytes, 2);
    if (bytes.startsWith("\xFE\xFF"))
        return DecodeWith(QStringConverter::Utf16BE, bytes, 2);
    QString utf8;
    if (DecodeUtf8(bytes, utf8))
        return utf8;
    QStringDecoder gb("GB18030", QStringConverter::Flag::Stateless);
    return DecodeCodePage936(gb, bytes);
}

QString DecodeCodePage936(QStringDecoder& gb18030, const QByteArray& bytes)
{
    if (!bytes.contains('\x80'))
        return DecodeWhole(gb18030, bytes);
    // 0x80 also trails two-byte characters, so only a 0x80 where a character starts is the euro.
    QString text;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const uchar b = uchar(bytes[i]);
        if (b == 0x80) {
            text += DecodeWhole(gb18030, bytes.sliced(start, i - start));
            text += QChar(0x20AC);
            start = ++i;
        } else if (b < 0x80 || b == 0xFF) {
            ++i;
        } else {
            const bool fourBytes = i + 1 < bytes.size() && bytes[i + 1] >= '0' && bytes[i + 1] <= '9';
            i += fourBytes ? 4 : 2;
        }
    }
    return text + DecodeWhole(gb18030, bytes.sliced(start));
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

FileText ReadTextFile(const QString& path)
{
    const FileBytes read = ReadFileBytes(path);
    FileText result;
    result.status = read.status;
    if (read.status == ReadStatus::Ok)
        result.text = DecodeText(read.bytes);
    return result;
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    const bool existed = QFileInfo::exists(path);
    if (existed && SameAsFile(path, bytes))
        return true;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    if (!existed)
        ForgetFolderListing(QFileInfo(path).absolutePath());
    return true;
}

QByteArray EncodeText(const QString& text)
{
    QStringEncoder gb("GB18030", QStringConverter::Flag::Stateless);
    return gb.encode(text);
}

bool WriteTextFile(const QString& path, const QString& text)
{
    return WriteFileBytes(path, EncodeText(text));
}
