#include <QElapsedTimer>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "desktop_session.h"
#include "main_window_places.h"

using desktop::Desktop;
using desktop::Heard;

namespace {
// The recorder asks for a second's latency, so that the program's own streams decide the null
// sink's, as on a desktop where nothing holds the sound server at a short latency: a recorder
// at a short one would keep the sink short and hide what a long one loses.
constexpr int kLongLatencyMs = 1000;
// How much of a spoken line may go missing at its edges where the engine's quiet breath starts or
// ends: the recording's stretches are 50 ms long.
constexpr int kEdgeMs = 100;

// 中文朗读设置's test text as a first start shows it.
const QString kChineseTestText = QStringLiteral("请在这里输入朗读测试文本");

// The first sound heard from a moment on: from its first loud stretch to the last one before a
// silence longer than gapMs.
int FirstBurstMs(const Heard& heard, int fromMs, int gapMs)
{
    const int first = heard.FirstSoundMs(fromMs);
    if (first < 0)
        return 0;
    int last = first, silent = 0;
    for (int ms = first; ms < heard.LengthMs() && silent <= gapMs; ms += Heard::kStepMs) {
        silent = heard.SoundAt(ms) ? 0 : silent + Heard::kStepMs;
        if (silent == 0)
            last = ms;
    }
    return last + Heard::kStepMs - first;
}

// The sound of a spoken line: from its first to its last loud stretch.
int SoundingSpanMs(const Heard& heard)
{
    const int first = heard.FirstSoundMs();
    return first < 0 ? 0 : heard.LastSoundMs(heard.LengthMs()) + Heard::kStepMs - first;
}

// How long a line sounds when the speech engine the program speaks with reads it alone, at the
// speed a first start speaks at: its samples, taken down to the recording's rate.
int EngineSpanMs(const QString& voice, const QString& text)
{
    QProcess engine;
    engine.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), voice, QStringLiteral("--stdout"), text});
    if (!engine.waitForFinished(30000))
        return -1;
    const QByteArray wav = engine.readAllStandardOutput();
    constexpr int kHeader = 44, kEngineRate = 22050;
    const auto* samples = reinterpret_cast<const qint16*>(wav.constData() + kHeader);
    const qsizetype count = (wav.size() - kHeader) / 2;
    QByteArray taken;
    for (qsizetype i = 0;; ++i) {
        const qsizetype from = i * kEngineRate / Heard::kRate;
        if (from >= count)
            break;
        taken.append(reinterpret_cast<const char*>(&samples[from]), 2);
    }
    return SoundingSpanMs(Heard(taken));
}

// The program started on a fresh folder of a desktop of its own, on PulseAudio or on PipeWire.
struct Speaking
{
    std::unique_ptr<Desktop> d;
    desktop::WindowInfo main;
    const char* server;

    explicit Speaking(bool pipeWire) : server(pipeWire ? "PipeWire" : "PulseAudio")
    {
        Desktop::Options options;
        if (pipeWire)
            options.server = Desktop::Options::Server::PipeWire;
        d = std::make_unique<Desktop>(options);
    }
    bool Start()
    {
        return d->StartListening(kLongLatencyMs) && d->StartProgram() && (main = d->WaitForMainWindow()).Valid();
    }
    void Click(QPoint at, int button = 1) const { d->Click(main, at, button); }
};

// A recording of its own on each desktop from now: the monitor's first second at a long latency
// may not reach the recording, so what is to be heard comes after it.
void ListenOnEach(const std::vector<std::unique_ptr<Speaking>>& runs)
{
    for (auto& r : runs) {
        r->d->StopListening();
        ASSERT_TRUE(r->d->StartListening(kLongLatencyMs)) << r->server;
    }
    desktop::Wait(kLongLatencyMs + 500);
}

// The program started on a fresh folder on PulseAudio and on PipeWire side by side, and the
// reading of its first start stopped: a click on the first sentence drops the Chinese line and the
// step that would follow it, a click on the empty page then pauses the sentence, and a Chinese
// line already under way is let end.
class Speech : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const bool pipeWire : {false, true}) {
            runs.push_back(std::make_unique<Speaking>(pipeWire));
            if (!runs.back()->d->Ready())
                GTEST_SKIP() << runs.back()->d->Error().toStdString();
        }
        for (auto& r : runs)
            ASSERT_TRUE(r->Start()) << r->server;
        for (auto& r : runs) {
            r->Click(places::kFirstSentence);
            r->Click(places::kEmptyFullTextPage);
        }
        desktop::Wait(8000);
    }

    std::vector<std::unique_ptr<Speaking>> runs;
};
}  // namespace

