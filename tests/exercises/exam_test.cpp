#include <algorithm>
#include <functional>
#include <iterator>

#include <QApplication>
#include <QDir>
#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/rtf.h"
#include "layout/layout.h"
#include "support/catalogue_lists.h"
#include "common/records.h"
#include "lesson/formats.h"
#include "exercise_fixture.h"
#include "menus/menu_holder.h"
#include "modes/controls.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "support/typing_keys.h"

// The exam on a lesson of one sentence with one new word, driven through its steps: each step's
// test completes, tells its score and opens the next test; quitting gives the options back.
class ExamTest : public ExerciseTest
{
protected:
    void SetUp() override
    {
        ExerciseTest::SetUp();
        ChooseOptions();
        OpenExamLesson();
        app().Form2().LookWriteModeSet(DictationItem()).Click();
        StartExam();
        ASSERT_TRUE(w().Picture7(kExamBanner).Visible());
    }
    // The full text entered by its tab, "考试" in its tools menu, then "开始测试" in the exam
    // centre clicked.
    void StartExam()
    {
        EnterMode(w(), FullTextMode);
        app().Form2().LessonFace(3).Click();
        ASSERT_TRUE(w().Picture7(kExamCentre).Visible());
        ClickControl(w(), w().Command12(kExamStartButton));
    }
    // The exam's lesson: one sentence with one new word, open in the full text.
    static inline const QString kLibrary = QStringLiteral("$go[gəʊ]v.去$home[həʊm]n.家$");
    static QStringList ExamLesson() { return {Sen(QStringLiteral("*Go home."), QStringLiteral("回家。"))}; }
    virtual void OpenExamLesson() { OpenInMode(ExamLesson(), FullTextMode); }
    void AddToProgramFolder() override
    {
        ExerciseTest::AddToProgramFolder();
        WriteProgramFile(QStringLiteral("SETTING/lib.dll"), kLibrary.toUtf8());
    }
    // The options the exam overrides, as a run before it left them in the settings file: the
    // recall sub-mode 1, the word-browse view 2, word fill-in in practice.
    void ChooseOptions()
    {
        RestartWithSettings({{137, QStringLiteral("1")}, {72, QStringLiteral("2")}, {158, QStringLiteral("0")}});
        ASSERT_EQ(w().TM27, QStringLiteral("1"));
        ASSERT_EQ(w().ViewIndex, QStringLiteral("2"));
        ASSERT_EQ(w().TM48, QStringLiteral("0"));
    }
    virtual QString Course() const { return QStringLiteral("英语口语句型速成"); }
    // The dictation sub-mode ticked before the exam: 0 word dictation, 2 reverse dictation.
    virtual int DictationItem() const { return 0; }
    QString LastMessage()
    {
        const QStringList shown = TakeMessages();
        return shown.isEmpty() ? QString() : shown.last();
    }
    void PassMeaningChoice() { ClickLabel(w().SelectModePicture, w().Label5(1)); }
    void PassFillIn()
    {
        for (QChar c : QStringLiteral("go"))
            TypeChar(w().CurrentWordWriteText.Widget(), c);
    }
    void PassListening()
    {
        Advance(100);
        ClickLabel(w().SoundChineseModePicture, w().Label8(1));
    }
    void PassOrdering()
    {
        for (const QString& word : {QStringLiteral("Go"), QStringLiteral("home")})
            for (int k = 1; k <= w().SenWriteWordCount; ++k)
                if (w().ShowClickLabel(k).Visible() && w().ShowClickLabel(k).Caption() == word) {
                    ClickLabel(w().OrderModePicture, w().ShowClickLabel(k));
                    break;
                }
    }
    void PassDictation()
    {
        for (QChar c : QStringLiteral("go home "))
            TypeChar(w().WriteWordText.Widget(), c);
    }
    // Steps first to last (1 to 5), each passed in full.
    void PassSteps(int first, int last)
    {
        for (int step = first; step <= last; ++step) {
            switch (step) {
            case 1: PassMeaningChoice(); break;
            case 2: PassFillIn(); break;
            case 3: PassListening(); break;
            case 4: PassOrdering(); break;
            case 5: PassDictation(); break;
            }
        }
    }
    void PassFirstFourSteps() { PassSteps(1, 4); }
    // The lesson's record in the saved study list.
    QString StoredRecord()
    {
        return TitledRecord(ProgramText(QStringLiteral("SETTING/studylist/") + Course() + QStringLiteral(".dat")),
                            QStringLiteral("第一课"));
    }
};

