#include "lesson/lesson.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/dates.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "platform/save_notice.h"
#include "records/study_pass_window.h"

namespace {
// The five test panels' pass labels: the score field of the study list, the label, the icon.
struct PassLabel
{
    int field, label, icon;
};
constexpr PassLabel kOrderingPassLabel{5, kOrderingPass, kOrderingDoneIcon};
constexpr PassLabel kLaterPasses[] = {{6, kDictationPass, kDictationDoneIcon},
                                     {7, kFillInPass, kFillInDoneIcon},
                                     {10, kChoicePass, kChoiceDoneIcon},
                                     {12, kListenPass, kListenDoneIcon}};

QString PassCaption(int pass)
{
    return QStringLiteral("[第") + CStr(pass) + QStringLiteral("遍]");
}
}  // namespace

void Lesson::LoadData()
{
    w.notebook.CommitNote();
    // The study sets are written as a lesson is left for another, so that a crash or a power
    // loss costs at most the studies of the lesson open then.
    if (LeavingForAnother())
        w.records.SaveKeySets();
    LoadStudyList();
    msx();
    if (w.ShowLessonMode == 1)
        w.textview.ShowKeySen();
    // The lesson may have stayed with the previous course: its own list is read again.
    LoadStudyList();
    RecordFirstStudyDate();
    const QString record = TitledRecord(w.StudyListData, LessonTitle());
    ShowPassCounters(record);
    ShowExamPanel(record);
}

// The lesson open until now (the last one loaded) is another than the one about to open.
bool Lesson::LeavingForAnother() const
{
    return !w.PrevBook.isEmpty() && (w.CurrentBook != w.PrevBook || w.LessonIndex != w.PrevLessonIndex);
}

QString Lesson::StudyListPath(const QString& course) const
{
    return ProgramPath(QStringLiteral("\\setting\\studylist\\") + SafeName(course) + QStringLiteral(".dat"));
}

namespace {
// RichTextBox4 holds the study list as it was last read or saved, never a list whose save failed.
void KeepStudyListCopy(Form1& w)
{
    if (w.RichTextBox4.Text() != w.StudyListData)
        w.RichTextBox4.SetText(w.StudyListData);
}
}  // namespace

// The course's study list, built from its title list when the course has none yet (the new list
// reaches the disk with the first save). A list that exists but cannot be read is kept off: the
// lesson shows the values of an empty record and nothing writes over the file; one not read
// whole shows what was read and is never written over either.
void Lesson::LoadStudyList()
{
    const FileText read = LoadRichTextFile(StudyListPath(w.CurrentBook));
    w.StudyListUnreadable = read.status == ReadStatus::Failed || !read.clean;
    if (read.status == ReadStatus::Missing) {
        const QString titles = ProgramPath(QStringLiteral("\\setting\\booklist\\") + SafeName(w.CurrentBook) +
                                           QStringLiteral(".dat"));
        const FileText list = LoadRichTextFile(titles);
        w.BookListData = list.status == ReadStatus::Ok ? list.text : QString();
        w.StudyListData = BuildStudyList(w.BookListData);
        KeepStudyListCopy(w);
        return;
    }
    w.StudyListData = Replace(read.text, QStringLiteral("\r\n"), QString());
    KeepStudyListCopy(w);
}


// A study list that could not be read is never written over; that, like a failed write, is told.
bool Lesson::SaveStudyList()
{
    if (w.PrevBook.isEmpty())
        return false;
    const QString path = StudyListPath(w.PrevBook);
    if (path.isEmpty())
        return false;
    if (w.StudyListUnreadable)
        return platform::TellKeptUnwritten(path);
    const bool saved = SaveRichTextOnce(savedStudyList_, path, w.StudyListData);
    if (saved)
        KeepStudyListCopy(w);
    return platform::TellIfUnsaved(saved, path);
}

void Lesson::RecordFirstStudyDate()
{
    const QString title = LessonTitle();
    QString record = TitledRecord(w.StudyListData, title);
    if (record.isEmpty() || !StudyField(record, 3).isEmpty())
        return;
    if (!SetRecordField(record, 4, u'#', TodayText()))
        return;
    ReplaceTitledRecord(w.StudyListData, title, record);
    SaveStudyList();
}

// A panel whose current pass is complete (its icon shown) shows the passes recorded, any other
// the pass in progress.
void Lesson::ShowPassCounters(const QString& record)
{
    const double r = w.DpiRatio;
    auto show = [&](const PassLabel& p) {
        platform::Label& label = w.Label1(p.label);
        platform::Image& icon = w.IconImage(p.icon);
        const int passes = ScoreHistoryPasses(StudyField(record, p.field));
        label.SetCaption(PassCaption(icon.Visible() ? passes : passes + 1));
        icon.SetLeft(label.Left() + label.Width() + 60 * r);
    };
    show(kOrderingPassLabel);
    ShowStudyPass(record);
    for (const PassLabel& p : kLaterPasses)
        show(p);
}

void Lesson::RecountTestPanels()
{
    // A filtered view counts its shown records at its load; the text saved since is the whole
    // lesson's, so it is left as counted.
    if (w.FilteredView)
        return;
    CountLessonMarks();
    ShowPassCounters(TitledRecord(w.StudyListData, LessonTitle()));
}

void Lesson::ShowStudyPass(const QString& record)
{
    Form27& holder = app().Form27();
    const int passes = int(StudyField(record, 8).count(u'□'));
    const bool complete = holder.ProgressBar1.Value() >= 100;
    holder.Label1.SetCaption(PassCaption(complete ? passes : passes + 1));
    holder.Image1.SetVisible(complete);
}

void Lesson::ShowExamPanel(const QString& record)
{
    const QString number = StudyField(record, 14);
    platform::Label& numberLabel = w.Label1(kExamNumber);
    numberLabel.SetCaption(number.isEmpty() ? QStringLiteral("1") : number);
    w.Label1(kExamNumberCaption).SetLeft(numberLabel.Left() + numberLabel.Width());
    w.Label1(kExamDone).SetCaption(StudyField(record, 15));
    w.Label1(kExamScore).SetCaption(StudyField(record, 16));
}

QString Lesson::LessonTitle() const
{
    return w.Label1(kLessonTitle).Caption();
}
