#include "layout/layout.h"

#include "app/form1.h"

// The settings icons of the panels stand at one distance from the right edge, the bottom captions
// share one row, and the word fill-in panel follows the sentence panel.
void Layout::LaySettingsIconsAndFillIn()
{
    const double r = w.DpiRatio;
    const double icon = w.SenModePicture.Width() - 625 * r;
    for (int k : {2, 3, 5, 1, 0})
        w.Image10(k).SetLeft(icon);
    w.Image10(8).SetLeft(icon + 138 * r);
    w.Image10(9).SetLeft(icon);
    w.Label1(43).SetTop(w.ClickWordModePicture.Height() - 360 * r);
    for (int k : {9, 83, 10})
        w.Label1(k).SetTop(w.Label1(43).Top());
    platform::PictureBox& fill = w.CurrentWordModePicture;
    fill.Move(fill.Left(), fill.Top(), w.SenModePicture.Width(), w.SenModePicture.Height());
    w.ModeShape(0).Move(w.ModeShape(0).Left(), w.ModeShape(0).Top(), w.ModeShape(3).Width(), w.ModeShape(3).Height());
    w.Picture7(14).Move(w.Picture7(14).Left(), w.Picture7(14).Top(), w.ModeShape(0).Width() - 60 * r,
                        w.ModeShape(0).Height() - 60 * r);
    w.Label1(49).SetTop(w.Label1(43).Top());
    w.Label1(49).SetLeft(fill.Width() - w.Label1(49).Width() - 315 * r);
    w.Image10(7).SetLeft(w.Image10(3).Left());
    w.IconImage(6).SetTop(w.IconImage(1).Top());
    w.Label1(48).SetTop(w.Label1(38).Top());
    w.words.SetCue();
    LayFillInBox();
}

// The fill-in banners sit at the Chinese line while no hint shows, under the hint rows otherwise;
// only then does the answer box follow the word being filled in.
void Layout::LayFillInBox()
{
    const double r = w.DpiRatio;
    bool noHints = true;
    for (int k = 0; k <= 3; ++k)
        noHints = noHints && w.CurrentWordTextLabel(k).Caption().isEmpty();
    if (noHints) {
        w.Picture7(0).SetTop(w.SenChineseLabel.Top());
        w.Picture7(59).SetTop(w.Picture7(0).Top());
        return;
    }
    const platform::Label& row = w.CurrentWordTextLabel(1);
    w.Picture7(0).SetTop(row.Top() + row.Height() + 132 * r);
    w.Picture7(59).SetTop(w.Picture7(0).Top());
    const platform::Label& word = w.SenWordLabel(w.CurrentWriteIndex);
    platform::TextBox& box = w.CurrentWordWriteText;
    box.Move(word.Left(), word.Top(), word.Width());
    if (box.Width() < w.Label1(60).Width())
        box.SetWidth(w.Label1(60).Width());
    box.SetHeight(word.Height());
    const platform::Line& from = w.WriteWordLine(w.CurrentWriteIndex);
    w.CurrentWordSenLine(w.CurrentWriteIndex).SetEnds(from.X1(), from.Y1(), from.X2(), from.Y2());
}

// The text views and the video timeline adapt first; then the controls that hang on the right
// edge or on the left pane, and the reverse-dictation panel.
void Layout::LayTextViewsAndReverseDictation()
{
    const double W = w.Width(), r = w.DpiRatio;
    w.textview.SetVScroll();
    w.OptionCommand.Move(w.Command12(24).Left(), w.Command12(24).Top());
    w.textview.CenterTextSen();
    w.textview.AllSen();
    w.modes.SetFoc();
    w.video.SetPos();
    w.Picture13.SetLeft(W - w.Picture13.Width() - 700 * r);
    w.Picture13.SetTop(2175 * r);
    w.EnglishCheckImage.SetTop(640 * r + w.Label1(57).Height() / 2 - w.EnglishCheckImage.Height() / 2);
    w.Label1(3).SetTop(w.EnglishCheckImage.Top());
    w.Label1(51).SetHeight(w.Picture6.Height() + 15);
    w.IconImage(8).SetTop(w.IconImage(1).Top());
    w.Label1(65).SetTop(w.Label1(38).Top());
    platform::PictureBox& back = w.BackModePicture;
    back.Move(back.Left(), back.Top(), w.SenModePicture.Width(), w.SenModePicture.Height());
    w.ModeShape(13).SetWidth(w.ModeShape(3).Width());
    w.Picture7(3).SetWidth(w.ModeShape(13).Width() - w.Picture7(3).Left() - 30 * r);
    w.ModeShape(13).SetHeight(w.ModeShape(3).Height());
    w.IconImage(15).SetTop(w.IconImage(1).Top());
    w.Label1(70).SetTop(w.Label1(38).Top());
    w.Image10(6).SetLeft(w.Image10(2).Left());
    w.Label1(71).Move(w.Label1(9).Left(), w.Label1(9).Top());
    w.Label1(20).Move(w.Label1(9).Left(), w.Label1(9).Top());
    w.SetFocusTimer.SetEnabled(true);
    w.video.SetVideoWindow();
    w.video.SetNoteVideo();
    w.dictation.SetModeCommand();
}
