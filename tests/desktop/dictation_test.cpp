#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include "desktop_session.h"
#include "main_window_places.h"

using desktop::Desktop;
using desktop::WindowInfo;

namespace {
#define SKIP_WITHOUT(d)                                                                            \
    if (!(d).Ready())                                                                              \
    GTEST_SKIP() << (d).Error().toStdString()

// A part of the screen once it stands still: two looks half a second apart see the same.
QImage Still(const Desktop& d, const QRect& area)
{
    QImage before = d.Screenshot().copy(area);
    for (int look = 0; look < 20; ++look) {
        desktop::Wait(500);
        const QImage now = d.Screenshot().copy(area);
        if (now == before)
            return now;
        before = now;
    }
    return before;
}

// The pixels of the tip face that the done banner of word dictation shows under the sentence.
int BannerPixels(const QImage& shot, const QRect& area)
{
    int face = 0;
    const QRect r = area & shot.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            face += shot.pixel(x, y) == qRgb(255, 255, 225);
    return face;
}
}  // namespace

// → held in word dictation, as the X server repeats a held key (a release and a press of the same
// time every 40 ms after 660 ms), fills the sentence word by word to its end, and the done banner
// shows; the hold stops there and only a fresh press goes on to the next sentence. Five holds,
// on five sentences one after the other; no word-level tip stays over the finished sentence.
TEST(Dictation, AHeldRightArrowFillsTheSentenceToItsEndAndStopsThere)
{
    Desktop d;
    SKIP_WITHOUT(d);
    ASSERT_TRUE(d.StartProgram());
    const WindowInfo main = d.WaitForMainWindow();
    ASSERT_TRUE(main.Valid()) << d.ProgramLog().toStdString();
    d.Click(main, places::kDictationTab);
    d.Settle();
    const QRect counter = places::kSentenceCounter.translated(main.frame.topLeft());
    const QRect below = places::kBelowDictationSentence.translated(main.frame.topLeft());
    QImage shown = Still(d, counter);
    for (int hold = 1; hold <= 5; ++hold) {
        if (hold > 1) {
            d.Key(QStringLiteral("Right"));
            d.Settle();
            const QImage next = Still(d, counter);
            ASSERT_NE(next, shown) << "hold " << hold << ": a fresh press stays on the sentence";
            shown = next;
        }
        d.KeyDown(QStringLiteral("Right"));
        desktop::Wait(2500);
        d.KeyUp(QStringLiteral("Right"));
        d.Settle();
        // What the repeats did has been drawn once the sentence and its banner stand still.
        const QImage sentence = Still(d, below);
        EXPECT_EQ(Still(d, counter), shown) << "hold " << hold << ": the hold left its sentence";
        EXPECT_GT(BannerPixels(sentence, sentence.rect()), 5000) << "hold " << hold << ": the hold stopped short of the sentence's end";
        // The word-level tip, a small window of the main window one line high, goes with the
        // last word to type.
        for (const WindowInfo& w : d.Windows())
            EXPECT_FALSE(w.frame.height() > 18 && w.frame.height() < 30 && w.frame.width() > 60 && d.OwnerOf(w) == main.id)
                << "hold " << hold << ": a tip stays over the finished sentence at " << w.frame.x() << "," << w.frame.y();
    }
    EXPECT_EQ(d.CloseProgram(), 0);
}
