#include "notebook/notebook.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "video/video_form.h"

// "打开笔记本": the notebook the sentence went into, whole text, at its newest sentence.
void Notebook::OpenNotebook()
{
    w.NoteReadSen = true;
    w.textview.ShowWholeTextMenus();
    w.Picture7(kNotebookTip).SetVisible(false);
    w.playback.VoicePause();
    w.catalog.LoadNoteNode();
    w.NodeIndex = w.NoteNodeIndex + w.NoteBookIndex;
    w.catalog.TreeToNum();
    w.ShownSentenceNumber = 1;
    w.ModeIndex = FullTextMode;
    if (w.TreeView1.Nodes.Exists(w.NodeIndex))
        w.TreeView1.Nodes(w.NodeIndex).SetSelected(true);
    w.lesson.LoadData();
    w.modes.SetFoc();
    w.settings.SetDat();
    ShowNewestNote();
}

void Notebook::ShowNewestNote()
{
    const int last = int(Val(w.SenCountLabel.Caption()));
    if (last >= 1)
        w.f = last;
    w.sentence.ShowCurrentSen();
    w.playback.SenPlayCommand_Click();
    w.textview.CenterTextSen();
    w.textview.AllSen();
    w.ModeShape(kTabMarkerOuter).SetLeft(w.TabImage(1).Left() - 30 * w.DpiRatio);
    w.ModeShape(kTabMarkerInner).SetLeft(w.ModeShape(kTabMarkerOuter).Left() + 15);
}

// The panel that told where the sentence went closes.
void Notebook::CloseNoteAdded()
{
    w.Picture7(kNotebookTip).SetVisible(false);
    w.modes.SetFoc();
}

// The note panel closes; in video mode the separate video window of the default engine comes back.
void Notebook::CloseSentenceNote()
{
    w.Picture7(kNotePanel).SetVisible(false);
    if (w.ModeIndex == VideoMode && !w.Option3.Value())
        app().VideoForm().Show(0, &w);
    else
        w.modes.SetFoc();
    w.textview.SetKeyImage();
}

void Notebook::CloseRenamePanel()
{
    w.Picture7(kRenamePanel).SetVisible(false);
}
