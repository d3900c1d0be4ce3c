// libFuzzer target: the RTF readers take any bytes, and the writer's output reads back exactly.
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include "common/rtf.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString plain = RtfToPlainText(bytes);
    if (size < 4096) {
        QTextDocument document;
        RtfToDocument(bytes, document);
        QTextDocument again;
        RtfToDocument(DocumentToRtf(document), again);
        if (again.toPlainText() != document.toPlainText())
            abort();
    }
    // The same bytes read as UTF-16 text must survive the plain writer and reader unchanged.
    const QString text(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    if (RtfToPlainText(PlainTextToRtf(text)) != text)
        abort();
    return plain.size() >= 0 ? 0 : 1;
}
