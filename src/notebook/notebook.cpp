#include "notebook/notebook.h"

#include <QFile>
#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "platform/msgbox.h"
#include "platform/save_notice.h"
#include "platform/sounds.h"
#include "platform/vb.h"
#include "review/course_statistics.h"

namespace {
QString NotebookPath(int n)
{
    return ProgramPath(QStringLiteral("\\Book\\") + NotebookCourse() + u'\\' + CStr(n) + QStringLiteral(".dat"));
}

// An entry read from a notebook already ends with its source, course "~" lesson, as its last
// field: collected again it keeps that one source.
bool CarriesSource(const QString& body)
{
    if (!body.endsWith(u'#'))
        return false;
    const qsizetype open = body.lastIndexOf(u'#', body.size() - 2);
    return open >= 0 && body.mid(open + 1, body.size() - open - 2).contains(u'~');
}

// The notebook entry of a sentence record: the record without its key mark, an empty field, the
// source course "~" lesson, and the key mark again when the sentence was a key sentence.
QString NotebookEntry(const Form1& w, const QString& record)
{
    const bool key = IsKeySentence(record);
    const QString body = key ? Left(record, Len(record) - 2) : record;
    if (w.CurrentBook == NotebookCourse() && CarriesSource(body))
        return key ? body + QStringLiteral("@#") : body;
    return body + u'#' + w.CurrentBook + u'~' + CStr(w.LessonIndex) + (key ? QStringLiteral("#@#") : QStringLiteral("#"));
}

// Some entry of the notebook has exactly this English markup: each entry follows a "*" and its
// English field ends at its first "#", neither of which markup holds. A sentence whose markup is
// only part of a longer entry's is not there yet; an empty markup counts as there, since a
// sentence without English is nothing to collect.
bool NotebookHolds(const QString& notebook, const QString& english)
{
    return english.isEmpty() || notebook.contains(u'*' + english + u'#');
}
}  // namespace

// Writes the target notebook from its buffer; a notebook that could not be read is never
// written over. A failed save is told, never passed off as done.
bool Notebook::SaveNotebookBuffer()
{
    const QString path = NotebookPath(w.NoteBookIndex);
    const bool saved = !w.NotebookUnreadable && !path.isEmpty() && SaveRichTextFile(path, w.NotebookData);
    if (!saved)
        platform::TellSaveFailed(path, w.NotebookUnreadable);
    return saved;
}

// The buffer with its new entries goes to the notebook and the tip tells it; the reading
// pauses. A failed save puts the buffer back as it was.
bool Notebook::SaveAddedEntries(const QString& before, const QString& tip)
{
    if (!SaveNotebookBuffer()) {
        w.NotebookData = before;
        return false;
    }
    ShowNotebookTip(tip);
    w.playback.VoicePause();
    w.ShiftHeld = false;
    return true;
}

// The tip stands 760 twips (scaled) right of the window's centre, in front of every control.
void Notebook::ShowNotebookTip(const QString& text)
{
    platform::PictureBox& tip = w.Picture7(kNotebookTip);
    w.Label1(kNotebookTipText).SetCaption(text);
    const long width = long(std::lround(w.Width())), height = long(std::lround(w.Height()));
    const long tipWidth = long(std::lround(tip.Width())), tipHeight = long(std::lround(tip.Height()));
    tip.Move(760 * w.DpiRatio + width / 2 - tipWidth / 2, height / 2 - tipHeight / 2);
    tip.ZOrder(0);
    tip.SetVisible(true);
}

// The current sentence into the target notebook, unless an entry with its English markup is
// there already.
void Notebook::SetNote()
{
    if (w.f < 1 || w.f > w.AllSenCount)
        return;
    const QString entry = NotebookEntry(w, w.BasicLabel(w.f).Caption());
    if (NotebookHolds(w.NotebookData, RecordField(entry, 1))) {
        platform::MsgBox(QStringLiteral("当前句子在笔记本中已存在"), platform::vbInformation, QStringLiteral("提示"));
        return;
    }
    const QString before = w.NotebookData;
    w.NotebookData += entry + u'*';
    if (!SaveAddedEntries(before, QStringLiteral("已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）")))
        return;
    platform::sndPlaySound(ProgramPath(QStringLiteral("\\SETTING\\Sound\\Reg.wav")));
}

