#include "notebook/notebook.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "dictation/lesson_lists.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/save_notice.h"
#include "platform/vb.h"

namespace {
QString ListPath(const QString& folder, const QString& course)
{
    return ProgramPath(QStringLiteral("\\SETTING\\") + folder + u'\\' + SafeName(course) + QStringLiteral(".dat"));
}

// The notebook's title list takes the new name. False when the list exists but could not be
// read, or could not be written: told as every failed save is, and nothing was renamed.
bool SaveNameInTitleList(const QString& course, const QString& oldName, const QString& newName)
{
    const QString path = ListPath(QStringLiteral("BookList"), course);
    FileText titles = LoadRichTextFile(path);
    if (titles.status == ReadStatus::Failed || !titles.clean)
        return platform::TellKeptUnwritten(path);
    if (titles.status != ReadStatus::Ok || !RenameListEntries(titles.text, oldName, newName, false))
        return true;
    return platform::TellIfUnsaved(SaveRichTextFile(path, titles.text), path);
}
}  // namespace

// The notebook's record of the study list follows its name, so that the learner's record of the
// notebook stays with it; a name another record holds already leaves the list as it is.
void Notebook::RenameStudyListRecord(const QString& oldName, const QString& newName)
{
    const QString record = TitledRecord(w.StudyListData, oldName);
    if (w.StudyListUnreadable || record.isEmpty() || FindTitledRecord(w.StudyListData, newName) > 0)
        return;
    if (ReplaceTitledRecord(w.StudyListData, oldName, newName + Mid(record, Len(oldName) + 1)))
        w.lesson.SaveStudyList();
}

// "确定": the open notebook takes the typed name in its title list, its results list, the course
// tree, the title and the notebook menu. An empty name is refused; separator characters of the
// lists are stored as their full-width forms so the lists keep their entries. While the title
// list cannot take the name the notebook keeps its old one and the panel stays open.
void Notebook::RenameNotebook()
{
    const QString newName = ToRecordText(w.Text1(kRenameBox).Text());
    if (Trim(newName).isEmpty()) {
        platform::MsgBox(QStringLiteral("笔记本名称不能为空"), platform::vbInformation, QStringLiteral("提示"));
        return;
    }
    const QString oldName = w.Label1(kFullTextLessonTitle).Caption();
    if (!SaveNameInTitleList(w.CurrentBook, oldName, newName))
        return;
    if (w.TreeView1.Nodes.Exists(w.NodeIndex))
        w.TreeView1.Nodes(w.NodeIndex).SetText(newName);
    // The results list held is the one read when the notebook opened; none read, none written.
    if (!w.ResultsListUnreadable && !w.LessonResultsData.isEmpty() &&
        RenameListEntries(w.LessonResultsData, oldName, newName, true)) {
        const QString resultsPath = ListPath(QStringLiteral("Results"), w.CurrentBook);
        platform::TellIfUnsaved(SaveRichTextFile(resultsPath, w.LessonResultsData), resultsPath);
    }
    RenameStudyListRecord(oldName, newName);
    w.Label1(kFullTextLessonTitle).SetCaption(newName);
    if (w.LessonIndex >= 1)
        app().Form2().CurrentNoteIndex(w.LessonIndex - 1).Caption = newName;
    w.Picture7(kRenamePanel).SetVisible(false);
}
