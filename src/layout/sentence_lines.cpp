#include "layout/layout.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "menus/menu_holder.h"

namespace {
// "a \ 2": a taken to whole twips (halves to even), halved, the fraction dropped.
double HalfWhole(double a)
{
    qint64 q = 0;
    IntDiv(a, 2, q);
    return double(q);
}

// Lines a one-line text of the given width needs at a wrap width: one more for each whole wrap
// width (with a margin of 45r) it covers. One line when the width cannot be divided.
double LineCount(double width, double margin, double wrapWidth)
{
    qint64 q = 0;
    if (!IntDiv(width + margin, wrapWidth, q))
        return 1;
    return double(q) + 1;
}
}  // namespace

// The video area, the word labels of the current sentence, the wrap widths of the sentence lines
// and the Chinese line and note box under them.
void Layout::LayVideoAreaAndSentenceLines()
{
    const double W = w.Width(), r = w.DpiRatio;
    platform::PictureBox& video = w.VideoModePicture;
    video.SetHeight(w.SenModePicture.Height());
    video.SetWidth(W - 90 * r - video.Left());
    w.Picture8.SetWidth(video.Width() - 120 * r);
    w.Picture9.SetLeft(HalfWhole(w.Picture8.Width()) - HalfWhole(w.Picture9.Width()));
    w.Label1(kVideoAreaLabel).SetWidth(w.Picture8.Width());
    w.sentence.SetSenWordPos();
    w.SenEnglishTextLabel.SetAutoSize(true);
    const bool notFullScreen = app().Form2().AllScreen.Caption == QStringLiteral("全屏播放");
    w.SenLineWidth = (notFullScreen ? w.TextPicture.Width() : w.Picture8.Width()) - 800 * r;
    WrapSentenceLine(w.Label1(kEnglishFontLabel).Height(), true);
    w.VoiceEnglishTextLabel.Move(w.VoiceEnglishTextLabel.Left(), w.VoiceEnglishTextLabel.Top(),
                                 w.SenEnglishTextLabel.Width(), w.SenEnglishTextLabel.Height());
    w.WriteLineWidth = w.TextPicture.Width() - 760 * r;
    w.dictation.SetWriteSenLayout();
    const platform::Label& lastWord = w.SenWordLabel(w.SenWordCount);
    w.SenChineseLabel.SetTop(lastWord.Top() + lastWord.Height() + 135 * r);
    w.SoundChineseModePicture.SetTop(w.SenChineseLabel.Top());
    w.SoundChineseModePicture.SetHeight(w.ClickWordModePicture.Height() - w.SoundChineseModePicture.Top() - 550 * r);
    w.textview.SetEnglishMode();
    w.SenChineseLabel.SetAutoSize(true);
    WrapSentenceLine(w.Label1(kChineseFontLabel).Height(), false);
    w.VoiceChineseTextLabel.Move(w.VoiceChineseTextLabel.Left(), w.VoiceChineseTextLabel.Top(),
                                 w.SenChineseLabel.Width(), w.SenChineseLabel.Height());
    w.SenNoteText.SetTop(w.SenChineseLabel.Top() + w.SenChineseLabel.Height() + 155 * r);
    w.NoneNotePicture.SetTop(w.SenNoteText.Top());
    w.Label1(kNoteCaption).SetTop(w.SenNoteText.Top());
    w.SenNoteCheckImage.SetTop(w.Label1(kNoteCaption).Top());
    w.words.SetCnTop();
    w.VoiceChineseTextLabel.SetWidth(w.SenLineWidth);
    w.WriteSenChineseLabel.SetTop(w.WriteSenEnglishLabel.Top() + w.WriteSenEnglishLabel.Height() + 125 * r);
    w.dictation.FitSentenceBox();
    w.SenNoteText.SetHeight(w.SenModePicture.Height() - w.SenNoteText.Top() - 690 * r);
}

