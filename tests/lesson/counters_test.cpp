/*
 * Checks the counts, percentages and averages that opening a lesson works out from the results
 * stored in its text. Each test writes records with chosen results, opens the lesson and reads the
 * labels, icons and bars of the test panels. Sentence results sit in numbered fields of the
 * record, word results inside the word's own markup, and the tests keep the two apart. Later
 * openings within a test show that old figures are replaced.
 */
#include "support/lesson_fixture.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"

namespace {
// A sentence whose new words carry the given fill-in results, or whose own field carries a
// listen-translate result.
QString WithWordResults(const QStringList& fillIn)
{
    // Every entry makes one new word with its result in the field after ◆. An empty entry still
    // makes a word, which counts towards the total but not as tested.
    QString markup = QStringLiteral("^");
    for (const QString& result : fillIn)
        markup += QStringLiteral("w$w$◆$") + result + QStringLiteral("$$$^ ^");
    // The closing marks leave the remaining fields of the record present but empty.
    return markup + QStringLiteral(".^#中#1#2") + QString(13, u'#');
}
}  // namespace

TEST_F(LessonTest, SentenceAndNewWordCountsComeFromTheLessonText)
{
    // Each asterisk marks a new word, so the three sentences hold 1 + 2 + 0 = 3. A lesson without
    // records must show zeros, not blanks.
    const struct {
        QStringList records;
        const char* sentences;
        const char* words;
    } cases[] = {{{Sen("*One.", "一。"), Sen("*Two *three.", "二。"), Sen("Four.", "四。")}, "3", "3"},
                 {{}, "0", "0"}};
    for (const auto& c : cases) {
        WriteLesson(2, c.records);
        Open(2);
        EXPECT_EQ(w().SenCountLabel.Caption(), QString::fromUtf8(c.sentences));
        EXPECT_EQ(w().WordCountLabel.Caption(), QString::fromUtf8(c.words));
    }
}

TEST_F(LessonTest, TheTestPanelsShowAnsweredItemsRightShareAndRetest)
{
    QStringList records;
    // Six words, of which two are right, one is wrong and three are unanswered; the nine records
    // below add one unanswered word each, 15 in all.
    records << WithWordResults({"（拼写正确）", "（拼写正确）", "（出错或查看提示）", "", "", ""});
    for (int i = 0; i < 9; ++i)
        records << WithWordResults({QString()});
    WriteLesson(2, records);
    Open(2);
    EXPECT_EQ(w().WordCountLabel.Caption(), QStringLiteral("15"));
    EXPECT_EQ(w().Label1(kFillInRight).Caption(), QStringLiteral("2"));
    EXPECT_EQ(w().Label1(kFillInTested).Caption(), QStringLiteral("3"));
    EXPECT_EQ(w().Label1(kFillInCount).Caption(), QStringLiteral("3 / 15"));
    // The share is taken of the tested words, 2 of 3, and 66.67 is cut to 66, not rounded up.
    EXPECT_EQ(w().Label1(kFillInPercent).Caption(), QStringLiteral("66%"));
    // Twelve words are still open, so no retest is offered.
    EXPECT_FALSE(w().Label1(kFillInRetest).Visible());
    EXPECT_EQ(w().Label1(kFillInPass).Left(), w().Label1(kFillInCount).Left() + w().Label1(kFillInCount).Width() + 105);
    // The opening moves the icon again once the pass label has its pass number.
    EXPECT_EQ(w().IconImage(kFillInDoneIcon).Left(),
              w().Label1(kFillInPass).Left() + w().Label1(kFillInPass).Width() + 60);
    // The bar has a fixed width and is slid along its track, so that its right end stands at 3/15,
    // a fifth of the track.
    EXPECT_EQ(w().Picture7(kFillInFill).Left(),
              w().Picture7(kFillInTrack).Width() * 3 / 15 - w().Picture7(kFillInFill).Width());
}

TEST_F(LessonTest, ListenTranslateCountsSentencesAndNotTheChoiceMarks)
{
    QStringList records;
    for (int i = 0; i < 10; ++i) {
        // Four right and one wrong make 5 answered of 10, and 4 of 5 gives 80%.
        const char* result = i < 4 ? "（正确）" : i == 4 ? "（错误）" : "";
        records << Sen("Hi.", "嗨。", "1", "2", {{16, result}});
    }
    // This sentence has no result of its own, only a choice mark inside its word. It must leave
    // the listening count at 5 and appear as 1 / 1 in the choice count, which is thereby complete.
    records[6] = QStringLiteral("^w$w$◆$$（选择正确）$$^#中#1#2") + QString(13, u'#');
    WriteLesson(2, records);
    Open(2);
    EXPECT_EQ(w().Label1(kListenCount).Caption(), QStringLiteral("5 / 10"));
    EXPECT_EQ(w().Label1(kListenPercent).Caption(), QStringLiteral("80%"));
    EXPECT_EQ(w().Label1(kChoiceCount).Caption(), QStringLiteral("1 / 1"));
    EXPECT_TRUE(w().IconImage(kChoiceDoneIcon).Visible());
    EXPECT_TRUE(w().Label1(kChoiceRetest).Visible());
}

