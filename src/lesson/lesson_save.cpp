#include "lesson/lesson.h"

#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "platform/save_notice.h"

namespace {
// "*", then each record followed by "*".
template <class Records>
QString LessonText(int count, Records record)
{
    QString text = QStringLiteral("*");
    for (int i = 1; i <= count; ++i)
        text += record(i) + u'*';
    return text;
}
}  // namespace

bool Lesson::SaveData()
{
    // Studied sentences: a study count (field 14) of 1 or more; the counts' sum gives the average.
    const int count = int(Val(w.SenCountLabel.Caption()));
    int studied = 0;
    double sum = 0;
    for (int i = 1; i <= count; ++i) {
        const double n = Val(RecordField(w.BasicLabel(i).Caption(), 14));
        if (n >= 1) {
            ++studied;
            sum += n;
        }
    }
    const QString title = LessonTitle();
    const QString record = TitledRecord(w.StudyListData, title);
    if (count > 0 && !record.isEmpty()) {
        ReplaceTitledRecord(w.StudyListData, title,
                            WithCompletion(record, CompletionText(studied, count), AverageCountText(sum, studied)));
        SaveStudyList();
    }

    if (w.FilteredView) {
        // The shown records go back to their places in the whole lesson.
        for (int n = 1; n <= w.AllSenCount && n <= int(w.FilterIndex.size()); ++n)
            if (w.FilterIndex[size_t(n - 1)] > 0)
                w.Label2(w.FilterIndex[size_t(n - 1)]).SetCaption(w.BasicLabel(n).Caption());
        w.LessonData = LessonText(w.FullSenCount, [this](int i) { return w.Label2(i).Caption(); });
    } else {
        w.LessonData = LessonText(w.AllSenCount, [this](int i) { return w.BasicLabel(i).Caption(); });
    }
    if (w.PrevBook.isEmpty())
        return false;
    const QString path = LessonPath(w.PrevBook, w.PrevLessonIndex, QStringLiteral(".dat"));
    return !path.isEmpty() && platform::TellIfUnsaved(SaveRichTextFile(path, w.LessonData), path);
}

QString Lesson::LessonPath(const QString& course, int n, const QString& extension) const
{
    return ProgramPath(QStringLiteral("\\Book\\") + SafeName(course) + u'\\' + CStr(n) + extension);
}
