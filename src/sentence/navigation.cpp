#include "sentence/sentence.h"

#include <array>

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/place_controls.h"
#include "video/video_form.h"
#include "wordcard/level_tip.h"

// The word-level popup beside the dictation box, which is taken as lying in a panel placed where
// the sentence-study panel stands.
void Sentence::PlaceWordLevelPopup()
{
    w.WriteWordIndex = 0;
    w.WriteWordText.SetVisible(true);
    Form26& popup = app().Form26();
    const platform::TextBox& box = w.WriteWordText;
    popup.Move(w.Left() + w.SenModePicture.Left() + box.Left() + 30 * w.DpiRatio,
               w.Top() + w.SenModePicture.Top() + box.Top() + (box.Height() / 2 - popup.Height() / 2));
    if (w.ModeIndex == WordDictationMode && w.TM50 == QStringLiteral("1"))
        popup.SetVisible(true);
}

void Sentence::FocusAndScroll()
{
    w.modes.SetFoc();
    w.dictation.WriteResults();
    if (w.ModeIndex != TextRecallMode)
        w.textview.CenterTextSen();
    if (w.ModeIndex != FullTextMode)
        w.textview.AllSen();
}

void Sentence::EnableStepButtons(Step step, bool enabled)
{
    const std::array<platform::CommandButton*, 4> buttons =
        step == Step::Back
            ? std::array{&w.SenBackCommand, &w.WriteSenBackCommand, &w.WordBackCommand, &w.WriteCommand(1)}
            : std::array{&w.SenNextCommand, &w.WriteSenNextCommand, &w.WordNextCommand, &w.WriteCommand(2)};
    for (platform::CommandButton* b : buttons)
        b->SetEnabled(enabled);
}

// SenBackCommand and SenNextCommand carry the lesson's navigation state; the other bars copy it.
void Sentence::SetNavigation()
{
    EnableStepButtons(Step::Back, w.f > 1);
    EnableStepButtons(Step::Next, w.f != SentenceCount());
    w.UserVoiceCommand.SetEnabled(false);
    w.RepeatCommand.SetEnabled(false);
    CopyNavigationToOtherBars();
}

void Sentence::CopyNavigationToOtherBars()
{
    Form2& menus = app().Form2();
    const bool canBack = w.SenBackCommand.Enabled(), canNext = w.SenNextCommand.Enabled();
    for (auto* b : {&w.VideoBackCommand, &w.OrderModeCommand(1), &w.BackModeCommand(1)})
        b->SetEnabled(canBack);
    menus.MiniBack.Enabled = canBack;
    w.OrderModeCommand(2).SetEnabled(canNext);
    w.BackModeCommand(2).SetEnabled(canNext);
    const bool last = !w.BackModeCommand(2).Enabled();
    w.BackModeCommand(0).SetVisible(last);
    w.WriteCommand(0).SetVisible(last);
    if (!last)
        menus.MiniNext.Caption = QStringLiteral("下一句");
    else
        menus.MiniNext.Caption = w.MiniNextLesson == 0 ? QStringLiteral("首句") : QStringLiteral("下一课");
    w.WriteCommand(5).SetEnabled(true);
    w.WriteCommand(6).SetEnabled(false);
}

// With the default engine and no full screen, the video window lies over the video area.
void Sentence::PlaceVideoWindow()
{
    if (BackupEngine() || app().Form2().AllScreen.Caption != QStringLiteral("全屏播放") || w.ModeIndex != VideoMode)
        return;
    VideoForm& video = app().VideoForm();
    video.Move(w.VideoModePicture.Left() + w.Left() + 75 * w.DpiRatio, w.Top() + 2030 * w.DpiRatio, w.Picture8.Width(),
               w.Picture8.Height());
    video.WindowsMediaPlayer1.Move(0, 0, double(qint64(video.Width())), double(qint64(video.Height())));
}

void Sentence::RestartModes()
{
    RestartOrderingAndDictation();
    w.layout.SetMiniMode();
    app().Form2().MiniPause.Caption = QStringLiteral("暂停");
    w.playback.ClearABSection();
    if (w.ModeIndex == WordFillInMode || w.ModeIndex == WordBrowseMode)
        w.Timer19.SetEnabled(true);
    if (w.ModeIndex == WordDictationMode && w.AutoCueMode == 0)
        w.Timer25(kDictationWordPickJob).SetEnabled(true);
    w.Picture7(kDictationHintTip).SetVisible(false);
    w.WriteCommand(4).SetVisible(w.WriteTestMode != 0 || !w.WriteCommand(5).Enabled());
    w.words.SetCurrentNext();
    ShowFirstOrLastButtons();
    HidePreviousTips();
}

