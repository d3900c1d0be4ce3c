/*
 * Fills, sizes, places and hides Form22, the one tip window the list windows share, and plays a
 * headword's sound. ShowWordTip lays out the labels before it picks a position, because the tip's
 * width follows from its text and the screen-edge check needs that width. Hiding goes through
 * IfLoaded, so it does nothing when no tip is loaded.
 */
#include "wordwindows/word_tip.h"

#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "wordcard/word_tip.h"

namespace {
using platform::RightOf;

// Word, phonetic and meaning on one line, then the count and the tick; the panel ends pad twips
// after the last label the content names, and the window takes the panel's size.
void LayOut(Form22& tip, const WordTipContent& c, double r)
{
    tip.WordEnglishTextLabel.SetCaption(c.entry.headword);
    tip.WordPronTextLabel.SetCaption(c.entry.phonetic);
    tip.WordChineseTextLabel.SetCaption(c.entry.meaning);
    // Each left edge builds on the label before it, so placing runs left to right, after the
    // captions are set.
    tip.WordPronTextLabel.SetLeft(RightOf(tip.WordEnglishTextLabel) + 60 * r);
    tip.WordChineseTextLabel.SetLeft(RightOf(tip.WordPronTextLabel) + 30 * r);
    tip.Label1.SetLeft(RightOf(tip.WordChineseTextLabel) + 30 * r);
    tip.Label1.SetCaption(c.count.isEmpty() ? QStringLiteral("[0]") : c.count);
    tip.Label2.SetLeft(RightOf(tip.Label1));
    tip.Label1.SetVisible(!c.count.isEmpty());
    tip.Label2.SetVisible(!c.count.isEmpty() && c.tick);
    // With count "[3]" and no tick, TickWhenShown ends the panel at the count, while Tick still
    // keeps the hidden tick's room.
    const platform::Label& last = c.count.isEmpty() ? tip.WordChineseTextLabel
        : c.end == WordTipContent::End::Tick || (c.end == WordTipContent::End::TickWhenShown && c.tick) ? tip.Label2
                                                                                                         : tip.Label1;
    tip.Picture1.SetWidth(RightOf(last) + c.pad * r);
    tip.Move(tip.Left(), tip.Top(), tip.Picture1.Width(), tip.Picture1.Height());
}
}  // namespace

void ShowWordTip(Form1& w, platform::Form& owner, const WordTipContent& content)
{
    Form22& tip = app().Form22();
    const double r = w.DpiRatio;
    LayOut(tip, content, r);
    const QPointF pointer = platform::Screen::CursorPos();
    double left = pointer.x() + 150 * r;
    // At ratio 1, a 3000-wide tip at 13150 on a 15360-wide screen would reach 16150, so it moves
    // to 12300.
    if (content.keepOnScreen && left + tip.Width() > platform::Screen::Width())
        left = platform::Screen::Width() - tip.Width() - 60 * r;
    tip.Move(left, pointer.y() + 150 * r);
    tip.Show(platform::vbModeless, &owner);
}

void HideWordTip()
{
    if (Form22* tip = app().Form22.IfLoaded())
        tip->Hide();
}

void PlayTipWord(Form1& w, const QString& headword)
{
    const QFileInfo file(w.playback.WordSoundPath(headword));
    if (file.isFile())
        w.playback.PlayWordFile(file.filePath());
}
