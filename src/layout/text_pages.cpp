/*
 * Sizes the two text pages and the sentence-level panels from the window's width and height, then
 * hangs scroll bars, buttons, hints and the note box on them. Sizes flow one way: window to panel,
 * panel to viewport or frame, and from there to the small controls, so a parent must be set before
 * anything that reads it. WinMax runs LayTextPages and then LayModePanelFrames. LayFirstScreen
 * skips the second and calls only LayFullTextPanelAndTrees, which therefore may rely on nothing
 * but what LayTextPages has set.
 */
#include "layout/layout.h"

#include <algorithm>

#include "app/form1.h"

// The sentence page and the full text share one viewport size, one page width, the same scroll
// bars and one row of buttons along their bottom.
void Layout::LayTextPages()
{
    const double W = w.Width(), H = w.Height(), r = w.DpiRatio;
    platform::PictureBox& panel = w.TextModePicture;
    // Subtracting the panel's own Top and Left fixes its far edges, 400r above the window's bottom
    // and 90r inside its right edge. With H 10000, Top 1000 and a ratio of 1 the height is 8600.
    panel.SetHeight(H - 400 * r - panel.Top());
    panel.SetWidth(W - 90 * r - panel.Left());
    // Leaves 560r under the viewport for the row of buttons: panel 8600 and Top 100 give 7940.
    w.TextPicture.SetHeight(panel.Height() - 560 * r - w.TextPicture.Top());
    w.TextPicture.SetWidth(panel.Width() - 150 * r);
    w.AllWordTextPicture.SetHeight(w.TextPicture.Height());
    w.AllWordTextPicture.SetWidth(w.TextPicture.Width());
    w.MainPicture.SetWidth(w.TextPicture.Width() - 300 * r);
    // Drops any scrolled position of the page; LayTextPageScrollBars puts MoveImage back to 255r
    // to match.
    w.MainPicture.SetTop(0);
    w.AllWordMainPicture.SetWidth(w.MainPicture.Width());
    w.words.SetWordTop();
    // Needs the new page width: a viewport of 11000 makes the page 10700, and a label at 500
    // leaves 10140 for the Chinese line.
    w.ChineseLineWidth = w.MainPicture.Width() - w.EnglishTextLabel(0).Left() - 60 * r;
    LayTextPageScrollBars();
    LayTextPageBottomRow();
}

// Places the sentence page's scroll controls first and then copies their positions to the full
// text's, which works because both viewports have the same size.
void Layout::LayTextPageScrollBars()
{
    const double r = w.DpiRatio;
    // Ends the bar flush with the viewport's right edge: 11000 less a bar of 255 gives 10745, and
    // the buttons stand at 10760.
    const double track = w.TextPicture.Width() - w.VScrollImage.Width();
    w.VScrollImage.SetLeft(track);
    w.IconImage(kFullTextTrack).SetLeft(track);
    w.IconImage(kFullTextTrackEnd).SetLeft(track);
    w.IconImage(kFullTextTrackEnd).SetTop(w.TextPicture.Height() - w.IconImage(kFullTextTrackEnd).Height() - 15 * r);
    w.IconImage(kTextPageTrack).SetLeft(track);
    w.IconImage(kTextPageTrackEnd).SetLeft(track);
    w.IconImage(kTextPageTrackEnd).SetTop(w.IconImage(kFullTextTrackEnd).Top());
    w.UpCommand.SetLeft(track + 15 * r);
    w.DownCommand.SetLeft(track + 15 * r);
    w.DownCommand.SetTop(w.TextPicture.Height() - w.DownCommand.Height());
    w.MoveImage.SetLeft(track + 15 * r);
    w.MoveImage.SetTop(255 * r);
    w.AllWordVScrollImage.SetLeft(track);
    w.AllWordUpCommand.SetLeft(w.UpCommand.Left());
    w.AllWordDownCommand.Move(w.DownCommand.Left(), w.DownCommand.Top());
    w.AllWordMoveImage.Move(w.MoveImage.Left(), w.MoveImage.Top());
}

