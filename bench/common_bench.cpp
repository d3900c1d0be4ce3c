#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>
#include <QTextDocument>

#include "common/records.h"
#include "common/rtf.h"
#include "common/text_file.h"

namespace {
// A 300-sentence lesson like the courses': word markup, a long Chinese line, timings, results.
QString Sentence(int i)
{
    static const QString words[] = {u"Hello"_qs, u"how"_qs, u"are"_qs, u"you"_qs, u"today"_qs,
                                    u"my"_qs, u"friend"_qs, u"English"_qs, u"study"_qs, u"well"_qs};
    QString markup = u"^"_qs;
    for (int w = 0; w < 10; ++w) {
        const QString& word = words[(i + w) % 10];
        markup += word + u'$' + word.toLower() + (w % 4 == 0 ? u"$◆$$$$^ ^"_qs : u"$$$$$$^ ^"_qs);
    }
    markup += u".^"_qs;
    QString chinese;
    static const QString hanzi = u"你好今天我的朋友学习英语很好（）■◆☆★①，。！？"_qs;
    for (int c = 0; c < 220; ++c)
        chinese += hanzi.at((i * 7 + c * 3) % hanzi.size());
    return markup + u'#' + chinese + u'#' + QString::number(i * 3.5) + u'#'
           + QString::number(i * 3.5 + 3.1) + u"#note#85#######Tom#90#"_qs + QString::number(i % 9)
           + u"#■#（正确）#"_qs;
}

const QString& Lesson()
{
    static const QString lesson = [] {
        QString text = u"*"_qs;
        for (int i = 1; i <= 300; ++i)
            text += Sentence(i) + u'*';
        return text;
    }();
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
        benchmark::DoNotOptimize(ListRecord(Lesson(), k % 300 + 1));
        ++k;
    }
}
BENCHMARK(ListRecordOfLesson);

void FieldRead(benchmark::State& state)
{
    const QString record = Sentence(150);
    for (auto _ : state)
        benchmark::DoNotOptimize(RecordField(record, 14));
}
BENCHMARK(FieldRead);

void FieldRewrite(benchmark::State& state)
{
    QString record = Sentence(150);
    const QString values[] = {u"12"_qs, u"13"_qs};
    int i = 0;
    for (auto _ : state) {
        SetRecordField(record, 14, u'#', values[i++ & 1]);
        benchmark::DoNotOptimize(record.constData());
    }
}
BENCHMARK(FieldRewrite);

void TokenResultStore(benchmark::State& state)
{
    const QString record = Sentence(150);
    for (auto _ : state) {
        QString r = record;
        StoreTokenResult(r, 5, 3, u"（拼写正确）"_qs);
        benchmark::DoNotOptimize(r.constData());
    }
}
BENCHMARK(TokenResultStore);
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
