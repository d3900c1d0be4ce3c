/*
 * Times the RTF converters and the record functions on one generated lesson, without opening a
 * window. The lesson text is built once and shared by the benchmarks that need all of it, while
 * the field and token benchmarks work on a single generated record. Input is prepared before each
 * timed loop, so the loop measures the call itself.
 */
#include <benchmark/benchmark.h>

#include <QString>
#include <QTextDocument>

#include "common/records.h"
#include "common/rtf.h"
#include "common/text_file.h"
#include "support/lesson_generator.h"

namespace {
// The big lesson as the courses store it: new-word marks, a long Chinese line, the learner's
// results in every record.
const bench::LessonShape kShape{.newWordEvery = 4, .chineseChars = 220, .studied = true};

const QString& Lesson()
{
    // Built by the first caller and kept, so calls inside a timed loop cost next to nothing.
    static const QString lesson = bench::LessonText(kShape);
    return lesson;
}

void RtfRead(benchmark::State& state)
{
    const QByteArray rtf = PlainTextToRtf(Lesson());
    for (auto _ : state)
        benchmark::DoNotOptimize(RtfToPlainText(rtf));
    state.counters["plain_chars"] = double(Lesson().size());
    state.counters["rtf_bytes"] = double(rtf.size());
}
BENCHMARK(RtfRead)->Unit(benchmark::kMillisecond);

void RtfWrite(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainTextToRtf(Lesson()));
}
BENCHMARK(RtfWrite)->Unit(benchmark::kMillisecond);

void RtfReadControlForm(benchmark::State& state)
{
    // The old control's form: every Chinese character as two \'hh pairs in code page 936.
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 x;}}\\f0 ";
    for (const QChar c : Lesson()) {
        if (c.unicode() < 0x80) {
            rtf += char(c.unicode());
            continue;
        }
        // The uchar cast stops a byte such as 0xB5 from being sign-extended where char is signed,
        // so it is written as b5.
        for (const char b : EncodeText(QString(c)))
            rtf += "\\'" + QByteArray::number(uchar(b), 16);
    }
    rtf += "\\par }";
    for (auto _ : state)
        benchmark::DoNotOptimize(RtfToPlainText(rtf));
}
BENCHMARK(RtfReadControlForm)->Unit(benchmark::kMillisecond);

void RtfDocumentRead(benchmark::State& state)
{
    const QByteArray rtf = PlainTextToRtf(Lesson());
    for (auto _ : state) {
        // A fresh document each pass, so its construction and destruction are timed too.
        QTextDocument document;
        RtfToDocument(rtf, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
}
BENCHMARK(RtfDocumentRead)->Unit(benchmark::kMillisecond);

void ListRecordOfLesson(benchmark::State& state)
{
    int k = 0;
    for (auto _ : state) {
        // Walks records 1 to 300 and wraps: k = 299 asks for 300, k = 300 for 1 again.
        benchmark::DoNotOptimize(ListRecord(Lesson(), k % 300 + 1));
        ++k;
    }
}
BENCHMARK(ListRecordOfLesson);

void FieldRead(benchmark::State& state)
{
    const QString record = bench::SentenceRecord(150, kShape);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecordField(record, 14));
}
BENCHMARK(FieldRead);

void FieldRewrite(benchmark::State& state)
{
    QString record = bench::SentenceRecord(150, kShape);
    const QString values[] = {u"12"_qs, u"13"_qs};
    int i = 0;
    for (auto _ : state) {
        // The two values alternate, so each pass really changes the field, and their equal length
        // keeps the record from growing.
        SetRecordField(record, 14, u'#', values[i++ & 1]);
        benchmark::DoNotOptimize(record.constData());
    }
}
BENCHMARK(FieldRewrite);

void TokenResultStore(benchmark::State& state)
{
    const QString record = bench::SentenceRecord(150, kShape);
    for (auto _ : state) {
        // The copy shares its data until written to, so the time includes the detach, and each
        // pass starts from the same record.
        QString r = record;
        StoreTokenResult(r, 5, 3, u"（拼写正确）"_qs);
        benchmark::DoNotOptimize(r.constData());
    }
}
BENCHMARK(TokenResultStore);
}  // namespace
