/*
 * Runs the shared buttons of the floating panels, doing the panel closing, mini strip and notebook
 * work here and calling other members of the window for the rest. Closing a panel usually means
 * hiding it and then giving the focus back to the mode or bringing the separate video form
 * forward. Option3 decides between those two: when it is off in video mode, the video form is
 * shown again. Opening the notebook is the longest path, and its steps depend on their order.
 */
#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "records/overview_panel.h"
#include "scorewindows/daily_points.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"

namespace {
// The text is held as UTF-8 bytes and must be decoded with fromUtf8 before display; the line
// breaks are written out as \r\n.
const char kScoringRules[] =
    "学习1句（次）：+5分\r\n"
    "学习1词（次）：+1分\r\n"
    "拼写1句（次）：+10分\r\n"
    "拼写1词（次）：+2分\r\n"
    "朗读1分钟：+5分\r\n"
    "学习1分钟：+3分\r\n"
    "【注意】句子和单词需要使用键盘输入（不使用填写功能）才能计入拼写次数。";
}  // namespace

// The shared buttons of the floating panels, the mini strip and the full-text panel.
void Dispatch::Command12_Click(int index)
{
    switch (index) {
    case kHintPanelClose:
        // This panel is moved past the left edge instead of being hidden, so its Visible state
        // does not tell whether it is on screen. With a width of 3000 and a ratio of 1 it lands at
        // -3060.
        w.Picture13.SetLeft(-w.Picture13.Width() - 60 * w.DpiRatio);
        w.modes.SetFoc();
        break;
    case kMiniCloseButton: LeaveMiniStrip(); break;
    case kMiniMinimiseButton: MinimiseFromMiniStrip(); break;
    case kEngineChoiceClose: CloseEngineChoice(); break;
    case kNotebookTipClose: case kNotebookTipCloseIcon:
        w.Picture7(kNotebookTip).SetVisible(false);
        w.modes.SetFoc();
        break;
    case kOpenNotebookButton: OpenNotebook(); break;
    case kNoteCloseButton: CloseSentenceNote(); break;
    case kTimingBatchButton: w.editing.ShiftLaterTimings(); break;
    case kTimingStartDown: w.editing.StepTimingBox(0, -0.1); break;
    case kTimingStartUp: w.editing.StepTimingBox(0, 0.1); break;
    case kTimingEndDown: w.editing.StepTimingBox(1, -0.1); break;
    case kTimingEndUp: w.editing.StepTimingBox(1, 0.1); break;
    case kTimingPlayButton: w.editing.PlayEditedTiming(); break;
    case kTimingSaveButton: w.editing.SaveEditedTiming(); break;
    case kTimingCloseButton: w.editing.CloseTimingEditor(); break;
    case kPreviousLessonButton: w.catalog.IntoBackLesson(); break;
    case kNextLessonButton: w.catalog.IntoNextLesson(); break;
    // The 0 asks for a modeless window, so the main window stays usable while the points are open.
    case overview::kDailyPointsButton: app().Form23().Show(0, &w); break;
    case overview::kCloseButton: CloseStudyOverview(); break;
    case overview::kScoringRulesButton:
        platform::MsgBox(QString::fromUtf8(kScoringRules), platform::vbInformation, QStringLiteral("计分标准"));
        break;
    case kRenameOkButton: w.notebook.RenameNotebook(); break;
    case kRenameCancelButton: case kRenameCloseButton: w.Picture7(kRenamePanel).SetVisible(false); break;
    case kExamCentreClose: w.Picture7(kExamCentre).SetVisible(false); break;
    case kExamStartButton: w.exercises.StartExam(); break;
    case kExamScoresButton: w.scorewindows.ShowExamScores(); break;
    default: break;
    }
}

// The subtitle bar goes back to the bottom of the video when the mini strip closes.
void Dispatch::LeaveMiniStrip()
{
    // The strip is closed first, so the positions read below are those of the restored layout.
    w.layout.MiniClose();
    Form15& bar = app().Form15();
    if (w.Option3.Value()) {
        // Inside the main window the offsets of the picture, its panel and the window are added
        // up. Tops of 0, 500 and 1000, a height of 6000 and a bar of 900 give 6600.
        bar.SetTop(w.Picture8.Top() + w.Picture8.Height() - bar.Height() + w.Top() + w.VideoModePicture.Top());
    } else {
        VideoForm& video = app().VideoForm();
        bar.SetTop(video.Top() + video.Height() - bar.Height());
    }
}

