#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/clock.h"
#include "platform/fake_media_backend.h"
#include "platform/media_player.h"
#include "platform/msgbox.h"
#include "platform/speech.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "support/playback_fixture.h"
#include "video/video_form.h"

namespace {
using ReadingLoop = PlaybackTest;

// The player plays the sentence to S2 and stops there by itself; the poll after it ends the reading.
TEST_F(ReadingLoop, EndsWhereThePlayerStopsAtTheSentenceEnd)
{
    m().bjk(5).Click();     // "句子连续播放" off
    Open(1, 1, FullTextMode);
    Advance(1500);
    EXPECT_TRUE(Playing()) << "a position equal to S2 does not end the reading";
    EXPECT_DOUBLE_EQ(Position(), 2.0);
    Advance(10);
    EXPECT_FALSE(Playing());
    EXPECT_DOUBLE_EQ(Position(), 2.0) << "the reading stops at the sentence's end, not past it";
    EXPECT_EQ(w().CurrentReadCount, 1);
    EXPECT_FALSE(w().ReadTimer.Enabled());
    EXPECT_TRUE(w().Timer5.Enabled()) << "the mode's repeat timer waits its gap";
}

// A player paused right at the end is not polled every millisecond.
TEST_F(ReadingLoop, PausedAtTheEndKeepsTheTenMillisecondPoll)
{
    m().bjk(5).Click();     // "句子连续播放" off
    Open(1, 1, FullTextMode);
    Advance(1500);
    EXPECT_EQ(w().ReadTimer.Interval(), 1);
    w().playback.VoicePause();
    Advance(1);
    EXPECT_TRUE(w().ReadTimer.Enabled());
    EXPECT_EQ(w().ReadTimer.Interval(), 10);
    EXPECT_EQ(w().CurrentReadCount, 0);
}

TEST_F(ReadingLoop, RepeatsByTheReadCountWithTheGap)
{
    m().SenModeReadSet(3).Click();     // "3次"
    m().SenReadTimeSet(2).Click();     // "2秒"
    m().SenReadSet(0).Click();         // "手动进入下一句"
    Open(1, 1, SentenceStudyMode);
    Advance(1510 + 1990);
    EXPECT_EQ(Seeks(500), 0) << "the gap is not over yet";
    Advance(20);
    EXPECT_EQ(Seeks(500), 1);
    EXPECT_TRUE(Playing());
    Advance(10000);
    EXPECT_EQ(Seeks(500), 2);
    EXPECT_EQ(w().CurrentReadCount, 3);
    EXPECT_EQ(w().f, 1) << "sentence study stays without its automatic advance";
    EXPECT_FALSE(Playing());
}

// Which modes move on by themselves after the last reading.
struct AdvanceCase
{
    const char* name;
    int mode;
    const char* continuous;     // continuous play as the settings file holds it
    int playMode;               // the item of sentence study's "手动进入下一句|自动进入下一句"
    int expectedF;
};

class ReadingAdvance : public PlaybackTest, public testing::WithParamInterface<AdvanceCase> {};

TEST_P(ReadingAdvance, MovesOnOnlyWhereTheModeDoes)
{
    const AdvanceCase& c = GetParam();
    if (QString::fromLatin1(c.continuous) != QStringLiteral("1"))
        RestartWithSettings({{kContinuousPlayField, QString::fromLatin1(c.continuous)}});
    m().SenReadSet(c.playMode).Click();
    Open(1, 1, c.mode);
    Advance(2600);
    EXPECT_EQ(w().f, c.expectedF) << c.name;
    EXPECT_EQ(w().ModeIndex, c.mode);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ReadingAdvance,
    testing::Values(AdvanceCase{"full text, continuous", FullTextMode, "1", 0, 2},
                    AdvanceCase{"full text, not continuous", FullTextMode, "0", 0, 1},
                    AdvanceCase{"full text, continuous play never set", FullTextMode, "", 0, 2},
                    AdvanceCase{"sentence study, automatic", SentenceStudyMode, "1", 1, 2},
                    AdvanceCase{"sentence study, manual", SentenceStudyMode, "1", 0, 1},
                    AdvanceCase{"mini strip", MiniMode, "0", 0, 2},
                    AdvanceCase{"word dictation", WordDictationMode, "1", 1, 1},
                    AdvanceCase{"ordering", OrderingMode, "1", 1, 1},
                    AdvanceCase{"reverse dictation", ReverseDictationMode, "1", 1, 1}),
    [](const testing::TestParamInfo<AdvanceCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(ReadingLoop, FullTextReadsTheWholeLessonSentenceBySentence)
{
    Open(1, 1, FullTextMode);
    Advance(2600);
    EXPECT_EQ(w().f, 2);
    EXPECT_EQ(Seeks(2500), 1);
    Advance(2600);
    EXPECT_EQ(w().f, 3);
    EXPECT_EQ(Seeks(4500), 1);
    Advance(5000);
    EXPECT_EQ(w().f, 3) << "\"停止播放\": reading ends on the last sentence";
    EXPECT_FALSE(Playing());
}

// The end of the lesson in continuous full-text play, by the ticked "连续播放完成后" item.
TEST_F(ReadingLoop, LessonEndFollowsTheChosenItem)
{
    for (int item : {0, 1, 2}) {
        SCOPED_TRACE(item);
        TearDown();
        SetUp();
        m().ReadEnd(item).Click();
        Open(1, 3, FullTextMode);
        Advance(1760 + 1000);
        if (item == 2) {
            EXPECT_EQ(w().LessonIndex, 2);
            EXPECT_EQ(w().f, 1);
            continue;
        }
        EXPECT_EQ(w().LessonIndex, 1);
        EXPECT_EQ(w().f, item == 0 ? 3 : 1);
        platform::FakeMedia::Log().clear();
        Advance(500);
        EXPECT_EQ(Seeks(500), item == 1 ? 1 : 0) << "sentence 1 sounds 500 ms after the return";
    }
}

TEST_F(ReadingLoop, MiniStripGoesToTheNextLessonAndWrapsToTheFirst)
{
    m().LessonReturnSet(1).Click();
    Open(2, 2, MiniMode);
    Advance(1010 + 1000);
    EXPECT_EQ(w().LessonIndex, 1) << "after the last lesson the course's first";
    EXPECT_EQ(w().NodeIndex, CourseNodeOf(w(), QStringLiteral("日常英语口语句库")) + 1);
    EXPECT_EQ(w().f, 1);
    EXPECT_TRUE(Playing());
}

TEST_F(ReadingLoop, ChineseIsSpokenAfterTheLastReadingThenTheModeMovesOn)
{
    RestartWithSettings({{kChineseReadCountField, QStringLiteral("2")}});
    m().bjk(2).Click();         // "开启中文朗读"
    m().SenReadSet(1).Click();  // "自动进入下一句"
    Open(1, 1, SentenceStudyMode);
    Advance(1510 + 1000 + 100);
    EXPECT_EQ(platform::SpVoice::SpokenLog(), QStringList{QStringLiteral("早上好")});
    EXPECT_EQ(w().f, 1);
    Advance(5000);
    EXPECT_EQ(platform::SpVoice::SpokenLog().count(QStringLiteral("早上好")), 2);
    EXPECT_EQ(w().f, 2) << "the advance follows the second Chinese reading";
}

TEST_F(ReadingLoop, TextRecallSpeaksTheChineseRightAfterItsOneReading)
{
    m().bjk(2).Click();         // "开启中文朗读"
    Open(1, 1, TextRecallMode);
    Advance(1520);
    EXPECT_EQ(platform::SpVoice::SpokenLog(), QStringList{QStringLiteral("早上好")});
    EXPECT_EQ(w().CurrentReadCount, 1);
    Advance(5000);
    EXPECT_EQ(w().f, 1);
    EXPECT_EQ(Seeks(500), 0);
}

TEST_F(ReadingLoop, RecordingEndingBeforeTheSentenceEndEndsTheReading)
{
    platform::FakeMedia::SetDuration(ProgramFolder() + u'/' + Lesson1Path(), 6000);
    m().bjk(5).Click();     // "句子连续播放" off
    Open(1, 3, FullTextMode);
    Advance(1600);
    EXPECT_EQ(w().CurrentReadCount, 1) << "the end of the recording counts as the sentence's end";
    EXPECT_FALSE(w().ReadTimer.Enabled());
}

TEST_F(ReadingLoop, BrokenRecordingKeepsTheSentencesTimeInSilence)
{
    platform::FakeMedia::FailOpen(QStringLiteral("1.mp3"));
    Open(1, 1, FullTextMode);
    Advance(1490);
    EXPECT_EQ(w().CurrentReadCount, 0);
    Advance(30);
    EXPECT_EQ(w().CurrentReadCount, 1);
    Advance(1500);
    EXPECT_EQ(w().f, 2) << "the loop goes on to the next sentence";
}

// A voice that is no file (a named pipe in its place, which would hold the window until something
// wrote into it) is never opened, and one that does not open within five seconds is let go: each
// is told as a missing voice is, the lesson's by the download notice (once) and the download
// window, a notebook sentence's by its own box, and read in silence for the sentence's time, the
// loop going on.
TEST_F(ReadingLoop, AVoiceThatIsNoFileOrDoesNotOpenIsToldAsMissingAndReadInSilence)
{
    const QString notice = QStringLiteral(
        "注意：当前课程需要联网下载课文MP3文件，如果不能正常下载或朗读，请检查网络状态，或将软件关闭后重新运行。");
    const QString notebookBox = QStringLiteral("本句没有安装相对应的语音文件，请下载真人语音包，安装后本句即可使用真人发音。");
    enum class Voice { Missing, Pipe, Held };
    const struct {
        const char* what;
        Voice voice;
    } voices[] = {{"missing", Voice::Missing}, {"a named pipe", Voice::Pipe}, {"not opening", Voice::Held}};
    const QString voice = ProgramFolder() + u'/' + Lesson1Path();
    const QString kept = voice + QStringLiteral(".kept");
    ASSERT_TRUE(QFile::rename(voice, kept));
    // The held voice comes last: the fake players hold its file from then on.
    for (const auto& v : voices) {
        for (const bool notebook : {false, true}) {
            SCOPED_TRACE(std::string(v.what) + (notebook ? ", a notebook sentence's" : ", the lesson's"));
            std::map<int, QString> settings = ReadingSettings();
            settings[128] = QStringLiteral("0");      // the download notice not shown yet
            QFile::remove(voice);
            ASSERT_TRUE(QFile::copy(kept, voice));
            RestartWithSettings(settings);
            w();
            if (v.voice == Voice::Held)
                m().bjk(5).Click();     // "句子连续播放" off
            if (notebook)
                WriteLesson(1, {Sen(QStringLiteral("Hi."), QStringLiteral("嗨。"), QStringLiteral("0.5"), QStringLiteral("2")) +
                                    QStringLiteral("#日常英语口语句库~1#")},
                            QStringLiteral("我的笔记本"));
            Open(2, 1, FullTextMode);
            QFile::remove(voice);
            if (v.voice == Voice::Pipe)
                ASSERT_EQ(mkfifo(QFile::encodeName(voice).constData(), 0600), 0);
            if (v.voice == Voice::Held) {
                ASSERT_TRUE(QFile::copy(kept, voice));
                platform::FakeMedia::HoldOpen(voice);
            }
            platform::MsgBox::script().Clear();
            Open(1, 1, FullTextMode, notebook ? QStringLiteral("我的笔记本") : QStringLiteral("日常英语口语句库"));
            ASSERT_EQ(w().LessonIndex, 1);
            EXPECT_TRUE(app().VideoForm().WindowsMediaPlayer1.URL().endsWith(Lesson1Path()));
            if (v.voice == Voice::Pipe)
                EXPECT_TRUE(app().VideoForm().WindowsMediaPlayer1.Backend().Path().isEmpty()) << "the pipe was opened";
            const auto downloadShown = [this] { return a().DownLoadForm.IfLoaded() != nullptr; };
            if (v.voice == Voice::Held) {
                Advance(platform::MediaPlayer::kOpenWaitMs - 100);
                EXPECT_TRUE(platform::MsgBox::script().shown.empty()) << "told before the wait was over";
                EXPECT_FALSE(downloadShown());
                if (!notebook)
                    EXPECT_EQ(w().CurrentReadCount, 0) << "the voice is waited for";
                Advance(120);
                if (!notebook) {
                    EXPECT_EQ(w().CurrentReadCount, 1) << "the reading ends when the voice is let go";
                    EXPECT_FALSE(w().ReadTimer.Enabled());
                }
            } else if (!notebook) {
                Advance(1520);
                EXPECT_EQ(w().CurrentReadCount, 1) << "the sentence's time is read in silence";
            }
            const std::vector<platform::MsgBox::Shown> told = platform::MsgBox::script().shown;
            EXPECT_FALSE(told.empty()) << "nothing was told";
            EXPECT_EQ(told.empty() ? QString() : told[0].prompt, notebook ? notebookBox : notice);
            EXPECT_EQ(downloadShown(), !notebook) << "the download window is for the lesson's voice";
            if (!notebook && v.voice != Voice::Held) {
                Advance(1500);
                EXPECT_EQ(w().f, 2) << "the loop goes on to the next sentence";
            }
        }
    }
    QFile::remove(voice);
    ASSERT_TRUE(QFile::rename(kept, voice));
}

// A player that says it plays while its position stands still (a sound output that stopped taking
// sound) ends its reading past the sentence's length and a margin; the learner is told once, and
// the next reading opens the voice afresh and plays.
TEST_F(ReadingLoop, APlayerWhosePositionStandsStillEndsItsReadingAndIsOpenedAfresh)
{
    m().bjk(5).Click();     // "句子连续播放" off
    platform::FakeMedia::StallNextPlay();
    Open(1, 1, FullTextMode);
    Advance(1500 + 3900);
    EXPECT_TRUE(Playing()) << "a reading is given its length and a margin";
    EXPECT_EQ(w().CurrentReadCount, 0);
    Advance(200);
    EXPECT_FALSE(w().ReadTimer.Enabled()) << "the stalled reading ended";
    EXPECT_EQ(w().CurrentReadCount, 1);
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_TRUE(platform::MsgBox::script().shown[0].prompt.startsWith(QStringLiteral("声音输出停止了")));

    platform::FakeMedia::Log().clear();
    ClickControl(w(), w().AllWordTextLabel(1));   // the first sentence, clicked in the full text
    const QStringList& log = platform::FakeMedia::Log();
    const qsizetype opened = log.indexOf(QStringLiteral("open ") + ProgramFolder() + u'/' + Lesson1Path());
    EXPECT_GE(opened, 0) << log.join(u'|').toStdString();
    EXPECT_GT(log.indexOf(QStringLiteral("seek 500")), opened) << "the voice is opened before the seek";
    Advance(1000);
    EXPECT_GT(Position(), 0.9) << "the voice opened afresh plays";

    platform::FakeMedia::StallNextPlay();
    Advance(600 + 1500 + 4200);
    EXPECT_EQ(platform::MsgBox::script().shown.size(), 1u) << "told once a run";
}

// The time a stalled reading is given counts what the loop waited: a window busy for seconds at a
// stretch (a long lesson laid out at the start) is no stall, and a stall is still found after it.
TEST_F(ReadingLoop, AWindowBusyForSecondsIsNoStall)
{
    m().bjk(5).Click();     // "句子连续播放" off
    platform::FakeMedia::StallNextPlay();
    Open(1, 1, FullTextMode);
    Advance(1500);
    ASSERT_TRUE(Playing());
    for (int stretch = 0; stretch < 6; ++stretch) {
        platform::Clock::PassBusy(2000);
        Advance(10);
    }
    EXPECT_TRUE(w().ReadTimer.Enabled()) << "twelve busy seconds ended the reading as stalled";
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
    Advance(5500);
    EXPECT_FALSE(w().ReadTimer.Enabled()) << "the stall is found after the busy stretches";
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_TRUE(platform::MsgBox::script().shown[0].prompt.startsWith(QStringLiteral("声音输出停止了")));
}

TEST_F(ReadingLoop, SentenceEndingBeforeItsStartDoesNotStall)
{
    WriteLesson(1, {Sen(QStringLiteral("Backwards"), QStringLiteral("倒"), QStringLiteral("3"), QStringLiteral("2")),
                    Sen(QStringLiteral("Zero"), QStringLiteral("零"), QStringLiteral("2"), QStringLiteral("2")),
                    Sen(QStringLiteral("Fine"), QStringLiteral("好"), QStringLiteral("4"), QStringLiteral("5"))});
    m().AllReadTimeSet(10).Click();    // "1.0句长"
    m().AllModeReadSet(2).Click();     // "2次"
    Open(1, 1, FullTextMode);
    EXPECT_GE(w().Timer5.Interval(), 10) << "a sentence-length gap of an empty sentence waits the shortest pause";
    Advance(200);
    EXPECT_EQ(w().f, 3);
    EXPECT_TRUE(Playing());
}

TEST_F(ReadingLoop, ReadCountLoweredBelowTheReadingsMadeEndsTheSentence)
{
    m().SenModeReadSet(3).Click();     // "3次"
    m().SenReadSet(1).Click();         // "自动进入下一句"
    Open(1, 1, SentenceStudyMode);
    Advance(1510 + 1000 + 1510 + 80);
    ASSERT_EQ(w().CurrentReadCount, 2);
    m().SenModeReadSet(1).Click();     // "1次"
    Advance(1000);
    EXPECT_EQ(w().f, 2);
}

TEST_F(ReadingLoop, PausedPlayerIsWaitedForNotCounted)
{
    Open(1, 1, FullTextMode);
    Advance(500);
    w().playback.VoicePause();
    Advance(5000);
    EXPECT_EQ(w().CurrentReadCount, 0);
    EXPECT_TRUE(w().ReadTimer.Enabled()) << "the poll goes on while the player stands";
    w().playback.VoicePlay();
    Advance(1010);
    EXPECT_EQ(w().CurrentReadCount, 1);
}

// The study overview pauses the voice: a sentence kept in silence (its recording broken) stays
// paused too and does not move on, until the next reading starts.
TEST_F(ReadingLoop, PausedSilentSentenceDoesNotMoveOn)
{
    platform::FakeMedia::FailOpen(QStringLiteral("1.mp3"));
    Open(1, 1, FullTextMode);
    Advance(500);
    a().Form2().OpenWin(2).Click();
    Advance(5000);
    EXPECT_EQ(w().CurrentReadCount, 0);
    EXPECT_EQ(w().f, 1);
    w().playback.VoicePlay();
    Advance(1520);
    EXPECT_EQ(w().CurrentReadCount, 1);
}

TEST_F(ReadingLoop, BackupEngineReadsInMilliseconds)
{
    ChooseEngine(w(), true);
    Advance(1000);              // the first sentence read again on the engine chosen, before the lesson opens
    m().bjk(5).Click();     // "句子连续播放" off
    Open(1, 2, FullTextMode);
    EXPECT_EQ(w().S1, QStringLiteral("2500"));
    EXPECT_EQ(w().S2, QStringLiteral("4000"));
    Advance(1510);
    EXPECT_EQ(w().CurrentReadCount, 1);
    EXPECT_NEAR(Position(), 4.001, 1e-9);
}
}  // namespace
