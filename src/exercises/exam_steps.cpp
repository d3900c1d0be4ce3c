#include "exercises/exercises.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/records.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "scorewindows/score_windows.h"

namespace {
// The steps handed over by the test scorers: the test, its weight in the exam mark and the test
// that follows.
struct ExamStep
{
    const char16_t* test;
    double weight;
    const char16_t* next;
};
constexpr ExamStep kExamSteps[] = {
    {u"词义选择", 0.1, u"句子填空"},
    {u"句子填空", 0.1, u"听译练习"},
    {u"听译练习", 0.2, u"单词排序"},
    {u"单词排序", 0.3, u"听写测试"},
};
// The item of the dictation sub-mode menus that opens reverse dictation.
constexpr int kReverseDictationItem = 1;
}  // namespace

// A step's test is complete: its score is told and weighed into TestNum, and the next test opens.
void Exercises::ExamStepHandOver(int step, const QString& score)
{
    if (step < 1 || step > 4)
        return;
    const ExamStep& s = kExamSteps[step - 1];
    platform::MsgBox(QString::fromUtf16(s.test) + QStringLiteral("得分：") + CStr(Val(score)) +
                         QStringLiteral("分，请点击确定或按回车继续\r\n下一考试科目：") + QString::fromUtf16(s.next),
                     platform::vbInformation, QStringLiteral("提示"));
    w.TestNum = w.TestNum + Val(score) * s.weight;
    // The step's score went into its history through the score window, loaded unseen.
    app().Form25.Unload();
    EnterExamStep(step + 1);
}

// The mode of a step opened and set up for the exam.
void Exercises::EnterExamStep(int step)
{
    const int modes[] = {WordBrowseMode, WordFillInMode, SentenceRecallMode, OrderingMode};
    // The dictation step follows the chosen sub-mode, which "单词顺序听写" ticks while a dictation
    // screen is open; after a restart in an earlier step only the stored WriteMode holds it.
    const bool wordDictation = w.WriteMode == QStringLiteral("2");
    const int mode = step <= 4 ? modes[step - 1] : (wordDictation ? WordDictationMode : ReverseDictationMode);
    // A dictation screen opens on the sub-mode last chosen; free spelling has no score to end the
    // exam with, so the last step chooses reverse dictation as the learner would in the menu: its
    // tab is the one shown, in the exam and after it, and every sub-mode menu ticks it.
    if (mode == ReverseDictationMode && w.WriteMode != QStringLiteral("5"))
        app().Form2().LookWriteModeSet(kReverseDictationItem).Click();
    w.ModeIndex = mode;
    w.modes.ModeSelect();
    w.modes.MoveTabMarker(w.ModeIndex);
    switch (step) {
    case 2:
        w.words.WordFrist();
        w.menus.SetTheMode_Click(1);
        break;
    case 3:
        ClickModeNum_Click(2);
        w.playback.SenFrist();
        break;
    case 4: w.playback.SenFrist(); break;
    case 5:
        w.playback.SenFrist();
        if (w.ModeIndex == WordDictationMode)
            w.menus.wpk();
        else
            w.menus.hsk();
        break;
    default: break;
    }
}

// The nine options that would leave the exam's settings.
void Exercises::SetExamLockedItems(bool enabled)
{
    Form2& m = app().Form2();
    for (platform::Menu* item : {&m.WordLate(0), &m.WordLate(1), &m.PenStudySet(0), &m.LookWriteModeSet(2),
                                 &m.BackWriteModeSet(2), &m.BackTestSet(0), &m.ClickModeNum(0), &m.ClickModeNum(1),
                                 &m.SetTheMode(0)})
        item->Enabled = enabled;
}

// The lock also takes back the options kept at the exam's start: after a restart only TM56 holds
// them, and the next settings write copies the label into TM56.
void Exercises::MenuTest()
{
    SetExamLockedItems(false);
    if (!w.TM56.isEmpty())
        w.Label1(kExamMenuState).SetCaption(w.TM56);
}

// The exam is over: the options come back as kept at its start (TM56), or as they are when none
// were kept.
void Exercises::MenuReturn()
{
    w.Label1(kExamMenuState).SetCaption(w.TM56);
    const QString kept = w.Label1(kExamMenuState).Caption();
    if (kept.isEmpty() || kept == QStringLiteral("0"))
        w.Label1(kExamMenuState).SetCaption(ExamMenuState());
    SetExamLockedItems(true);
    RestoreExamOptions(w.Label1(kExamMenuState).Caption());
}

// The kept options "recall^view^fill-in^dictation^" put back: word browse's view, fill-in
// practice, the recall sub-mode and dictation practice; a value the exam did not change stays.
void Exercises::RestoreExamOptions(const QString& state)
{
    const QString recall = RecordField(state, 1, u'^'), view = RecordField(state, 2, u'^');
    if (view == QStringLiteral("1") || view == QStringLiteral("2"))
        w.words.ShowWordView(int(Val(view)) - 1);
    if (RecordField(state, 3, u'^') == QStringLiteral("0"))
        w.menus.SetTheMode_Click(0);
    if (recall == QStringLiteral("0") || recall == QStringLiteral("1"))
        ClickModeNum_Click(int(Val(recall)));
    if (RecordField(state, 4, u'^') == QStringLiteral("0")) {
        w.menus.wpt();
        w.menus.hst();
    }
}

// "保存成绩到列表": a whole mark from 0 to 100, three digits, joins the lesson's exam history once
// per finished exam (the exam's end appends it); a partial sum of a quit exam is no mark and is
// refused, and so is a mark already appended.
void Exercises::SaveTestLesson()
{
    const double mark = w.TestNum;
    if (!w.ExamMarkFinal || mark != Int(mark) || mark < 0 || mark > 100) {
        platform::MsgBox(QStringLiteral("请完成考试后再保存成绩"), platform::vbInformation, QStringLiteral("提示"));
        return;
    }
    w.ExamMarkFinal = false;
    w.scorewindows.ShowExamScores();
    w.scorewindows.ExamWd5(ThreeDigitScore(mark));
}