// A sentence line wider than SenLineWidth wraps: auto-size off, as many lines as its one-line
// width needs, and the wrap width as its width.
void Layout::WrapSentenceLine(double lineHeight, bool english)
{
    platform::Label& line = english ? w.SenEnglishTextLabel : w.SenChineseLabel;
    if (line.Width() <= w.SenLineWidth)
        return;
    line.SetAutoSize(false);
    line.SetHeight(LineCount(line.Width(), 45 * w.DpiRatio, w.SenLineWidth) * lineHeight);
    line.SetWidth(w.SenLineWidth);
}

// The Chinese line of the sentence panel is the master of the Chinese lines of the practice
// panels; the typing box and its captions follow the typing panel's line.
void Layout::LayChineseCopies()
{
    const double r = w.DpiRatio;
    const platform::Label& master = w.SenChineseLabel;
    platform::Label& dictation = w.WriteWordChineseLabel;
    dictation.SetCaption(master.Caption());
    dictation.Move(dictation.Left(), master.Top() + 30 * r, master.Width(), master.Height());
    w.ClickWordChineseLabel.SetCaption(master.Caption());
    w.ClickWordChineseLabel.Move(w.ClickWordChineseLabel.Left(), master.Top(), master.Width(), master.Height());
    platform::Label& typing = w.WriteSenChineseLabel;
    typing.Move(typing.Left(), typing.Top(), master.Width(), master.Height());
    w.Label1(kTypingChineseCaption).SetTop(typing.Top());
    w.ChineseCheckImage.SetTop(w.Label1(kChineseFontLabel).Height() / 2 - w.ChineseCheckImage.Height() / 2 +
                               typing.Top() - 15 * r);
    w.WriteText.SetTop(typing.Top() + typing.Height() + 110 * r);
    w.Label1(kTypingBoxCaption)
        .SetTop(w.Label1(kEnglishFontLabel).Height() / 2 - w.Label1(kTypingBoxCaption).Height() / 2 +
                w.WriteText.Top());
    w.Label1(kTypingBoxCaption2).SetTop(w.Label1(kTypingBoxCaption).Top() - 15 * r);
    w.textview.ResetCommand_Click();
}

void Layout::LayDictationPanelAndVideoStrip()
{
    const double r = w.DpiRatio;
    w.WriteWordModePicture.Move(w.WriteWordModePicture.Left(), w.WriteWordModePicture.Top(),
                                w.SenModePicture.Width(), w.SenModePicture.Height());
    w.ModeShape(kDictationFrame)
        .Move(w.ModeShape(kDictationFrame).Left(), w.ModeShape(kDictationFrame).Top(),
              w.ModeShape(kSentenceFrame).Width(), w.ModeShape(kSentenceFrame).Height());
    w.IconImage(kDictationBarIcon).SetTop(w.IconImage(kRecallBarIcon).Top());
    w.Label1(kDictationKeysHint).SetTop(w.Label1(kRecallHint).Top());
    for (int k : {kDictationKeyHelp, kFillInKeyHelp, kTypingKeyHelp})
        w.Label1(k).SetTop(w.Label1(kDictationKeysHint).Top());
    PlaceProgressPanel();
    SetRoundLabelLeft();
    w.WriteSetLabel.SetLeft(w.WriteWordModePicture.Width() - 820 * r);
    w.Picture8.SetHeight(w.VideoModePicture.Height() - w.Picture4.Height() - 520 * r);
    w.Picture9.SetTop(HalfWhole(w.Picture8.Height()) - HalfWhole(w.Picture9.Height()) + 60 * r);
    w.Picture4.SetTop(w.VideoModePicture.Height() - w.Picture4.Height() - 45 * r);
}

// The dictation progress panel hangs under the Chinese line, lower while a done banner fills the
// space there, and under reverse dictation's completion prompt while that shows.
void Layout::PlaceProgressPanel()
{
    double gap = 0;
    if (w.ModeIndex == WordDictationMode) {
        gap = w.Picture7(kDictationDoneBanner).Visible() ? 590 : 210;
    } else if (w.Picture7(kReverseDoneBanner).Visible()) {
        w.dictation.PlaceStripUnderReversePrompt();
        return;
    } else {
        gap = 645;
    }
    w.Picture7(kDictationStrip).SetTop(w.SenModePicture.Top() + w.SenChineseLabel.Top() + w.SenChineseLabel.Height() +
                          gap * w.DpiRatio);
}