// Works from the panel's right edge inwards, so the next button must be placed before the back
// button that is measured from it. A panel 11000 wide with buttons of 900 puts next at 9750 and
// back at 8805.
void Layout::LayTextPageBottomRow()
{
    const double r = w.DpiRatio;
    const platform::PictureBox& panel = w.TextModePicture;
    platform::CommandButton& back = w.Command12(kPreviousLessonButton);
    platform::CommandButton& next = w.Command12(kNextLessonButton);
    back.SetTop(panel.Height() - 465 * r);
    next.SetTop(back.Top());
    next.SetLeft(panel.Width() - next.Width() - 350 * r);
    back.SetLeft(next.Left() - back.Width() - 45 * r);
    w.AllChineseCheckLabel.SetTop(panel.Height() - 360 * r);
    w.Picture7(kDoubleClickTip).SetTop(w.AllChineseCheckLabel.Top() - 45 * r);
    w.Label1(kTextPageHint).SetTop(w.AllChineseCheckLabel.Top());
    w.IconImage(kTextPageBarIcon).SetTop(w.Label1(kTextPageHint).Top() - 45 * r);
    w.AllChineseCheckImage.SetTop(w.AllChineseCheckLabel.Top());
    // Shares the next button's place, so the two overlap whenever both are visible.
    w.ResetCommand.Move(next.Left(), next.Top());
}

// Every sentence-level panel takes the size of the sentence-study panel, so changing the mode
// never moves the work area.
void Layout::LayModePanelFrames()
{
    const double W = w.Width(), H = w.Height(), r = w.DpiRatio;
    // The sentence panel is the master size; its far edges match those of the text panel set in
    // LayTextPages.
    platform::PictureBox& sen = w.SenModePicture;
    sen.SetWidth(W - 90 * r - sen.Left());
    sen.SetHeight(H - 400 * r - sen.Top());
    platform::Shape& frame = w.ModeShape(kSentenceFrame);
    frame.SetWidth(sen.Width() - 90 * r);
    frame.SetHeight(sen.Height() - 960 * r);
    w.ClickWordModePicture.Move(w.ClickWordModePicture.Left(), w.ClickWordModePicture.Top(), sen.Width(), sen.Height());
    w.SoundChineseModePicture.SetWidth(w.ClickWordModePicture.Width() - 165 * r);
    // Uses the Top the picture has now. LayVideoAreaAndSentenceLines moves it under the sentence
    // later and works out the height again.
    w.SoundChineseModePicture.SetHeight(w.ClickWordModePicture.Height() - w.SoundChineseModePicture.Top() - 550 * r);
    w.OrderModePicture.Move(w.OrderModePicture.Left(), w.OrderModePicture.Top(), sen.Width(), sen.Height());
    for (int k : {kRecallFrame, kOrderingFrame})
        w.ModeShape(k).Move(w.ModeShape(k).Left(), w.ModeShape(k).Top(), frame.Width(), frame.Height());
    // Keeps the label's right end 330r inside the panel. The other progress labels copy this Left,
    // here or in later steps.
    w.Label1(kSentenceProgress).SetLeft(sen.Width() - w.Label1(kSentenceProgress).Width() - 330 * r);
    w.Label1(kReverseProgress).SetLeft(w.Label1(kSentenceProgress).Left());
    w.Label1(kRecallProgress).SetLeft(w.Label1(kSentenceProgress).Left());
    w.VoiceModePicture.SetWidth(sen.Width());
    w.SelectModePicture.SetWidth(w.VoiceModePicture.Width() - 300 * r);
    w.VoiceModePicture.SetHeight(sen.Height());
    w.SelectModePicture.SetHeight(w.VoiceModePicture.Height() - w.SelectModePicture.Top() - 570 * r);
    w.ModeShape(kWordBrowseFrame)
        .Move(w.ModeShape(kWordBrowseFrame).Left(), w.ModeShape(kWordBrowseFrame).Top(), frame.Width(), frame.Height());
    // Reads the heights of the sentence and word browse panels, so both must be sized by now.
    LayPanelBottomBars();
    w.WriteModePicture.Move(w.WriteModePicture.Left(), w.WriteModePicture.Top(), sen.Width(), sen.Height());
    w.ModeShape(kTypingFrame)
        .Move(w.ModeShape(kTypingFrame).Left(), w.ModeShape(kTypingFrame).Top(), frame.Width(), frame.Height());
    w.Label1(kTypingProgress).SetLeft(w.Label1(kSentenceProgress).Left());
    w.Picture7(kTypingPanel).SetLeft(w.ModeShape(kTypingFrame).Width());
    // Comes after the bottom bars and the progress label, because the Chinese toggle takes its Top
    // from the one and its Left from the other.
    LayNoteBox();
    LayFullTextPanelAndTrees();
}

