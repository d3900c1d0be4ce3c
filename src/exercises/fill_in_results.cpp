#include "exercises/exercises.h"

#include "app/form1.h"
#include "common/numbers.h"
#include "common/records.h"
#include "common/strings.h"

namespace {
const QString kNotSpelled = QStringLiteral("（未拼写）");
const QString kSpelledRight = QStringLiteral("（拼写正确）");
const QString kSpelledHelped = QStringLiteral("（出错或查看提示）");

// The results panel of a test whose answers stand in the lesson text: its labels of right
// answers, answers, "answers / all" and percent, the bar (track and fill), pass label, done mark,
// "再次测试", the gaps after the progress and after the pass label, and whether it counts
// sentences (else new words).
struct Tally
{
    int right, tested, count, percent, track, fill, pass, icon, retest;
    double gap1, gap2;
    bool perSentence;
};
constexpr Tally kTallies[] = {
    {kFillInRight, kFillInTested, kFillInCount, kFillInPercent, kFillInTrack, kFillInFill, kFillInPass,
     kFillInDoneIcon, kFillInRetest, 105, 30, false},
    {kChoiceRight, kChoiceTested, kChoiceCount, kChoicePercent, kChoiceTrack, kChoiceFill, kChoicePass,
     kChoiceDoneIcon, kChoiceRetest, 105, 30, false},
    {kListenRight, kListenTested, kListenCount, kListenPercent, kListenTrack, kListenFill, kListenPass,
     kListenDoneIcon, kListenRetest, 60, 60, true},
};
}  // namespace

QString ThreeDigitScore(double score)
{
    const QString text = CStr(score);
    return QString(qMax(0, 3 - int(text.size())), u'0') + text;
}

QString LessonScoreText(double right, double tested)
{
    return tested == 0 ? QStringLiteral("000") : ThreeDigitScore(Int(right / tested * 100));
}

bool Exercises::CountTestAnswer(int test, bool right, QString& score)
{
    const Tally& t = kTallies[qBound(0, test, 2)];
    const double r = w.DpiRatio;
    platform::Label& rightCount = w.Label1(t.right);
    platform::Label& tested = w.Label1(t.tested);
    if (right)
        rightCount.SetCaption(CStr(Val(rightCount.Caption()) + 1));
    tested.SetCaption(CStr(Val(tested.Caption()) + 1));
    const double done = Val(tested.Caption()), good = Val(rightCount.Caption());
    if (done != 0 && good != 0)
        w.Label1(t.percent).SetCaption(CStr(Int(good / done * 100)) + u'%');
    const QString all = (t.perSentence ? w.SenCountLabel : w.WordCountLabel).Caption();
    platform::Label& count = w.Label1(t.count);
    count.SetCaption(tested.Caption() + QStringLiteral(" / ") + all);
    if (Val(all) != 0)
        w.Picture7(t.fill).SetLeft(w.Picture7(t.track).Width() * done / Val(all) - w.Picture7(t.fill).Width());
    platform::Label& pass = w.Label1(t.pass);
    pass.SetLeft(count.Left() + count.Width() + t.gap1 * r);
    w.IconImage(t.icon).SetLeft(pass.Left() + pass.Width() + t.gap2 * r);
    const bool complete = tested.Caption() == all;
    w.IconImage(t.icon).SetVisible(complete);
    w.Label1(t.retest).SetVisible(complete);
    if (complete)
        score = LessonScoreText(good, done);
    return complete;
}

// The fill-in result of the current new word goes into its token once; the panel counts it, and
// the last word of the lesson scores the test.
void Exercises::CurrentWordSave()
{
    if (w.Label1(kFillInResult).Caption() != kNotSpelled || w.bmf.isEmpty())
        return;
    const QString result = w.FillHintUsed ? kSpelledHelped : kSpelledRight;
    QString record = w.BasicLabel(w.f).Caption();
    if (!StoreTokenResult(record, w.CurrentWriteIndex, 3, result))
        return;
    w.BasicLabel(w.f).SetCaption(record);
    platform::Label& label = w.Label1(kFillInResult);
    label.SetCaption(result);
    const bool right = result == kSpelledRight;
    w.IconImage(kFillInRightTick).SetLeft(label.Left() + label.Width() + 15 * w.DpiRatio);
    w.IconImage(kFillInRightTick).SetVisible(right);
    w.lesson.SaveData();
    if (!CountTestAnswer(0, right, w.NewWordLesson))
        return;
    w.Timer25(kFillInTestDoneJob).SetEnabled(true);
    StoreLessonScore(7, w.NewWordLesson);
    if (ExamRunning())
        ExamStepHandOver(2, w.NewWordLesson);
}
