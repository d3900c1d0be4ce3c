#include <QApplication>
#include <QPixmap>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "platform/control_array.h"
#include "platform/screen.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

namespace {
// A lesson's full text: 6,000 word labels in one picture box, created from the template and laid
// out line by line with auto-size widths, as the text view does.
void LayOutLabels(platform::PictureBox& box, platform::ControlArray<platform::Label>& labels, int count)
{
    double x = 0, y = 0;
    const double lineWidth = box.Width() - 200;
    static const QString words[] = {QStringLiteral("Good"), QStringLiteral("morning"), QStringLiteral(","),
                                    QStringLiteral("how"), QStringLiteral("are"), QStringLiteral("you"),
                                    QStringLiteral("today"), QStringLiteral("?")};
    for (int i = 1; i <= count; ++i) {
        labels.Load(i);
        platform::Label& l = labels(i);
        l.SetCaption(words[i % 8]);
        if (x + l.Width() > lineWidth) {
            x = 0;
            y += l.Height();
        }
        l.Move(x, y);
        l.SetVisible(true);
        x += l.Width();
    }
}

void BM_CreateAndLayOut6000Labels(benchmark::State& state)
{
    for (auto _ : state) {
        platform::PictureBox box;
        box.Move(0, 0, 12000, 9000);
        platform::ControlArray<platform::Label> labels;
        labels(0).SetContainer(&box);
        labels(0).SetAutoSize(true);
        labels(0).SetVisible(false);
        LayOutLabels(box, labels, 6000);
        benchmark::DoNotOptimize(labels(6000).Top());
    }
}
BENCHMARK(BM_CreateAndLayOut6000Labels)->Unit(benchmark::kMillisecond);

void BM_Relayout6000Labels(benchmark::State& state)
{
    platform::PictureBox box;
    box.Move(0, 0, 12000, 9000);
    platform::ControlArray<platform::Label> labels;
    labels(0).SetContainer(&box);
    labels(0).SetAutoSize(true);
    LayOutLabels(box, labels, 6000);
    for (auto _ : state) {
        LayOutLabels(box, labels, 6000);
        benchmark::DoNotOptimize(labels(6000).Top());
    }
}
BENCHMARK(BM_Relayout6000Labels)->Unit(benchmark::kMillisecond);

void BM_Paint6000Labels(benchmark::State& state)
{
    platform::PictureBox box;
    box.Move(0, 0, 12000, 9000);
    platform::ControlArray<platform::Label> labels;
    labels(0).SetContainer(&box);
    labels(0).SetAutoSize(true);
    LayOutLabels(box, labels, 6000);
    QPixmap target(box.Widget()->size());
    for (auto _ : state)
        box.Widget()->render(&target);
}
BENCHMARK(BM_Paint6000Labels)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
