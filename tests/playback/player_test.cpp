/*
 * Checks how a sentence gets its sound: which engine or voice is used, and at what speed, position
 * and volume. The tests open a lesson through the fixture, drive the main window's playback object
 * or its buttons, then read the result from the media players, the MCI devices and the fakes'
 * logs. Opening a lesson already reads its first sentence, so several tests pause, clear the logs
 * or run the set-up again before the step they measure. The window's fields (current book,
 * notebook source, reading count) carry state from one step to the next, so the order of opening,
 * choosing an engine and checking matters.
 */
#include <tuple>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "platform/fake_media_backend.h"
#include "platform/speech.h"
#include "playback/english_speech.h"
#include "support/playback_fixture.h"
#include "video/video_form.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

namespace {
using SentencePlayer = PlaybackTest;

// The speed is chosen in the menu; a media player made later (the default engine chosen again
// after the backup one) opens the sentence at the speed ticked.
TEST_F(SentencePlayer, OpeningTakesTheSpeedOfTheFullTextSpeedMenu)
{
    Open(1, 1, FullTextMode);
    for (const auto& [item, rate] : {std::pair{1, 0.5}, std::pair{0, 1.0}}) {
        // The speed is ticked before the engine changes, so the player made afterwards can have it
        // from the menu alone.
        m().AllSpeedSet(item).Click();
        ChooseEngine(w(), true);
        // Proves that the old player is gone. If it were still loaded, the rate read below could
        // be one it had kept from the click.
        ASSERT_FALSE(a().VideoForm.Loaded());
        ChooseEngine(w(), false);
        EXPECT_DOUBLE_EQ(a().VideoForm().WindowsMediaPlayer1.settings.rate(), rate) << item;
    }
}

// The default engine keeps the fraction of a second; the backup engine takes whole
// milliseconds, halves to the even neighbour.
TEST_F(SentencePlayer, SeekUsesTheEnginesUnit)
{
    // The start times are picked around the rounding to whole milliseconds: 1.2345 s is 1234.5 ms
    // and goes down to the even 1234, 1.2355 s is 1235.5 ms and goes up to the even 1236, and
    // 0.0994 s is 99.4 ms and simply goes to 99.
    WriteLesson(1, {Sen(QStringLiteral("One"), QStringLiteral("一"), QStringLiteral("0.7505"), QStringLiteral("0.9")),
                    Sen(QStringLiteral("Two"), QStringLiteral("二"), QStringLiteral("1.2345"), QStringLiteral("1.3")),
                    Sen(QStringLiteral("Three"), QStringLiteral("三"), QStringLiteral("1.2355"), QStringLiteral("1.3")),
                    Sen(QStringLiteral("Four"), QStringLiteral("四"), QStringLiteral("0.0994"), QStringLiteral("0.2"))});
    Open(1, 1, FullTextMode);
    EXPECT_NEAR(Position(), 0.7505, 0.0006);
    ChooseEngine(w(), true);
    // Each tuple holds the sentence number, the start as the window's S1 text and the position the
    // device gets. S1 still carries the fraction, so the rounding happens between S1 and the
    // device.
    for (const auto& [f, s1, ms] : {std::tuple{2, "1234.5", 1234}, std::tuple{3, "1235.5", 1236}, std::tuple{4, "99.4", 99}}) {
        GoToSentence(w(), f);
        ASSERT_EQ(w().S1, QString::fromLatin1(s1));
        EXPECT_EQ(w().MMControl2.Position(), ms) << s1;
    }
}

TEST_F(SentencePlayer, PlayContinuesFromThePausedPositionOnBothEngines)
{
    // Each engine gets a freshly built program, so the second round starts without the first one's
    // player, position or paused state.
    for (bool backup : {false, true}) {
        SCOPED_TRACE(backup);
        TearDown();
        SetUp();
        if (backup) {
            ChooseEngine(w(), true);
            Advance(1000);      // the first sentence read again on the engine chosen, before the lesson opens
        }
        // The mini strip's 暂停 and 继续.
        Open(1, 1, MiniMode);
        // The sentence starts at 0.5 s. 600 ms of play bring it to 1.1 s, the paused second adds
        // nothing, and 100 ms after going on it stands at 1.2 s. A restart from the sentence's
        // beginning would give 0.6 s.
        Advance(600);
        m().MiniPause.Click();
        ASSERT_FALSE(Playing());
        Advance(1000);
        m().MiniPause.Click();
        Advance(100);
        EXPECT_NEAR(Position(), 1.2, 1e-9);
    }
}

// The A-B button is on while the sentence plays; a pause turns it off unless a section is set.
TEST_F(SentencePlayer, PauseDisablesTheABButtonUnlessASectionIsSet)
{
    Open(1, 1, SentenceStudyMode);
    EXPECT_TRUE(w().ABReadCommand.Enabled());
    EXPECT_TRUE(w().Timer25(kSpeakTickerJob).Enabled()) << "reading time counts while a sentence plays";
    PauseBySentencePanel();
    EXPECT_FALSE(w().ABReadCommand.Enabled());
    EXPECT_FALSE(w().Timer25(kSpeakTickerJob).Enabled());
    ClickControl(w(), w().SenPlayCommand);
    // A and B taken while the sentence sounds.
    ClickControl(w(), w().ABReadCommand);
    // Time has to pass between the two clicks so that A and B are taken at different positions.
    Advance(300);
    ClickControl(w(), w().ABReadCommand);
    ASSERT_EQ(w().ABReadCommand.Caption(), QStringLiteral("A-B复读"));
    PauseBySentencePanel();
    EXPECT_TRUE(w().ABReadCommand.Enabled());
}

// Untimed sentences ("#0#0#") of a self-built textbook are spoken by the English voice.
struct UntimedCase
{
    // Shown in failure messages; the registered test name is built from the case's index instead.
    const char* name;
    // The textbook whose lesson is open when the sentence is played.
    const char* book;
    // The source textbook of a notebook entry opened beforehand; empty skips that step.
    const char* noteBook;
    int mode;
    // Copied to the window's InputLoad. With 1, the self-built sentence is neither spoken nor
    // played.
    int inputLoad;
    // Decides word browse by itself: true has the sentence spoken, false leaves it silent.
    bool pickReadSen;
    // The wanted tick of the ReadWordSen menu item. In fill-in mode pickReadSen is not enough:
    // without this tick the sentence stays silent.
    bool readWordSen;
    // Expected result for the English voice. No case expects both this and played; both false
    // means silence.
    bool spoken;
    bool played;
};

class UntimedSentence : public PlaybackTest, public testing::WithParamInterface<UntimedCase> {};

// Opens an untimed sentence, then calls VoicePlay once under the case's flags and looks at which
// log, the voice's or the media player's, received something.
TEST_P(UntimedSentence, IsSpokenOrPlayedByItsCourseAndMode)
{
    const UntimedCase& c = GetParam();
    const QString untimed = Sen(QStringLiteral("Hi there"), QStringLiteral("嗨"), QStringLiteral("0"), QStringLiteral("0"));
    const QString book = QString::fromUtf8(c.book), noteBook = QString::fromUtf8(c.noteBook);
    // The source textbook is still remembered when the ordinary lesson opens next, and that is why
    // the fourth case expects speech although the open book is not a self-built one.
    if (!noteBook.isEmpty()) {
        // An entry of the notebook collected from that textbook, shown before the lesson opens.
        WriteLesson(1, {untimed + noteBook + QStringLiteral("~1#")}, NotebookCourse());
        Open(1, 1, FullTextMode, NotebookCourse());
        ASSERT_EQ(w().NoteCurrentBook, noteBook);
    }
    WriteLesson(1, {untimed}, book);
    Open(1, 1, c.mode, book);
    ASSERT_EQ(w().CurrentBook, book);
    // The opening has already read the sentence. Pausing and emptying the logs leaves just the
    // VoicePlay below to be judged.
    w().playback.VoicePause();
    platform::FakeMedia::Log().clear();
    w().InputLoad = c.inputLoad;
    w().PickReadSen = c.pickReadSen;
    if (m().ReadWordSen.Checked != c.readWordSen)
        m().ReadWordSen.Click();        // "读词后朗读句子"
    // Cleared after the menu click above, so that nothing spoken up to then counts.
    platform::SpVoice::SpokenLog().clear();
    w().playback.VoicePlay();
    EXPECT_EQ(platform::SpVoice::SpokenLog().contains(QStringLiteral("Hi there")), c.spoken) << c.name;
    EXPECT_EQ(platform::FakeMedia::Log().contains(QStringLiteral("play")), c.played) << c.name;
    EXPECT_EQ(w().Timer25(kSpeakTickerJob).Enabled(), c.played) << "only a played sentence counts reading time";
    // Holds for the silent cases as well: the button does not depend on whether anything sounds.
    EXPECT_TRUE(w().ABReadCommand.Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Courses, UntimedSentence,
    testing::Values(UntimedCase{"self-built, full text", "[自建]课本1", "", FullTextMode, 0, false, false, true, false},
                    UntimedCase{"self-built, being edited", "[自建]课本1", "", FullTextMode, 1, false, false, false, false},
                    UntimedCase{"ordinary course", "日常英语口语句库", "", FullTextMode, 0, false, false, false, true},
                    UntimedCase{"after a self-built notebook entry", "日常英语口语句库", "[自建]课本2", FullTextMode, 0,
                                false, false, true, false},
                    UntimedCase{"word browse, not for a word", "[自建]课本1", "", WordBrowseMode, 0, false, false, false,
                                false},
                    UntimedCase{"word browse, for a word", "[自建]课本1", "", WordBrowseMode, 0, true, false, true, false},
                    UntimedCase{"fill-in, sentence after word", "[自建]课本1", "", WordFillInMode, 0, true, true, true,
                                false},
                    UntimedCase{"fill-in, option off", "[自建]课本1", "", WordFillInMode, 0, true, false, false, false}),
    [](const testing::TestParamInfo<UntimedCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(SentencePlayer, SpokenSentenceCountsAReadingAndStartsTheRepeatTimer)
{
    WriteLesson(1, {Sen(QStringLiteral("Hi"), QStringLiteral("嗨"), QStringLiteral("0"), QStringLiteral("0"))},
                QStringLiteral("[自建]课本1"));
    Open(1, 1, FullTextMode, QStringLiteral("[自建]课本1"));
    // Stops the reading begun by the opening, so that the count set to 0 below can rise to 1
    // through the VoicePlay call alone.
    w().playback.VoicePause();
    w().CurrentReadCount = 0;
    // The jobs are held before the sentence is spoken, so the timers it starts can still be found
    // enabled afterwards.
    HoldTimerJobs();
    w().playback.VoicePlay();
    EXPECT_EQ(a().Form7().Top(), -8888);
    Advance(300);
    EXPECT_EQ(w().CurrentReadCount, 1);
    EXPECT_TRUE(w().Timer5.Enabled());
    EXPECT_TRUE(w().Timer25(kCountStudiedSentenceJob).Enabled()) << "the spoken sentence counts as studied";
}

// The title has to match exactly: one trailing space turns 50 into the general 100, as does an
// empty title. The lesson matters for 365天口语大全, where lesson 72 gives 30 while its neighbours 71
// and 73 give 100.
TEST(CourseVolume, TableRowsInOrder)
{
    const struct
    {
        const char* book;
        int lesson;
        int volume;
    } cases[] = {{"走遍美国", 1, 50}, {"英语900句视频版", 3, 50}, {"纵横美国", 1, 70}, {"英语900句经典版", 2, 70},
                 {"经典四册教程第一册视频版", 1, 70}, {"册视频版", 9, 70}, {"365天口语大全", 72, 30},
                 {"365天口语大全", 73, 100}, {"365天口语大全", 74, 100}, {"365天口语大全", 71, 100},
                 {"走遍美国 ", 1, 100}, {"", 0, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(Playback::CourseVolume(QString::fromUtf8(c.book), c.lesson), c.volume) << c.book << " " << c.lesson;
    EXPECT_EQ(Playback::CourseVolume(DefaultCourse(), 1), 50);
}

struct VolumeCase
{
    // The settings file's volume choice ("0" automatic), sentence volume and word volume.
    const char* mode;
    // Text as stored, since empty and partly numeric values are among the cases.
    const char* sentence;
    const char* word;
    // Expected on WindowsMediaPlayer1; the word volume is expected on WindowsMediaPlayer2.
    int sentenceVolume;
    int wordVolume;
};

class PlayerSetUp : public PlaybackTest, public testing::WithParamInterface<VolumeCase> {};

TEST_P(PlayerSetUp, GivesTheCourseOrTheLearnersVolumes)
{
    const VolumeCase& c = GetParam();
    // The settings have to be in place before the lesson opens, because the set-up takes the
    // volumes from them.
    RestartWithSettings({{kVolumeModeField, QString::fromLatin1(c.mode)},
                         {kSentenceVolumeField, QString::fromLatin1(c.sentence)},
                         {kWordVolumeField, QString::fromLatin1(c.word)}});
    Open(2, 1, FullTextMode);
    // The set-up the opening ran, seen before the sentence shown raises a silent player.
    w().playback.VoiceSet();
    VideoForm& video = a().VideoForm();
    EXPECT_EQ(video.WindowsMediaPlayer1.settings.volume(), c.sentenceVolume);
    EXPECT_EQ(video.WindowsMediaPlayer2.settings.volume(), c.wordVolume);
    EXPECT_FALSE(video.WindowsMediaPlayer1.settings.autoStart());
}

// With mode "0" the stored 80 and 55 are ignored for the course's 50 and a word volume of 70. An
// empty mode behaves like "1". An empty volume or "x" counts as 0, while "33.5abc" is read up to
// its first letter and 33.5 becomes 34.
INSTANTIATE_TEST_SUITE_P(Volumes, PlayerSetUp,
                         testing::Values(VolumeCase{"0", "80", "55", 50, 70}, VolumeCase{"1", "80", "55", 80, 55},
                                         VolumeCase{"", "80", "55", 80, 55}, VolumeCase{"1", "", "55", 0, 55},
                                         VolumeCase{"1", "33.5abc", "x", 34, 0}));

TEST_F(SentencePlayer, ASilentSentencePlayerIsHeardAgainAtTheNextSentence)
{
    RestartWithSettings({{kVolumeModeField, QStringLiteral("1")}, {kSentenceVolumeField, QString()}});
    Open(2, 1, FullTextMode);
    w().playback.VoiceSet();    // the opening's set-up, before its sentence is shown
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.settings.volume(), 0);
    GoOnToSentence(w(), 2);
    // Showing a sentence lifts a volume of 0 to 100, not back to a course volume.
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.settings.volume(), 100);
}

TEST_F(SentencePlayer, NotebookEntryTakesTheVolumeOfItsSourceCourse)
{
    // The notebook sentence carries its source course and lesson behind its own fields, as
    // course~lesson#.
    WriteLesson(1, {Sen(QStringLiteral("Hi"), QStringLiteral("嗨"), QStringLiteral("1"), QStringLiteral("2")) +
                    QStringLiteral("365天口语大全~72#")},
                NotebookCourse());
    Open(1, 1, FullTextMode, NotebookCourse());
    ASSERT_EQ(w().NoteCurrentBook, QStringLiteral("365天口语大全"));
    ASSERT_EQ(w().NoteLessonIndex, QStringLiteral("72"));
    // Takes the volume from the two fields checked above; lesson 72 of that course has 30 in the
    // volume table.
    w().playback.NoteVoiceSet();
    EXPECT_EQ(a().VideoForm().WindowsMediaPlayer1.settings.volume(), 30);
}

TEST_F(SentencePlayer, BackupSetUpClosesItsDevicesAndSetsNoVolume)
{
    // A sentence volume of the learner's own, which the backup engine cannot apply.
    RestartWithSettings({{kVolumeModeField, QStringLiteral("1")}, {kSentenceVolumeField, QStringLiteral("5")}});
    Open(1, 1, FullTextMode);
    ChooseEngine(w(), true);
    EXPECT_TRUE(w().MMControl2.IsOpen());
    // The set-up a lesson's opening runs, seen before the opening opens its recording again.
    w().playback.VoiceSet();
    // The device was open just before, so the set-up itself has closed it.
    EXPECT_FALSE(w().MMControl2.IsOpen());
    EXPECT_FALSE(w().MMControl3.IsOpen());
    // Has to come before the next check, which makes the form by asking for it.
    EXPECT_FALSE(a().VideoForm.Loaded()) << "no media player is made for a volume";
    EXPECT_NE(a().VideoForm().WindowsMediaPlayer1.settings.volume(), 5);
}
}  // namespace
