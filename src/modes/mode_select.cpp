/*
 * Brings the main window in line with the study mode held in ModeIndex. ModeSelect is the entry:
 * it corrects the mode if the lesson does not allow it, prepares that mode's controls around the
 * panel change, and hands over to ModeSelectGuarded, which refreshes video, hints, score strip,
 * tabs and word screens in a fixed order. The helpers pass little between them and read ModeIndex
 * from the form, so the caller must set it first. Option3, the backup engine, decides which video
 * output is used.
 */
#include "modes/modes.h"

#include <QString>

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "wordcard/level_tip.h"

// The video-course test is the lesson loader's, one rule for the whole program.
bool Modes::IsVideoCourse() const
{
    return w.lesson.IsVideoLesson(w.CurrentBook, w.LessonIndex);
}

void Modes::ModeSelect()
{
    const bool video = IsVideoCourse();
    w.Label1(kVideoTabCaption).SetCaption(video ? QStringLiteral("视频播放") : QStringLiteral("音频播放"));
    w.dictation.ApplyWriteMode();
    // A lesson without video cannot stay on the video tab. The change to full text comes before
    // the panel steps, so they and all later helpers see the corrected mode.
    if (w.ModeIndex == VideoMode && !video) {
        w.ModeIndex = FullTextMode;
        MoveTabMarker(FullTextMode);
    }
    // Outside this range ShowModePanel must not run: no panel would match ModeIndex and it would
    // hide all of them.
    if (w.ModeIndex >= FullTextMode && w.ModeIndex <= ReverseDictationMode) {
        SetUpBeforePanels();
        ShowModePanel();
        SetUpAfterPanels();
        // This argument is not the last word: ShowVideoWindowForMode calls again with its own
        // test, so full text in a video lesson passes false here and true there.
        if (!w.Option3.Value())
            w.layout.ShowVideoForm(w.ModeIndex == VideoMode);
    }
    w.wordcard.HideCard();
    w.WordCuePicture.SetVisible(false);
    PointBackupEngineDisplay(video);
    ModeSelectGuarded();
}

// The steps after the panel change; each stands on its own.
void Modes::ModeSelectGuarded()
{
    const bool video = IsVideoCourse();
    ShowVideoWindowForMode(video);
    ResetModeHints();
    w.layout.PlaceFirstSentenceIcons();
    ShowScorePanel();
    // The notebook course refreshes its tree only when ViewMode is 1; with another value neither
    // tree is set.
    if (w.CurrentBook != NotebookCourse())
        w.video.SetBookTreeView();
    else if (w.ViewMode == 1)
        w.video.SetNoteTreeView();
    for (int k : {kFillInAgainTip, kPhraseTip, kWordSentencePanel})
        w.Picture7(k).SetVisible(false);
    w.dictation.SetWriteSenLayout();
    SetVideoTab(video);
    w.video.SetMovieSize();
    w.ModeShape(kRecallWordFrame).SetVisible(false);
    w.video.CloseVideo();
    EnterWordScreens();
    w.layout.KeyReturn();
    w.layout.PlaceProgressPanel();
    // The tip is hidden only if its form is loaded, and before word dictation starts its own tip
    // job below.
    if (app().Form26.Loaded())
        app().Form26().Hide();
    if (w.ModeIndex == WordDictationMode)
        w.Timer25(kDictationLevelTipJob).SetEnabled(true);
    if (w.ModeIndex == ReverseDictationMode && w.Picture7(kReversePointer).Visible()) {
        w.LastLevelWord = -1;
        w.dictation.SetBackXY();
        w.dictation.SetBackLevel();
    }
    w.records.SetNumForm();
}

void Modes::ShowModePanel()
{
    for (int mode = FullTextMode; mode <= ReverseDictationMode; ++mode)
        w.ModePicture(mode).SetVisible(mode == w.ModeIndex);
}

void Modes::SetUpBeforePanels()
{
    const double r = w.DpiRatio;
    switch (w.ModeIndex) {
    case WordDictationMode:
        // The timer is only started here, not stopped: with the finished banner showing or a fill
        // repeat under way it stays as it was.
        if (!w.Picture7(kDictationDoneBanner).Visible() && !w.FillRepeating)
            w.Timer20.SetEnabled(true);
        break;
    case WordBrowseMode:
        w.words.SetCurrentNext();
        break;
    case SentenceTypingMode:
        w.TypingCheckPos = 1;
        w.TypingMatchCount = 0;
        w.TypingChecked = false;
        // The font, colour and underline apply to the selection, so the sentence's length is
        // selected first and the start is set back to 0 only after the formatting.
        w.RichTextBox2.SetSelLength(Len(w.SenEnglishTextLabel.Caption()));
        w.RichTextBox2.SetSelFontName(w.WriteEnglishCheck == 1 ? QStringLiteral("Arial")
                                                               : QStringLiteral("Times New Roman"));
        w.RichTextBox2.SetSelColor(platform::vbBlack);
        w.RichTextBox2.SetSelUnderline(false);
        w.RichTextBox2.SetSelStart(0);
        break;
    case WordFillInMode: {
        w.words.SetCurrentNext();
        // The tick follows the right edge of the study count, whose width can vary: with left 600,
        // width 300 and a ratio of 1 it lands at 930.
        w.Label1(kFillInMasteredTick)
            .SetLeft(w.Label1(kFillInStudyCount).Left() + w.Label1(kFillInStudyCount).Width() + 30 * r);
        // The line is copied from the element of the same index, so CurrentWriteIndex must be
        // valid in both line arrays.
        const platform::Line& from = w.WriteWordLine(w.CurrentWriteIndex);
        w.CurrentWordSenLine(w.CurrentWriteIndex).SetEnds(from.X1(), from.Y1(), from.X2(), from.Y2());
        break;
    }
    default:
        break;
    }
}

