#include "words_fixture.h"

#include <QFile>

#include "common/text_file.h"

#include "exercises/controls.h"
#include "platform/vb.h"
#include "playback/controls.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "words/controls.h"
#include "records/overview_panel.h"
#include "wordcard/word_card.h"

namespace {
int Counter(Form1& f, int k)
{
    return f.Label1(k).Caption().toInt();
}
}  // namespace

// Each hearing of the current word counts one study in the word set, as read from WordData.dat
// at the start: a new record at the end, or the next count with the mark kept, the tail carried.
// The word is heard by a click on it in sentence study: sentence 1 holds the new word cat,
// sentence 2 no new word (its widest word is doggy), each word the third label of its sentence.
class StudyCounts : public WordsTest
{
protected:
    static QStringList Sentences() { return {QStringLiteral("The *cat sat."), QStringLiteral("A doggy ran.")}; }
    // The program started again on the word set a previous run left in WordData.dat (none for a
    // null text), the lesson opened.
    void StartOnWordSet(const char* stored, const QStringList& sentences = Sentences())
    {
        const QString path = ProgramFolder() + QStringLiteral("/SETTING/WordData.dat");
        QFile::remove(path);
        if (stored)
            WriteProgramFile(QStringLiteral("SETTING/WordData.dat"), EncodeText(QString::fromUtf8(stored)));
        RestartApp();
        OpenLesson(sentences);
    }
    // The word of the sentence shown, clicked in sentence study: looked up and read. Entering
    // sentence study reads the current word already.
    void Hear()
    {
        ShowSentencePanel();
        ASSERT_TRUE(w().SenWordLabel(3).Caption() == QStringLiteral("cat") ||
                    w().SenWordLabel(3).Caption() == QStringLiteral("doggy"));
        PressSentenceWord(3, platform::vbLeftButton);
        Advance(50);
    }
};

struct StudyRow {
    int sentence;
    const char *before, *after;
    int newWords;
};

class StudyRecords : public StudyCounts, public testing::WithParamInterface<StudyRow> {};

// The word heard twice in a row counts once.
TEST_P(StudyRecords, AreAddedOrRaisedOnce)
{
    const StudyRow& c = GetParam();
    StartOnWordSet(c.before, {Sentences()[c.sentence - 1]});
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
                    StudyRow{1, nullptr, "*cat$1$◆$$$$$*", 1},  // a missing file still gives a set that finds its records
                    StudyRow{1, "*cat$4$$$$$$*", "*cat$5$◆$$$$$*", 0},
                    StudyRow{1, "*dog$1$$$$$$*cat$2$◆$ab$$$*", "*dog$1$$$$$$*cat$3$◆$ab$$$*", 0},
                    StudyRow{1, "*Cat$2$$$$$$*", "*Cat$2$$$$$$*cat$1$◆$$$$$*", 1},  // letter case makes another word
                    StudyRow{1, "*cat$x$$$$$$*", "*cat$1$◆$$$$$*", 0},  // a count that is no number restarts
                    StudyRow{2, "*doggy$3$◆$$$$$*", "*doggy$4$◆$$$$$*", 0},  // the mark stays once set
                    StudyRow{2, "*", "*doggy$1$$$$$$*", 1}));

// Today's words count each word once a day; studying A, B, A counts A twice. Going on to a
// sentence counts the word current before it, which was just counted.
TEST_F(StudyCounts, TodaysWordsAndAlternatingWords)
{
    StartOnWordSet("*");
    ASSERT_EQ(w().WordStudyData2, QStringLiteral("*"));
    for (int sentence : {1, 2, 1}) {
        GoToSentence(w(), sentence);
        Hear();
    }
    EXPECT_EQ(w().WordStudyData2, QStringLiteral("*cat*doggy*"));
    EXPECT_EQ(Counter(w(), overview::kWords.today), 2);
    EXPECT_EQ(Counter(w(), overview::kWordStudies.total), 3);
    EXPECT_TRUE(w().WordStudyData.startsWith(QStringLiteral("*cat$2$◆$$$$$*")));
}

// The ticks appear on the study that reaches the pass count, 5 as a previous run stored it. Going
// on to the second sentence counts the word current since the lesson opened (cat) once.
TEST_F(StudyCounts, MasteredAtThePassCount)
{
    RestartWithSettings({{152, QStringLiteral("5")}});    // the pass count's slot
    StartOnWordSet("*cat$2$◆$$$$$*");
    ASSERT_EQ(w().WordPassNum, 5);
    for (bool mastered : {false, true, true}) {
        GoToSentence(w(), 2);
        Hear();
        GoToSentence(w(), 1);
        Hear();
        EXPECT_EQ(w().Label1(kFillInMasteredTick).Visible(), mastered);
        EXPECT_EQ(w().Label1(kListMasteredTick).Visible(), mastered);
        EXPECT_EQ(app().WordPictureForm().Image1.Visible(), mastered);
    }
    EXPECT_EQ(w().Label1(kFillInStudyCount).Caption(), QStringLiteral("6"));
    EXPECT_EQ(w().Label1(kListStudyCount).Caption(), QStringLiteral("6"));
}

// A press that may become a long press keeps the word screens silent: the word screen a full-text
// word held down opens (word fill-in with Alt held) drops the reading that a click on the word in
// its sentence or its read-word button asks for; the screen entered by its tab reads it.
TEST_F(StudyCounts, ReadingIsDroppedOnTheWordScreensWhileAPressIsPending)
{
    OpenLesson(Sentences());
    int cat = 0;
    for (int k = 1; k <= w().AllWordCount && !cat; ++k)
        cat = w().AllWordTextLabel(k).Caption() == QStringLiteral("cat") ? k : 0;
    ASSERT_NE(cat, 0);
    const struct { int mode; bool held, alt, armed; } cases[] = {
        {WordBrowseMode, true, false, false}, {WordFillInMode, true, true, false}, {WordBrowseMode, false, false, true}};
    for (const auto& c : cases) {
        EnterMode(w(), FullTextMode);
        Advance(100);
        ASSERT_FALSE(w().Timer25(kPlayWordSoundJob).Enabled());
        if (c.held) {
            int key = platform::vbKeyMenu;
            if (c.alt)
                w().KeyDown(key, 4);
            HoldControl(w(), w().AllWordTextLabel(cat), 300);
            key = platform::vbKeyMenu;
            if (c.alt)
                w().KeyUp(key, 0);
            ASSERT_EQ(w().ModeIndex, c.mode);
        } else {
            EnterMode(w(), c.mode);
        }
        Advance(100);
        ASSERT_FALSE(w().Timer25(kPlayWordSoundJob).Enabled());
        if (c.mode == WordFillInMode) {
            ClickControl(w(), w().Command7(kFillInReadWordButton));
        } else {
            int word = 0;
            for (int k = 1; k <= w().RecordWordLabel.UBound() && !word; ++k)
                word = w().RecordWordLabel(k).Caption() == QStringLiteral("cat") ? k : 0;
            ASSERT_NE(word, 0);
            ClickControl(w(), w().RecordWordLabel(word));
        }
        EXPECT_EQ(w().Timer25(kPlayWordSoundJob).Enabled(), c.armed) << c.mode << c.held;
    }
}
