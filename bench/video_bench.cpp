#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/common_dialog.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"

namespace {
// A 300-sentence lesson of twenty words a sentence (forty subtitle pieces, two lines on the bar) open
// in the video mode at its middle sentence, the window maximised and continuous play stopped, so
// that each benchmark drives its step alone.
class VideoLesson
{
public:
    VideoLesson()
    {
        Form1& w = program.Form1();
        folder.Open(w, 150);
        w.layout.MaxCommand_Click();
        w.ModeIndex = VideoMode;
        w.modes.ModeSelect();
        w.video.VideoPauseCommand_Click();
    }
    static bench::LessonShape Shape()
    {
        bench::LessonShape shape;
        shape.wordsPerSentence = 20;
        return shape;
    }
    bench::LessonFolder folder{QStringLiteral("基准课程"), bench::LessonText(Shape())};
    App program;
};

Form1& Window()
{
    return bench::Kept<VideoLesson>().program.Form1();
}

// A tick that finds the player inside the current sentence: one position read, two comparisons.
void BM_VideoTimerTick(benchmark::State& state)
{
    Form1& w = Window();
    for (auto _ : state)
        w.video.VideoTimer_Timer();
    w.VideoTimer.SetEnabled(false);
    state.counters["sentences"] = w.AllSenCount;
}
BENCHMARK(BM_VideoTimerTick)->Unit(benchmark::kMicrosecond);

void BM_SubtitleLayout(benchmark::State& state)
{
    Form1& w = Window();
    for (auto _ : state)
        w.video.xdp();
    state.counters["pieces"] = w.SenWordCount;
}
BENCHMARK(BM_SubtitleLayout)->Unit(benchmark::kMicrosecond);

void BM_Timeline(benchmark::State& state)
{
    Form1& w = Window();
    for (auto _ : state)
        w.video.SetPos();
    state.counters["cells"] = w.AllSenCount;
}
BENCHMARK(BM_Timeline)->Unit(benchmark::kMillisecond);

// Into full screen or out of it, in turn.
void BM_FullScreenToggle(benchmark::State& state)
{
    Form1& w = Window();
    for (auto _ : state)
        app().Form2().xxcc();
    if (app().Form2().AllScreen.Caption != QStringLiteral("全屏播放"))
        app().Form2().xxcc();
    state.counters["sentences"] = w.AllSenCount;
}
BENCHMARK(BM_FullScreenToggle)->Unit(benchmark::kMillisecond);

// A subtitle font chosen in the video menu: the dialog's answer applied to every word, then the
// lesson reopened with its words measured in the new font.
void BM_SubtitleFontChoice(benchmark::State& state)
{
    Form1& w = Window();
    platform::FontSpec font;
    font.Name = QStringLiteral("DejaVu Sans");
    for (auto _ : state) {
        font.Size = font.Size == 24 ? 26 : 24;
        platform::CommonDialog::script().answers.push_back({true, {}, font, 0});
        app().Form2().VideoSize(0).Click();
    }
    w.video.VideoPauseCommand_Click();
    platform::CommonDialog::script().Clear();
    state.counters["sentences"] = w.AllSenCount;
}
BENCHMARK(BM_SubtitleFontChoice)->Unit(benchmark::kMillisecond);
}  // namespace
