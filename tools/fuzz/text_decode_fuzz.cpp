// libFuzzer target: the text-file decoder takes any bytes; plain-or-RTF loading the same.
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QStringDecoder>

#include "common/rtf.h"
#include "common/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = DecodeText(bytes);
    // Text read from valid GB18030 comes back from the writer as the same bytes.
    QStringDecoder gb("GB18030", QStringConverter::Flag::Stateless);
    const QString gbText = DecodeWhole(gb, bytes);
    if (!gbText.contains(QChar::ReplacementCharacter) && EncodeText(gbText) != bytes)
        abort();
    if (IsRtf(bytes))
        RtfToPlainText(bytes);
    return text.size() >= 0 ? 0 : 1;
}
