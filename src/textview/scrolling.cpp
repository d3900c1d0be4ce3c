#include "textview/textview.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "textview/text_rules.h"

using namespace textrules;

namespace {
// One of the two scrolling pages: its content moves up inside its view; the bar of buttons,
// track and thumb sits at the view's right edge.
struct Page
{
    platform::PictureBox& content;
    platform::PictureBox& view;
    platform::CommandButton& up;
    platform::CommandButton& down;
    platform::Image& thumb;
    platform::Image& track;
};

Page FullTextPage(Form1& w)
{
    return {w.AllWordMainPicture, w.AllWordTextPicture, w.AllWordUpCommand, w.AllWordDownCommand,
            w.AllWordMoveImage, w.AllWordVScrollImage};
}

Page TextPage(Form1& w)
{
    return {w.MainPicture, w.TextPicture, w.UpCommand, w.DownCommand, w.MoveImage, w.VScrollImage};
}

double TrackLength(const Page& p, double r)
{
    return p.down.Top() - p.up.Top() - p.thumb.Height() - 255 * r;
}

// The thumb follows the content in steps of 1 % of its track.
void PlaceThumbOf(const Page& p, double r)
{
    double share = 0;
    if (!SafeDiv(-p.content.Top(), p.content.Height() - p.view.Height(), share))
        return;
    const double percent = Int(share * 100);
    p.thumb.SetTop(percent * TrackLength(p, r) / 100 + 255 * r);
}

// The content top that brings a line to the middle of the view, kept within the content.
void CentreLine(const Page& p, double lineTop, double r)
{
    const double H = p.content.Height(), V = p.view.Height();
    p.content.SetTop(V / 2 - lineTop);
    PlaceThumbOf(p, r);
    if (-p.content.Top() > H - V) {
        p.content.SetTop(V - H);
        PlaceThumbOf(p, r);
    }
    if (p.content.Top() > 0) {
        p.content.SetTop(0);
        PlaceThumbOf(p, r);
    }
}

void StepDown(const Page& p, double r)
{
    const double below = p.content.Height() + p.content.Top() - p.view.Height();
    if (500 * r > below)
        p.content.SetTop(p.view.Height() - p.content.Height());
    else
        p.content.SetTop(p.content.Top() - 500 * r);
    PlaceThumbOf(p, r);
}

void StepUp(const Page& p, double r)
{
    if (p.content.Top() <= -500 * r)
        p.content.SetTop(p.content.Top() + 500 * r);
    else
        p.content.SetTop(0);
    PlaceThumbOf(p, r);
}

// One step of the arrows or the wheel: down for a positive direction, else up.
void Step(const Page& p, double direction, double r)
{
    if (direction > 0)
        StepDown(p, r);
    else
        StepUp(p, r);
}

// The thumb follows the pointer within its track; the content moves in steps of 1 % of its range.
void Drag(const Page& p, double pressY, double y, double r)
{
    double top = p.thumb.Top() - pressY + y;
    if (255 * r > top)
        top = 255 * r;
    if (p.down.Top() < top + p.thumb.Height())
        top = p.down.Top() - p.thumb.Height();
    p.thumb.SetTop(top);
    double share = 0;
    if (top == 255 * r || !SafeDiv(top - 255 * r, TrackLength(p, r), share)) {
        p.content.SetTop(0);
        return;
    }
    p.content.SetTop(Int(share * 100) * (p.view.Height() - p.content.Height()) / 100);
}

void ShowBar(const Page& p, platform::Image& placeholder1, platform::Image& placeholder2)
{
    const bool scrolls = p.content.Height() > p.view.Height();
    for (platform::Control* c : {static_cast<platform::Control*>(&p.up), static_cast<platform::Control*>(&p.down),
                                 static_cast<platform::Control*>(&p.thumb), static_cast<platform::Control*>(&p.track)})
        c->SetVisible(scrolls);
    placeholder1.SetVisible(!scrolls);
    placeholder2.SetVisible(!scrolls);
}
}  // namespace

