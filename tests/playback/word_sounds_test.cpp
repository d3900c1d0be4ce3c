/*
 * Checks where a word's sound comes from, what its end sets off, and which sound folder is opened.
 * The tests put a word on the word card and call WordSoundOpen, which plays a recorded file in
 * WindowsMediaPlayer2 or, where there is none, has the word spoken. When the sound ends or is
 * stopped, the current mode and options decide whether the word loop, a repeat or the sentence
 * follows. Tests of that end first switch off the timers they look at, so a timer found running
 * was started by the word.
 */
#include <QDir>
#include <QUrl>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/fake_media_backend.h"
#include "platform/shell.h"
#include "platform/speech.h"
#include "playback/english_speech.h"
#include "support/playback_fixture.h"
#include "video/video_form.h"
#include "wordcard/word_card.h"
#include "support/lesson_opener.h"

namespace {
class WordSounds : public PlaybackTest
{
protected:
    // This caption is the input of WordSoundOpen, which takes no argument, so it has to be set
    // before the call.
    void Card(const QString& word) { a().WordPictureForm().WordEnglishTextLabel.SetCaption(word); }
    QString WordUrl() { return a().VideoForm().WindowsMediaPlayer2.URL(); }
    // A word played in word browse with its loop stopped: the word's end starts the loop.
    void PlayWordInWordBrowse()
    {
        EnterMode(w(), WordBrowseMode);
        // A visible panel here keeps the word's end from starting the loop, as the "meaning
        // choice" case of WordEnd shows.
        w().SelectModePicture.SetVisible(false);
        // Done after the mode is entered and before the word plays, so that a loop started by the
        // mode itself is not mistaken for one started by the word's end.
        w().Timer25(kWordLoopJob).SetEnabled(false);
        HoldTimerJobs();
        Card(QStringLiteral("hello"));
        w().playback.WordSoundOpen();
    }
};

TEST_F(WordSounds, PlaysTheHeadwordsFileByItsInitialKeepingBlanksAndCase)
{
    Open(1, 1, FullTextMode);
    const struct
    {
        // The folder is the word's initial in lower case, and a blank stays in the file name:
        // "Hello there" is expected at /Word/h/hello there.wav.
        const char* word;
        const char* file;
    } cases[] = {{"hello", "/Word/h/hello.wav"}, {"Hello there", "/Word/h/hello there.wav"}};
    for (const auto& c : cases) {
        Card(QString::fromUtf8(c.word));
        w().playback.WordSoundOpen();
        EXPECT_TRUE(WordUrl().endsWith(QString::fromUtf8(c.file))) << c.word << " " << WordUrl().toStdString();
    }
    // A word with a recorded file is not spoken by the voice as well.
    EXPECT_TRUE(platform::SpVoice::SpokenLog().isEmpty());
}

TEST_F(WordSounds, WordWithoutAFileIsSpokenOffScreen)
{
    Open(1, 1, FullTextMode);
    a().Form7().Show();
    // Puts the window at an ordinary place first, so that the -8888 checked at the end must come
    // from speaking the words.
    a().Form7().SetTop(300);
    // Words with path signs in them count as words without a file and are spoken exactly as
    // written.
    for (const char* word : {"unknown", "../../etc", "a/b"}) {
        Card(QString::fromUtf8(word));
        w().playback.WordSoundOpen();
        EXPECT_TRUE(platform::SpVoice::SpokenLog().contains(QString::fromUtf8(word))) << word;
    }
    EXPECT_EQ(a().Form7().Top(), -8888);
}

TEST_F(WordSounds, PhrasePartWithoutAFileStaysSilent)
{
    Open(1, 1, FullTextMode);
    // Unlike a whole word, a phrase part has no spoken fallback: without a file nothing is heard,
    // and no word loop follows.
    a().WordPictureForm().Label1(WordPictureForm::kFirstPhrasePart).SetCaption(QStringLiteral("nothing"));
    w().playback.PartRead1();
    EXPECT_TRUE(platform::SpVoice::SpokenLog().isEmpty());
    Advance(1000);
    EXPECT_FALSE(w().Timer25(kWordLoopJob).Enabled());
}

// What the end of a word's sound starts, by mode, on either engine.
struct WordEndCase
{
    // Goes into the failure messages; the test names are built from the case's index instead.
    const char* name;
    bool backup;
    int mode;
    // Whether SelectModePicture is visible while the word plays.
    bool meaningPanel;
    bool readWordSen;
    // Copied to ClickWordRead. In sentence recall the repeat starts with it set and does not start
    // with it clear.
    bool hovered;
    bool loopStarted;       // Timer25(kWordLoopJob)
    bool sentencePlayed;
    bool repeatStarted;     // Timer25(kWordRepeatJob)
};

class WordEnd : public WordSounds, public testing::WithParamInterface<WordEndCase> {};

TEST_P(WordEnd, StartsTheWordLoopOfTheMode)
{
    const WordEndCase& c = GetParam();
    // The engine is chosen before the lesson opens, so the whole lesson runs on it.
    ChooseEngine(w(), c.backup);
    Open(1, 2, FullTextMode);
    w().playback.VoicePause();
    w().ReadTimer.SetEnabled(false);
    EnterMode(w(), c.mode);
    w().SelectModePicture.SetVisible(c.meaningPanel);
    // A click toggles the item, so it is clicked only when its state differs from the wanted one;
    // the loop option below is handled the same way.
    if (m().ReadWordSen.Checked != c.readWordSen)
        m().ReadWordSen.Click();        // "读词后朗读句子"
    if (!m().CueWordPlay.Checked)
        m().CueWordPlay.Click();        // "循环复读单词"
    m().CueReadInt(2).Click();          // "0.8秒"
    w().ClickWordRead = c.hovered;
    // Both timers are switched off after the mode and options are set, since those steps could
    // have started them.
    w().Timer25(kWordLoopJob).SetEnabled(false);
    w().Timer25(kWordRepeatJob).SetEnabled(false);
    HoldTimerJobs();
    Card(QStringLiteral("hello"));
    w().playback.WordSoundOpen();
    w().Timer19.SetEnabled(false);  // the silent cue of the word modes is not the word's end
    // Cleared once the word has started, so that the sentence check below sees just what follows.
    platform::FakeMedia::Log().clear();
    // Long enough for the word's sound to end, yet shorter than the 800 ms repeat interval.
    Advance(310);
    EXPECT_EQ(w().Timer25(kWordLoopJob).Enabled(), c.loopStarted) << c.name;
    EXPECT_EQ(Seeks(c.backup ? 2500 : 2500) > 0, c.sentencePlayed) << c.name;
    EXPECT_EQ(w().Timer25(kWordRepeatJob).Enabled(), c.repeatStarted) << c.name;
    // The interval matters only where the repeat runs; 800 ms is the "0.8秒" chosen from the menu
    // above.
    if (c.repeatStarted) {
        EXPECT_EQ(w().Timer25(kWordRepeatJob).Interval(), 800);
    }
}

// GoogleTest allows only letters, digits and underscores in these names, while the case names hold
// blanks and commas; the index gives Case0, Case1 and so on.
INSTANTIATE_TEST_SUITE_P(
    Modes, WordEnd,
    testing::Values(WordEndCase{"word browse", false, WordBrowseMode, false, false, false, true, false, false},
                    WordEndCase{"word browse, meaning choice", false, WordBrowseMode, true, false, false, false, false,
                                false},
                    WordEndCase{"fill-in, sentence after word", false, WordFillInMode, false, true, false, false, true,
                                false},
                    WordEndCase{"fill-in, option off", false, WordFillInMode, false, false, false, false, false, false},
                    WordEndCase{"recall, hovered word", false, SentenceRecallMode, false, false, true, false, false,
                                true},
                    WordEndCase{"recall, pointer moved on", false, SentenceRecallMode, false, false, false, false,
                                false, false},
                    WordEndCase{"backup, word browse", true, WordBrowseMode, false, false, false, true, false, false},
                    WordEndCase{"backup, fill-in", true, WordFillInMode, false, true, false, false, true, false}),
    [](const testing::TestParamInfo<WordEndCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(WordSounds, StoppingAWordCountsAsItsEnd)
{
    Open(1, 1, FullTextMode);
    w().playback.VoicePause();
    PlayWordInWordBrowse();
    // The sound is still playing at 100 ms, as the tests that wait for its natural end allow 310,
    // so the loop is started by the stop.
    Advance(100);
    w().playback.WordSoundStop();
    EXPECT_TRUE(w().Timer25(kWordLoopJob).Enabled());
}

// The media-player window may first be loaded by another path (the video window shown over a
// video course); the word player's end still reaches the word loop.
TEST_F(WordSounds, WordEndIsHeardWhenAnotherPathLoadedThePlayers)
{
    Open(1, 1, FullTextMode);
    w().playback.VoicePause();
    // Unloads the players if opening the lesson loaded them, so that the Show below is what loads
    // them and the word then finds them already there.
    a().VideoForm.Unload();
    a().VideoForm().Show(platform::vbModeless, &w());
    PlayWordInWordBrowse();
    Advance(310);
    EXPECT_TRUE(w().Timer25(kWordLoopJob).Enabled());
}

// The sound folder of the open lesson's textbook opens, whichever textbook was picked last.
TEST_F(WordSounds, SoundFolderOfTheOpenSelfBuiltTextbookOpens)
{
    QDir().mkpath(ProgramFolder() + QStringLiteral("/Sound/[自建]课本1"));
    WriteLesson(1, {Sen(QStringLiteral("Hi"), QStringLiteral("嗨"), QStringLiteral("1"), QStringLiteral("2"))},
                QStringLiteral("[自建]课本1"));
    Open(1, 1, FullTextMode, QStringLiteral("[自建]课本1"));
    ASSERT_EQ(w().CurrentBook, QStringLiteral("[自建]课本1"));
    // Picked and open textbook now differ, so the folder's name tells which of the two was used.
    w().PickBook = QStringLiteral("[自建]课本2");
    platform::ShellOpenLog().clear();
    w().playback.SenSoundDir();
    ASSERT_EQ(platform::ShellOpenLog().size(), 1);
    // The log holds a URL, in which brackets and Chinese characters may be percent-encoded;
    // turning it into a local path makes the names comparable.
    EXPECT_TRUE(QUrl(platform::ShellOpenLog()[0]).toLocalFile().endsWith(QStringLiteral("/Sound/[自建]课本1")));
    // No course the tree can open bears such a name; the folder procedure is given it as data.
    w().CurrentBook = QStringLiteral("../..");
    // The log is not cleared before this call, so a size still at 1 means that no second folder
    // was opened.
    w().playback.SenSoundDir();
    EXPECT_EQ(platform::ShellOpenLog().size(), 1) << "a name that is no folder name opens nothing";
}
}  // namespace
