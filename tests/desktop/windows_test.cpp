#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "desktop_session.h"
#include "main_window_places.h"

using desktop::Desktop;
using desktop::WindowInfo;

namespace {
#define SKIP_WITHOUT(d)                                                                            \
    if (!(d).Ready())                                                                              \
    GTEST_SKIP() << (d).Error().toStdString()

// Polls until the check holds, up to timeoutMs; whether it came to hold.
bool Eventually(const std::function<bool()>& check, int timeoutMs = 10000)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (check())
            return true;
        if (t.elapsed() > timeoutMs)
            return false;
        desktop::Wait(200);
    }
}

// The program's windows that make the video: the main window, the video window over it and the
// subtitle bar docked to the video's bottom edge, with their places in the stacking order.
struct VideoWindows
{
    WindowInfo main, video, bar;
    int videoAt = -1, barAt = -1;
    bool BarAboveVideo() const { return video.Valid() && bar.Valid() && barAt > videoAt; }
};

VideoWindows FindVideoWindows(const Desktop& d)
{
    VideoWindows v;
    const QList<WindowInfo> windows = d.Windows();
    for (const WindowInfo& w : windows)
        if (!v.main.Valid() && d.OwnerOf(w) == 0)
            v.main = w;
    for (int i = 0; i < windows.size(); ++i) {
        const WindowInfo& w = windows[i];
        const qint64 area = qint64(w.frame.width()) * w.frame.height();
        if (w.id != v.main.id && d.OwnerOf(w) == v.main.id &&
            area > qint64(v.video.frame.width()) * v.video.frame.height()) {
            v.video = w;
            v.videoAt = i;
        }
    }
    for (int i = 0; i < windows.size(); ++i) {
        const QRect f = windows[i].frame;
        if (windows[i].id != v.main.id && windows[i].id != v.video.id && f.left() == v.video.frame.left() &&
            f.width() == v.video.frame.width() && f.bottom() == v.video.frame.bottom()) {
            v.bar = windows[i];
            v.barAt = i;
        }
    }
    return v;
}

// The subtitles' letters are white: the pixels of a rectangle that are.
int WhitePixels(const QImage& shot, const QRect& area)
{
    int white = 0;
    const QRect r = area & shot.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            white += qRed(p) >= 235 && qGreen(p) >= 235 && qBlue(p) >= 235;
        }
    return white;
}

// A subtitle line holds thousands of white pixels; the picture's own texts are not so white.
constexpr int kSubtitleWhite = 300;

bool SubtitlesShow(const Desktop& d)
{
    const VideoWindows v = FindVideoWindows(d);
    return v.BarAboveVideo() && WhitePixels(d.Screenshot(), v.bar.frame) >= kSubtitleWhite;
}

// The sample videos draw their scenes on a dark coloured ground: the share of a rectangle's
// pixels that are neither black nor the video window's own light grey.
double PictureShare(const QImage& shot, const QRect& area)
{
    int picture = 0, all = 0;
    const QRect r = area & shot.rect();
    for (int y = r.top(); y <= r.bottom(); y += 4)
        for (int x = r.left(); x <= r.right(); x += 4) {
            const QColor c = shot.pixelColor(x, y);
            const int most = std::max({c.red(), c.green(), c.blue()});
            picture += most > 20 && !(c.red() == 243 && c.green() == 243 && c.blue() == 243);
            ++all;
        }
    return all ? double(picture) / all : 0;
}

// The learner's way into a video lesson: the course's branch in the tree and the lesson's line;
// the main window, or none when it did not come up.
WindowInfo OpenVideoLesson(Desktop& d, int lesson)
{
    const WindowInfo main = d.WaitForMainWindow();
    if (!main.Valid())
        return main;
    d.Click(main, places::kVideoCourseExpander);
    d.Settle();
    d.Click(main, lesson == 1 ? places::kFirstVideoLesson : places::kSecondVideoLesson);
    d.Settle();
    return main;
}

// Then the 全文浏览 tab once the lesson has opened.
WindowInfo OpenVideoLessonInFullText(Desktop& d, int lesson)
{
    const WindowInfo main = OpenVideoLesson(d, lesson);
    if (main.Valid()) {
        d.Click(main, places::kFullTextTab);
        d.Settle();
    }
    return main;
}

