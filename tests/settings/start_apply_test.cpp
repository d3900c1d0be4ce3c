#include <QFile>

#include <map>

#include "app/app.h"
#include "app/form1.h"
#include "common/dates.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "menus/menu_holder.h"
#include "support/app_test.h"
#include "support/course_fixture.h"

namespace {
const QString kCourse = QStringLiteral("日常英语口语句库");

class StartApply : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        UseProgramFolder(QStringLiteral("playback"));
    }

    void TearDown() override
    {
        AppTest::TearDown();
        SetTodayOverride(QDate());
    }

    Form1& w() { return a().Form1(); }

    // The program started again on the settings file its close button wrote, with every option
    // slot (fields 111 to 208) holding the value and then the fields given.
    void StartWithSlots(const QString& value, const std::map<int, QString>& fields = {})
    {
        std::map<int, QString> patch;
        for (int k = 111; k <= 208; ++k)
            patch[k] = value;
        for (const auto& [k, v] : fields)
            patch[k] = v;
        RestartWithSettings(patch);
    }

    QString StudyListPath() const
    {
        return ProgramFolder() + QStringLiteral("/SETTING/studylist/") + kCourse + QStringLiteral(".dat");
    }
};

// A day is new when the date the settings file was written on is not today's: a run on the open
// course's lesson with the settings a run on the day before left clears the course's reviewed-today
// marks, in memory and in its study list file; the same day keeps them.
TEST_F(StartApply, NewDayClearsTheReviewedMarksOfTheOpenCourse)
{
    const QString list = QStringLiteral("*第一课#80#2026/3/1#^#*第二课#0#2026/3/1#^#*");
    SetTodayOverride(QDate(2026, 3, 2));
    ASSERT_TRUE(SaveRichTextFile(ProgramPath(QStringLiteral("\\Book\\") + kCourse + QStringLiteral("\\1.dat")),
                                 QStringLiteral("*^Go$go$$$$$^#走#1#2#*")));
    for (const bool newDay : {false, true}) {
        SCOPED_TRACE(newDay);
        ClickControl(w(), w().ExitCommand);   // the run's close writes the settings file
        ASSERT_TRUE(SaveRichTextFile(StudyListPath(), list));
        const QString settings = ProgramPath(QStringLiteral("\\SETTING\\SetFile.dat"));
        QStringList fields = LoadRichTextFile(settings).text.split(u'/');
        ASSERT_GT(fields.size(), 80);
        fields[79] = newDay ? QStringLiteral("2026-3-1") : QStringLiteral("2026-3-2");
        ASSERT_TRUE(SaveRichTextFile(settings, fields.join(u'/')));
        RestartApp();
        ASSERT_EQ(w().CurrentBook, kCourse);
        ASSERT_EQ(w().LessonIndex, 1);
        const QString expected = newDay ? QStringLiteral("*第一课#80#2026/3/1##*第二课#0#2026/3/1##*") : list;
        EXPECT_EQ(w().StudyListData, expected);
        EXPECT_EQ(LoadRichTextFile(StudyListPath()).text, expected);
    }
}

// Slots that hold "0" or words where numbers belong: start-up goes on to its end, "0" takes the
// defaults, a word counts as the number 0 and as different from "0"; a new-word threshold that is
// no positive number is ignored. (The word pause keeps its value for a word, which at start-up is
// the default that "0" gives too.)
struct SlotContent
{
    const char* name;
    QString value;
    int wordPassNum;
    int wordSoundLen;
    bool examBanner;
    QString studyCountsCaption;
};

class StartApplySlots : public StartApply, public testing::WithParamInterface<SlotContent>
{
};

TEST_P(StartApplySlots, EveryStepRunsAndDefaultsOnlyReplaceZero)
{
    const SlotContent& c = GetParam();
    StartWithSlots(c.value);
    Form2& m = a().Form2();
    EXPECT_EQ(w().WordPassNum, c.wordPassNum);
    EXPECT_EQ(w().WordSoundLen, c.wordSoundLen);
    EXPECT_TRUE(m.CueReadInt(0).Checked);
    EXPECT_TRUE(m.FillWordMode(0).Checked);
    EXPECT_EQ(w().Picture7(kExamBanner).Visible(), c.examBanner);
    EXPECT_EQ(m.ShowNumForm.Caption, c.studyCountsCaption);
    EXPECT_EQ(w().TM47, c.value == QStringLiteral("0") ? QStringLiteral("1") : c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, StartApplySlots,
    testing::Values(SlotContent{"zero", QStringLiteral("0"), 10, 300, false, QStringLiteral("显示句子学习次数")},
                    SlotContent{"words", QStringLiteral("abc"), 10, 300, true, QStringLiteral("隐藏句子学习次数")},
                    SlotContent{"empty", QString(), 10, 300, false, QStringLiteral("隐藏句子学习次数")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartApply, WordSoundPauseTicksItsItem)
{
    StartWithSlots(QStringLiteral("0"), {{147, QStringLiteral("3")}});
    EXPECT_TRUE(a().Form2().CueReadInt(3).Checked);
    EXPECT_FALSE(a().Form2().CueReadInt(0).Checked);
    EXPECT_EQ(w().WordSoundLen, 1000);
}

// A number beyond its menu's last item ends the application there: the later slots keep
// their values, the stored new-word threshold 4 reaches no word count.
TEST_F(StartApply, ItemOutsideItsMenuEndsTheApplication)
{
    StartWithSlots(QStringLiteral("0"), {{142, QStringLiteral("5")}, {152, QStringLiteral("4")}});
    EXPECT_EQ(w().TM42, QStringLiteral("4"));
    EXPECT_EQ(w().WordPassNum, 10);
    StartWithSlots(QStringLiteral("0"), {{152, QStringLiteral("4")}});
    EXPECT_EQ(w().WordPassNum, 4) << "with the fill-in item in its menu the threshold reaches it";
}
}  // namespace
