#include "words_fixture.h"

#include "playback/controls.h"
#include "records/overview_panel.h"
#include "wordcard/word_card.h"

namespace {
int Counter(Form1& f, int k)
{
    return f.Label1(k).Caption().toInt();
}
}  // namespace

// Each hearing of the current word (its sound job) counts one study in the word set, as read from
// WordData.dat: a new record at the end, or the next count with the mark kept, the tail carried.
class StudyCounts : public WordsTest
{
protected:
    void SetUp() override
    {
        WordsTest::SetUp();
        // Sentence 1 holds the new word cat, sentence 2 no new word (its widest word is doggy).
        OpenLesson({QStringLiteral("The *cat sat."), QStringLiteral("A doggy ran.")});
    }
    void Hear()
    {
        w().words.ReadWord();
        Advance(50);
    }
};

struct StudyRow {
    int sentence;
    const char *before, *after;
    int newWords;
};

class StudyRecords : public StudyCounts, public testing::WithParamInterface<StudyRow> {};

TEST_P(StudyRecords, AreAddedOrRaisedOnce)
{
    const StudyRow& c = GetParam();
    // Showing a sentence resets the hint slots, which counts the word current before it: the
    // other sentence's word is made current first, so that the word is heard right after
    // another word was counted.
    Show(3 - c.sentence);
    w().words.GetWord();
    Show(c.sentence);
    w().words.GetWord();
    w().WordStudyData = QString::fromUtf8(c.before);
    const int newWords = Counter(w(), overview::kNewWords.total);
    const int studies = Counter(w(), overview::kWordStudies.today);
    Hear();
    Hear();
    EXPECT_EQ(w().WordStudyData, QString::fromUtf8(c.after));
    EXPECT_EQ(Counter(w(), overview::kNewWords.total) - newWords, c.newWords);
    EXPECT_EQ(Counter(w(), overview::kWordStudies.today) - studies, 1) << "twice in a row counts once";
}

INSTANTIATE_TEST_SUITE_P(
    Words, StudyRecords,
    testing::Values(StudyRow{1, "*", "*cat$1$◆$$$$$*", 1},
                    StudyRow{1, "", "*cat$1$◆$$$$$*", 1},  // a missing file still gives a set that finds its records
                    StudyRow{1, "*cat$4$$$$$$*", "*cat$5$◆$$$$$*", 0},
                    StudyRow{1, "*dog$1$$$$$$*cat$2$◆$ab$$$*", "*dog$1$$$$$$*cat$3$◆$ab$$$*", 0},
                    StudyRow{1, "*Cat$2$$$$$$*", "*Cat$2$$$$$$*cat$1$◆$$$$$*", 1},  // letter case makes another word
                    StudyRow{1, "*cat$x$$$$$$*", "*cat$1$◆$$$$$*", 0},  // a count that is no number restarts
                    StudyRow{2, "*doggy$3$◆$$$$$*", "*doggy$4$◆$$$$$*", 0},  // the mark stays once set
                    StudyRow{2, "*", "*doggy$1$$$$$$*", 1}));

// Today's words count each word once a day; studying A, B, A counts A twice.
TEST_F(StudyCounts, TodaysWordsAndAlternatingWords)
{
    w().WordStudyData2 = QStringLiteral("*");
    for (int sentence : {1, 2, 1}) {
        Show(sentence);
        w().words.GetWord();
        Hear();
    }
    EXPECT_EQ(w().WordStudyData2, QStringLiteral("*cat*doggy*"));
    EXPECT_EQ(Counter(w(), overview::kWords.today), 2);
    EXPECT_EQ(Counter(w(), overview::kWordStudies.total), 3);
    EXPECT_TRUE(w().WordStudyData.startsWith(QStringLiteral("*cat$2$◆$$$$$*")));
}

// The ticks appear on the study that reaches the pass count.
TEST_F(StudyCounts, MasteredAtThePassCount)
{
    w().WordPassNum = 5;
    // Showing the second sentence resets the hint slots, which counts the word current since the
    // lesson opened (cat) once.
    w().WordStudyData = QStringLiteral("*cat$2$◆$$$$$*");
    for (bool mastered : {false, true, true}) {
        Show(2);
        w().words.GetWord();
        Hear();
        Show(1);
        w().words.GetWord();
        Hear();
        EXPECT_EQ(w().Label1(kFillInMasteredTick).Visible(), mastered);
        EXPECT_EQ(w().Label1(kListMasteredTick).Visible(), mastered);
        EXPECT_EQ(app().WordPictureForm().Image1.Visible(), mastered);
    }
    EXPECT_EQ(w().Label1(kFillInStudyCount).Caption(), QStringLiteral("6"));
    EXPECT_EQ(w().Label1(kListStudyCount).Caption(), QStringLiteral("6"));
}

// A press that may become a long press keeps the word screens silent.
TEST_F(StudyCounts, ReadingIsDroppedOnTheWordScreensWhileAPressIsPending)
{
    const struct { int mode; bool ski, armed; } cases[] = {
        {WordBrowseMode, true, false}, {WordFillInMode, true, false}, {WordBrowseMode, false, true}, {FullTextMode, true, true}};
    for (const auto& c : cases) {
        w().Timer25(kPlayWordSoundJob).SetEnabled(false);
        w().ModeIndex = c.mode;
        w().ski = c.ski;
        w().words.ReadWord();
        EXPECT_EQ(w().Timer25(kPlayWordSoundJob).Enabled(), c.armed) << c.mode << c.ski;
    }
}