void Sentence::RestartOrderingAndDictation()
{
    w.OrderExpectIndex = 0;
    w.exercises.OrderNextWord();
    w.OrderWrongNum = 0;
    w.Picture7(kOrderingDoneBanner).SetVisible(false);
    for (int i = 1; i <= w.SenWriteWordCount; ++i) {
        w.ShowClickLabel(i).SetBackColor(w.AllWordTextPicture.BackColor());
        platform::FrameLabel(w.ShowClickLabel(i), false);
    }
    w.OrderHoverIndex = 0;
    w.Picture7(kReverseDoneBanner).SetVisible(false);
    w.Picture7(kReverseContinueBanner).SetVisible(false);
    w.WordAnswerWaiting = false;
    w.BackText.SetText(QString());
    w.BackLetterCount = 0;
    w.dictation.SetWritePicture();
    w.Picture7(kReverseDoneBanner).SetWidth(w.Label1(kReverseDoneText).Width() + 180 * w.DpiRatio);
    w.ModeShape(kReverseDoneFrame).SetWidth(w.Picture7(kReverseDoneBanner).Width());
    // The pointer search last: a sentence without a word to type is complete at once, and its
    // completion prompt must stay up, worded for this sentence's wrong words, none yet.
    w.Label1(kReverseWrongWords).SetCaption(QStringLiteral("*"));
    w.BackWordIndex = 0;
    w.dictation.FindNextBack();
}

// The last-sentence buttons stand over the next buttons at the last sentence, the first-sentence
// look-alikes over the back buttons at the first.
void Sentence::ShowFirstOrLastButtons()
{
    const bool last = !w.SenNextCommand.Enabled();
    for (auto* b : {&w.SenBegainCommand, &w.WriteModeCommand(3), &w.OrderModeCommand(0), &w.WordBegainCommand})
        b->SetVisible(last);
    w.RecordCommand.SetVisible(true);
    w.RecordStopCommand.SetVisible(false);
    const bool canBack = w.SenBackCommand.Enabled();
    for (auto* b : {&w.WriteCommand(1), &w.WriteSenBackCommand, &w.BackModeCommand(1), &w.OrderModeCommand(1),
                    &w.WordBackCommand, &w.SenBackCommand})
        b->SetVisible(canBack);
    for (auto* b : {&w.WriteCommand(9), &w.WriteModeCommand(2), &w.BackModeCommand(6), &w.OrderModeCommand(5),
                    &w.ClickWordModeCommand(1), &w.Command2})
        b->SetVisible(!canBack);
}

void Sentence::HidePreviousTips()
{
    for (int i : {kWordBrowseFirstWordTip, kFirstSentenceTip, kFillInFirstWordTip, kFillInAgainTip, kPhraseTip, kEndTip,
                  kVideoLastSentenceTip})
        w.Picture7(i).SetVisible(false);
}

// The last sentence's tip shows for 1.5 seconds in the modes that have one.
void Sentence::SetLastSentenceTips()
{
    w.Text1(kDictationAnswerBox).SetVisible(false);
    if (!w.SenNextCommand.Enabled()) {
        const int mode = w.ModeIndex;
        if (mode != FullTextMode && mode != TextRecallMode && mode != VideoMode && mode != WordFillInMode &&
            mode != MiniMode) {
            w.Picture7(kEndTip).SetVisible(true);
            w.Timer25(kHideHoverTipJob).SetEnabled(true);
        }
        if (mode == VideoMode) {
            w.Picture7(kVideoLastSentenceTip).SetVisible(true);
            w.Timer25(kHideHoverTipJob).SetEnabled(true);
        }
    }
    w.catalog.CommandCaption();
    ResetTypingCheck();
}

// Free spelling: the marks of the last check are taken off the sentence box.
void Sentence::ResetTypingCheck()
{
    if (w.ModeIndex != SentenceTypingMode)
        return;
    w.TypingCheckPos = 1;
    w.TypingMatchCount = 0;
    w.TypingChecked = false;
    platform::RichTextBox& box = w.RichTextBox2;
    box.SetSelLength(Len(w.SenEnglishTextLabel.Caption()));
    box.SetSelFontName(w.WriteEnglishCheck == 1 ? QStringLiteral("Arial") : QStringLiteral("Times New Roman"));
    box.SetSelColor(0);
    box.SetSelUnderline(false);
    box.SetSelStart(0);
}

// The end-of-lesson tip's text and link: the first new word on the word screens, else the first
// sentence.
void Sentence::EndTipLink_Click()
{
    if (w.ModeIndex == WordBrowseMode || w.ModeIndex == WordFillInMode)
        w.words.WordFrist();
    else
        w.playback.SenFrist();
}
