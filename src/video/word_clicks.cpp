#include "video/word_clicks.h"

#include "app/app.h"
#include "app/form1.h"
#include "notebook/notebook_course.h"
#include "platform/screen.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"
#include "wordcard/word_card.h"
#include "words/controls.h"

namespace {
// The subtitle pieces all carry the hand pointer; the sentence panel's label of the same piece
// tells a word from a blank or a punctuation mark.
bool IsWord(Form1& w, int i)
{
    return w.SenWordLabel.Exists(i) && w.SenWordLabel(i).MousePointer() == platform::vbCustom;
}

void LookUpPiece(Form1& w, int i)
{
    w.WordTokenIndex = i;
    w.words.GetWordToken();
}
}  // namespace

int SubtitlePieceAt(const Form1& w, const QPointF& p)
{
    Form15& bar = app().Form15();
    for (int i = Form15::kFirstWord; i <= w.SenWordCount && bar.Label1.Exists(i); ++i) {
        const platform::Label& piece = bar.Label1(i);
        if (p.x() < bar.Left() + piece.Left() + piece.Width() && p.y() < bar.Top() + piece.Top() + piece.Height())
            return i;
    }
    return 0;
}

bool InsideSubtitleWords(const Form1& w, const QPointF& p, double extraBottom)
{
    Form15* bar = app().Form15.IfLoaded();
    const int n = w.SenWordCount;
    if (!bar || n < 1 || !bar->Label1.Exists(n))
        return false;
    const platform::Label& first = bar->Label1(Form15::kFirstWord);
    const platform::Label& last = bar->Label1(n);
    return bar->Left() + first.Left() <= p.x() && p.x() <= bar->Left() + last.Left() + last.Width() &&
           bar->Top() + first.Top() <= p.y() && p.y() <= bar->Top() + last.Top() + last.Height() + extraBottom;
}

// The piece in Form15.VideoIndex becomes the current word, read aloud and shown on the word card
// above the video and the subtitles; Ctrl and Shift with the click mark the word or the sentence.
void Video::VideoWord()
{
    Form15& bar = app().Form15();
    const int i = bar.VideoIndex;
    w.SenCurrentWord = i;
    if (!IsWord(w, i))
        return;
    LookUpPiece(w, i);
    if (w.VideoButton == platform::vbRightButton) {
        w.CurrentWriteIndex = i;
        w.words.SetSenKeyWord();
    } else {
        w.notebook.SetAllKeySen();
        if (w.CurrentBook != NotebookCourse() && w.ShiftHeld)
            w.notebook.SetNote();
    }
    w.ChosenWordIndex = i;
    w.words.GetWord();
    LookUpPiece(w, i);
    w.CurrentWord = w.WordTokenBase;
    w.wordcard.FindCurrentWord();
    w.words.ReadWord();
    w.wordcard.WordPictureSet();
    WordPictureForm& card = app().WordPictureForm();
    if (VideoForm* video = app().VideoForm.IfLoaded())
        card.Show(platform::vbModeless, video);
    card.Show(platform::vbModeless, &bar);
    w.words.SetWordCommand();
}

namespace {
void SubtitlePiece_MouseDown(Form1& w, int Index, int Button)
{
    w.VideoButton = Button;
    w.modes.SetFoc();
    w.Timer25(w.AllMiniWord ? kSentenceLongPressFillInJob : kSentenceLongPressBrowseJob).SetEnabled(true);
    w.VideoWrite = false;
    app().Form15().VideoIndex = Index;
    w.video.VideoWord();
}

void SubtitlePiece_MouseMove(Form1& w, int Index)
{
    if (!w.WordEditMode && Index != app().Form15().VideoIndex)
        w.wordcard.HideCard();
}

void SubtitlePiece_MouseUp(Form1& w)
{
    w.Timer25(kSentenceLongPressBrowseJob).SetEnabled(false);
    w.Timer25(kSentenceLongPressFillInJob).SetEnabled(false);
}

// Over the backup engine's video area the pointer finds the subtitle piece itself, the bar
// letting it through between the letters.
void Picture8_MouseMove(Form1& w)
{
    w.Picture7(kVideoHoverTip).SetVisible(false);
    if (InsideSubtitleWords(w, platform::Screen::CursorPos(), 90))
        return;
    w.wordcard.HideCard();
}

void Picture8_MouseUp(Form1& w)
{
    if (const int piece = SubtitlePieceAt(w, platform::Screen::CursorPos())) {
        app().Form15().VideoIndex = piece;
        w.video.VideoWord();
    }
}
}  // namespace

void ConnectSubtitleWords(Form1& w)
{
    Form15& bar = app().Form15();
    bar.Label1.MouseDown = [&w](int i, int button, int, double, double) { SubtitlePiece_MouseDown(w, i, button); };
    bar.Label1.MouseMove = [&w](int i, int, int, double, double) { SubtitlePiece_MouseMove(w, i); };
    bar.Label1.MouseUp = [&w](int, int, int, double, double) { SubtitlePiece_MouseUp(w); };
    w.Picture8.MouseMove = [&w](int, int, double, double) { Picture8_MouseMove(w); };
    w.Picture8.MouseUp = [&w](int, int, double, double) { Picture8_MouseUp(w); };
}
