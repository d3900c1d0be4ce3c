/*
 * Checks MediaPlayer over a fake backend whose playback moves only when Advance moves the clock,
 * so positions can be compared exactly. Commands go in through controls, settings and SetURL;
 * results come back as playState, currentPosition and the codes passed to PlayStateChange, which
 * the fixture collects in order. Where the player's own answer is not enough, a test looks at the
 * backend to see what reached it.
 */
#include <QFile>
#include <QMouseEvent>
#include <QCoreApplication>

#include <vector>

#include "platform/media_player.h"
#include "platform/vb.h"
#include "platform/windowed.h"
#include "support/services_fixture.h"

using platform::FakeMedia;
using platform::MediaPlayer;

namespace {
class MediaPlayerTest : public ServiceTest
{
protected:
    // The file is empty and plays for the 10000 ms registered for it. If it cannot be created, the
    // ASSERT keeps the test body from running. The handler is attached before any file is named,
    // so the codes reported while loading are collected too.
    void SetUp() override
    {
        ServiceTest::SetUp();
        lesson = Path(QStringLiteral("1.mp3"));
        QFile f(lesson);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        FakeMedia::SetDuration(lesson, 10000);
        player.PlayStateChange = [this](int s) { states.push_back(s); };
    }
    QString lesson;
    MediaPlayer player;
    std::vector<int> states;
};

TEST_F(MediaPlayerTest, PlaysPausesAndSeeksOnTheClock)
{
    player.settings.SetAutoStart(false);
    player.SetURL(lesson);
    EXPECT_EQ(player.playState(), MediaPlayer::wmppsReady);
    EXPECT_DOUBLE_EQ(player.currentMedia.duration(), 10.0);
    player.controls.SetCurrentPosition(2.5);
    EXPECT_DOUBLE_EQ(player.controls.currentPosition(), 2.5);     // a seek reads back at once
    Advance(1000);
    EXPECT_DOUBLE_EQ(player.controls.currentPosition(), 2.5);     // not playing: no movement
    player.controls.play();
    EXPECT_EQ(player.playState(), MediaPlayer::wmppsPlaying);
    Advance(1500);
    EXPECT_DOUBLE_EQ(player.controls.currentPosition(), 4.0);
    player.controls.pause();
    Advance(700);
    EXPECT_DOUBLE_EQ(player.controls.currentPosition(), 4.0);
    EXPECT_EQ(player.playState(), MediaPlayer::wmppsPaused);
    // At half speed 1000 ms of clock move the position by 0.5 s, from 4.0 to 4.5, and later 200 ms
    // move it by 0.1 s.
    player.settings.SetRate(0.5);
    player.controls.play();
    Advance(1000);
    EXPECT_DOUBLE_EQ(player.controls.currentPosition(), 4.5);
    player.controls.SetCurrentPosition(1.0);                       // seeking while playing
    EXPECT_DOUBLE_EQ(player.controls.currentPosition(), 1.0);
    Advance(200);
    EXPECT_DOUBLE_EQ(player.controls.currentPosition(), 1.1);
    player.controls.stop();
    EXPECT_EQ(player.playState(), MediaPlayer::wmppsStopped);
    EXPECT_DOUBLE_EQ(player.controls.currentPosition(), 0.0);
    // 9 and 10 come from loading, then 3 for play, 2 for pause, 3 for play and 1 for stop. Neither
    // the seeks nor the change of rate add a code.
    EXPECT_EQ(states, (std::vector<int>{9, 10, 3, 2, 3, 1}));
}

TEST_F(MediaPlayerTest, ReportsTheEndAndStartsByItselfWithAutoStart)
{
    // The length is registered under the bare name while the player is given the full path; the
    // end at 800 ms shows that the two are matched.
    FakeMedia::SetDuration(QStringLiteral("word.wav"), 800);
    QFile(Path(QStringLiteral("word.wav"))).open(QIODevice::WriteOnly);
    player.SetURL(Path(QStringLiteral("word.wav")));
    EXPECT_EQ(player.playState(), MediaPlayer::wmppsPlaying);
    // One millisecond short of the end, then one past it, which pins the end to the registered
    // length.
    Advance(799);
    EXPECT_EQ(player.playState(), MediaPlayer::wmppsPlaying);
    Advance(2);
    EXPECT_EQ(player.playState(), MediaPlayer::wmppsStopped);
    EXPECT_EQ(states, (std::vector<int>{9, 10, 3, 8, 1}));
    // After running out, the position stays at the end, unlike after stop(), which returns it to
    // 0.
    EXPECT_DOUBLE_EQ(player.controls.currentPosition(), 0.8);
    player.controls.play();                                        // plays again from the start
    Advance(100);
    EXPECT_DOUBLE_EQ(player.controls.currentPosition(), 0.1);
}

TEST_F(MediaPlayerTest, AFileThatCannotPlayReadsStoppedAndIgnoresCommands)
{
    // Two ways to fail: a file that does not exist, and one that exists but is made to fail on
    // opening. The same player takes both in turn.
    const QString cases[] = {Path(QStringLiteral("missing.mp3")), lesson};
    FakeMedia::FailOpen(lesson);
    for (const QString& file : cases) {
        player.SetURL(file);
        EXPECT_EQ(player.playState(), MediaPlayer::wmppsStopped) << file.toStdString();
        player.controls.play();
        player.controls.SetCurrentPosition(3);
        Advance(500);
        // The seek to 3 is dropped, not kept for later as it would be for a file still loading.
        EXPECT_DOUBLE_EQ(player.controls.currentPosition(), 0.0);
        EXPECT_DOUBLE_EQ(player.currentMedia.duration(), 0.0);
    }
    // Having no file at all reads as undefined, which differs from a file that failed.
    player.SetURL(QString());
    EXPECT_EQ(player.playState(), MediaPlayer::wmppsUndefined);
}

TEST_F(MediaPlayerTest, SettingsTakeEffectAtOnceWithinTheirRange)
{
    // The cast is valid only while the fixture runs the player on the fake backend; nothing checks
    // it at run time.
    auto& fake = static_cast<platform::FakeMediaBackend&>(player.Backend());
    player.settings.SetAutoStart(false);
    player.SetURL(lesson);
    // Values outside 0 to 100 are moved to the nearer limit: 130 becomes 100 and -5 becomes 0. The
    // player and the backend must agree on the result.
    const struct { int set, kept; } volumes[] = {{0, 0}, {100, 100}, {130, 100}, {-5, 0}, {37, 37}};
    for (const auto& v : volumes) {
        player.settings.SetVolume(v.set);
        EXPECT_EQ(player.settings.volume(), v.kept);
        EXPECT_EQ(fake.Volume(), v.kept);
    }
    player.settings.SetRate(0.5);
    player.settings.SetRate(0);                                    // refused: keeps slow speed
    EXPECT_DOUBLE_EQ(player.settings.rate(), 0.5);
    EXPECT_DOUBLE_EQ(fake.Rate(), 0.5);
    player.settings.SetMute(true);
    EXPECT_TRUE(fake.Muted());
}

// The picture goes wherever the control is placed, larger than its container and at negative
// offsets, and the learner's clicks on it reach the control's events in twips.
TEST_F(MediaPlayerTest, SurfaceSitsInAPictureBoxAndTakesTheMouse)
{
    platform::PictureBox box;
    box.Move(0, 0, 3000, 3000);
    player.SetContainer(&box);
    player.Move(-150, -300, 4500, 3600);
    QWidget* surface = player.Widget();
    ASSERT_EQ(surface->parentWidget(), box.Widget());
    // A pixel is 15 twips here: -150 and -300 give -10 and -20, and 4500 by 3600 gives 300 by 240,
    // larger than the 200 by 200 box.
    EXPECT_EQ(surface->geometry(), QRect(-10, -20, 300, 240));
    auto& fake = static_cast<platform::FakeMediaBackend&>(player.Backend());
    EXPECT_EQ(fake.VideoHost(), surface);
    std::vector<std::vector<double>> downs;
    player.MouseDown = [&](int b, int s, double x, double y) { downs.push_back({double(b), double(s), x, y}); };
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 30), surface->mapToGlobal(QPointF(20, 30)),
                      Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
    // sendEvent delivers before it returns, so the handler has already run at the next line.
    QCoreApplication::sendEvent(surface, &press);
    ASSERT_EQ(downs.size(), 1u);
    // The click at pixel (20, 30) arrives as 20 * 15 = 300 and 30 * 15 = 450, measured from the
    // surface's own corner and not from the box.
    EXPECT_EQ(downs[0], (std::vector<double>{platform::vbRightButton, platform::vbShiftMask, 300, 450}));
}
}  // namespace
