/*
 * Holds the delayed jobs for tips, the video layout, sentence moves and the list's speaker icon.
 * Each job stops its own timer first and so runs once per start, except the two time tickers,
 * which leave theirs running. Since the mode or the edit flag can change between start and tick,
 * some jobs test them again before acting. ListHoverReadJob hands over to SpeakerIconResetJob by
 * starting that job's timer.
 */
#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "menus/menu_holder.h"
#include "video/video_form.h"

// Sentence recall: a double click (sub-mode "1") or a held press (sub-mode "0") shows the whole
// sentence, or masks it again once everything is shown.
void Dispatch::RecallJob(int index)
{
    // Stopped before the mode test, so a timer started just before a mode change doesn't go on
    // ticking in the new mode.
    w.Timer25(index).SetEnabled(false);
    if (w.ModeIndex != SentenceRecallMode)
        return;
    if (w.RecallAllShown) {
        w.exercises.ClickModeRest();
        return;
    }
    ShowWholeRecallSentence();
    const double r = w.DpiRatio;
    w.Picture7(kRecallTip).SetVisible(true);
    w.Label1(kRecallTipText).SetCaption(QStringLiteral("点击页面空白处可以进入下一句"));
    // Measured after the caption is set, and the frame then copies the panel's width. Text 3000
    // wide at a DpiRatio of 1 gives 3150 for both.
    w.Picture7(kRecallTip).SetWidth(w.Label1(kRecallTipText).Width() + 150 * r);
    w.ModeShape(kRecallTipFrame).SetWidth(w.Picture7(kRecallTip).Width());
}

void Dispatch::ShowWholeRecallSentence()
{
    const platform::VbColor page = w.AllWordTextPicture.BackColor();
    // Word labels count from 1, so the last index is SenWordCount itself; with no words the loop
    // doesn't run.
    for (int i = 1; i <= w.SenWordCount; ++i) {
        // Words are uncovered by colour, black on the page's own background, and by hiding their
        // lines; the labels' visibility and captions stay untouched.
        w.ClickWordLabel(i).SetBackColor(page);
        w.ClickWordLabel(i).SetForeColor(platform::vbBlack);
        w.ClickWordLine(i).SetVisible(false);
        w.ModeShape(kRecallWordFrame).SetVisible(false);
    }
}

void Dispatch::HideEdgeTipJob()
{
    w.Timer25(kHideEdgeTipJob).SetEnabled(false);
    for (int k : {kWordBrowseFirstWordTip, kFillInFirstWordTip, kFirstSentenceTip})
        w.Picture7(k).SetVisible(false);
}

void Dispatch::HideHoverTipJob()
{
    w.Timer25(kHideHoverTipJob).SetEnabled(false);
    w.Picture7(kEndTip).SetVisible(false);
    w.Picture7(kVideoLastSentenceTip).SetVisible(false);
}

void Dispatch::PlaceVideoJob()
{
    w.Timer25(kPlaceVideoJob).SetEnabled(false);
    w.video.SetVideoWindow();
}

// After a lesson load in video mode at full screen, the full-screen layout is made again, with or
// without its toolbar.
void Dispatch::FullScreenBarJob()
{
    w.Timer25(kFullScreenBarJob).SetEnabled(false);
    if (w.Option3.Value())
        return;
    // The menu caption serves as the state: “退出全屏” (leave full screen) stands there while full
    // screen is on. Changing that wording elsewhere would make this job return every time.
    if (w.ModeIndex != VideoMode || app().Form2().AllScreen.Caption != QStringLiteral("退出全屏"))
        return;
    // Text1 is read as state in the same way: “显示工具栏” (show toolbar) picks the layout made by
    // AllBar, and other text the one made by AllScr.
    if (app().VideoForm().Text1.Text() == QStringLiteral("显示工具栏"))
        app().Form2().AllBar();
    else
        app().Form2().AllScr();
    w.video.xdp();
}

void Dispatch::NextSentenceJob()
{
    w.Timer25(kNextSentenceJob).SetEnabled(false);
    w.WriteCommand(4).SetVisible(false);
    w.playback.NextSentenceOrEnd();
}

void Dispatch::DictationWordPickJob()
{
    w.Timer25(kDictationWordPickJob).SetEnabled(false);
    // The delay may end after the user has left word dictation, when WriteWordIndex is no longer
    // the word to pick.
    if (w.ModeIndex != WordDictationMode)
        return;
    w.HintWordIndex = w.WriteWordIndex;
    // Both indexes are set before TakeCurrentWordToken, which takes no argument.
    w.WordTokenIndex = w.HintWordIndex;
    w.modes.TakeCurrentWordToken();
}

void Dispatch::ListHoverReadJob()
{
    w.Timer25(kListHoverReadJob).SetEnabled(false);
    w.words.WordInLesson();
    w.words.ReadWord();
    w.WordReadImage(w.ListRowIndex).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Read_1.gif")));
    // Read_1.gif stays on the row until this second timer fires and SpeakerIconResetJob loads
    // Read_0.gif.
    w.Timer25(kSpeakerIconResetJob).SetEnabled(true);
}

void Dispatch::SpeakerIconResetJob()
{
    w.Timer25(kSpeakerIconResetJob).SetEnabled(false);
    w.WordReadImage(w.ListRowIndex).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Read_0.gif")));
}

void Dispatch::HideWordPopupJob()
{
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    if (!w.WordEditMode)
        w.wordcard.HideCard();
}

void Dispatch::ReplaySentenceJob()
{
    w.Timer25(kReplaySentenceJob).SetEnabled(false);
    w.playback.SenPlayCommand_Click();
}

// The key-sentence filter found no key sentence: the menus go back to the whole text.
void Dispatch::RestoreKeySenMenuJob()
{
    w.Timer25(kRestoreKeySenMenuJob).SetEnabled(false);
    // Mode 0 and the tick on ShowTextMode(0) belong together; changing one alone would leave the
    // menu at odds with the mode in use.
    w.ShowLessonMode = 0;
    Form2& menus = app().Form2();
    menus.ShowTextMode(0).Checked = true;
    menus.ShowTextMode(1).Checked = false;
    menus.ShowKeySen.Visible = true;
    menus.SetKeySen.Visible = true;
    // The list jumps from 4 to 7: ymk(5) and ymk(6) keep the visibility they had.
    for (int k : {0, 1, 2, 3, 4, 7})
        menus.ymk(k).Visible = true;
    menus.ShowTextMode(3).Visible = true;
}

void Dispatch::StudyTimeTickJob()
{
    w.records.mbw();
}

void Dispatch::SpeakTimeTickJob()
{
    w.records.mbl();
}
