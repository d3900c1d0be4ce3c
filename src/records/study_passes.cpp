#include "records/records.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "lesson/formats.h"
#include "records/study_pass_window.h"

namespace {
const QString kStudied = QStringLiteral("■");
const QString kPassTally = QStringLiteral("□");
const QString kPassComplete = QStringLiteral("▲");
// Field 15 of a sentence record holds the studied mark; fields f8 and f9 of a study-list record
// (the record's fields 9 and 10) hold the pass tally and the pass mark.
constexpr int kStudiedField = 15;
constexpr int kTallyField = 8, kMarkField = 9;
}  // namespace

// Sentence f is marked studied and the lesson saved. In a filtered view the record reaches its own
// place in the whole lesson through the view's index map; a shown record without such a place
// keeps the mark to itself and nothing is saved. A record too short to have the field is left
// as it is.
void Records::StudySave()
{
    if (w.f < 1 || w.f > w.AllSenCount)
        return;
    QString record = w.BasicLabel(w.f).Caption();
    if (!SetRecordField(record, kStudiedField, u'#', kStudied))
        return;
    w.BasicLabel(w.f).SetCaption(record);
    if (w.FilteredView && FullLessonElement() == 0)
        return;
    w.lesson.SaveData();
}

// The holder counts the marked sentences of the shown text; when every one is marked, the lesson's
// pass is complete: its tally gains one "□" the first time and its mark reads "▲" from then on.
void Records::StudyWin()
{
    const int n = int(Val(w.SenCountLabel.Caption()));
    if (n <= 0)
        return;
    int marked = 0;
    for (int i = 1; i <= n; ++i)
        if (RecordField(w.BasicLabel(i).Caption(), kStudiedField) == kStudied)
            ++marked;
    Form27& holder = app().Form27();
    holder.ProgressBar1.SetValue(100.0f * (float(marked) / float(n)));
    holder.Label2.SetCaption(CStr(marked));
    holder.Label3.SetCaption(CStr(n));
    holder.SetVisible(false);

    const QString title = w.lesson.LessonTitle();
    const QString record = TitledRecord(w.StudyListData, title);
    if (record.isEmpty())
        return;
    holder.Label4.SetCaption(StudyField(record, kTallyField));
    holder.Label5.SetCaption(StudyField(record, kMarkField));
    const bool complete = marked == n;
    holder.Image1.SetVisible(complete);
    if (complete)
        ClosePass(title);
}

// The tally grows only while the mark is not yet set; the mark then reads "▲" whatever it held.
// The study list is written only when the record changed.
void Records::ClosePass(const QString& title)
{
    Form27& holder = app().Form27();
    const QString before = TitledRecord(w.StudyListData, title);
    QString record = before;
    if (StudyField(record, kMarkField) != kPassComplete)
        SetStudyField(record, kTallyField, StudyField(record, kTallyField) + kPassTally);
    SetStudyField(record, kMarkField, kPassComplete);
    if (record != before) {
        if (ReplaceTitledRecord(w.StudyListData, title, record))
            w.lesson.SaveStudyList();
        else
            record = before;
    }
    holder.Label4.SetCaption(StudyField(record, kTallyField));
    holder.Label5.SetCaption(StudyField(record, kMarkField));
}

// Sentence f's element of the whole lesson's copy while a filtered view is shown, 0 when it has
// none.
int Records::FullLessonElement() const
{
    const size_t i = size_t(w.f - 1);
    return w.f >= 1 && i < w.FilterIndex.size() ? w.FilterIndex[i] : 0;
}
