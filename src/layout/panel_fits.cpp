/*
 * Fits the settings icons, progress labels, fill-in panel, text views and reverse-dictation panel
 * to the window's current size. It forms two late steps of WinMax and works mostly by copying
 * places and sizes from controls that earlier steps have laid out, above all the sentence panel
 * and its frame. Run sooner, it would copy values left from the previous layout. The results stay
 * in the controls of the shared window object w.
 */
#include "layout/layout.h"

#include "app/form1.h"

// The settings icons of the panels stand at one distance from the right edge, the bottom captions
// share one row, and the word fill-in panel follows the sentence panel.
void Layout::LaySettingsIconsAndFillIn()
{
    // LayModePanelFrames has already given SenModePicture its width. At a ratio of 1, a panel
    // 11910 wide puts the icons at 11285 and the video icon at 11423.
    const double r = w.DpiRatio;
    const double icon = w.SenModePicture.Width() - 625 * r;
    for (int k : {kSentenceSettingsIcon, kDictationSettingsIcon, kTypingSettingsIcon, kRecallSettingsIcon,
                  kOrderingSettingsIcon})
        w.Image10(k).SetLeft(icon);
    w.Image10(kVideoSettingsIcon).SetLeft(icon + 138 * r);
    w.Image10(kWordBrowseSettingsIcon).SetLeft(icon);
    w.words.LayBrowseButtons();
    // The recall label sets the row. The sentence label takes it from here, and
    // LayTextViewsAndReverseDictation later hands it on to the dictation and ordering labels.
    w.Label1(kRecallProgress).SetTop(w.ClickWordModePicture.Height() - 360 * r);
    for (int k : {kSentenceProgress, kReverseProgress, kTypingProgress})
        w.Label1(k).SetTop(w.Label1(kRecallProgress).Top());
    platform::PictureBox& fill = w.CurrentWordModePicture;
    // Left and Top are passed back unchanged, so only the size changes. This has to come before
    // the progress label is placed from fill.Width().
    fill.Move(fill.Left(), fill.Top(), w.SenModePicture.Width(), w.SenModePicture.Height());
    w.ModeShape(kFillInFrame)
        .Move(w.ModeShape(kFillInFrame).Left(), w.ModeShape(kFillInFrame).Top(), w.ModeShape(kSentenceFrame).Width(),
              w.ModeShape(kSentenceFrame).Height());
    // Measured from the frame resized just above: 11820 by 7640 gives 11760 by 7580 at a ratio of
    // 1.
    w.Picture7(kFillInInner)
        .Move(w.Picture7(kFillInInner).Left(), w.Picture7(kFillInInner).Top(),
              w.ModeShape(kFillInFrame).Width() - 60 * r, w.ModeShape(kFillInFrame).Height() - 60 * r);
    w.Label1(kFillInProgress).SetTop(w.Label1(kRecallProgress).Top());
    w.Label1(kFillInProgress).SetLeft(fill.Width() - w.Label1(kFillInProgress).Width() - 315 * r);
    w.Image10(kFillInSettingsIcon).SetLeft(w.Image10(kDictationSettingsIcon).Left());
    w.exercises.LayFillInBar();
    w.IconImage(kFillInBarIcon).SetTop(w.IconImage(kSentenceBarIcon).Top());
    w.Label1(kFillInKeysHint).SetTop(w.Label1(kSentenceHint).Top());
    w.words.SetCue();
    LayFillInBox();
}

