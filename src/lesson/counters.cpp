#include "lesson/lesson.h"

#include "app/form1.h"
#include "catalog/title_list.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "common/strings.h"

namespace {
// A result panel of a test whose marks stand in the lesson text: right and wrong marks, the
// labels of right answers, answered items, "answered / all", percent, the bar (track and fill
// pictures), pass label, icon and "再次测试", and the gaps that place the pass label and icon.
struct TestPanel
{
    const char16_t* right;
    const char16_t* wrong;
    bool perSentence;
    int rightLabel, totalLabel, countLabel, percentLabel, track, fill, passLabel, icon, retest;
    double gap1, gap2;
};
constexpr TestPanel kTestPanels[] = {
    {u"（拼写正确）", u"（出错或查看提示）", false, kFillInRight, kFillInTested, kFillInCount, kFillInPercent,
     kFillInTrack, kFillInFill, kFillInPass, kFillInDoneIcon, kFillInRetest, 105, 30},
    {u"（选择正确）", u"（选择错误）", false, kChoiceRight, kChoiceTested, kChoiceCount, kChoicePercent, kChoiceTrack,
     kChoiceFill, kChoicePass, kChoiceDoneIcon, kChoiceRetest, 105, 30},
    {u"（正确）", u"（错误）", true, kListenRight, kListenTested, kListenCount, kListenPercent, kListenTrack,
     kListenFill, kListenPass, kListenDoneIcon, kListenRetest, 60, 60},
};

// A whole number shown with at least three characters: 7 -> "007", 85 -> "085".
QString ThreeDigits(const QString& number)
{
    if (number.size() == 2)
        return QStringLiteral("0") + number;
    if (number.size() == 1)
        return QStringLiteral("00") + number;
    return number;
}
}  // namespace

// The lesson title in every panel that shows it; a missing tree node leaves them as they were.
void Lesson::FillTitleLabels()
{
    w.WriteCountLabel.SetCaption(QStringLiteral("0"));
    platform::Node& node = w.TreeView1.Nodes(w.NodeIndex);
    if (!node.Inert())
        w.Label1(kLessonTitle).SetCaption(node.Text());
    const QString title = w.Label1(kLessonTitle).Caption();
    for (int i : {kSentenceLessonTitle, kFullTextLessonTitle, kExamLessonTitle})
        w.Label1(i).SetCaption(title);
    w.Label1(kVideoLessonTitle).SetCaption(w.Label1(kFullTextLessonTitle).Caption());
    w.Label1(kExamCourse).SetCaption(w.CurrentBook);
}

// The course's results list, one entry per lesson between "^" marks; a missing or unreadable
// file gives none, never the previous course's. A list not read whole gives what was read and is
// never written over.
void Lesson::ReadResultsList()
{
    w.List3.Clear();
    const FileText read = LoadRichTextFile(ProgramPath(QStringLiteral("\\SETTING\\Results\\") +
                                                       SafeName(w.CurrentBook) + QStringLiteral(".dat")));
    w.ResultsListUnreadable = read.status == ReadStatus::Failed || !read.clean;
    w.LessonResultsData = read.status == ReadStatus::Ok ? read.text : QString();
    QStringList entries;
    ReadLessonTitles(w.LessonResultsData, entries);
    for (const QString& entry : entries)
        w.List3.AddItem(entry);
    w.BookLessonCountLabel.SetCaption(CStr(w.List3.ListCount()));
}

void Lesson::CountLessonMarks()
{
    const double r = w.DpiRatio;
    w.SenCountLabel.SetCaption(CStr(qMax(0, CountMarks(w.LessonData, QStringLiteral("*")) - 1)));
    w.WordCountLabel.SetCaption(CStr(CountMarks(w.LessonData, QStringLiteral("◆"))));
    for (const TestPanel& p : kTestPanels) {
        const int right = CountMarks(w.LessonData, QString::fromUtf16(p.right));
        const int total = right + CountMarks(w.LessonData, QString::fromUtf16(p.wrong));
        const QString all = (p.perSentence ? w.SenCountLabel : w.WordCountLabel).Caption();
        w.Label1(p.rightLabel).SetCaption(CStr(right));
        w.Label1(p.totalLabel).SetCaption(CStr(total));
        platform::Label& count = w.Label1(p.countLabel);
        count.SetCaption(CStr(total) + QStringLiteral(" / ") + all);
        QString percent = QStringLiteral("-");
        if (total > 0)
            percent = CStr(qint64(Int(double(right) / total * 100))) + u'%';
        w.Label1(p.percentLabel).SetCaption(percent);
        const double denominator = Val(all);
        if (denominator != 0)
            w.Picture7(p.fill).SetLeft(w.Picture7(p.track).Width() * total / denominator - w.Picture7(p.fill).Width());
        const bool done = total == denominator;
        w.IconImage(p.icon).SetVisible(done);
        w.Label1(p.retest).SetVisible(done);
        platform::Label& pass = w.Label1(p.passLabel);
        pass.SetLeft(count.Left() + count.Width() + p.gap1 * r);
        w.IconImage(p.icon).SetLeft(pass.Left() + pass.Width() + p.gap2 * r);
    }
}

// The dictation strip: scored sentences of all, the retest link and the bar.
void Lesson::FillDictationStrip()
{
    const QString scored = w.WriteCountLabel.Caption(), all = w.SenCountLabel.Caption();
    w.Label1(kDictationCount).SetCaption(scored + QStringLiteral(" / ") + all);
    const bool done = scored == all;
    w.IconImage(kDictationDoneIcon).SetVisible(done);
    w.Label1(kDictationRetest).SetVisible(done);
    w.Picture7(kDictationStrip).SetLeft(w.SenModePicture.Left() + 60 * w.DpiRatio);
    w.layout.SetRoundLabelLeft();
    w.IconImage(kDictationBarIcon2).SetLeft(w.ProgressPicture.Left() + w.ProgressPicture.Width() + 120);
    const double sentences = Val(all);
    if (sentences != 0)
        w.WidthPicture.SetLeft(w.ProgressPicture.Width() * Val(scored) / sentences - w.WidthPicture.Width());
}

// With no scored sentence the average reads "000", never the previous lesson's.
void Lesson::FillDictationAverages()
{
    w.Label1(kDictationAverage).SetCaption(QStringLiteral("0"));
    qint64 average = 0;
    if (IntDiv(w.WriteTotal, Val(w.WriteCountLabel.Caption()), average)) {
        w.Label1(kDictationAverageDigits).SetCaption(ThreeDigits(CStr(average)));
        w.Label1(kDictationAverage).SetCaption(CStr(average));
    } else {
        w.Label1(kDictationAverageDigits).SetCaption(QStringLiteral("000"));
    }
    w.Label1(kDictationTotal).SetCaption(CStr(w.WriteTotal));
}