// Or the 视频播放 tab.
void OpenVideoLessonInVideoMode(Desktop& d, int lesson)
{
    const WindowInfo main = OpenVideoLesson(d, lesson);
    ASSERT_TRUE(main.Valid()) << d.ProgramLog().toStdString();
    d.Click(main, places::kVideoTab);
    d.Settle();
    ASSERT_TRUE(Eventually([&] { return FindVideoWindows(d).BarAboveVideo(); })) << "no video mode";
}

// A start's picture shows in the video window, above the subtitle bar, and the bar's words over it.
bool PictureAndSubtitlesShow(const Desktop& d)
{
    const VideoWindows v = FindVideoWindows(d);
    if (!v.BarAboveVideo())
        return false;
    const QImage shot = d.Screenshot();
    QRect above = v.video.frame;
    above.setBottom(v.bar.frame.top() - 1);
    return PictureShare(shot, above) >= 0.5 && WhitePixels(shot, v.bar.frame) >= kSubtitleWhite;
}

// What a run left in its program folder, for a later start on another desktop: its settings and
// study records, and the lessons with their marks.
void CopyRecords(Desktop& from, Desktop& to)
{
    for (const char* folder : {"SETTING", "Book"}) {
        QProcess cp;
        cp.start(QStringLiteral("cp"), {QStringLiteral("-r"), from.ProgramFolder() + u'/' + QLatin1String(folder),
                                        to.ProgramFolder() + u'/'});
        cp.waitForFinished(60000);
    }
}

// The full-screen exit button as it shows on the screen: the video window's own small window of
// 25 x 15 pixels; an empty rectangle while it is hidden.
QRect ExitButtonOnScreen(const Desktop& d, const WindowInfo& video)
{
    static const QRegularExpression kChild(
        QStringLiteral(R"((0x[0-9a-f]+) .*\s(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$)"));
    const QStringList lines = d.Run(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"),
                                                                 QString::number(video.id)})
                                  .split(u'\n');
    for (const QString& line : lines) {
        const auto m = kChild.match(line);
        if (!m.hasMatch() || m.captured(2).toInt() != 25 || m.captured(3).toInt() != 15)
            continue;
        const QString state = d.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), m.captured(1)});
        if (state.contains(QStringLiteral("IsViewable")))
            return QRect(m.captured(4).toInt(), m.captured(5).toInt(), 25, 15);
    }
    return {};
}

// The pointer brought to the top of the full screen shows the exit button.
void ShowExitButton(const Desktop& d, QRect& exit)
{
    d.MoveTo({640, 300});
    d.MoveTo({640, 40});
    ASSERT_TRUE(Eventually([&] { return !(exit = ExitButtonOnScreen(d, FindVideoWindows(d).video)).isEmpty(); }))
        << "no exit button at the top of the screen";
}

// A wide screen, where the window maximised is wider than the first start's.
const Desktop::Options kWideScreen{QSize(1920, 1080)};

bool FullScreen(const Desktop& d, QSize screen = {1280, 1024})
{
    return FindVideoWindows(d).video.frame.size() == screen;
}

// 视频播放设置 › 全屏播放, the fourth item of the menu a right click on the picture opens.
void EnterFullScreen(Desktop& d, QSize screen = {1280, 1024})
{
    const VideoWindows v = FindVideoWindows(d);
    d.ClickAt(v.video.frame.center() - QPoint(0, v.video.frame.height() / 4), 3);
    desktop::Wait(500);
    for (const char* key : {"Down", "Down", "Down", "Down", "Return"})
        d.Key(QString::fromLatin1(key));
    ASSERT_TRUE(Eventually([&] { return FullScreen(d, screen); })) << "no full screen";
}
}  // namespace