TEST_F(ExamTest, StepsHandOverWithTheirWeightedScores)
{
    EXPECT_EQ(w().ModeIndex, WordBrowseMode);
    EXPECT_EQ(w().ViewIndex, QStringLiteral("3"));
    EXPECT_EQ(w().Label1(kExamMenuState).Caption(), QStringLiteral("1^2^0^0^"));
    EXPECT_FALSE(app().Form2().SetTheMode(0).Enabled) << "practice is locked";

    PassMeaningChoice();
    EXPECT_EQ(LastMessage(), QStringLiteral("词义选择得分：100分，请点击确定或按回车继续\r\n下一考试科目：句子填空"));
    EXPECT_EQ(w().ModeIndex, WordFillInMode);
    EXPECT_DOUBLE_EQ(w().IconImage(kTabMarker).Left(), w().TabImage(WordFillInMode).Left()) << "the tab marker follows";
    EXPECT_EQ(w().TM48, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(w().TestNum, 10);
    EXPECT_FALSE(app().Form25.Loaded()) << "the score window took the score unseen and is gone";

    PassFillIn();
    EXPECT_EQ(LastMessage(), QStringLiteral("句子填空得分：100分，请点击确定或按回车继续\r\n下一考试科目：听译练习"));
    EXPECT_EQ(w().ModeIndex, SentenceRecallMode);
    EXPECT_EQ(w().TM27, QStringLiteral("2"));
    EXPECT_TRUE(w().SoundChineseModePicture.Visible());

    PassListening();
    EXPECT_EQ(LastMessage(), QStringLiteral("听译练习得分：100分，请点击确定或按回车继续\r\n下一考试科目：单词排序"));
    EXPECT_EQ(w().ModeIndex, OrderingMode);
    EXPECT_DOUBLE_EQ(w().TestNum, 40);
}

// Quitting, answered Yes, ends the exam and gives back the options kept at its start; the mark
// of a quit exam is not stored.
TEST_F(ExamTest, QuittingRestoresTheOptionsKeptAtTheStart)
{
    PassMeaningChoice();
    TakeMessages();
    platform::MsgBox::script().answers.push_back(platform::vbYes);
    ClickLabel(w().Picture7(kExamBanner), w().Label1(kExamLeaveLink));
    EXPECT_FALSE(w().Picture7(kExamBanner).Visible());
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_DOUBLE_EQ(w().IconImage(kTabMarker).Left(), w().TabImage(FullTextMode).Left());
    EXPECT_EQ(w().TM48, QStringLiteral("0"));
    EXPECT_EQ(w().TM27, QStringLiteral("1"));
    EXPECT_TRUE(app().Form2().ClickModeNum(1).Checked);
    EXPECT_TRUE(app().Form2().SetTheMode(0).Enabled);
    ClickLabel(w().Picture7(kExamCentre), w().Label1(kExamSaveToListLink));
    EXPECT_EQ(LastMessage(), QStringLiteral("请完成考试后再保存成绩"));
}

// No lesson change while the exam runs: the previous-lesson button is refused like the tree.
TEST_F(ExamTest, ThePreviousLessonIsRefusedDuringTheExam)
{
    TakeMessages();
    w().Command12(kPreviousLessonButton).Click();
    EXPECT_EQ(LastMessage(),
              QStringLiteral("考试模式下不能切换课程，如需切换请先退出考试（点击界面上方“考试模式”右侧“×”）"));
    EXPECT_EQ(w().LessonIndex, 1);
}

// Ordering hands over to dictation in test mode, word dictation when "单词顺序听写" is ticked, else
// reverse dictation; the dictated lesson ends the exam: its mark is told and joins the exam
// history, the exam count rises and the options kept at the start come back.
TEST_F(ExamTest, DictationEndsTheExamWithItsMark)
{
    PassFirstFourSteps();
    EXPECT_EQ(LastMessage(), QStringLiteral("单词排序得分：100分，请点击确定或按回车继续\r\n下一考试科目：听写测试"));
    ASSERT_EQ(w().ModeIndex, WordDictationMode);
    EXPECT_EQ(w().WriteTestMode, 1);
    EXPECT_DOUBLE_EQ(w().TestNum, 70);
    PassDictation();
    EXPECT_EQ(w().Label1(kDictationCount).Caption(), QStringLiteral("1 / 1"));
    EXPECT_EQ(TakeMessages(), QStringList({"听写测试得分：100", "本次考试完成，您的成绩为：100分"}));
    EXPECT_FALSE(w().Picture7(kExamBanner).Visible());
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_DOUBLE_EQ(w().IconImage(kTabMarker).Left(), w().TabImage(FullTextMode).Left()) << "the tab marker follows";
    EXPECT_FALSE(app().Form25.Loaded());
    EXPECT_EQ(StudyField(StoredRecord(), 13), QStringLiteral("$100$"));
    EXPECT_EQ(StudyField(StoredRecord(), 14), QStringLiteral("2"));
    EXPECT_EQ(w().Label1(kExamNumber).Caption(), QStringLiteral("2"));
    EXPECT_EQ(w().TM27, QStringLiteral("1"));
    EXPECT_EQ(w().TM48, QStringLiteral("0"));
    EXPECT_EQ(w().ViewIndex, QStringLiteral("2"));
    EXPECT_TRUE(app().Form2().SetTheMode(0).Enabled);
}

// The finished exam's mark joins the exam history once: "保存成绩到列表" in the exam centre after
// it, clicked twice, adds nothing and says why.
TEST_F(ExamTest, TheFinishedExamsMarkJoinsTheHistoryOnce)
{
    PassSteps(1, 5);
    TakeMessages();
    app().Form2().LessonFace(3).Click();
    ASSERT_TRUE(w().Picture7(kExamCentre).Visible());
    for (int click = 1; click <= 2; ++click) {
        ClickLabel(w().Picture7(kExamCentre), w().Label1(kExamSaveToListLink));
        EXPECT_EQ(LastMessage(), QStringLiteral("请完成考试后再保存成绩")) << click;
    }
    EXPECT_EQ(StudyField(StoredRecord(), 13), QStringLiteral("$100$"));
    EXPECT_EQ(StudyField(TitledRecord(w().StudyListData, QStringLiteral("第一课")), 13), QStringLiteral("$100$"));
}

// The dictation step takes word dictation when "单词顺序听写" (item 0) is ticked, else reverse
// dictation, in test mode; with free spelling (item 2) chosen before the exam the step still opens
// reverse dictation, the screen whose scorer ends the exam.
class DictationStepTest : public ExamTest, public testing::WithParamInterface<int>
{
protected:
    int DictationItem() const override { return GetParam(); }
};

TEST_P(DictationStepTest, TheLastStepIsAScoredDictation)
{
    PassFirstFourSteps();
    EXPECT_EQ(w().ModeIndex, GetParam() == 0 ? WordDictationMode : ReverseDictationMode);
    EXPECT_EQ(w().WriteTestMode, 1);
    EXPECT_TRUE(w().Picture7(kExamBanner).Visible());
}

INSTANTIATE_TEST_SUITE_P(DictationItems, DictationStepTest, testing::Values(0, 1, 2));

// The dictation tab stays in sight through the exam and after it: with "听出哪词写哪词" chosen
// before the exam its last step opens reverse dictation under the one dictation tab shown, and
// after the exam that tab opens the dictation screens again.
class ExamDictationTabTest : public ExamTest
{
protected:
    int DictationItem() const override { return 2; }
    // The one dictation tab shown, 0 when none or more than one is.
    int ShownDictationTab()
    {
        int shown = 0;
        for (int mode : {WordDictationMode, SentenceTypingMode, ReverseDictationMode})
            if (w().TabImage(mode).Visible())
                shown = shown ? -1 : mode;
        return std::max(shown, 0);
    }
};

TEST_F(ExamDictationTabTest, TheDictationTabStaysThroughTheExam)
{
    ASSERT_EQ(ShownDictationTab(), SentenceTypingMode);
    PassFirstFourSteps();
    ASSERT_EQ(w().ModeIndex, ReverseDictationMode);
    EXPECT_EQ(ShownDictationTab(), ReverseDictationMode);
    EXPECT_DOUBLE_EQ(w().IconImage(kTabMarker).Left(), w().TabImage(ReverseDictationMode).Left());
    for (QChar c : QStringLiteral("go home "))
        TypeChar(w().BackText.Widget(), c);
    EXPECT_EQ(LastMessage(), QStringLiteral("本次考试完成，您的成绩为：100分"));
    ASSERT_FALSE(w().Picture7(kExamBanner).Visible());
    const int tab = ShownDictationTab();
    ASSERT_NE(tab, 0);
    ClickControl(w(), w().TabImage(tab));
    EXPECT_TRUE(w().ModeIndex == WordDictationMode || w().ModeIndex == SentenceTypingMode ||
                w().ModeIndex == ReverseDictationMode);
    EXPECT_EQ(ShownDictationTab(), w().ModeIndex);
    EXPECT_EQ(w().Label1(kDictationCount).Caption(), QStringLiteral("1 / 1"));
}

// The program left by its exit button in the middle of the exam and started again: it opens in the
// mode of the step that was running, with the banner, the tab overlay, the lock and the running
// mark; finishing the steps ends the exam as usual, storing its mark and giving back the options
// kept at its start. The lesson is lesson 1 of the default course, which start-up reopens from
// the saved course tree node.
class ExamRestartTest : public ExamTest, public testing::WithParamInterface<int>
{
protected:
    QString Course() const override { return DefaultCourse(); }
    void OpenExamLesson() override
    {
        WriteLesson(1, ExamLesson(), Course());
        WriteCatalogueTitleLists(3, 3);
        WriteProgramFile(QStringLiteral("SETTING/booklist/") + Course() + QStringLiteral(".dat"),
                         PlainTextToRtf(QStringLiteral("^第一课^第二课^第三课^")));
        WriteProgramFile(QStringLiteral("SETTING/lib.dll"), kLibrary.toUtf8());
        const QString sound = ProgramFolder() + QStringLiteral("/Sound/");
        QDir().mkpath(sound + Course());
        QFile::copy(sound + QStringLiteral("英语口语句型速成/1.mp3"), sound + Course() + QStringLiteral("/1.mp3"));
        RestartApp();
        ChooseOptions();
        ASSERT_EQ(w().CurrentBook, Course());
        ASSERT_EQ(w().LessonIndex, 1);
        EnterMode(w(), FullTextMode);
        TakeMessages();
    }
    // Leaves by the exit button and starts the program again on the same folder.
    void ExitAndStartAgain()
    {
        ClickControl(w(), w().ExitCommand);
        RestartApp();
        w();
        TakeMessages();
    }
};

TEST_P(ExamRestartTest, TheExamResumesInTheStepThatWasRunning)
{
    const int step = GetParam();
    const int modes[] = {WordBrowseMode, WordFillInMode, SentenceRecallMode, OrderingMode, WordDictationMode};
    const double marks[] = {0, 10, 20, 40, 70};
    PassSteps(1, step - 1);
    ExitAndStartAgain();
    EXPECT_EQ(w().ModeIndex, modes[step - 1]);
    EXPECT_TRUE(w().Picture7(kExamBanner).Visible());
    EXPECT_TRUE(w().Image1.Visible()) << "the tabs refuse clicks";
    EXPECT_FALSE(app().Form2().SetTheMode(0).Enabled) << "practice is locked";
    EXPECT_DOUBLE_EQ(w().TestNum, marks[step - 1]);

    PassSteps(step, 5);
    EXPECT_EQ(LastMessage(), QStringLiteral("本次考试完成，您的成绩为：100分"));
    EXPECT_FALSE(w().Picture7(kExamBanner).Visible());
    EXPECT_EQ(StudyField(StoredRecord(), 13), QStringLiteral("$100$"));
    EXPECT_EQ(w().TM27, QStringLiteral("1"));
    EXPECT_EQ(w().ViewIndex, QStringLiteral("2"));
    EXPECT_EQ(w().TM48, QStringLiteral("0"));
    EXPECT_TRUE(app().Form2().ClickModeNum(0).Enabled);
}

INSTANTIATE_TEST_SUITE_P(Steps, ExamRestartTest, testing::Values(1, 2, 3, 4, 5));

// Left and started again twice, the exam still gives back at its end the options kept at its start.
TEST_F(ExamRestartTest, TheKeptOptionsSurviveTwoRestarts)
{
    PassSteps(1, 2);
    ExitAndStartAgain();
    ExitAndStartAgain();
    ASSERT_EQ(w().ModeIndex, SentenceRecallMode);
    PassSteps(3, 5);
    EXPECT_EQ(LastMessage(), QStringLiteral("本次考试完成，您的成绩为：100分"));
    EXPECT_EQ(w().TM27, QStringLiteral("1"));
    EXPECT_EQ(w().ViewIndex, QStringLiteral("2"));
    EXPECT_EQ(w().TM48, QStringLiteral("0"));
}

// Stored exam fields that are no mark, no running flag or no kept options: a running flag other
// than "0" resumes the exam, a mark that is no number counts as 0, and kept options short of their
// four "^" give back what they hold; the exam still ends and the menus are unlocked.
TEST_F(ExamRestartTest, StoredExamFieldsThatAreNoNumbersOrStates)
{
    const struct
    {
        const char *mark, *running, *kept;
        bool resumed;
        double testNum;
        const char *recall, *fillIn;
    } cases[] = {
        {"abc", "1", "1^2^0^0^", true, 0, "1", "0"},
        {"10", "yes", "1^2", true, 10, "1", "1"},
        {"10", "1", "words", true, 10, "2", "1"},
        {"10", "0", "1^2^0^0^", false, 10, "1", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.running + std::string(" ") + c.kept);
        if (!w().Picture7(kExamBanner).Visible()) {
            ChooseOptions();
            StartExam();
        }
        PassSteps(1, 1);
        ClickControl(w(), w().ExitCommand);
        const QString path = ProgramFolder() + QStringLiteral("/SETTING/SetFile.dat");
        QStringList fields = LoadRichTextFile(path).text.split(u'/');
        ASSERT_GE(fields.size(), 208);
        fields[162] = QString::fromUtf8(c.mark);
        fields[163] = QString::fromUtf8(c.running);
        fields[164] = QString::fromUtf8(c.kept);
        ASSERT_TRUE(SaveRichTextFile(path, fields.join(u'/')));
        RestartApp();
        TakeMessages();
        ASSERT_EQ(w().Picture7(kExamBanner).Visible(), c.resumed);
        EXPECT_DOUBLE_EQ(w().TestNum, c.testNum);
        if (c.resumed) {
            PassSteps(2, 5);
            EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("本次考试完成"))) << LastMessage().toStdString();
            EXPECT_FALSE(w().Picture7(kExamBanner).Visible());
        }
        EXPECT_EQ(w().TM27, QString::fromUtf8(c.recall));
        EXPECT_EQ(w().TM48, QString::fromUtf8(c.fillIn));
        EXPECT_TRUE(app().Form2().SetTheMode(0).Enabled);
        TakeMessages();
    }
}