// The fill-in banners sit at the Chinese line while no hint shows, under the hint rows otherwise;
// only then does the answer box follow the word being filled in.
void Layout::LayFillInBox()
{
    const double r = w.DpiRatio;
    // One non-empty caption among the four labels is enough to clear this flag.
    bool noHints = true;
    for (int k = 0; k <= 3; ++k)
        noHints = noHints && w.CurrentWordTextLabel(k).Caption().isEmpty();
    if (noHints) {
        // On this path the answer box and its line keep the place they had.
        w.Picture7(kFillInDoneBanner).SetTop(w.SenChineseLabel.Top());
        w.Picture7(kFillInReturnTip).SetTop(w.Picture7(kFillInDoneBanner).Top());
        return;
    }
    // Label 1 alone gives the height, whichever of the four holds text. Top 2000 and height 300
    // put both banners at 2432 at a ratio of 1.
    const platform::Label& row = w.CurrentWordTextLabel(1);
    w.Picture7(kFillInDoneBanner).SetTop(row.Top() + row.Height() + 132 * r);
    w.Picture7(kFillInReturnTip).SetTop(w.Picture7(kFillInDoneBanner).Top());
    const platform::Label& word = w.SenWordLabel(w.CurrentWriteIndex);
    platform::TextBox& box = w.CurrentWordWriteText;
    box.Move(word.Left(), word.Top(), word.Width());
    // The font label sets a minimum width: a word 150 wide with a label 400 wide gives a box of
    // 400.
    if (box.Width() < w.Label1(kDictationFontLabel2).Width())
        box.SetWidth(w.Label1(kDictationFontLabel2).Width());
    box.SetHeight(word.Height());
    // CurrentWriteIndex selects the word, the source line and the target line alike, so the three
    // arrays must share one numbering.
    const platform::Line& from = w.WriteWordLine(w.CurrentWriteIndex);
    w.CurrentWordSenLine(w.CurrentWriteIndex).SetEnds(from.X1(), from.Y1(), from.X2(), from.Y2());
}

// The text views and the video timeline adapt first; then the controls that hang on the right
// edge or on the left pane, and the reverse-dictation panel.
void Layout::LayTextViewsAndReverseDictation()
{
    const double W = w.Width(), r = w.DpiRatio;
    w.textview.SetVScroll();
    w.OptionCommand.Move(w.Command12(kPreviousLessonButton).Left(), w.Command12(kPreviousLessonButton).Top());
    w.textview.CenterTextSen();
    w.textview.AllSen();
    w.modes.SetFoc();
    w.video.SetPos();
    w.Picture13.SetLeft(W - w.Picture13.Width() - 700 * r);
    w.Picture13.SetTop(2175 * r);
    // Centres the image on a text line starting at 640r: a label 360 high and an image 240 high
    // give 640 + 180 - 120 = 700.
    w.EnglishCheckImage.SetTop(640 * r + w.Label1(kEnglishFontLabel).Height() / 2 - w.EnglishCheckImage.Height() / 2);
    w.Label1(kTypingEnglishCaption).SetTop(w.EnglishCheckImage.Top());
    w.Label1(kLeftVideoBacking).SetHeight(w.Picture6.Height() + 15);
    w.IconImage(kOrderingBarIcon).SetTop(w.IconImage(kSentenceBarIcon).Top());
    w.Label1(kOrderingHint).SetTop(w.Label1(kSentenceHint).Top());
    platform::PictureBox& back = w.BackModePicture;
    back.Move(back.Left(), back.Top(), w.SenModePicture.Width(), w.SenModePicture.Height());
    // The frame's width comes first because the input area fills what remains of it: frame 11820
    // and Left 60 give 11730.
    w.ModeShape(kReverseFrame).SetWidth(w.ModeShape(kSentenceFrame).Width());
    w.Picture7(kReverseInputArea)
        .SetWidth(w.ModeShape(kReverseFrame).Width() - w.Picture7(kReverseInputArea).Left() - 30 * r);
    w.ModeShape(kReverseFrame).SetHeight(w.ModeShape(kSentenceFrame).Height());
    w.IconImage(kReverseBarIcon).SetTop(w.IconImage(kSentenceBarIcon).Top());
    w.Label1(kReverseHint).SetTop(w.Label1(kSentenceHint).Top());
    w.Image10(kReverseSettingsIcon).SetLeft(w.Image10(kSentenceSettingsIcon).Left());
    // Left comes from LayModePanelFrames and Top from LaySettingsIconsAndFillIn, so both must have
    // run.
    w.Label1(kDictationProgress).Move(w.Label1(kSentenceProgress).Left(), w.Label1(kSentenceProgress).Top());
    w.Label1(kOrderingProgress).Move(w.Label1(kSentenceProgress).Left(), w.Label1(kSentenceProgress).Top());
    // The timer's handler disables it again, so a layout run gets one later pass of SetFoc,
    // SetMovieSize and SetNumForm.
    w.SetFocusTimer.SetEnabled(true);
    w.video.SetVideoWindow();
    w.video.SetNoteVideo();
    w.dictation.SetModeCommand();
}