// A click on the picture plays or pauses; the subtitle bar stays over the video after each, at
// full screen and in the video mode's window, and its words show.
TEST(Windows, TheSubtitlesStayOverThePictureThatIsClicked)
{
    Desktop d;
    SKIP_WITHOUT(d);
    ASSERT_TRUE(d.StartProgram());
    OpenVideoLessonInVideoMode(d, 1);
    // The window manager restacks at the click itself: the bar must stand over the video at every
    // look for the next two seconds, whatever the sentences do meanwhile, and show its words.
    const auto clickPicture = [&d](const char* where) {
        const VideoWindows v = FindVideoWindows(d);
        d.ClickAt(v.video.frame.topLeft() + QPoint(v.video.frame.width() / 2, v.video.frame.height() / 4));
        for (int look = 0; look < 4; ++look) {
            desktop::Wait(500);
            ASSERT_TRUE(FindVideoWindows(d).BarAboveVideo()) << where << ": the bar went under the video";
        }
        EXPECT_TRUE(Eventually([&] { return SubtitlesShow(d); }, 5000)) << where << ": the bar shows no words";
    };
    clickPicture("the video mode");
    clickPicture("the video mode");
    EnterFullScreen(d);
    EXPECT_TRUE(Eventually([&] { return SubtitlesShow(d); }, 5000)) << "full screen shows no subtitles";
    for (int click = 0; click < 3; ++click)
        clickPicture("full screen");
    EXPECT_EQ(d.CloseProgram(), 0);
}

// The program left in the video mode starts into it again: twenty starts, four side by side at a
// time, each shows the picture and the subtitles a second after its window is up. Twelve start into the window of a first start's size; eight into the window
// maximised on a wide screen, as full screen left by its exit button leaves it.
TEST(Windows, EveryStartIntoTheVideoModeShowsThePictureAndTheSubtitles)
{
    Desktop normal;
    SKIP_WITHOUT(normal);
    ASSERT_TRUE(normal.StartProgram());
    OpenVideoLessonInVideoMode(normal, 1);
    ASSERT_EQ(normal.CloseProgram(), 0);
    Desktop maximised(kWideScreen);
    SKIP_WITHOUT(maximised);
    ASSERT_TRUE(maximised.StartProgram());
    OpenVideoLessonInVideoMode(maximised, 1);
    ASSERT_NO_FATAL_FAILURE(EnterFullScreen(maximised, kWideScreen.screen));
    QRect exit;
    ASSERT_NO_FATAL_FAILURE(ShowExitButton(maximised, exit));
    maximised.ClickAt(exit.center());
    ASSERT_TRUE(Eventually([&] { return !FullScreen(maximised, kWideScreen.screen); })) << "no full screen left";
    ASSERT_EQ(maximised.CloseProgram(), 0);
    constexpr int kSideBySide = 4, kBatches = 5, kNormalBatches = 3;
    for (int batch = 0; batch < kBatches; ++batch) {
        const bool wide = batch >= kNormalBatches;
        std::vector<std::unique_ptr<Desktop>> desktops;
        for (int i = 0; i < kSideBySide; ++i) {
            desktops.push_back(std::make_unique<Desktop>(wide ? kWideScreen : Desktop::Options{}));
            SKIP_WITHOUT(*desktops.back());
            CopyRecords(wide ? maximised : normal, *desktops.back());
        }
        for (auto& d : desktops)
            ASSERT_TRUE(d->StartProgram());
        // The starts side by side share the machine: each is looked at once all have gone quiet,
        // as a learner's one start is when it has the machine to itself.
        for (int i = 0; i < kSideBySide; ++i)
            ASSERT_TRUE(desktops[size_t(i)]->WaitForMainWindow().Valid()) << "start " << batch * kSideBySide + i + 1;
        for (auto& d : desktops)
            d->Settle();
        for (int i = 0; i < kSideBySide; ++i) {
            Desktop& d = *desktops[size_t(i)];
            const int start = batch * kSideBySide + i + 1;
            const char* window = wide ? "maximised" : "normal";
            // The start has laid the video out once the video window and the bar docked to it
            // stand still; the learner looks a second later.
            QRect placed;
            EXPECT_TRUE(Eventually([&] {
                const VideoWindows v = FindVideoWindows(d);
                const bool still = v.BarAboveVideo() && v.video.frame == placed;
                placed = v.video.frame;
                return still;
            }, 20000)) << "start " << start << ", " << window << ": the video is never laid out";
            desktop::Wait(1000);
            EXPECT_TRUE(PictureAndSubtitlesShow(d)) << "start " << start << ", " << window
                                                    << ": the picture or the subtitles stay away";
            EXPECT_EQ(d.CloseProgram(), 0) << "start " << start;
        }
    }
}

