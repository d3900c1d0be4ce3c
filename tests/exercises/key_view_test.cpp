/*
 * Runs four exercises on a lesson filtered down to its one key sentence and checks where each
 * result is stored. A table gives each case a mode, a function that answers the exercise and the
 * text expected in the record. One loop opens the lesson, switches to the key view, answers, reads
 * the lesson text back, then returns to the whole text and reads it again. The shown sentence is
 * number 1 in the view but record 2 in the lesson, and the checks rest on that difference.
 */
#include <functional>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "exercise_fixture.h"
#include "menus/menu_holder.h"
#include "support/typing_keys.h"

// The four tests answered while only key sentences are shown: each result reaches the whole
// lesson's record of the shown sentence, also where every sentence of the lesson has the same
// times, and stays there once the whole text is shown again.
class KeyViewTest : public ExerciseTest
{
protected:
    void AddToProgramFolder() override
    {
        ExerciseTest::AddToProgramFolder();
        WriteProgramFile(QStringLiteral("SETTING/lib.dll"),
                         QStringLiteral("$cat[kæt]n.猫$red[red]adj.红色的$sat[sæt]v.坐$ran[ræn]v.跑$").toUtf8());
    }
    // Three untimed sentences, the second the only key sentence.
    static QStringList Lesson()
    {
        // Its times equal those of its neighbours, so a lookup by times alone could not tell
        // record 2 from records 1 and 3.
        const QString key = Sen(QStringLiteral("A *cat sat."), QStringLiteral("猫坐着。"), QStringLiteral("0"),
                                QStringLiteral("0"));
        return {Sen(QStringLiteral("A *cat ran."), QStringLiteral("猫跑了。"), QStringLiteral("0"), QStringLiteral("0")),
                key + QStringLiteral("@#"),
                Sen(QStringLiteral("Big *red bus."), QStringLiteral("红色大巴。"), QStringLiteral("0"), QStringLiteral("0"))};
    }
    void Pick(const QString& word)
    {
        // Only visible labels count, so a hidden label with the same caption is passed over.
        for (int k = 1; k <= w().SenWriteWordCount; ++k)
            if (w().ShowClickLabel(k).Visible() && w().ShowClickLabel(k).Caption() == word) {
                ClickLabel(w().OrderModePicture, w().ShowClickLabel(k));
                return;
            }
        ADD_FAILURE() << "no pool word " << word.toStdString();
    }
};

TEST_F(KeyViewTest, ResultsReachTheShownSentencesOwnRecord)
{
    struct Case
    {
        const char* test;
        int mode;
        std::function<void()> answer;
        const char* stored;
        int field;  // the record field that holds it; 0 for a word token's result
    };
    const Case cases[] = {
        {"word fill-in", WordFillInMode,
         [this] {
             app().Form2().SetTheMode(1).Click();
             for (QChar c : QStringLiteral("cat"))
                 TypeChar(w().CurrentWordWriteText.Widget(), c);
         },
         "（拼写正确）", 0},
        {"meaning choice", WordBrowseMode,
         [this] {
             app().Form2().WordLate(2).Click();
             ClickLabel(w().SelectModePicture, w().Label5(1));
         },
         "（选择正确）", 0},
        {"listen-and-choose", SentenceRecallMode,
         [this] {
             app().Form2().ClickModeNum(2).Click();
             Advance(100);
             ClickLabel(w().SoundChineseModePicture, w().Label8(1));
         },
         "（正确）", 16},
        {"ordering", OrderingMode,
         [this] {
             // Three words picked in sentence order with no wrong click give 3 of 3, hence the
             // stored 100.
             for (const char* word : {"A", "cat", "sat"})
                 Pick(QString::fromLatin1(word));
         },
         "100", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.test);
        OpenInMode(Lesson(), c.mode);
        app().Form2().ShowTextMode(1).Click();
        // Proves the filter is on before answering; otherwise the result could land in record 2
        // without testing the mapping.
        ASSERT_EQ(w().AllSenCount, 1);
        ASSERT_EQ(w().ModeIndex, c.mode);
        c.answer();
        const QString stored = QString::fromUtf8(c.stored);
        // A word's result sits inside its token, so field 0 searches the whole record; a numbered
        // field must equal the expected text exactly.
        const auto holds = [&](const QString& record) {
            return c.field == 0 ? record.contains(stored) : RecordField(record, c.field) == stored;
        };
        QString lesson = LessonText();
        // The lesson text must keep all three records although the view holds one.
        ASSERT_EQ(ListRecordCount(lesson), 3);
        EXPECT_TRUE(holds(ListRecord(lesson, 2))) << ListRecord(lesson, 2).toStdString();
        EXPECT_FALSE(holds(ListRecord(lesson, 1)));
        EXPECT_FALSE(holds(ListRecord(lesson, 3)));
        app().Form2().ShowTextMode(0).Click();
        ASSERT_EQ(w().AllSenCount, 3);
        EXPECT_TRUE(holds(w().BasicLabel(2).Caption()));
        lesson = LessonText();
        EXPECT_TRUE(holds(ListRecord(lesson, 2)));
        EXPECT_FALSE(holds(ListRecord(lesson, 1)));
        TakeMessages();
    }
}