void Modes::SetUpAfterPanels()
{
    switch (w.ModeIndex) {
    case FullTextMode:
    case TextRecallMode: {
        // Full text shows the lesson buttons and recall shows the reset button, never both; the
        // other modes leave these controls untouched.
        const bool full = w.ModeIndex == FullTextMode;
        w.AllChineseCheckImage.SetVisible(false);
        w.AllChineseCheckLabel.SetVisible(false);
        w.Command12(kPreviousLessonButton).SetVisible(full);
        w.Command12(kNextLessonButton).SetVisible(full);
        w.ResetCommand.SetVisible(!full);
        break;
    }
    case SentenceStudyMode: w.playback.ClearABSection(); break;
    default:
        break;
    }
}

void Modes::PointBackupEngineDisplay(bool video)
{
    // Picture13 is needed only when the backup engine plays a video lesson outside the video tab;
    // inside it the engine draws on Picture9.
    if (!w.Option3.Value() || !video) {
        w.Picture13.SetVisible(false);
        return;
    }
    const bool inVideo = w.ModeIndex == VideoMode;
    w.Picture13.SetVisible(!inVideo);
    w.MMControl2.SethWndDisplay(inVideo ? static_cast<platform::Windowed*>(&w.Picture9)
                                        : static_cast<platform::Windowed*>(&w.Picture12));
}

void Modes::ShowVideoWindowForMode(bool video)
{
    if (w.Option3.Value())
        return;
    w.layout.ShowVideoForm(w.ModeIndex != MiniMode && video);
}

void Modes::ResetModeHints()
{
    const double r = w.DpiRatio;
    w.playback.CloseTimer();
    w.wnp = 0;
    w.wnt = 0;
    for (int k : {kWordBrowseFirstWordTip, kFillInFirstWordTip, kFirstSentenceTip})
        w.Picture7(k).SetVisible(false);
    w.WordCuePicture.SetWidth(1935 * r);
    w.dictation.SetOrderWidth();
    // The width is read back after SetOrderWidth, so the outline and frame follow whatever width
    // the cue has by then. If it is still 1935 at a ratio of 1, the frame becomes 1890.
    w.Shape1.SetWidth(w.WordCuePicture.Width());
    w.ModeShape(kCueFrame).SetWidth(w.WordCuePicture.Width() - 45 * r);
    w.dictation.SetCueStart();
    w.Picture7(kEndTip).SetVisible(false);
}

void Modes::ShowScorePanel()
{
    const bool shown = (w.ModeIndex == ReverseDictationMode && app().Form2().BackTestSet(1).Checked) ||
                       (w.ModeIndex == WordDictationMode && w.WriteTestMode == 1);
    w.Picture7(kDictationStrip).SetVisible(shown);
    if (!shown)
        return;
    // The badge and the mark depend on S4 having text; they are updated only while the strip is
    // shown.
    const bool dictated = !w.S4.isEmpty();
    w.Picture7(kReverseScoreBadge).SetVisible(dictated);
    w.Picture7(kScoredMark).SetVisible(dictated);
}

void Modes::SetVideoTab(bool video)
{
    w.TabImage(VideoMode).SetVisible(video);
    w.Label1(kVideoTabCaption).SetVisible(video);
    w.IconImage(kTabStripEnd).SetVisible(!video);
    const platform::Image& end = w.IconImage(kTabStripEnd);
    // The exam cover starts at the window's left edge, so its width is also its right edge. By the
    // design positions it is 9325 without the video tab and 9325 + 765 = 10090 with it.
    w.Image1.SetWidth(video ? end.Left() + end.Width() : end.Left());
}

void Modes::EnterWordScreens()
{
    if (w.ModeIndex != WordBrowseMode && w.ModeIndex != WordFillInMode)
        return;
    w.WordTokenBase = w.Label1(kHeadword).Caption();
    w.wordcard.SetWordLevel();
    if (w.ModeIndex != WordBrowseMode)
        return;
    // The box fills the panel from its own top down to a scaled margin of 590, so it must be
    // recomputed when the panel height changes.
    w.RichTextBox5.SetHeight(w.VoiceModePicture.Height() - w.RichTextBox5.Top() - 590 * w.DpiRatio);
    w.words.SetCnTop();
}