TEST_F(LessonTest, AnEmptyLessonShowsNothingAnsweredAndOffersTheRetest)
{
    WriteLesson(2, {});
    Open(2);
    for (int count : {kFillInCount, kChoiceCount, kListenCount})
        EXPECT_EQ(w().Label1(count).Caption(), QStringLiteral("0 / 0"));
    // With nothing tested there is no share to work out, so a dash stands in its place.
    for (int percent : {kFillInPercent, kChoicePercent, kListenPercent})
        EXPECT_EQ(w().Label1(percent).Caption(), QStringLiteral("-"));
    // None of zero words is open, so the lesson counts as finished here, unlike the one with 3 of
    // 15 answered.
    EXPECT_TRUE(w().Label1(kFillInRetest).Visible());
}

// The dictation strip counts the sentences with a score; with none the average reads "000".
TEST_F(LessonTest, DictationScoresGiveTheStripAndItsAverages)
{
    QStringList scored;
    // Field 6 holds the score: 80 + 90 + 95 = 265, divided by 3 is 88.33, shown as 88 and, padded
    // to three digits, as 088.
    for (int i = 0; i < 10; ++i)
        scored << Sen("Hi.", "嗨。", "1", "2", {{6, i == 0 ? "80" : i == 1 ? "90" : i == 2 ? "95" : ""}});
    WriteLesson(2, scored);
    Open(2);
    EXPECT_EQ(w().Label1(kDictationCount).Caption(), QStringLiteral("3 / 10"));
    EXPECT_EQ(w().Label1(kDictationAverage).Caption(), QStringLiteral("88"));
    EXPECT_EQ(w().Label1(kDictationAverageDigits).Caption(), QStringLiteral("088"));
    EXPECT_EQ(w().Label1(kDictationTotal).Caption(), QStringLiteral("265"));
    EXPECT_FALSE(w().IconImage(kDictationDoneIcon).Visible());

    // A score of "0" is a score: the sentence counts as done, though the average digits look the
    // same as with no score at all.
    WriteLesson(3, {Sen("Hi.", "嗨。"), Sen("Yo.", "哟。", "1", "2", {{6, "0"}})});
    Open(3);
    EXPECT_EQ(w().Label1(kDictationCount).Caption(), QStringLiteral("1 / 2"));
    EXPECT_EQ(w().Label1(kDictationAverageDigits).Caption(), QStringLiteral("000"));

    WriteLesson(1, {Sen("Hi.", "嗨。")});
    Open(1);
    EXPECT_EQ(w().Label1(kDictationAverageDigits).Caption(), QStringLiteral("000"));
    EXPECT_EQ(w().Label1(kDictationAverage).Caption(), QStringLiteral("0"));
    EXPECT_EQ(w().Label1(kDictationTotal).Caption(), QStringLiteral("0"));
}

TEST_F(LessonTest, TheTitleGoesToEveryPanelAndTheResultsListIsTheCourseOwn)
{
    // The file is stored as RTF, and the ^ marks part its entries, giving two lines that keep
    // their star.
    WriteProgramFile(QStringLiteral("SETTING/Results/英语口语句型速成.dat"), PlainTextToRtf(QStringLiteral("^☆第一课^★第二课^")));
    WriteLesson(2, {Sen("Hi.", "嗨。")});
    Open(2);
    for (int label : {kLessonTitle, kSentenceLessonTitle, kFullTextLessonTitle, kExamLessonTitle, kVideoLessonTitle})
        EXPECT_EQ(w().Label1(label).Caption(), QStringLiteral("第二课"));
    EXPECT_EQ(w().Label1(kExamCourse).Caption(), QStringLiteral("英语口语句型速成"));
    ASSERT_EQ(w().List3.ListCount(), 2);
    EXPECT_EQ(w().List3.List(1), QStringLiteral("★第二课"));
    EXPECT_EQ(w().BookLessonCountLabel.Caption(), QStringLiteral("2"));

    // This course has no results file, so the list, its data and the lesson count of the previous
    // course must all be cleared.
    WriteLesson(1, {Sen("Hi.", "嗨。")}, QStringLiteral("常用口语1000句"));
    Open(1, 1, QStringLiteral("常用口语1000句"));
    EXPECT_EQ(w().List3.ListCount(), 0);
    EXPECT_TRUE(w().LessonResultsData.isEmpty());
    EXPECT_EQ(w().BookLessonCountLabel.Caption(), QStringLiteral("0"));
}
