#include "lesson/lesson.h"

#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "common/text_file.h"
#include "lesson/lesson_file.h"
#include "platform/save_notice.h"

namespace {
// "*", then each record followed by "*". When `current` already reads so it is given back as
// it is: an unchanged lesson is not copied.
template <class Records>
QString LessonText(int count, Records record, const QString& current)
{
    qsizetype size = 1;
    bool same = current.startsWith(u'*');
    for (int i = 1; i <= count; ++i) {
        const QString r = record(i);
        same = same && current.size() > size + r.size() && QStringView(current).sliced(size, r.size()) == r
               && current.at(size + r.size()) == u'*';
        size += r.size() + 1;
    }
    if (same && current.size() == size)
        return current;
    QString text;
    text.reserve(size);
    text += u'*';
    for (int i = 1; i <= count; ++i) {
        text += record(i);
        text += u'*';
    }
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
        w.LessonData = LessonText(w.FullSenCount, [this](int i) { return w.Label2(i).Caption(); }, w.LessonData);
    } else {
        w.LessonData = LessonText(w.AllSenCount, [this](int i) { return w.BasicLabel(i).Caption(); }, w.LessonData);
    }
    if (w.PrevBook.isEmpty())
        return false;
    const QString path = LessonPath(w.PrevBook, w.PrevLessonIndex, QStringLiteral(".dat"));
    return !path.isEmpty() && platform::TellIfUnsaved(SaveRichTextOnce(saved_, path, w.LessonData), path);
}

// The reading loop saves the lesson and its study list at every sentence shown, mostly with
// nothing changed: a text the file holds since this run's last save of it, by its stamp, is not
// encoded and compared again.
bool Lesson::SaveRichTextOnce(WrittenFile& saved, const QString& path, const QString& text)
{
    return WriteOnce(saved, path, text, WriteLessonFile);
}

QString Lesson::LessonPath(const QString& course, int n, const QString& extension) const
{
    return LessonFilePath(course, n, extension);
}
