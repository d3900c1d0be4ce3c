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

// A picture box of 12,000 × 9,000 twips with the hidden template of an array of auto-size labels
// on it, and the first laidOut labels created and laid out.
struct LabelBox
{
    explicit LabelBox(int laidOut = 0)
    {
        box.Move(0, 0, 12000, 9000);
        labels(0).SetContainer(&box);
        labels(0).SetAutoSize(true);
        labels(0).SetVisible(false);
        LayOutLabels(box, labels, laidOut);
    }
    platform::PictureBox box;
    platform::ControlArray<platform::Label> labels{"labels"};
};

void BM_CreateAndLayOut6000Labels(benchmark::State& state)
{
    for (auto _ : state) {
        LabelBox b;
        LayOutLabels(b.box, b.labels, 6000);
        benchmark::DoNotOptimize(b.labels(6000).Top());
    }
}
BENCHMARK(BM_CreateAndLayOut6000Labels)->Unit(benchmark::kMillisecond);

void BM_Relayout6000Labels(benchmark::State& state)
{
    LabelBox b(6000);
    for (auto _ : state) {
        LayOutLabels(b.box, b.labels, 6000);
        benchmark::DoNotOptimize(b.labels(6000).Top());
    }
}
BENCHMARK(BM_Relayout6000Labels)->Unit(benchmark::kMillisecond);

void BM_Paint6000Labels(benchmark::State& state)
{
    LabelBox b(6000);
    QPixmap target(b.box.Widget()->size());
    for (auto _ : state)
        b.box.Widget()->render(&target);
}
BENCHMARK(BM_Paint6000Labels)->Unit(benchmark::kMillisecond);
}  // namespace
