#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "common/dates.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "menus/menu_holder.h"
#include "support/app_test.h"

namespace {
const QString kCourse = QStringLiteral("日常英语口语句库");

class StartApply : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        UseProgramFolder(QStringLiteral("playback"));
        w().LastDate = QStringLiteral("2026-3-2");
        w().Label1(kLastRunDate).SetCaption(QStringLiteral("2026-3-2"));
    }

    void TearDown() override
    {
        AppTest::TearDown();
        SetTodayOverride(QDate());
    }

    Form1& w() { return a().Form1(); }

    void FillSlots(const QString& value)
    {
        for (int k = 111; k <= 208; ++k)
            w().settings.FieldSlot(k) = value;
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
        ASSERT_TRUE(SaveRichTextFile(StudyListPath(), list));
        w().settings.SetDat();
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
// no positive number is ignored.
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
    FillSlots(c.value);
    w().WordSoundLen = 2000;
    w().settings.GetTime();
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
                    SlotContent{"words", QStringLiteral("abc"), 10, 2000, true, QStringLiteral("隐藏句子学习次数")},
                    SlotContent{"empty", QString(), 10, 2000, false, QStringLiteral("隐藏句子学习次数")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartApply, WordSoundPauseTicksItsItem)
{
    FillSlots(QStringLiteral("0"));
    w().TM37 = QStringLiteral("3");
    w().settings.GetTime();
    EXPECT_TRUE(a().Form2().CueReadInt(3).Checked);
    EXPECT_FALSE(a().Form2().CueReadInt(0).Checked);
    EXPECT_EQ(w().WordSoundLen, 1000);
}

// A number beyond its menu's last item ends the application there: the later slots keep
// their values.
TEST_F(StartApply, ItemOutsideItsMenuEndsTheApplication)
{
    FillSlots(QStringLiteral("0"));
    w().TM32 = QStringLiteral("5");
    w().WordPassNum = 4;
    w().settings.GetTime();
    EXPECT_EQ(w().TM42, QStringLiteral("0"));
    EXPECT_EQ(w().WordPassNum, 4);
}
}  // namespace