// Esc, after a click on the picture at full screen, leaves full screen as its exit button does.
// The exit button shows when the pointer comes near the top of the screen, where the main
// window's close button comes when full screen is left. Two clicks on it half a second apart
// leave full screen and the program runs on: the close button takes no click until the pointer
// has left it. Once the pointer has left it and come back, a click there ends the program.
TEST(Windows, EscOrTheFullScreenExitButtonLeavesFullScreenAndNeverEndsTheProgram)
{
    const QSize screen = kWideScreen.screen;
    Desktop d(kWideScreen);
    SKIP_WITHOUT(d);
    ASSERT_TRUE(d.StartProgram());
    OpenVideoLessonInVideoMode(d, 1);
    ASSERT_NO_FATAL_FAILURE(EnterFullScreen(d, screen));
    const QRect picture = FindVideoWindows(d).video.frame;
    d.ClickAt(picture.topLeft() + QPoint(picture.width() / 2, picture.height() / 4));
    desktop::Wait(500);
    d.Key(QStringLiteral("Escape"));
    EXPECT_TRUE(Eventually([&] { return !FullScreen(d, screen); })) << "Esc left no full screen";
    ASSERT_NO_FATAL_FAILURE(EnterFullScreen(d, screen));
    QRect exit;
    ASSERT_NO_FATAL_FAILURE(ShowExitButton(d, exit));
    d.MoveTo(exit.center());
    desktop::Wait(300);
    d.ClickAt(exit.center());
    desktop::Wait(500);
    d.ClickAt(exit.center());
    desktop::Wait(2000);
    ASSERT_TRUE(d.ProgramRunning()) << "the second click on the exit button ended the program";
    EXPECT_FALSE(FullScreen(d, screen)) << "the exit button left no full screen";
    d.MoveTo(exit.center() + QPoint(-300, 300));
    desktop::Wait(500);
    d.MoveTo(exit.center());
    desktop::Wait(300);
    d.ClickAt(exit.center());
    EXPECT_TRUE(Eventually([&] { return !d.ProgramRunning(); }, 30000)) << "the close button ends no program";
}

// Full screen left with its exit button shows the lesson it showed, 餐馆点餐, whose scenes stand on
// a reddish brown ground (机场值机's is dark blue): at every look for the next six seconds, in the
// video area of the window, with its picture.
TEST(Windows, LeavingFullScreenShowsTheLessonItShowed)
{
    Desktop d;
    SKIP_WITHOUT(d);
    ASSERT_TRUE(d.StartProgram());
    OpenVideoLessonInVideoMode(d, 2);
    EnterFullScreen(d);
    QRect exit;
    ASSERT_NO_FATAL_FAILURE(ShowExitButton(d, exit));
    d.ClickAt(exit.center());
    ASSERT_TRUE(Eventually([&] { return !FullScreen(d); })) << "the exit button left no full screen";
    desktop::Wait(1000);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 6000) {
        const VideoWindows v = FindVideoWindows(d);
        const QImage shot = d.Screenshot();
        const QColor ground = shot.pixelColor(v.video.frame.left() + 5, v.video.frame.center().y());
        ASSERT_FALSE(FullScreen(d)) << t.elapsed() << " ms: full screen again";
        ASSERT_GE(PictureShare(shot, v.video.frame), 0.5) << t.elapsed() << " ms: no picture";
        ASSERT_GT(ground.red(), ground.blue() + 10) << t.elapsed() << " ms: another lesson shows";
        desktop::Wait(300);
    }
    EXPECT_EQ(d.CloseProgram(), 0);
}

