#include "editing/editing.h"

#include <QFile>
#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "platform/msgbox.h"
#include "review/course_statistics.h"
#include "platform/vb.h"

namespace {
void Tell(const QString& message)
{
    platform::MsgBox(message, platform::vbInformation, QStringLiteral("提示"));
}
}  // namespace

// The joined record takes the earlier sentence's place and the later one leaves the lesson; both
// are found by their places in the whole lesson, the current sentence and its true neighbour
// there, so a filtered view or a repeated sentence loses nothing and every other record stays
// where it was. The lesson opens again at the joined sentence.
void Editing::JoinWith(int step, const QString& joined)
{
    const int here = WholeIndex(w.f), other = here + step;
    QStringList records = WholeRecords();
    if (here < 1 || other < 1 || other > records.size())
        return;
    if (ShownPlace(other) != w.f + step) {
        Tell(QStringLiteral("与当前句相邻的句子没有在当前视图中显示，无法合并。请选择“显示全文”后再合并。"));
        return;
    }
    records[qMin(here, other) - 1] = joined;
    records.removeAt(qMax(here, other) - 1);
    if (!WriteLessonRecords(records))
        return;
    ReloadAt(qMax(1, qMin(w.f, w.f + step)));
    Tell(QStringLiteral("句子合并完成！"));
}

void Editing::NextSaveAdd()
{
    JoinWith(+1, w.NextSaveSen);
}

void Editing::LastSaveAdd()
{
    JoinWith(-1, w.LastSaveSen);
}

void Editing::SenDel()
{
    DeleteCurrentSentence(QStringLiteral("已将当前句从本课删除"));
}

// The following sentence takes the deleted one's number, or the new last sentence is shown.
void Editing::DeleteCurrentSentence(const QString& message)
{
    QStringList records = WholeRecords();
    if (records.size() > 1) {
        const int here = WholeIndex(w.f);
        if (here < 1)
            return;
        records.removeAt(here - 1);
        if (!WriteLessonRecords(records))
            return;
        ReloadAt(qMax(1, w.f >= w.AllSenCount ? w.f - 1 : w.f));
    } else if (!DeleteOnlySentence()) {
        return;
    }
    w.playback.VoicePause();
    Tell(message);
}

// The lesson's only sentence goes with its file; the default lesson opens in the full-text view.
// A file that stays (locked, say) is told, and the lesson stays open.
bool Editing::DeleteOnlySentence()
{
    const QString path = LessonFilePath();
    if (!path.isEmpty() && QFileInfo::exists(path) && !QFile::remove(path)) {
        Tell(QStringLiteral("无法删除课文文件：\n") + path);
        return false;
    }
    if (!path.isEmpty())
        ForgetFolderListing(QFileInfo(path).path());
    ForgetCourseStatistics(w.PrevBook);
    w.textview.ShowWholeTextMenus();
    w.NodeIndex = w.catalog.DefaultLessonNode();
    w.catalog.TreeToNum();
    w.ModeIndex = FullTextMode;
    ReloadAt(1);
    w.modes.SetFoc();
    w.settings.SetDat();
    w.modes.MoveTabMarker(FullTextMode);
    if (w.TreeView1.Nodes.Exists(w.NodeIndex))
        w.TreeView1.Nodes(w.NodeIndex).SetSelected(true);
    return true;
}
