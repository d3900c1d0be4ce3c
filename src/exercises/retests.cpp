#include "exercises/exercises.h"

#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "lesson/formats.h"

namespace {
QString WithoutMarks(QString record, const QString& right, const QString& wrong)
{
    return record.remove(right).remove(wrong);
}

QString WithoutOrderAccuracy(QString record)
{
    SetRecordField(record, 13, u'#', QString());
    return record;
}
}  // namespace

// The pass label "[第N遍]": N is the number of scores in the test's history fk + 1; the test's
// done mark stands after it.
void Exercises::ShowPassLabel(int k, int passLabel, int icon)
{
    const QString record = TitledRecord(w.StudyListData, w.Label1(kLessonTitle).Caption());
    const int passes = ScoreHistoryPasses(StudyField(record, k));
    platform::Label& pass = w.Label1(passLabel);
    pass.SetCaption(QStringLiteral("[第") + CStr(passes + 1) + QStringLiteral("遍]"));
    w.IconImage(icon).SetLeft(pass.Left() + pass.Width() + 60 * w.DpiRatio);
}

// A test's two marks leave every record of the lesson, in the key-sentence view the whole
// lesson's records as well, and the lesson is saved.
void Exercises::ClearTestMarks(const QString& right, const QString& wrong)
{
    for (int i = 1; i <= w.AllSenCount; ++i)
        w.BasicLabel(i).SetCaption(WithoutMarks(w.BasicLabel(i).Caption(), right, wrong));
    if (w.FilteredView)
        for (int i = 1; i <= w.FullSenCount; ++i)
            w.Label2(i).SetCaption(WithoutMarks(w.Label2(i).Caption(), right, wrong));
    w.lesson.SaveData();
}

void Exercises::SelectReturn()
{
    ShowPassLabel(10, kChoicePass, kChoiceDoneIcon);
    ClearTestMarks(QStringLiteral("（选择正确）"), QStringLiteral("（选择错误）"));
    if (ExamRunning())
        return;
    w.lesson.LoadData();
    w.words.WordFrist();
}

void Exercises::WordReturn()
{
    ShowPassLabel(7, kFillInPass, kFillInDoneIcon);
    ClearTestMarks(QStringLiteral("（拼写正确）"), QStringLiteral("（出错或查看提示）"));
    if (ExamRunning())
        return;
    w.lesson.LoadData();
    w.words.WordFrist();
}

void Exercises::ChineseReturn()
{
    ShowPassLabel(12, kListenPass, kListenDoneIcon);
    ClearTestMarks(QStringLiteral("（正确）"), QStringLiteral("（错误）"));
    if (ExamRunning())
        return;
    w.lesson.LoadData();
    w.playback.SenFrist();
}

void Exercises::OrderToReturn()
{
    ClearToOrder();
    w.playback.SenFrist();
    RestOrder();
    ShowPassLabel(5, kOrderingPass, kOrderingDoneIcon);
}

// Every ordering accuracy of the lesson is emptied and the lesson saved, in the key-sentence view
// the whole lesson's; the panel is counted again.
void Exercises::ClearToOrder()
{
    w.OrderLesson = QStringLiteral("0");
    w.OrderTotal = 0;
    w.Label1(kOrderingAccuracy).SetCaption(QStringLiteral("0%"));
    for (int i = 1; i <= w.AllSenCount; ++i)
        w.BasicLabel(i).SetCaption(WithoutOrderAccuracy(w.BasicLabel(i).Caption()));
    if (w.FilteredView)
        for (int i = 1; i <= w.FullSenCount; ++i)
            w.Label2(i).SetCaption(WithoutOrderAccuracy(w.Label2(i).Caption()));
    w.lesson.SaveData();
    OrderRes();
}