// The study-count tag beside the current sentence of the full text belongs to the main window's
// page: while the new-word and the key-sentence selectors stand over the text, F3 opens the
// sentence's note over the text as well and the lesson reads on from its first sentence, moving
// the tag from sentence to sentence, the tag stays under both selectors.
TEST(Windows, TheCountTagStaysUnderTheToolWindowsOverTheFullText)
{
    Desktop d;
    SKIP_WITHOUT(d);
    ASSERT_TRUE(d.StartProgram());
    const WindowInfo main = OpenVideoLessonInFullText(d, 2);
    ASSERT_TRUE(main.Valid()) << d.ProgramLog().toStdString();
    d.Click(main, places::kFirstVideoSentence);
    for (const char* key : {"F1", "F2"})
        d.Key(QString::fromLatin1(key));
    const WindowInfo words = d.WaitForWindow(QStringLiteral("生词选择器"));
    const WindowInfo sentences = d.WaitForWindow(QStringLiteral("重点句选择器"));
    ASSERT_TRUE(words.Valid() && sentences.Valid()) << "no selectors";
    d.Key(QStringLiteral("F3"));
    int covered = 0;
    for (int look = 0; look < 16; ++look) {
        const QList<WindowInfo> windows = d.Windows();
        int tagAt = -1, wordsAt = -1, sentencesAt = -1;
        for (int i = 0; i < windows.size(); ++i) {
            const WindowInfo& w = windows[i];
            if (w.id == words.id)
                wordsAt = i;
            else if (w.id == sentences.id)
                sentencesAt = i;
            else if (w.frame.height() < 30 && w.frame.width() < 80 && d.OwnerOf(w) == main.id) {
                tagAt = i;
                covered += words.frame.contains(w.frame) || sentences.frame.contains(w.frame);
            }
        }
        if (tagAt >= 0) {
            ASSERT_LT(tagAt, wordsAt) << "look " << look << ": the tag over the new-word selector";
            ASSERT_LT(tagAt, sentencesAt) << "look " << look << ": the tag over the key-sentence selector";
        }
        desktop::Wait(500);
    }
    EXPECT_GT(covered, 0) << "the tag never stood where a selector covers it";
    EXPECT_EQ(d.CloseProgram(), 0);
}

// F1, F2 and F4 to F7 of the full text open a tool window each over the main window, which keeps
// the keys. Esc closes them one by one, the one opened last first, as their close buttons do;
// Esc on a tool window the learner clicked closes that one.
TEST(Windows, EscClosesTheToolWindowsOfTheFunctionKeys)
{
    Desktop d;
    SKIP_WITHOUT(d);
    ASSERT_TRUE(d.StartProgram());
    const WindowInfo main = d.WaitForMainWindow();
    ASSERT_TRUE(main.Valid()) << d.ProgramLog().toStdString();
    const auto toolWindows = [&d] {
        QSet<quint32> ids;
        for (const WindowInfo& w : d.Windows())
            if (w.title != QStringLiteral("Yarvenly"))
                ids.insert(w.id);
        return ids;
    };
    QList<quint32> opened;  // in the order they opened
    for (const char* key : {"F1", "F2", "F4", "F5", "F6", "F7"}) {
        d.Key(QString::fromLatin1(key));
        QSet<quint32> now;
        ASSERT_TRUE(Eventually([&] { return (now = toolWindows()).size() == opened.size() + 1; })) << key << " opened none";
        for (quint32 id : now)
            if (!opened.contains(id))
                opened.append(id);
        d.Settle();
    }
    while (!opened.isEmpty()) {
        d.Key(QStringLiteral("Escape"));
        opened.removeLast();
        const QSet<quint32> left(opened.begin(), opened.end());
        ASSERT_TRUE(Eventually([&] { return toolWindows() == left; }))
            << "Esc left " << toolWindows().size() << " tool windows, where " << left.size() << " were to stay";
    }
    d.Key(QStringLiteral("F5"));
    WindowInfo statistics;
    ASSERT_TRUE(Eventually([&] { return (statistics = d.WindowTitled(QStringLiteral("课文统计"))).Valid(); }));
    d.Settle();
    d.Click(statistics, {statistics.frame.width() / 2, statistics.frame.height() / 2});
    d.Settle();
    d.Key(QStringLiteral("Escape"));
    EXPECT_TRUE(Eventually([&] { return !d.WindowTitled(QStringLiteral("课文统计")).Valid(); }))
        << "Esc on the window left it open";
    ASSERT_TRUE(d.ProgramRunning());
    EXPECT_EQ(d.CloseProgram(), 0);
}

