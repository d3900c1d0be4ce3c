#include "catalog/catalog.h"

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "catalog/introduction_window.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "platform/msgbox.h"
#include "platform/tree_view.h"
#include "platform/vb.h"

using platform::MsgBox;

// An exam is running while its banner is on show; no lesson changes then.
bool Catalog::ExamRunning() const
{
    return w.Picture7.Exists(kExamBanner) && w.Picture7(kExamBanner).Visible();
}

void Catalog::SelectNode(int index)
{
    w.TreeView1.Nodes(index).SetSelected(true);
}

void Catalog::TreeView1_NodeClick(platform::Node& node)
{
    if (ExamRunning()) {
        MsgBox(QStringLiteral("考试模式下不能切换课程，如需切换请先退出考试（点击界面上方“考试模式”右侧“×”）"),
               platform::vbInformation, QStringLiteral("提示"));
        SelectNode(w.NodeIndex);
        return;
    }
    if (Form30* intro = app().Form30.IfLoaded())
        intro->Hide();
    if (node.Children() == 0) {
        w.NodeIndex = node.Index();
        TreeToNum();
        OpenSelectedLesson();
    }
    w.NoteReadSen = true;
}

void Catalog::IntoLoad()
{
    OpenSelectedLesson();
    w.NoteReadSen = true;
}

// The steps every opening of a chosen lesson shares: the notebook always shows its whole text,
// the lesson opens at sentence 1, and the word modes that read nothing pause the voice that
// opening the file may have started.
void Catalog::OpenSelectedLesson()
{
    if (w.CurrentBook == NotebookCourse())
        ShowWholeTextForNotebook();
    w.ShownSentenceNumber = 1;
    w.lesson.LoadData();
    w.SetFocusTimer.SetEnabled(true);
    if (w.ModeIndex == WordFillInMode)
        w.Timer11.SetEnabled(true);
    if (w.ModeIndex == WordBrowseMode && app().Form2().RecordModeReadSet(0).Checked)
        w.Timer11.SetEnabled(true);
}

void Catalog::ShowWholeTextForNotebook()
{
    w.ShowLessonMode = 0;
    w.textview.ShowWholeTextMenus();
}

void Catalog::TreeView1_MouseMove(int, int, double, double)
{
    if (ExamRunning())
        return;
    w.AllMoveCount = 0;
    w.TextMoveCount = 0;
    const int m = w.ModeIndex;
    if (m != WordDictationMode && m != WordBrowseMode && m != SentenceTypingMode && m != WordFillInMode
        && m != ReverseDictationMode)
        w.TreeView1.SetFocus();
}

void Catalog::IntoNextLesson()
{
    if (ExamRunning()) {
        MsgBox(QStringLiteral("考试模式中不能进入下一课"), platform::vbOKOnly);
        return;
    }
    w.LessonIndex = w.LessonIndex + 1;
    msr();
}

// Lesson n of a course whose node is B is node B + n: the next lesson is the next node, and past
// the last lesson the course's first lesson.
void Catalog::msr()
{
    w.video.LeaveFullScreenForLesson();
    const int count = int(Val(w.BookLessonCountLabel.Caption()));
    if (w.LessonIndex <= count)
        w.NodeIndex = w.NodeIndex + 1;
    else
        w.NodeIndex = w.NodeIndex - w.LessonIndex + 2;
    SelectNode(w.NodeIndex);
    TreeToNum();
    w.ShownSentenceNumber = 1;
    if (w.ModeIndex == WordFillInMode)
        w.Picture7(kFillInInner).SetVisible(true);
    w.lesson.LoadData();
    w.SetFocusTimer.SetEnabled(true);
    if (w.ModeIndex == WordBrowseMode || w.ModeIndex == WordFillInMode) {
        if (Val(w.CurrentWordIndex.Caption()) == 0 && Val(w.WordCountLabel.Caption()) > 0) {
            w.Picture7(kFillInInner).SetVisible(true);
            w.words.NextWord();
        }
        w.Picture7(kFillInInner).SetVisible(false);
    }
    if (w.ModeIndex == SentenceTypingMode)
        w.dictation.RefocusTyping();
}

void Catalog::IntoBackLesson()
{
    if (ExamRunning()) {
        MsgBox(QStringLiteral("考试模式下不能切换课程，如需切换请先退出考试（点击界面上方“考试模式”右侧“×”）"),
               platform::vbInformation, QStringLiteral("提示"));
        return;
    }
    w.LessonIndex = w.LessonIndex - 1;
    if (w.LessonIndex <= 0) {
        w.LessonIndex = 1;
        MsgBox(QStringLiteral("当前已经是第1课"), platform::vbInformation, QStringLiteral("提示"));
        return;
    }
    w.NodeIndex = w.NodeIndex - 1;
    SelectNode(w.NodeIndex);
    TreeToNum();
    w.ShownSentenceNumber = 1;
    const bool cover = w.ModeIndex == WordFillInMode;
    if (cover)
        w.Picture7(kFillInInner).SetVisible(true);
    w.lesson.LoadData();
    if (cover)
        w.Picture7(kFillInInner).SetVisible(false);
    w.SetFocusTimer.SetEnabled(true);
}