// Every key sentence of the open lesson into the target notebook, each unless its whole entry is
// there already. Into the open notebook itself, the lesson is read again so it shows them.
void Notebook::smw()
{
    if (!w.LessonData.contains(QStringLiteral("@#"))) {
        platform::MsgBox(QStringLiteral("本课没有重点句"), platform::vbInformation, QStringLiteral("提示"));
        return;
    }
    const QString before = w.NotebookData;
    for (int i = 1; i <= w.AllSenCount; ++i) {
        const QString& record = w.BasicLabel(i).Caption();
        if (!IsKeySentence(record))
            continue;
        const QString entry = NotebookEntry(w, record);
        if (!w.NotebookData.contains(entry))
            w.NotebookData += entry + u'*';
    }
    if (!SaveAddedEntries(before, QStringLiteral("提示：已将本课所有的重点句导入到笔记本中。")))
        return;
    if (w.CurrentBook == NotebookCourse() && w.LessonIndex == w.NoteBookIndex) {
        w.ShownSentenceNumber = w.f;
        w.lesson.LoadData();
    }
}

// The current sentence out of the open notebook: the notebook is written without it and read
// again at the entry that followed; the only entry takes the notebook's file with it.
void Notebook::ToDel()
{
    if (w.AllSenCount > 1) {
        QString text = QStringLiteral("*");
        for (int i = 1; i <= w.AllSenCount; ++i)
            if (i != w.f)
                text += w.BasicLabel(i).Caption() + u'*';
        w.catalog.TreeToNum();
        const QString path = ProgramPath(QStringLiteral("\\Book\\") + SafeName(w.CurrentBook) + u'\\' +
                                         CStr(w.LessonIndex) + QStringLiteral(".dat"));
        if (path.isEmpty() || !SaveRichTextFile(path, text)) {
            platform::TellSaveFailed(path, false);
            return;
        }
        if (w.f >= w.AllSenCount)
            w.f = w.AllSenCount - 1;
        w.ShownSentenceNumber = w.f;
        w.lesson.LoadData();
    } else {
        DeleteOnlyEntry();
    }
    w.playback.VoicePause();
}

void Notebook::DeleteOnlyEntry()
{
    const QString path = NotebookPath(w.LessonIndex);
    if (!path.isEmpty() && QFileInfo::exists(path) && !QFile::remove(path)) {
        platform::TellSaveFailed(path, false);
        return;
    }
    ForgetFolderListing(QFileInfo(path).path());
    ForgetCourseStatistics(NotebookCourse());
    w.textview.ShowWholeTextMenus();
    OpenDefaultLesson();
}

// The first lesson of the default course in the full text, as start-up falls back to.
void Notebook::OpenDefaultLesson()
{
    w.NodeIndex = 2;
    w.catalog.TreeToNum();
    w.ShownSentenceNumber = 1;
    w.ModeIndex = FullTextMode;
    w.lesson.LoadData();
    w.modes.SetFoc();
    w.settings.SetDat();
    w.ModeShape(kTabMarkerOuter).SetLeft(w.TabImage(1).Left() - 30 * w.DpiRatio);
    w.ModeShape(kTabMarkerInner).SetLeft(w.ModeShape(kTabMarkerOuter).Left() + 15);
    if (w.TreeView1.Nodes.Exists(2))
        w.TreeView1.Nodes(2).SetSelected(true);
}

void Notebook::CurrentNoteIndex_Click(int Index)
{
    if (Index < 0 || Index > 19)
        return;
    w.NoteBookIndex = Index + 1;
    Form2& menus = app().Form2();
    for (int i = 0; i < 20; ++i)
        menus.CurrentNoteIndex(i).Checked = i == Index;
    w.lesson.LoadNotebookHolder();
}

// Deleting needs the whole text: the refusal while only key sentences show.
bool Notebook::RefuseFilteredDelete()
{
    if (w.ShowLessonMode != 1)
        return false;
    platform::MsgBox(QStringLiteral("请切换回“显示全文”模式再删除"), platform::vbInformation, QStringLiteral("提示"));
    return true;
}

void Notebook::ToNote_Click()
{
    if (w.CurrentBook != NotebookCourse()) {
        SetNote();
        return;
    }
    if (RefuseFilteredDelete())
        return;
    ToDel();
    if (++w.NoteDelCount == 1)
        platform::MsgBox(QStringLiteral("已将当前句从笔记本中删除（快捷键：Shift+鼠标点击句子）"), platform::vbInformation,
                         QStringLiteral("提示"));
}

// The word card's twin; in the mini window the tip stays out of sight.
void Notebook::WordSetNote_Click()
{
    if (w.CurrentBook != NotebookCourse()) {
        SetNote();
        if (w.ModeIndex == MiniMode)
            w.Picture7(kNotebookTip).SetTop(-2999);
        return;
    }
    ToNote_Click();
}
