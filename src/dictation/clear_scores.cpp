#include "dictation/dictation.h"

#include "app/form1.h"
#include "common/records.h"

namespace {
// Field 6 of a record emptied, every other character kept; a record of fewer fields stays.
void EmptyScore(platform::Label& holder)
{
    QString record = holder.Caption();
    if (SetRecordField(record, 6, u'#', QString()))
        holder.SetCaption(record);
}
}  // namespace

// A retest: every dictation score of the lesson is emptied and the lesson saved, the lesson is
// no longer dictated in the course's results list, and the tally is recounted. In the
// key-sentence view the whole lesson's records lose their scores too.
void Dictation::ClearToResults()
{
    for (int i = 1; i <= w.AllSenCount; ++i)
        EmptyScore(w.BasicLabel(i));
    if (w.FilteredView)
        for (int i = 1; i <= w.FullSenCount; ++i)
            EmptyScore(w.Label2(i));
    if (!TellScoreSave(w.lesson.SaveData()) || !MarkLessonResult(false))
        return;
    RecountWriteScores();
    w.Picture7(kScoredMark).SetVisible(false);
    w.Picture7(kReverseScoreBadge).SetVisible(false);
    if (w.ModeIndex == WordDictationMode && w.WriteWordText.Visible())
        w.modes.SetFoc();
}