// Lessons and study lists the exam must get through: records short of their sixteen fields, word
// tokens with fewer than four "$", a text for the ordering accuracy, no study-list record of the
// lesson, and score histories that are no histories. Each exam runs to its end and leaves the
// lesson's one record in its file.
struct BadExamLesson
{
    const char* name;
    const char* record;
    const char* studyList;
};

class BadExamLessonTest : public ExamTest, public testing::WithParamInterface<BadExamLesson>
{
protected:
    void OpenExamLesson() override
    {
        if (*GetParam().studyList)
            WriteProgramFile(QStringLiteral("SETTING/studylist/英语口语句型速成.dat"),
                             PlainTextToRtf(QString::fromUtf8(GetParam().studyList)));
        OpenInMode({QString::fromUtf8(GetParam().record)}, FullTextMode);
    }
};

TEST_P(BadExamLessonTest, TheExamRunsToItsEnd)
{
    PassSteps(1, 5);
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("本次考试完成，您的成绩为："))) << GetParam().name;
    EXPECT_FALSE(w().Picture7(kExamBanner).Visible()) << GetParam().name;
    const QString lesson = LessonText();
    EXPECT_EQ(ListRecordCount(lesson), 1) << GetParam().name;
    EXPECT_TRUE(ListRecord(lesson, 1).startsWith(QStringLiteral("^Go$"))) << GetParam().name;
}

