#include "support/lesson_fixture.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"

namespace {
// A sentence whose new words carry the given fill-in results, or whose own field carries a
// listen-translate result.
QString WithWordResults(const QStringList& fillIn)
{
    QString markup = QStringLiteral("^");
    for (const QString& result : fillIn)
        markup += QStringLiteral("w$w$◆$") + result + QStringLiteral("$$$^ ^");
    return markup + QStringLiteral(".^#中#1#2") + QString(13, u'#');
}
}  // namespace

TEST_F(LessonTest, SentenceAndNewWordCountsComeFromTheLessonText)
{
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
    records << WithWordResults({"（拼写正确）", "（拼写正确）", "（出错或查看提示）", "", "", ""});
    for (int i = 0; i < 9; ++i)
        records << WithWordResults({QString()});
    WriteLesson(2, records);
    Open(2);
    EXPECT_EQ(w().WordCountLabel.Caption(), QStringLiteral("15"));
    EXPECT_EQ(w().Label1(310).Caption(), QStringLiteral("2"));
    EXPECT_EQ(w().Label1(314).Caption(), QStringLiteral("3"));
    EXPECT_EQ(w().Label1(299).Caption(), QStringLiteral("3 / 15"));
    EXPECT_EQ(w().Label1(312).Caption(), QStringLiteral("66%"));
    EXPECT_FALSE(w().Label1(262).Visible());
    EXPECT_EQ(w().Label1(303).Left(), w().Label1(299).Left() + w().Label1(299).Width() + 105);
    // The opening moves the icon again once the pass label has its pass number.
    EXPECT_EQ(w().IconImage(34).Left(), w().Label1(303).Left() + w().Label1(303).Width() + 60);
    EXPECT_EQ(w().Picture7(77).Left(), w().Picture7(76).Width() * 3 / 15 - w().Picture7(77).Width());
}

TEST_F(LessonTest, ListenTranslateCountsSentencesAndNotTheChoiceMarks)
{
    QStringList records;
    for (int i = 0; i < 10; ++i) {
        const char* result = i < 4 ? "（正确）" : i == 4 ? "（错误）" : "";
        records << Sen("Hi.", "嗨。", "1", "2", {{16, result}});
    }
    records[6] = QStringLiteral("^w$w$◆$$（选择正确）$$^#中#1#2") + QString(13, u'#');
    WriteLesson(2, records);
    Open(2);
    EXPECT_EQ(w().Label1(360).Caption(), QStringLiteral("5 / 10"));
    EXPECT_EQ(w().Label1(366).Caption(), QStringLiteral("80%"));
    EXPECT_EQ(w().Label1(334).Caption(), QStringLiteral("1 / 1"));
    EXPECT_TRUE(w().IconImage(62).Visible());
    EXPECT_TRUE(w().Label1(330).Visible());
}

TEST_F(LessonTest, AnEmptyLessonShowsNothingAnsweredAndOffersTheRetest)
{
    WriteLesson(2, {});
    Open(2);
    for (int count : {299, 334, 360})
        EXPECT_EQ(w().Label1(count).Caption(), QStringLiteral("0 / 0"));
    for (int percent : {312, 340, 366})
        EXPECT_EQ(w().Label1(percent).Caption(), QStringLiteral("-"));
    EXPECT_TRUE(w().Label1(262).Visible());
}

// The dictation strip counts the sentences with a score; with none the average reads "000".
TEST_F(LessonTest, DictationScoresGiveTheStripAndItsAverages)
{
    QStringList scored;
    for (int i = 0; i < 10; ++i)
        scored << Sen("Hi.", "嗨。", "1", "2", {{6, i == 0 ? "80" : i == 1 ? "90" : i == 2 ? "95" : ""}});
    WriteLesson(2, scored);
    Open(2);
    EXPECT_EQ(w().Label1(27).Caption(), QStringLiteral("3 / 10"));
    EXPECT_EQ(w().Label1(316).Caption(), QStringLiteral("88"));
    EXPECT_EQ(w().Label1(306).Caption(), QStringLiteral("088"));
    EXPECT_EQ(w().Label1(307).Caption(), QStringLiteral("265"));
    EXPECT_FALSE(w().IconImage(36).Visible());

    WriteLesson(3, {Sen("Hi.", "嗨。"), Sen("Yo.", "哟。", "1", "2", {{6, "0"}})});
    Open(3);
    EXPECT_EQ(w().Label1(27).Caption(), QStringLiteral("1 / 2"));
    EXPECT_EQ(w().Label1(306).Caption(), QStringLiteral("000"));

    WriteLesson(1, {Sen("Hi.", "嗨。")});
    Open(1);
    EXPECT_EQ(w().Label1(306).Caption(), QStringLiteral("000"));
    EXPECT_EQ(w().Label1(316).Caption(), QStringLiteral("0"));
    EXPECT_EQ(w().Label1(307).Caption(), QStringLiteral("0"));
}

TEST_F(LessonTest, TheTitleGoesToEveryPanelAndTheResultsListIsTheCourseOwn)
{
    WriteProgramFile(QStringLiteral("SETTING/Results/课程甲.dat"), PlainTextToRtf(QStringLiteral("^☆第一课^★第二课^")));
    WriteLesson(2, {Sen("Hi.", "嗨。")});
    Open(2);
    for (int label : {13, 7, 1, 379, 45})
        EXPECT_EQ(w().Label1(label).Caption(), QStringLiteral("第二课"));
    EXPECT_EQ(w().Label1(389).Caption(), QStringLiteral("课程甲"));
    ASSERT_EQ(w().List3.ListCount(), 2);
    EXPECT_EQ(w().List3.List(1), QStringLiteral("★第二课"));
    EXPECT_EQ(w().BookLessonCountLabel.Caption(), QStringLiteral("2"));

    WriteLesson(1, {Sen("Hi.", "嗨。")}, QStringLiteral("课程乙"));
    Open(1, 1, QStringLiteral("课程乙"));
    EXPECT_EQ(w().List3.ListCount(), 0);
    EXPECT_TRUE(w().LessonResultsData.isEmpty());
    EXPECT_EQ(w().BookLessonCountLabel.Caption(), QStringLiteral("0"));
}