// What the first screen shows of the panels: the full-text panel with its frames, the course
// trees and the status line under them.
void Layout::LayFullTextPanelAndTrees()
{
    const double r = w.DpiRatio;
    w.AllWordModePicture.Move(w.AllWordModePicture.Left(), w.AllWordModePicture.Top(), w.TextModePicture.Width(),
                              w.TextModePicture.Height());
    LayStatusLine();
    w.video.SetBookTreeView();
    w.video.SetNoteTreeView();
    // The frame's width must be set before SetAllSetIconLeft, which measures the settings icon
    // from the frame's right edge, and before the full-text frame copies it.
    w.ModeShape(kTextPageFrame).SetWidth(w.TextPicture.Width() + 30 * r);
    w.ModeShape(kTextPageFrame).SetHeight(w.TextPicture.Height() + 30 * r);
    SetAllSetIconLeft();
    w.ModeShape(kFullTextFrame)
        .Move(w.ModeShape(kFullTextFrame).Left(), w.ModeShape(kFullTextFrame).Top(),
              w.ModeShape(kTextPageFrame).Width(), w.ModeShape(kTextPageFrame).Height());
}

// The bottom bars: an icon and a line of hints 370r above the panel's bottom (365r in word browse).
void Layout::LayPanelBottomBars()
{
    const double r = w.DpiRatio;
    w.Label1(kCurrentWordCaption).SetTop(w.VoiceModePicture.Height() - 365 * r);
    w.Label1(kUserChosenCaption).SetTop(w.Label1(kCurrentWordCaption).Top());
    // Bar icons stand 45r above their hint text, here 410r from the panel's foot and 415r in the
    // sentence panel.
    w.IconImage(kWordBrowseBarIcon).SetTop(w.Label1(kCurrentWordCaption).Top() - 45 * r);
    w.Label1(kSentenceHint).SetTop(w.SenModePicture.Height() - 370 * r);
    w.Label1(kRecallHint).SetTop(w.Label1(kSentenceHint).Top());
    w.IconImage(kSentenceBarIcon).SetTop(w.Label1(kSentenceHint).Top() - 45 * r);
    w.IconImage(kRecallBarIcon).SetTop(w.IconImage(kSentenceBarIcon).Top());
    w.IconImage(kTypingBarIcon).SetTop(w.IconImage(kSentenceBarIcon).Top());
    w.Label1(kTypingHint).SetTop(w.Label1(kSentenceHint).Top());
}

// Measured from the window, not a panel: at 290r above the bottom the line starts 110r below the
// panels, which end at 400r.
void Layout::LayStatusLine()
{
    w.Label1(kVersionLabel).SetTop(w.Height() - 290 * w.DpiRatio);
    w.mailLabel.SetTop(w.Label1(kVersionLabel).Top());
}

void Layout::LayNoteBox()
{
    const double r = w.DpiRatio;
    platform::PictureBox& sen = w.SenModePicture;
    w.SenNoteText.SetWidth(sen.Width() - w.SenChineseLabel.Left() - 300 * r);
    // A provisional height. In WinMax, LayVideoAreaAndSentenceLines replaces it once the box's Top
    // under the Chinese line is known.
    w.SenNoteText.SetHeight(sen.Height() - 2800 * r);
    w.SenChineseCheckImage.SetTop(w.IconImage(kSentenceBarIcon).Top() + 15 * r);
    // Taking the smaller value picks whichever position lies further left, so the caption cannot
    // reach the progress label.
    w.SenChineseCheckImage.SetLeft(std::min(sen.Width() - 1200 * r, ChineseToggleLeftOfProgress()));
    w.SenShowChineseLabel.SetTop(w.SenChineseCheckImage.Top());
    w.SenShowChineseLabel.SetLeft(w.SenChineseCheckImage.Left() + 310 * r);
}

// The Chinese toggle stands 1200r inside the sentence panel's right edge, unless its caption would
// run into the progress label at the bar's right end: then it ends 90r before that label.
double Layout::ChineseToggleLeftOfProgress()
{
    // The 310r is the step from the toggle image to its caption in LayNoteBox, and the two must
    // change together. With the progress label at 10880 and a caption 900 wide the image goes to
    // 9580; the caption then runs from 9890 to 10790, 90 short of the label.
    const double r = w.DpiRatio;
    return w.Label1(kSentenceProgress).Left() - 90 * r - w.SenShowChineseLabel.Width() - 310 * r;
}
