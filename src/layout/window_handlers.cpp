#include "layout/layout.h"

#include <utility>

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "platform/msgbox.h"
#include "platform/termination_signals.h"
#include "platform/window_support.h"
#include "playback/chinese_speech.h"
#include "playback/recorder_window.h"
#include "playback/volume_window.h"
#include "records/count_tag.h"
#include "scorewindows/daily_points.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"

// The close button: what the learner is typing is kept first (the box with the focus gives it up
// and its handler writes it where it belongs), then no handler runs any more, the settings and
// the study records are saved, every window is unloaded and the program ends. Every way out of
// the program comes here.
void Layout::ExitCommand_Click()
{
    if (std::exchange(exiting_, true))
        return;
    platform::CommitFocusedBox();
    platform::StopEventHandlers();
    w.dictation.TellWrongWordsUnsaved();
    w.settings.SetDat();
    w.records.SaveWordLib();
    UnloadForExit();
    platform::EndProgram();
}

// The editing windows first: their unload steps (the voice maker saves its lesson's times) run on
// the main window, which must still stand. Then the main windows; when the recorder window is
// open its unload ends the program at once, otherwise every other window follows in a fixed order.
void Layout::UnloadForExit()
{
    App& a = app();
    const auto unload = [](auto&... forms) { (forms.Unload(), ...); };
    unload(a.Form6, a.Form8, a.Form9, a.Form10, a.Form12, a.Form13, a.Form14);
    unload(a.Form1, a.VideoForm, a.Form2);
    const bool recorderOpen = a.AudioRecorder.Loaded();
    a.AudioRecorder.Unload();
    if (recorderOpen)
        return;
    unload(a.Form4, a.Form15, a.Form16, a.Form7, a.Form17, a.Form23, a.Form26, a.Form32, a.WordPictureForm);
    unload(a.Form3, a.Form25, a.Form35, a.Form24, a.Form33, a.Form29, a.Form31, a.Form22, a.Form27, a.Form20,
           a.Form28, a.Form34, a.Form18, a.Form21, a.Form30, a.Form11, a.Form19, a.Form5, a.DownLoadForm);
}

// Releasing any key ends every Shift, Ctrl and Alt action.
void Layout::KeyReturn()
{
    w.SenSetWord = false;
    w.AllSetWord = false;
    w.CtrlHeld = false;
    w.ShiftHeld = false;
    w.AllMiniWord = false;
}

void Layout::Form_KeyUp(int& KeyCode, int Shift)
{
    KeyReturn();
    w.KeyReleased = 1;
    if (w.ModeIndex != WordDictationMode || w.WriteTestMode != 0)
        return;
    if (KeyCode != platform::vbKeyLeft && KeyCode != platform::vbKeyRight && KeyCode != platform::vbKeyF7 &&
        KeyCode != platform::vbKeyF8)
        return;
    if (!w.WordCuePicture.Visible() && w.FillRepeating)
        w.Timer20.SetEnabled(true);
    w.FillRepeating = false;
}

void Layout::Timer18_Timer()
{
    w.Timer18.SetEnabled(false);
    w.modes.SetFoc();
}

void Layout::SenPlayCommand_MouseDown(int Button)
{
    if (!w.Option3.Value() && Button == platform::vbRightButton)
        w.PopupMenu(app().Form2().RightMenu);
}

// While the exam runs, the cover over the tabs answers a click with a message and no switch.
void Layout::Image1_Click()
{
    if (!w.Picture7(kExamBanner).Visible())
        return;
    platform::MsgBox(QStringLiteral("考试模式中不能切换界面，如需切换请先退出考试（点击界面上方“考试模式”右侧“×”）"),
                     platform::vbInformation, QStringLiteral("提示"));
}

// The support mail link opens a new message to the support address, and only when that setting
// holds a well-formed mail address.
void Layout::mailLabel_Click()
{
    platform::OpenMailTo(w.SupportMailAddress);
}

void Layout::SetOptionPicture()
{
    const double r = w.DpiRatio;
    platform::PictureBox& toolbar = w.Picture7(kToolbar);
    toolbar.SetWidth(1170 * r);
    toolbar.SetLeft(w.Width() - toolbar.Width() - 1830 * r);
    w.MiniLabel.SetCaption(QStringLiteral("迷你"));
}

void Layout::SetRoundLabelLeft()
{
    const double r = w.DpiRatio;
    w.Label1(kDictationPass).SetLeft(w.Label1(kDictationCount).Left() + w.Label1(kDictationCount).Width() + 105 * r);
    w.IconImage(kDictationDoneIcon)
        .SetLeft(w.Label1(kDictationPass).Left() + w.Label1(kDictationPass).Width() + 30 * r);
    w.Picture7(kDictationStrip).SetLeft(w.SenModePicture.Left() + 60 * r);
}