const char kWholeRecord[] = "^Go$go$◆$$$$^ ^home$home$$$$$^.^#回家。#1#2#############";
const char kStudyRecords[] = "*第二课##################*第三课##################*";
INSTANTIATE_TEST_SUITE_P(
    BadInput, BadExamLessonTest,
    testing::Values(BadExamLesson{"short record", "^Go$go$◆$$$$^ ^home$home$$$$$^.^#回家。#1#2#", ""},
                    BadExamLesson{"short tokens", "^Go$go$◆^ ^home$home^.^#回家。#1#2#############", ""},
                    BadExamLesson{"text accuracy", "^Go$go$◆$$$$^ ^home$home$$$$$^.^#回家。#1#2#########abc####", ""},
                    BadExamLesson{"no study record", kWholeRecord, kStudyRecords},
                    BadExamLesson{"bad histories", kWholeRecord,
                                  "*第一课####$9x#abc$##$$$#x#$#x#0#####*第二课##################*"}),
    [](const testing::TestParamInfo<BadExamLesson>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// A lesson without new words opened after one with a new word: the list shows no row of it, though
// the first lesson's row stays loaded unseen, and "开始考试" refuses to start.
TEST_F(ExerciseTest, TheExamNeedsANewWordInTheOpenLesson)
{
    WriteLesson(1, {Sen(QStringLiteral("*Go home."), QStringLiteral("回家。"))});
    WriteLesson(2, {Sen(QStringLiteral("Go home."), QStringLiteral("回家。"))});
    Open(1);
    ASSERT_EQ(w().WordListCount, 1);
    Open(2);
    EnterMode(w(), FullTextMode);
    TakeMessages();
    app().Form2().LessonFace(3).Click();
    ASSERT_TRUE(w().Picture7(kExamCentre).Visible());
    ClickControl(w(), w().Command12(kExamStartButton));
    EXPECT_EQ(TakeMessages(), QStringList{QStringLiteral("当前课文中没有生词，请至少添加一个生词后再开始考试")});
    EXPECT_FALSE(w().Picture7(kExamBanner).Visible());
    EXPECT_FALSE(w().Image1.Visible()) << "the tabs take clicks";
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_TRUE(app().Form2().SetTheMode(0).Enabled) << "nothing is locked";
}

// The exam's end and its quit give back the word-browse view kept at its start ("点出词义") without
// reading a word and without the notes the view menu gives for automatic stepping with "不朗读"
// ticked; the learner's own choice of that view still gives them.
class ExamLeavingTest : public ExamTest, public testing::WithParamInterface<bool>
{
protected:
    void OpenExamLesson() override
    {
        ExamTest::OpenExamLesson();
        app().Form2().RecordModeReadSet(0).Click();
        ASSERT_TRUE(w().WordAutoMode);
    }
    bool WordRead() { return w().Timer25(kPlayWordSoundJob).Enabled(); }
};

TEST_P(ExamLeavingTest, GivesTheViewBackSilently)
{
    const bool end = GetParam();
    PassSteps(1, end ? 4 : 1);
    TakeMessages();
    w().Timer25(kPlayWordSoundJob).SetEnabled(false);
    if (end) {
        // The dictation reads its words as they are typed; the space that ends the last one ends
        // the exam.
        for (QChar c : QStringLiteral("go home"))
            TypeChar(w().WriteWordText.Widget(), c);
        w().Timer25(kPlayWordSoundJob).SetEnabled(false);
        TypeChar(w().WriteWordText.Widget(), u' ');
        EXPECT_EQ(TakeMessages(), QStringList({"听写测试得分：100", "本次考试完成，您的成绩为：100分"}));
    } else {
        platform::MsgBox::script().answers.push_back(platform::vbYes);
        ClickLabel(w().Picture7(kExamBanner), w().Label1(kExamLeaveLink));
        EXPECT_EQ(TakeMessages(), QStringList{QStringLiteral("退出考试后，当前的成绩和进度将不被保存，确定要退出吗？")});
    }
    ASSERT_FALSE(w().Picture7(kExamBanner).Visible());
    EXPECT_FALSE(WordRead()) << "no word is read";
    EXPECT_EQ(w().ViewIndex, QStringLiteral("2"));
    EXPECT_TRUE(app().Form2().WordLate(1).Checked);
    EXPECT_FALSE(app().Form2().WordLate(2).Checked);
    EXPECT_FALSE(w().SelectModePicture.Visible());
    EXPECT_TRUE(app().Form2().RecordModeRead.Visible);

    app().Form2().WordLate(1).Click();
    EXPECT_EQ(TakeMessages().size(), 1) << "the learner's choice is told";
    EXPECT_TRUE(WordRead());
}

INSTANTIATE_TEST_SUITE_P(EndOrQuit, ExamLeavingTest, testing::Values(true, false));

// An exam on a lesson of seven sentences, one new word among them, its words split by commas and
// apostrophes, each step passed sentence by sentence as the learner does: a click on the right
// translation or on the words in order, then on the page to go on, and in the dictation step each
// sentence typed word by word at a learner's pace where the keys go, the second with a wrong word
// mended, and a Space to go on. The dictation strip counts every sentence scored in the last step,
// the exam ends on the seventh, and the count stays when the lesson is opened again. The step is
// word dictation when "单词顺序听写" is ticked before the exam, else reverse dictation.
struct LongSentence
{
    const char* english;
    const char* chinese;
};
constexpr LongSentence kLongLesson[] = {
    {"Good morning. Where are you flying today?", "早上好。您今天飞往哪里？"},
    {"I'm flying to London.", "我飞往伦敦。"},
    {"May I see your *passport, please?", "请出示您的护照。"},
    {"Here you are.", "给您。"},
    {"Would you like a window seat or an aisle seat?", "您想要靠窗的座位还是靠过道的座位？"},
    {"A window seat, please.", "请给我靠窗的座位。"},
    {"Here is your boarding pass. Have a nice flight.", "这是您的登机牌。祝您旅途愉快。"},
};
constexpr int kLongCount = int(std::size(kLongLesson));

// The dictation sub-mode ticked before the exam, the screen of its dictation step, and the keys
// of a wrong "flying" mended there: word dictation judges the word at its length and selects the
// wrong letter, reverse dictation judges it at the Space that ends it.
struct ExamDictationRoute
{
    const char* name;
    int item;
    int mode;
    const char* mendedKeys;
};

static void PrintTo(const ExamDictationRoute& route, std::ostream* os)
{
    *os << route.name;
}

// The dictation score stored for sentence i: the second lost 10 points on its wrong word.
static QString ExpectedScore(int i)
{
    return i == 2 ? QStringLiteral("90") : QStringLiteral("100");
}

class ExamLongLessonTest : public ExamTest, public testing::WithParamInterface<ExamDictationRoute>
{
protected:
    void OpenExamLesson() override
    {
        w().Show();
        QApplication::setActiveWindow(w().Window());
        QStringList records;
        for (int i = 0; i < kLongCount; ++i)
            records << Sen(QString::fromUtf8(kLongLesson[i].english), QString::fromUtf8(kLongLesson[i].chinese),
                           QString::number(i + 1), QString::number(i + 2));
        OpenInMode(records, FullTextMode);
    }
    int DictationItem() const override { return GetParam().item; }
    const LongSentence& Current() { return kLongLesson[std::clamp(w().f, 1, kLongCount) - 1]; }
    // The letter words of the current sentence in order.
    QStringList Words()
    {
        QStringList words;
        QString word;
        for (QChar c : QString::fromUtf8(Current().english).remove(u'*') + u' ') {
            if (c.isLetter()) {
                word += c;
            } else if (!word.isEmpty()) {
                words << word;
                word.clear();
            }
        }
        return words;
    }
    void PassEachSentence(int mode, platform::PictureBox& page, const std::function<void()>& pass)
    {
        for (int sentence = 1; sentence <= kLongCount && w().ModeIndex == mode; ++sentence) {
            pass();
            if (w().ModeIndex == mode)
                ClickAt(page, 30, 30);
        }
    }
    void ChooseTranslation()
    {
        Advance(100);
        for (int k = 1; k <= 4; ++k)
            if (w().Label8(k).Caption() == QString::fromUtf8(Current().chinese)) {
                ClickLabel(w().SoundChineseModePicture, w().Label8(k));
                return;
            }
    }
    void OrderWords()
    {
        for (const QString& word : Words())
            for (int k = 1; k <= w().SenWriteWordCount; ++k)
                if (w().ShowClickLabel(k).Visible() && w().ShowClickLabel(k).Caption() == word) {
                    ClickLabel(w().OrderModePicture, w().ShowClickLabel(k));
                    break;
                }
    }
    // Keys typed where the keyboard focus is at a quick learner's pace, so that the steps the
    // program defers after a sentence is shown (10, 50 and 100 ms) fall among its first keys.
    void TypeAtFocus(const QString& keys)
    {
        for (QChar c : keys) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr) << "no focus for " << QString(c).toStdString();
            TypeChar(target, c);
            Advance(60);
        }
    }
    // Each word of the current sentence and a Space; "flying" with its wrong letter mended.
    void TypeSentence(bool mendWrongWord)
    {
        for (const QString& word : Words())
            TypeAtFocus(mendWrongWord && word == QStringLiteral("flying") ? QString::fromUtf8(GetParam().mendedKeys)
                                                                           : word.toLower() + u' ');
    }
};