void Dispatch::MinimiseFromMiniStrip()
{
    w.SetWindowState(platform::vbMinimized);
    // Both timers stop before the voice is paused, so neither goes on running behind the minimised
    // window.
    w.ReadTimer.SetEnabled(false);
    w.Timer12.SetEnabled(false);
    w.playback.VoicePause();
}

void Dispatch::CloseEngineChoice()
{
    w.Picture7(kEngineChoice).SetVisible(false);
    // The focus is set before the video form is shown, so that the form comes up last.
    w.modes.SetFoc();
    if (!w.Option3.Value() && w.ModeIndex == VideoMode)
        app().VideoForm().Show(0, &w);
}

// "打开笔记本": the notebook the sentence went into, whole text, at its newest sentence.
void Dispatch::OpenNotebook()
{
    // The flag and the menu states are set before the lesson is loaded, so that the loading and
    // drawing below already find the notebook's settings.
    w.NoteReadSen = true;
    Form2& menus = app().Form2();
    menus.SetKeySen.Visible = true;
    for (int k : {0, 1, 2, 3, 4, 7})
        menus.ymk(k).Visible = true;
    menus.ShowTextMode(3).Visible = true;
    menus.SetSenColor.Visible = true;
    menus.WordSetSen.Enabled = true;
    menus.WebListWord(4).Enabled = true;
    w.ShowLessonMode = 0;
    menus.ShowTextMode(0).Checked = true;
    menus.ShowTextMode(1).Checked = false;
    menus.ShowKeySen.Visible = true;
    w.Picture7(kNotebookTip).SetVisible(false);
    w.playback.VoicePause();
    w.catalog.LoadNoteNode();
    // The notebook's node is the base index plus the notebook's own number, so 40 and 2 give 42.
    // LoadNoteNode has to come first, as it prepares the notebook nodes.
    w.NodeIndex = w.NoteNodeIndex + w.NoteBookIndex;
    w.catalog.TreeToNum();
    w.ShownSentenceNumber = 1;
    w.ModeIndex = FullTextMode;
    // The node may be absent from the tree, and then the selection is skipped while the loading
    // goes on.
    if (w.TreeView1.Nodes.Exists(w.NodeIndex))
        w.TreeView1.Nodes(w.NodeIndex).SetSelected(true);
    w.lesson.LoadData();
    w.modes.SetFoc();
    w.settings.SetDat();
    // The count is read after LoadData so that it belongs to this notebook. A caption of 12 makes
    // sentence 12 current; an empty one gives 0 and leaves w.f as it was.
    const int last = int(Val(w.SenCountLabel.Caption()));
    if (last >= 1)
        w.f = last;
    w.sentence.ShowCurrentSen();
    w.playback.SenPlayCommand_Click();
    w.textview.CenterTextSen();
    w.textview.AllSen();
    // The outer marker is placed from the tab and the inner one from the outer, so keep this
    // order. A tab at 1200 with a ratio of 1 gives 1170 and 1185.
    w.ModeShape(kTabMarkerOuter).SetLeft(w.TabImage(1).Left() - 30 * w.DpiRatio);
    w.ModeShape(kTabMarkerInner).SetLeft(w.ModeShape(kTabMarkerOuter).Left() + 15);
}

void Dispatch::CloseSentenceNote()
{
    w.Picture7(kNotePanel).SetVisible(false);
    if (w.ModeIndex == VideoMode && !w.Option3.Value())
        app().VideoForm().Show(0, &w);
    else
        w.modes.SetFoc();
    // This runs on both paths, whether the video form or the mode got the focus.
    w.textview.SetKeyImage();
}

// The overview stopped the time counters while it was open.
void Dispatch::CloseStudyOverview()
{
    w.Picture7(overview::kPanel).SetVisible(false);
    // Both tickers are started again together, which resumes the counting of study and reading
    // time.
    w.Timer25(kStudyTickerJob).SetEnabled(true);
    w.Timer25(kSpeakTickerJob).SetEnabled(true);
}