void Layout::SetAllSetIconLeft()
{
    w.Image10(kFullTextSettingsIcon)
        .SetLeft(w.ModeShape(kTextPageFrame).Left() + w.ModeShape(kTextPageFrame).Width() - 685 * w.DpiRatio);
}

void Layout::Picture4_MouseMove()
{
    for (int k : {kVideoLastSentenceTip, kVideoPanelTip, kVideoHoverTip})
        if (w.Picture7(k).Visible())
            w.Picture7(k).SetVisible(false);
    if (!w.WordEditMode)
        w.wordcard.HideCard();
}

void Layout::PressLabel(platform::Label& label, int step)
{
    const double by = step * 15 * w.DpiRatio;
    label.Move(label.Left() + by, label.Top() + by);
}

void Layout::RegLabel_MouseDown()
{
    PressLabel(w.RegLabel, 1);
}

void Layout::RegLabel_MouseUp()
{
    PressLabel(w.RegLabel, -1);
    if (w.RegLabel.Caption() == QStringLiteral("更多"))
        w.PopupMenu(app().Form4().MoreSoftware);
    else if (w.RegLabel.Caption() == QStringLiteral("语音"))
        w.Picture7(kEngineChoice).SetVisible(true);
}

// Once after start-up, with the window on screen: the placements that need it.
void Layout::WinTimer_Timer()
{
    if (w.WindowsMode == QStringLiteral("1"))
        w.video.VideoSizeZoom();
    w.WinTimer.SetEnabled(false);
    w.video.SetVideoWindow();
    PlaceFirstSentenceIcons();
    w.video.SetNoteVideo();
    CentreTimingEditor();
    if (w.ModeIndex == WordBrowseMode) {
        w.Text1(kWordBrowseBox).SetText(QString());
        w.RevealedLetterCount = 0;
        w.modes.SetFoc();
        w.NoteReadSen = false;
        w.playback.VoicePause();
        w.Timer19.SetEnabled(true);
    }
    if (w.ModeIndex == VideoMode)
        w.video.SetMovieSize();
    if (w.CurrentBook == NotebookCourse()) {
        w.video.SetNoteVideo();
        w.video.SetNoteTreeView();
    }
    w.TreeView1.Nodes(w.NodeIndex - 1).SetSelected(true);
    w.TreeView1.Nodes(w.NodeIndex).SetSelected(true);
    // The word screen is placed when it is first needed, its dictionary entry down to the page's
    // foot as the page is now.
    w.words.SetCnTopWhenNeeded();
    platform::RichTextBox& entry = w.RichTextBox5;
    const double page = w.VoiceModePicture.Height(), r = w.DpiRatio;
    platform::Control::ArrangeWhenNeeded({&entry},
                                         [&entry, page, r] { entry.SetHeight(page - entry.Top() - 590 * r); });
    w.records.SetNumForm();
}

// The sentence-timing editor stands in the middle of the window, 400r to the right.
void Layout::CentreTimingEditor()
{
    platform::PictureBox& editor = w.Picture7(kTimingEditor);
    qint64 halfW = 0, halfPanelW = 0, halfH = 0, halfPanelH = 0;
    IntDiv(w.Width(), 2, halfW);
    IntDiv(editor.Width(), 2, halfPanelW);
    IntDiv(w.Height(), 2, halfH);
    IntDiv(editor.Height(), 2, halfPanelH);
    editor.Move(double(halfW - halfPanelW) + 400 * w.DpiRatio, double(halfH - halfPanelH));
}

void Layout::SetFocusTimer_Timer()
{
    w.SetFocusTimer.SetEnabled(false);
    w.modes.SetFoc();
    w.video.SetMovieSize();
    w.records.SetNumForm();
}

void Layout::WireWindowHandlers()
{
    w.KeyUp = [this](int& KeyCode, int Shift) { Form_KeyUp(KeyCode, Shift); };
    w.Timer18.Timer_ = [this] { Timer18_Timer(); };
    w.WinTimer.Timer_ = [this] { WinTimer_Timer(); };
    w.SetFocusTimer.Timer_ = [this] { SetFocusTimer_Timer(); };
    w.SenPlayCommand.MouseDown = [this](int Button, int, double, double) { SenPlayCommand_MouseDown(Button); };
    w.Image1.Click = [this] { Image1_Click(); };
    w.mailLabel.Click = [this] { mailLabel_Click(); };
    w.Picture4.MouseMove = [this](int, int, double, double) { Picture4_MouseMove(); };
    w.RegLabel.MouseDown = [this](int, int, double, double) { RegLabel_MouseDown(); };
    w.RegLabel.MouseUp = [this](int, int, double, double) { RegLabel_MouseUp(); };
    // Minimised or restored from the task bar: the resize handler runs for the new state.
    platform::WatchWindowState(w, [this] { Form_Resize(); });
    platform::OnSessionEnd(w, [this] { ExitCommand_Click(); });
    platform::OnTerminationSignal(w, [this] { ExitCommand_Click(); });
}