TEST_P(ExamLongLessonTest, TheDictationStepCountsEverySentence)
{
    const int mode = GetParam().mode;
    PassMeaningChoice();
    for (QChar c : QStringLiteral("passport"))
        TypeChar(w().CurrentWordWriteText.Widget(), c);
    PassEachSentence(SentenceRecallMode, w().SoundChineseModePicture, [this] { ChooseTranslation(); });
    PassEachSentence(OrderingMode, w().OrderModePicture, [this] { OrderWords(); });
    EXPECT_EQ(LastMessage(), QStringLiteral("单词排序得分：100分，请点击确定或按回车继续\r\n下一考试科目：听写测试"));
    ASSERT_EQ(w().ModeIndex, mode);
    EXPECT_EQ(w().Label1(kDictationCount).Caption(), QStringLiteral("0 / 7"));
    for (int sentence = 1; sentence < kLongCount; ++sentence) {
        TypeSentence(sentence == 2);
        EXPECT_EQ(w().Label1(kDictationCount).Caption(), QStringLiteral("%1 / 7").arg(sentence));
        EXPECT_EQ(RecordField(ListRecord(LessonText(), sentence), 6), ExpectedScore(sentence)) << sentence;
        ASSERT_EQ(w().ModeIndex, mode) << sentence;
        TypeAtFocus(QStringLiteral(" "));
        ASSERT_EQ(w().f, sentence + 1);
    }
    TypeSentence(false);
    EXPECT_EQ(TakeMessages(), QStringList({"听写测试得分：98", "本次考试完成，您的成绩为：99分"}));
    EXPECT_EQ(w().Label1(kDictationCount).Caption(), QStringLiteral("7 / 7"));
    EXPECT_EQ(StudyField(StoredRecord(), 13), QStringLiteral("$099$"));
    Open(1);
    EnterMode(w(), mode);
    EXPECT_EQ(w().Label1(kDictationCount).Caption(), QStringLiteral("7 / 7"));
    for (int i = 1; i <= kLongCount; ++i)
        EXPECT_EQ(RecordField(ListRecord(LessonText(), i), 6), ExpectedScore(i)) << i;
}

INSTANTIATE_TEST_SUITE_P(
    DictationRoutes, ExamLongLessonTest,
    testing::Values(ExamDictationRoute{"WordDictation", 0, WordDictationMode, "flyinfg "},
                    ExamDictationRoute{"ReverseDictation", 1, ReverseDictationMode, "flyinf g "},
                    ExamDictationRoute{"WordSpelling", 2, ReverseDictationMode, "flyinf g "}),
    [](const testing::TestParamInfo<ExamDictationRoute>& info) { return std::string(info.param.name); });
