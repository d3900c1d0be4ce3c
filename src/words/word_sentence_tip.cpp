#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "notebook/notebook_course.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "records/controls.h"
#include "textview/controls.h"
#include "wordcard/word_card.h"

namespace {
// A piece of the tip is a word when it ends in a lower-case letter a to z.
bool EndsInLowerLetter(const QString& caption)
{
    return !caption.isEmpty() && caption.back() >= u'a' && caption.back() <= u'z';
}
}  // namespace

// The tip with the current sentence word by word, the current word coloured, and its Chinese:
// opened at the pointer, kept inside the window, the sentence played and counted as studied.
void Words::WordSenTip()
{
    if (w.SenWordCount < 1)
        return;
    w.playback.WordSoundStop();
    w.Timer25(kCountStudiedSentenceJob).SetEnabled(true);
    const double r = w.DpiRatio;
    platform::Label& first = w.SenTipLabel(0);
    first.SetFontSize(w.AllWordTextLabel(0).FontSize());
    first.SetFontName(w.AllWordTextLabel(0).FontName());
    first.SetLeft(137 * r - first.Width());
    platform::Label& chinese = w.Label1(kWordSentenceChinese);
    chinese.SetFontSize(w.AllChineseLabel(0).FontSize());
    chinese.SetFontName(w.AllChineseLabel(0).FontName());
    chinese.SetAutoSize(true);
    chinese.SetCaption(w.SenChineseLabel.Caption());
    const double lineWidth = w.AllWordMainPicture.Width() - w.WordEnglishLabel(w.ListRowIndex).Width() - 330 * r;
    const double width = PlaceTipWords(lineWidth);
    SizeWordSentenceTip(width, lineWidth);
    PlaceTipAtPointer();
    for (int i = 1; i <= w.SenWordCount; ++i)
        w.SenTipLabel(i).SetForeColor(i == w.CurrentWriteIndex ? platform::VbColor(Val(w.ToolColor))
                                                                : w.SenTipLabel(0).ForeColor());
    w.playback.SenPlayCommand_Click();
}

// The sentence's pieces one after the other from the template's place; a word that would pass
// the line's end starts a new line, punctuation never does. Returns the panel width they need.
double Words::PlaceTipWords(double lineWidth)
{
    const double r = w.DpiRatio;
    for (int i = 1; i <= w.SenTipLabel.UBound(); ++i)
        w.SenTipLabel(i).SetVisible(false);
    double width = 0;
    for (int i = 1; i <= w.SenWordCount; ++i) {
        if (!w.SenTipLabel.Load(i))
            w.SenTipLabel(i).CopyDesignFrom(w.SenTipLabel(0));
        platform::Label& label = w.SenTipLabel(i);
        const platform::Label& before = w.SenTipLabel(i - 1);
        label.SetCaption(w.SenWordLabel(i).Caption());
        label.Move(before.Left() + before.Width(), before.Top());
        const bool word = EndsInLowerLetter(label.Caption());
        label.SetMousePointer(word ? platform::vbCustom : platform::vbArrow);
        if (word && label.Left() + label.Width() > lineWidth - 60 * r && i > 1)
            label.Move(w.SenTipLabel(1).Left(), before.Top() + before.Height());
        label.ZOrder(0);
        label.SetVisible(true);
        width = label.Left() + label.Width() + 180;
    }
    return width;
}

// The panel takes the words' width or the Chinese line's, the whole line once the words wrap; the
// Chinese line wraps inside the line's width under the words.
void Words::SizeWordSentenceTip(double width, double lineWidth)
{
    const double r = w.DpiRatio;
    platform::PictureBox& panel = w.Picture7(kWordSentencePanel);
    platform::Label& chinese = w.Label1(kWordSentenceChinese);
    const platform::Label& last = w.SenTipLabel(w.SenWordCount);
    chinese.SetLeft(w.SenTipLabel(1).Left() - 15 * r);
    width = qMax(width, chinese.Left() + chinese.Width());
    if (last.Top() > w.SenTipLabel(0).Top())
        width = lineWidth;
    chinese.SetTop(last.Top() + last.Height() + 60 * r);
    const double room = lineWidth - chinese.Left() - 90 * r;
    if (room > 0 && chinese.Width() > room) {
        const double oneLine = chinese.Height();
        qint64 lines = 0;
        IntDiv(chinese.Width() + 45 * r, room, lines);
        chinese.SetAutoSize(false);
        chinese.SetHeight(double(lines + 1) * oneLine);
        chinese.SetWidth(room);
        chinese.SetWordWrap(true);
    }
    panel.SetWidth(width);
    panel.SetHeight(chinese.Top() + chinese.Height() + 90 * r);
    w.ModeShape(kWordSentenceFrame).Move(0, 0, panel.Width(), panel.Height());
    w.IconImage(kWordSentenceBackground).Move(0, 0, panel.Width(), panel.Height());
}

// At the pointer, lifted and pulled left to stay inside the main window.
void Words::PlaceTipAtPointer()
{
    const double r = w.DpiRatio;
    platform::PictureBox& panel = w.Picture7(kWordSentencePanel);
    const QPointF pointer = platform::Screen::CursorPos();
    panel.SetVisible(true);
    panel.Move(pointer.x() + 150 * r - w.Left(), pointer.y() + 150 * r - w.Top());
    if (panel.Top() + panel.Height() > w.Height() - 405 * r)
        panel.SetTop(w.Height() - panel.Height() - 405 * r);
    if (panel.Left() + panel.Width() > w.Width())
        panel.SetLeft(w.Width() - panel.Width() - 120 * r);
}

// The tip beside list row ListRowIndex: under the row, or above it when it would pass the
// window's bottom.
void Words::hdw()
{
    platform::PictureBox& panel = w.Picture7(kWordSentencePanel);
    const platform::Label& click = w.EnglishClickLabel(w.ListRowIndex);
    const double tops = w.AllWordModePicture.Top() + w.AllWordTextPicture.Top() + w.AllWordMainPicture.Top() +
                        w.WordListPicture.Top();
    panel.SetLeft(w.WordListPicture.Left() + w.AllWordModePicture.Left() + click.Left() +
                  w.WordEnglishLabel(w.ListRowIndex).Width());
    panel.SetTop(tops + click.Top() + click.Height());
    panel.SetVisible(true);
    if (panel.Top() + panel.Height() > w.Height())
        panel.SetTop(tops + click.Top() - panel.Height());
}

// A word of the tip becomes the current word and opens its card; the tip stays as it is.
void Words::SenTipLabel_Click(int k)
{
    w.SenCurrentWord = k;
    if (w.SenWordLabel(k).MousePointer() != platform::vbCustom)
        return;
    w.WordTokenIndex = k;
    GetWordToken();
    w.notebook.SetAllKeySen();
    if (w.CurrentBook != NotebookCourse() && w.ShiftHeld)
        w.notebook.SetNote();
    MakePickedWordCurrent(k);
    ReadWord();
    w.wordcard.WordPictureSet();
    w.wordcard.ShowWordPicture();
    SetWordCommand();
}