namespace {
// The program's menus open on the screen, as the window manager leaves them: windows of their own
// straight on the screen's root, in the order they opened.
QList<QRect> OpenMenus(const Desktop& d)
{
    static const QRegularExpression kChild(
        QStringLiteral(R"((0x[0-9a-f]+) .*\("yarvenly" "Yarvenly"\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+))"));
    QList<QPair<quint32, QRect>> menus;
    const QStringList lines =
        d.Run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")}).split(u'\n');
    for (const QString& line : lines) {
        const auto m = kChild.match(line);
        if (!m.hasMatch() || m.captured(3).toInt() < 40)     // a tooltip is one line high
            continue;
        const QString state = d.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), m.captured(1)});
        if (state.contains(QStringLiteral("IsViewable")))
            menus.append({m.captured(1).toUInt(nullptr, 16),
                          QRect(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(2).toInt(), m.captured(3).toInt())});
    }
    std::sort(menus.begin(), menus.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QRect> rects;
    for (const auto& m : menus)
        rects.append(m.second);
    return rects;
}
}  // namespace

// The full text's 设置 menu opens at the screen's right edge, its submenus to the left of it; a
// submenu of those opens further left, beside its own menu, and leaves the first one whole:
// 界面设置 › 设置背景颜色 and 字体设置 › 全文模式字体设置.
TEST(Windows, ASubmenuOpensBesideItsMenuOnTheSideWithRoom)
{
    Desktop d;
    SKIP_WITHOUT(d);
    ASSERT_TRUE(d.StartProgram());
    const WindowInfo main = d.WaitForMainWindow();
    ASSERT_TRUE(main.Valid()) << d.ProgramLog().toStdString();
    // The second level's row in the first menu, from the menu's top.
    for (const int row : {332, 353}) {
        d.Click(main, places::kMenuButton);
        QList<QRect> menus;
        ASSERT_TRUE(Eventually([&] { return (menus = OpenMenus(d)).size() == 1; })) << "no menu";
        const QRect first = menus[0];
        d.MoveTo(first.topLeft() + QPoint(50, row));
        ASSERT_TRUE(Eventually([&] { return (menus = OpenMenus(d)).size() == 2; })) << row << ": no submenu";
        const QRect second = menus[1];
        d.MoveTo(QPoint(second.right() - 10, second.top() + 10));
        d.MoveTo(QPoint(second.left() + 40, second.top() + 10));
        ASSERT_TRUE(Eventually([&] { return (menus = OpenMenus(d)).size() == 3; })) << row << ": no third level";
        const QRect third = menus[2];
        EXPECT_FALSE(third.intersects(first)) << row << ": the third level lies over the first menu";
        EXPECT_LE(third.right(), second.left() + 5) << row << ": the third level is not beside the second, on its left";
        for (int close = 0; close < 3; ++close)
            d.Key(QStringLiteral("Escape"));
        ASSERT_TRUE(Eventually([&] { return OpenMenus(d).isEmpty(); })) << "the menus stay open";
    }
    EXPECT_EQ(d.CloseProgram(), 0);
}

// The word-level tip of dictation comes beside the word to type and leaves clear what the learner
// reads and presses there: word dictation's typing box at the first word, and, in 听出哪词写哪词,
// the hint button 提示 above the word of the first row that the learner points at, the last word
// of the second sentence.
TEST(Windows, TheWordLevelTipLeavesTheTypingBoxAndTheHintButtonClear)
{
    Desktop d;
    SKIP_WITHOUT(d);
    ASSERT_TRUE(d.StartProgram());
    const WindowInfo main = d.WaitForMainWindow();
    ASSERT_TRUE(main.Valid()) << d.ProgramLog().toStdString();
    // The tip: a small window of the main window one line high, taller than the study-count tag.
    const auto tip = [&d, &main] {
        for (const WindowInfo& w : d.Windows())
            if (w.frame.height() > 18 && w.frame.height() < 30 && w.frame.width() < 240 && d.OwnerOf(w) == main.id)
                return w.frame;
        return QRect();
    };
    QRect shown;
    d.Click(main, places::kDictationTab);
    ASSERT_TRUE(Eventually([&] { return !(shown = tip()).isEmpty(); })) << "no tip in word dictation";
    EXPECT_FALSE(shown.intersects(places::kFirstDictationBox.translated(main.frame.topLeft())))
        << "the tip lies over the typing box";
    d.Settle();
    d.Click(main, places::kMenuButton);
    desktop::Wait(500);
    d.Click(main, places::kAnyWordDictationItem);
    d.Settle();
    d.Key(QStringLiteral("Next"));
    d.Settle();
    d.Click(main, places::kSeventhHiddenWord);
    d.Settle();
    QRect before = shown;
    ASSERT_TRUE(Eventually([&] { return !(shown = tip()).isEmpty() && shown != before; })) << "no tip over the word";
    EXPECT_FALSE(shown.intersects(places::kReverseHintButton.translated(main.frame.topLeft())))
        << "the tip lies over the hint button";
    EXPECT_EQ(d.CloseProgram(), 0);
}

