#include "notebook/notebook.h"

#include <cmath>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "video/video_form.h"

namespace {
// The fields that tell a sentence apart: English, Chinese, start and end.
QString SentenceIdentity(const QString& record)
{
    return Left(record, NthSeparator(record, u'#', 4));
}

long Rounded(double twips)
{
    return std::lround(twips);
}

// The longest note the boxes show whole: a sentence's note of megabytes would hold each showing
// of the sentence for seconds.
constexpr qsizetype kMaxShownNoteChars = 10'000;
}  // namespace

void Notebook::ShowSentenceNote(const QString& note)
{
    w.NoteCut = note.size() > kMaxShownNoteChars;
    const QString shown = w.NoteCut ? note.first(kMaxShownNoteChars) + QStringLiteral("……") : note;
    for (platform::TextBox* box : {&w.SenNoteText, &w.AllNoteText}) {
        box->SetText(shown);
        box->SetLocked(w.NoteCut);
    }
    NoteShown();
}

// Typing or clicking in one note box shows the same text in the other.
void Notebook::SenNoteText_Changed()
{
    w.AllNoteText.SetText(w.SenNoteText.Text());
    w.NoteTyped = true;
}

// A press into the box beside the prompt "[点此添加注释]", which lies over the box's first line,
// takes the prompt away as a click on it does: the note is typed where the prompt stood.
void Notebook::SenNoteText_MouseDown()
{
    w.NoneNotePicture.SetVisible(false);
    SenNoteText_Changed();
}

void Notebook::AllNoteText_Changed()
{
    w.SenNoteText.SetText(w.AllNoteText.Text());
    w.NoteTyped = true;
}

void Notebook::SenNoteText_LostFocus()
{
    WriteNote(w.SenNoteText.Text());
}

void Notebook::AllNoteText_LostFocus()
{
    WriteNote(w.AllNoteText.Text());
}

// The note becomes field 5 of the current sentence and the score S4 field 6; the separators a
// record or a notebook entry uses are stored as their full-width forms. The lesson is saved, on
// every loss of focus, changed or not; a note the boxes show cut is never written from them.
void Notebook::WriteNote(const QString& note)
{
    if (w.NoteCut || w.f < 1 || w.f > w.AllSenCount)
        return;
    QString record = w.BasicLabel(w.f).Caption();
    if (!SetRecordFields(record, 5, u'#', ToRecordText(note), w.S4))
        return;
    w.BasicLabel(w.f).SetCaption(record);
    w.S3 = RecordField(record, 5);
    NoteShown();
    w.NoteImage(w.f).SetVisible(!w.SenNoteText.Text().isEmpty());
    w.lesson.SaveData();
    w.wordcard.HideCard();
}

// Remembers the sentence whose note the boxes now hold.
void Notebook::NoteShown()
{
    const bool shown = w.f >= 1 && w.f <= w.AllSenCount;
    w.NoteSentence = shown ? w.f : 0;
    w.NoteRecord = shown ? SentenceIdentity(w.BasicLabel(w.f).Caption()) : QString();
    w.NoteTyped = false;
}

// A note typed but not yet written back (the reading loop moved on while the box kept the focus)
// goes to the sentence it was typed for, before another sentence or lesson takes the boxes.
void Notebook::CommitNote()
{
    const int n = w.NoteSentence;
    if (!w.NoteTyped || n < 1 || n > w.AllSenCount || SentenceIdentity(w.BasicLabel(n).Caption()) != w.NoteRecord)
        return;
    const QString stored = Trim(RecordField(w.BasicLabel(n).Caption(), 5));
    // The sentence view's box is the working copy: typing in the panel's box reaches it at every
    // key release.
    const QString typed = w.SenNoteText.Text();
    if (Trim(typed) == stored || Trim(ToRecordText(typed)) == stored)
        return;
    const int current = w.f;
    w.f = n;
    WriteNote(typed);
    w.f = current;
}

// "[点此添加注释]": the note box takes the focus.
void Notebook::NoneNoteLabel_Click()
{
    w.NoneNotePicture.SetVisible(false);
    w.SenNoteText.SetFocus();
    w.wordcard.HideCard();
}

// The word card's "查看/添加当前句注释": the note panel in the middle of the window; the video
// window and the mini strip step aside first.
void Notebook::WordSetAll_Click()
{
    platform::PictureBox& panel = w.Picture7(kNotePanel);
    const int mode = w.ModeIndex;
    if (mode == VideoMode) {
        if (w.video.LeaveFullScreen())
            w.video.VideoPauseCommand_Click();
        if (!w.Option3.Value())
            if (VideoForm* video = app().VideoForm.IfLoaded())
                video->Hide();
    } else if (mode == MiniMode) {
        w.layout.MiniClose();
    }
    const long width = Rounded(w.Width()), height = Rounded(w.Height());
    const long panelWidth = Rounded(panel.Width()), panelHeight = Rounded(panel.Height());
    panel.Move(width / 2 - panelWidth / 2, height / 2 - panelHeight / 2);
    panel.ZOrder(0);
    if (mode != VideoMode && mode != MiniMode) {
        if (panel.Left() + panelWidth > width)
            panel.SetLeft(width - panelWidth - 170 * w.DpiRatio);
        if (panel.Top() + panelHeight > height)
            panel.SetTop(height - panelHeight - 420 * w.DpiRatio);
    }
    panel.SetVisible(true);
}