void TextView::PlaceThumb()
{
    PlaceThumbOf(FullTextPage(w), w.DpiRatio);
}

void TextView::PlaceTextThumb()
{
    PlaceThumbOf(TextPage(w), w.DpiRatio);
}

// The current sentence's first line at the middle of the full text; sentence 1 always at the top.
void TextView::AllSen()
{
    const Page p = FullTextPage(w);
    if (p.content.Height() > p.view.Height())
        CentreLine(p, w.AllWordTextLabel(w.SenTokenBase).Top(), w.DpiRatio);
    if (w.f == 1)
        p.content.SetTop(0);
}

void TextView::CenterTextSen()
{
    const Page p = TextPage(w);
    if (p.content.Height() > p.view.Height())
        CentreLine(p, w.EnglishTextLabel(w.f).Top(), w.DpiRatio);
}

void TextView::SetVScroll()
{
    ShowBar(FullTextPage(w), w.IconImage(kFullTextTrack), w.IconImage(kFullTextTrackEnd));
    ShowBar(TextPage(w), w.IconImage(kTextPageTrackEnd), w.IconImage(kTextPageTrack));
}

void TextView::ScrollFullText(double direction)
{
    Step(FullTextPage(w), direction, w.DpiRatio);
}

void TextView::ScrollTextPage(double direction)
{
    Step(TextPage(w), direction, w.DpiRatio);
}

void TextView::AllWordDownCommand_Click()
{
    ScrollFullText(1);
    w.modes.SetFoc();
    w.wordcard.HideCard();
    w.records.SetNumForm();
}

void TextView::AllWordUpCommand_Click()
{
    ScrollFullText(-1);
    w.modes.SetFoc();
    w.wordcard.HideCard();
    w.records.SetNumForm();
}

void TextView::UpCommand_Click()
{
    ScrollTextPage(-1);
    w.modes.SetFoc();
    w.records.SetNumForm();
}

void TextView::DownCommand_Click()
{
    ScrollTextPage(1);
    w.modes.SetFoc();
    w.records.SetNumForm();
}

void TextView::AllWordMoveImage_MouseDown(int, int, double X, double Y)
{
    w.MoveStartX = X;
    w.MoveStartY = Y;
}

void TextView::MoveImage_MouseDown(int, int, double X, double Y)
{
    w.MoveStartX = X;
    w.MoveStartY = Y;
}

void TextView::AllWordMoveImage_MouseMove(int Button, int, double, double Y)
{
    if (Button == platform::vbLeftButton)
        Drag(FullTextPage(w), w.MoveStartY, Y, w.DpiRatio);
    w.wordcard.HideCard();
    w.records.SetNumForm();
}

void TextView::MoveImage_MouseMove(int Button, int, double, double Y)
{
    if (Button == platform::vbLeftButton)
        Drag(TextPage(w), w.MoveStartY, Y, w.DpiRatio);
    w.records.SetNumForm();
}

// The arrow keys scroll a page by the buttons' step while its bar is shown, closing the word card
// and the translation popup first.
void TextView::ArrowKey(bool fullText, int key)
{
    const Page p = fullText ? FullTextPage(w) : TextPage(w);
    if (p.thumb.Visible()) {
        if (key == platform::vbKeyUp || key == platform::vbKeyDown) {
            w.wordcard.HideCard();
            w.Picture7(kTranslationTip).SetVisible(false);
            const double direction = key == platform::vbKeyDown ? 1 : -1;
            fullText ? ScrollFullText(direction) : ScrollTextPage(direction);
        }
        PlaceThumbOf(p, w.DpiRatio);
    }
    w.records.SetNumForm();
}

void TextView::Combo1_KeyDown(int& KeyCode, int)
{
    ArrowKey(false, KeyCode);
}

void TextView::Combo2_KeyDown(int& KeyCode, int)
{
    ArrowKey(true, KeyCode);
}