// Words looked up on the word card (a right click on each in the full text) and 中文朗读设置's
// test line are heard whole, on PulseAudio with the sink left at a long latency and on PipeWire
// side by side: a spoken line ends once its sound has come out, not once it was handed to the
// sound server, which dropped what it still held.
TEST_F(Speech, WordsOnTheCardAndAChineseLineAreHeardWhole)
{
    // Each word on a recording of its own, from the lowest up, so that no card covers the next.
    const struct
    {
        QPoint at;
        const char* word;
    } words[] = {{places::kWordOffice, "office"}, {places::kWordIn, "in"}, {places::kWordIntroduce, "introduce"},
                 {places::kFirstSentence, "good"}};
    for (const auto& w : words) {
        const int span = EngineSpanMs(QStringLiteral("en-us"), QLatin1String(w.word));
        ASSERT_GT(span, 150) << w.word;
        ListenOnEach(runs);
        for (auto& r : runs)
            r->Click(w.at, 3);
        desktop::Wait(3000);
        for (auto& r : runs) {
            const Heard heard = r->d->StopListening();
            SCOPED_TRACE(QStringLiteral("%1, \"%2\" heard: %3")
                             .arg(QLatin1String(r->server), QLatin1String(w.word), heard.Outline())
                             .toStdString());
            EXPECT_EQ(heard.Bursts(0, heard.LengthMs(), 600), 1) << "the word is heard once";
            EXPECT_GE(SoundingSpanMs(heard), span - kEdgeMs) << "the word sounds " << span << " ms";
        }
    }

    // The card goes away with a click on the empty page, and 中文朗读设置 opens from the menu.
    const int lineSpan = EngineSpanMs(QStringLiteral("cmn"), kChineseTestText);
    ASSERT_GT(lineSpan, 1500);
    for (auto& r : runs) {
        r->Click(places::kEmptyFullTextPage);
        r->d->Settle();
        ASSERT_TRUE(r->d->WalkMenu(r->main, places::kMenuButton,
                                   {places::kVoiceOptionsItem, places::kChineseVoiceSettingsItem}))
            << r->server;
    }
    for (auto& r : runs) {
        ASSERT_TRUE(r->d->WaitForWindow(QStringLiteral("中文朗读设置")).Valid()) << r->server << ": 中文朗读设置 did not open";
        r->d->Settle();
    }
    ListenOnEach(runs);
    for (auto& r : runs)
        r->d->Click(r->d->WindowTitled(QStringLiteral("中文朗读设置")), places::kChineseVoiceTestButton);
    desktop::Wait(10000);
    for (auto& r : runs) {
        const Heard heard = r->d->StopListening();
        SCOPED_TRACE(QStringLiteral("%1, the line heard: %2").arg(QLatin1String(r->server), heard.Outline()).toStdString());
        EXPECT_EQ(heard.Bursts(0, heard.LengthMs(), 600), 1) << "the line is heard once";
        EXPECT_GE(SoundingSpanMs(heard), lineSpan - kEdgeMs) << "the line sounds " << lineSpan << " ms";
        EXPECT_EQ(r->d->CloseProgram(), 0) << r->d->ProgramLog().toStdString();
    }
}

// 单词浏览 reads the word a learner looked up, then its sentence, then the sentence's Chinese line,
// and moves on (a first start goes on to the next lesson) only once they have been heard: the
// word is heard whole, on its own, and the screen shows it while the three readings sound.
TEST_F(Speech, WordBrowseWaitsForEachReadingToBeHeard)
{
    // "office" is looked up on the word card, which makes it the word the word screen shows, and
    // the card goes away.
    for (auto& r : runs)
        r->Click(places::kWordOffice, 3);
    desktop::Wait(3000);
    for (auto& r : runs)
        r->Click(places::kEmptyFullTextPage);
    desktop::Wait(1000);
    const int wordSpan = EngineSpanMs(QStringLiteral("en-us"), QStringLiteral("office"));
    ASSERT_GT(wordSpan, 150);
    // Each recording runs from before the click on the tab until the screen shows another word:
    // what it holds was heard while the word was on the screen. (The monitor skips what a busy
    // sink falls behind with, so the clock cannot tell where in a recording a moment lies.)
    ListenOnEach(runs);
    for (auto& r : runs)
        r->Click(places::kWordBrowseTab);
    desktop::Wait(1500);
    // The word as the screen shows it, watched until another takes its place.
    std::vector<QImage> shown;
    std::vector<Heard> heard(runs.size());
    std::vector<bool> moved(runs.size(), false);
    for (auto& r : runs)
        shown.push_back(r->d->Screenshot().copy(places::kWordBrowseWord.translated(r->main.frame.topLeft())));
    QElapsedTimer watching;
    watching.start();
    while (watching.elapsed() < 40000 && std::find(moved.begin(), moved.end(), false) != moved.end()) {
        for (size_t i = 0; i < runs.size(); ++i) {
            const QImage now = runs[i]->d->Screenshot().copy(places::kWordBrowseWord.translated(runs[i]->main.frame.topLeft()));
            if (!moved[i] && !now.isNull() && now != shown[i]) {
                moved[i] = true;
                heard[i] = runs[i]->d->StopListening();
            }
        }
        desktop::Wait(100);
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        auto& r = runs[i];
        ASSERT_TRUE(moved[i]) << r->server << ": the word screen never moved on";
        SCOPED_TRACE(QStringLiteral("%1, heard: %2").arg(QLatin1String(r->server), heard[i].Outline()).toStdString());
        EXPECT_GE(FirstBurstMs(heard[i], 0, 600), wordSpan - kEdgeMs)
            << "the word, heard first and on its own, sounds " << wordSpan << " ms";
        EXPECT_LE(FirstBurstMs(heard[i], 0, 600), wordSpan + 4 * kEdgeMs) << "the word is heard on its own";
        EXPECT_GE(heard[i].Bursts(0, heard[i].LengthMs(), 600), 3)
            << "the word, its sentence and the Chinese line are heard before the screen moves on";
        EXPECT_EQ(r->d->CloseProgram(), 0) << r->d->ProgramLog().toStdString();
    }
}
