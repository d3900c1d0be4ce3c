#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QObject>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/menu.h"
#include "support/bench_main.h"
#include "support/lesson_folder.h"
#include "support/lesson_generator.h"

namespace {
// The program with a 300-sentence lesson open in sentence study.
Form1& Opened()
{
    static bench::LessonFolder folder(QStringLiteral("菜单基准"), bench::LessonText(), bench::SampleRecording());
    static Form1& w = folder.OpenInNewProgram(SentenceStudyMode);
    return w;
}

// The menu holder made and loaded: every menu, the notebook names and the round bullets.
void BM_LoadMenuHolder(benchmark::State& state)
{
    Opened();
    for (auto _ : state) {
        Form2 holder;
        holder.Load();
        benchmark::DoNotOptimize(holder.TopMenus());
    }
}
BENCHMARK(BM_LoadMenuHolder)->Unit(benchmark::kMillisecond);

// A gap item of sentence study chosen, one after the other: the group ticked, the timer given
// its gap, the choice kept.
void BM_GapOption(benchmark::State& state)
{
    Form1& w = Opened();
    Form2& menus = app().Form2();
    int k = 0;
    for (auto _ : state)
        w.menus.ReadTimeSet_Click(menus.SenReadTimeSet, k++ % 5);
}
BENCHMARK(BM_GapOption)->Unit(benchmark::kMicrosecond);

// The speed applied to every speed menu and the sentence player, the sentence read again.
void BM_SetRateMenu(benchmark::State& state)
{
    Form1& w = Opened();
    for (auto _ : state)
        benchmark::DoNotOptimize(w.menus.SetRateMenu());
}
BENCHMARK(BM_SetRateMenu)->Unit(benchmark::kMicrosecond);

// Items of a menu with those of its sub-menus: a popup makes them all.
int ItemCount(const platform::Menu& menu)
{
    int n = 0;
    for (const platform::Menu* item : menu.Items())
        n += 1 + ItemCount(*item);
    return n;
}

// Closes every popup menu once it has painted, so that the popup's own loop returns.
class CloseAfterPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                ++paints;
                QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
            }
        return false;
    }
    int paints = 0;
};

// The largest top-level menu popped up at the pointer over the shown main window, made, shown and
// painted, then closed.
void BM_PopupLargestMenu(benchmark::State& state)
{
    Form1& w = Opened();
    w.Show();
    QApplication::processEvents();
    platform::Menu* largest = nullptr;
    for (platform::Menu* menu : app().Form2().TopMenus())
        if (menu && (!largest || ItemCount(*menu) > ItemCount(*largest)))
            largest = menu;
    CloseAfterPaint closer;
    qApp->installEventFilter(&closer);
    platform::Menu::ShowInTestMode(true);
    for (auto _ : state)
        w.PopupMenu(*largest);
    platform::Menu::ShowInTestMode(false);
    qApp->removeEventFilter(&closer);
    state.SetLabel(largest->Caption.toStdString());
    state.counters["items"] = ItemCount(*largest);
    state.counters["paints"] = benchmark::Counter(closer.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PopupLargestMenu)->Unit(benchmark::kMillisecond);
}  // namespace
