/*
 * Routes clicks, key releases and focus changes from the main window and the menu form to the
 * notebook's handlers, then puts the notebooks' names on their menu items. Menu items that share a
 * name are told apart by an index, which the handler turns into an action. The rename panel is
 * opened here directly; the other commands pass on to their own methods.
 */
#include "notebook/notebook.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/text_file.h"
#include "menus/menu_holder.h"
#include "notebook/favourites_window.h"
#include "notebook/notebook_course.h"
#include "platform/vb.h"

// The lambdas keep this pointer, so the Notebook must outlive the controls' use of them.
void Notebook::connect()
{
    ConnectMenus();
    w.KeyImage.Click = [this](int i) { KeyImage_Click(i); };
    w.SenNoteText.KeyUp = [this](int&, int) { SenNoteText_Changed(); };
    w.SenNoteText.MouseDown = [this](int, int, double, double) { SenNoteText_MouseDown(); };
    w.AllNoteText.KeyUp = [this](int&, int) { AllNoteText_Changed(); };
    w.AllNoteText.MouseDown = [this](int, int, double, double) { AllNoteText_Changed(); };
    w.SenNoteText.LostFocus = [this] { SenNoteText_LostFocus(); };
    w.AllNoteText.LostFocus = [this] { AllNoteText_LostFocus(); };
    w.SenNoteText.Click = [this] { w.wordcard.HideCard(); };
    w.NoneNoteLabel.Click = [this] { NoneNoteLabel_Click(); };
    w.NoneNotePicture.Click = [this] { NoneNoteLabel_Click(); };
    LoadNotebookNames();
}

void Notebook::ConnectMenus()
{
    Form2& m = app().Form2();
    m.SetKeySen.Click = [this] { SetKeySen_Click(); };
    m.WordSetSen.Click = [this] { WordSetSen_Click(); };
    m.ShowKeySen.Click = [this] { ShowKeySen_Click(); };
    for (int i : {0, 1})
        m.ShowTextMode(i).Click = [this, i] { ShowTextMode_Click(i); };
    // The indices match the cases of ymk_Click; a new item needs both an entry here and a case
    // there. Capturing i by value keeps each item's own index after the loop ends.
    for (int i : {0, 2, 3, 4, 6})
        m.ymk(i).Click = [this, i] { ymk_Click(i); };
    for (int i : {0, 2, 3, 8, 9, 11, 12, 14, 15})
        m.irk(i).Click = [this, i] { irk_Click(i); };
    for (int i = 0; i < 20; ++i)
        m.CurrentNoteIndex(i).Click = [this, i] { CurrentNoteIndex_Click(i); };
    m.ToNote.Click = [this] { ToNote_Click(); };
    m.CopySen.Click = [this] { w.textview.SenCopyTo(); };
    m.WordSetNote.Click = [this] { WordSetNote_Click(); };
    m.WordSetAll.Click = [this] { WordSetAll_Click(); };
}

// The items of "选择笔记本" take the notebooks' names from the notebook course's title list.
void Notebook::LoadNotebookNames()
{
    const QString path = ProgramPath(QStringLiteral("\\SETTING\\BookList\\") + NotebookCourse() + QStringLiteral(".dat"));
    if (path.isEmpty())
        return;
    const FileText titles = LoadRichTextFile(path);
    // An unreadable list leaves the captions as they were.
    if (titles.status != ReadStatus::Ok)
        return;
    Form2& m = app().Form2();
    // Tokens count from 1 and menu items from 0: with three titles, items 0 to 2 are renamed and 3
    // to 19 keep their captions.
    for (int j = 1; j <= 20 && j <= TokenCount(titles.text); ++j)
        m.CurrentNoteIndex(j - 1).Caption = Token(titles.text, j);
}

void Notebook::irk_Click(int Index)
{
    switch (Index) {
    case 0: {
        platform::PictureBox& panel = w.Picture7(kRenamePanel);
        // The panel takes the timing editor's current position at each opening.
        panel.Move(w.Picture7(kTimingEditor).Left(), w.Picture7(kTimingEditor).Top());
        w.Text1(kRenameBox).SetText(w.Label1(kFullTextLessonTitle).Caption());
        panel.ZOrder(0);
        panel.SetVisible(true);
        break;
    }
    case 2: LessonSave(); break;
    case 3: app().Form34().Show(platform::vbModeless, &w); break;
    case 8: w.textview.SetAnnoShow(); break;
    case 9: wsv(); break;
    case 11: w.textview.AllSenCopyTo(); break;
    case 12: w.textview.CopyTo(); break;
    case 14: w.review.ShowLessonStatistics(); break;
    case 15: wsf(); break;
    default: break;
    }
}
