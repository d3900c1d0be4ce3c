#include "records/records.h"

#include <iterator>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/strings.h"
#include "common/text_file.h"
#include "platform/save_notice.h"
#include "records/key_set.h"
#include "records/overview_panel.h"
#include "scorewindows/daily_points.h"

namespace {
// The four key-set files in the order they are read and written, each with its set and the flag
// that keeps an unreadable file from being written over.
struct KeySetFile
{
    const char16_t* path;
    QString RecordsState::*set;
    bool RecordsState::*unread;
};
constexpr KeySetFile kKeySetFiles[] = {
    {u"\\SETTING\\StudyData.dat", &RecordsState::SenStudyData, &RecordsState::SenStudyDataUnread},
    {u"\\SETTING\\StudyData2.dat", &RecordsState::SenStudyData2, &RecordsState::SenStudyData2Unread},
    {u"\\SETTING\\WordData.dat", &RecordsState::WordStudyData, &RecordsState::WordStudyDataUnread},
    {u"\\SETTING\\WordData2.dat", &RecordsState::WordStudyData2, &RecordsState::WordStudyData2Unread},
};
static_assert(std::size(kKeySetFiles) == 4, "Records keeps one last write for each file");

// The overview figures that the key sets fill and the sentence studies raise.
using overview::kNewSentences, overview::kSentences, overview::kSentenceStudies, overview::kNewWords,
    overview::kWords;

// A stored set keeps its "*" frame even when the file lost its first or last "*", so that adding
// a key never runs it into the key before it.
QString Framed(QString text)
{
    if (!text.startsWith(u'*'))
        text.prepend(u'*');
    if (!text.endsWith(u'*'))
        text += u'*';
    return text;
}

QString KeyCountText(const QString& set)
{
    return CStr(ListRecordCount(set));
}
}  // namespace

// Each file is read on its own: a missing or unreadable one leaves its set empty and touches no
// other set. A file whose bytes did not all decode is used as read but never written back, so
// its bytes stay as they are.
void Records::OpenData()
{
    ForgetKeySetIndexes();
    for (const KeySetFile& file : kKeySetFiles) {
        const FileText read = ReadTextFile(ProgramPath(QString::fromUtf16(file.path)));
        w.*file.unread = read.status == ReadStatus::Failed || !read.clean;
        w.*file.set = read.status == ReadStatus::Ok ? Framed(read.text) : QStringLiteral("*");
    }
    w.Label1(kNewSentences.total).SetCaption(KeyCountText(w.SenStudyData));
    w.Label1(kSentences.today).SetCaption(KeyCountText(w.SenStudyData2));
    w.Label1(kNewWords.total).SetCaption(KeyCountText(w.WordStudyData));
    w.Label1(kWords.today).SetCaption(KeyCountText(w.WordStudyData2));
}

// A showing is counted once: the same key again, with no other sentence shown in between, counts
// nothing. While the learner works in the new-word list under the full text, a sentence shown by
// it counts only when its tip is open.
void Records::SenStudyAdd()
{
    const bool sameShowing = w.ShownSentenceKey == w.LastCountedSentenceKey;
    const bool inWordList = w.ModeIndex == FullTextMode && w.SeeMode == 2 && !w.Picture7(kWordSentencePanel).Visible();
    if (!sameShowing && !inWordList)
        CountSentenceStudy();
    w.LastCountedSentenceKey = w.ShownSentenceKey;
}

// The job armed by every sentence step: the shown sentence counts as studied.
void Records::CountStudiedSentenceJob()
{
    w.Timer25(kCountStudiedSentenceJob).SetEnabled(false);
    SenStudyAdd();
}

void Records::CountSentenceStudy()
{
    const QString key = CStr(w.NodeIndex) + CStr(w.ShownSentenceNumber);
    if (!InKeySet(w.SenStudyData, key)) {
        AddKey(w.SenStudyData, key);
        RaiseFigure(kNewSentences.total);
        RaiseFigure(kNewSentences.today);
    }
    if (!InKeySet(w.SenStudyData2, key)) {
        AddKey(w.SenStudyData2, key);
        RaiseFigure(kSentences.today);
        RaiseFigure(kSentences.total);
    }
    w.SpokenNum += 1;
    w.Label1(kSentenceStudies.total).SetCaption(CStr(w.SpokenNum));
    RaiseFigure(kSentenceStudies.today);
    RaiseSentenceCount();
}

// Field 14 of sentence f's record goes up by one and the lesson is saved. In a filtered view the
// save carries the record to its own place in the whole lesson through the view's index map, so
// untimed sentences, which all read 0 and 0, never take each other's count.
void Records::RaiseSentenceCount()
{
    if (w.f < 1 || w.f > w.AllSenCount)
        return;
    QString record = w.BasicLabel(w.f).Caption();
    const double n = Val(RecordField(record, 14)) + 1;
    if (!SetRecordField(record, 14, u'#', CStr(n)))
        return;
    w.SenStudyNum = n;
    w.BasicLabel(w.f).SetCaption(record);
    w.lesson.SaveData();
    RefreshStudyCountTag(record);
}

void Records::RaiseFigure(int k)
{
    w.Label1(k).SetCaption(CStr(Val(w.Label1(k).Caption()) + 1));
}

// The sets go back to their files in a fixed order, each replaced whole through a temporary file;
// a set unchanged since its last write is left as it is. A set whose file could not be read at
// start-up is left out, so its stored keys survive. A failed write ends the saving. Either way a
// set that did not reach its file is told.
bool Records::SaveKeySets()
{
    for (size_t i = 0; i < std::size(kKeySetFiles); ++i) {
        const KeySetFile& file = kKeySetFiles[i];
        const QString path = ProgramPath(QString::fromUtf16(file.path));
        if (w.*file.unread) {
            platform::TellKeptUnwritten(path);
            continue;
        }
        if (!platform::TellIfUnsaved(WriteOnce(writtenSets_[i], path, w.*file.set, WriteTextFile), path))
            return false;
    }
    return true;
}

// Today's points are recorded after the sets by the daily points window, loaded without showing
// its list.
void Records::SaveWordLib()
{
    if (!SaveKeySets())
        return;
    w.nhm = true;
    App& a = app();
    a.Form23();
    a.Form23.Unload();
}