// The colour dialog of 界面设置 › 设置背景颜色 › 自定义 opens over the full text, where it covers the
// tab strip and the sentences of a short lesson; dragged aside, it shows the main window drawn
// behind it as it was before the menu opened: its tab strip and its text.
TEST(Windows, TheMainWindowStaysDrawnBehindTheColourDialog)
{
    Desktop d;
    SKIP_WITHOUT(d);
    ASSERT_TRUE(d.StartProgram());
    const WindowInfo main = OpenVideoLessonInFullText(d, 2);
    ASSERT_TRUE(main.Valid()) << d.ProgramLog().toStdString();
    d.MoveTo({20, 1000});
    d.Settle();
    // The tab strip and the left part of the text with its first lines, left of where the dialog
    // goes.
    const QRect tabs = places::kTabStrip.translated(main.frame.topLeft());
    const QRect text = places::kFullTextLines.translated(main.frame.topLeft());
    const QImage before = d.Screenshot();
    int letters = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            letters += qGray(before.pixel(x, y)) < 100;
    ASSERT_GT(letters, 1000) << "no text in the full text";
    d.Click(main, places::kMenuButton);
    QList<QRect> menus;
    ASSERT_TRUE(Eventually([&] { return (menus = OpenMenus(d)).size() == 1; })) << "no menu";
    d.MoveTo(menus[0].topLeft() + QPoint(50, 332));
    ASSERT_TRUE(Eventually([&] { return (menus = OpenMenus(d)).size() == 2; })) << "no 界面设置";
    d.MoveTo(QPoint(menus[1].right() - 10, menus[1].top() + 10));
    d.MoveTo(QPoint(menus[1].left() + 40, menus[1].top() + 10));
    ASSERT_TRUE(Eventually([&] { return (menus = OpenMenus(d)).size() == 3; })) << "no 设置背景颜色";
    d.MoveTo(QPoint(menus[2].left() + 40, menus[2].top() + 10));
    d.ClickAt(QPoint(menus[2].left() + 40, menus[2].top() + 78));
    const WindowInfo dialog = d.WaitForWindow(QStringLiteral("选择颜色"));
    ASSERT_TRUE(dialog.Valid()) << "no colour dialog";
    ASSERT_TRUE(dialog.frame.intersects(text)) << "the dialog opened beside the text";
    d.Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(dialog.id),
                                     QStringLiteral("-e"), QStringLiteral("0,720,615,-1,-1")});
    ASSERT_TRUE(Eventually([&] { return !d.WindowTitled(QStringLiteral("选择颜色")).frame.intersects(text); }))
        << "the dialog stays over the text";
    d.MoveTo({20, 1000});
    d.Settle();
    const QImage behind = d.Screenshot();
    for (const QRect& area : {tabs, text}) {
        int changed = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                changed += before.pixel(x, y) != behind.pixel(x, y);
        EXPECT_LT(changed, area.width() * area.height() / 50) << "the main window is not drawn behind the dialog";
    }
    // Esc on the dialog, once it has the keys again, cancels it.
    d.Activate(d.WindowTitled(QStringLiteral("选择颜色")));
    d.Key(QStringLiteral("Escape"));
    ASSERT_TRUE(Eventually([&] { return !d.WindowTitled(QStringLiteral("选择颜色")).Valid(); })) << "the dialog stays";
    EXPECT_EQ(d.CloseProgram(), 0);
}

