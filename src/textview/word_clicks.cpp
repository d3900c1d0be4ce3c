#include "textview/textview.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "notebook/notebook_course.h"
#include "platform/msgbox.h"
#include "records/count_tag.h"
#include "textview/text_rules.h"

using namespace textrules;
using platform::BottomOf;
using platform::RightOf;

// The clicked word's sentence: its labels underlined from the word forward to the sentence's
// closing label and back to the label after the previous closing label (the anchor, 0 before
// sentence 1), which belongs to the sentence before; the sentence made current.
void TextView::FindClickedSentence(int i, int& anchor)
{
    for (int k = 1; k <= w.AllWordCount; ++k)
        w.AllWordLine(k).SetVisible(false);
    int closing = i;
    for (int k = i; k <= w.AllWordCount; ++k) {
        w.AllWordLine(k).SetVisible(true);
        closing = k;
        if (IsClosingLabel(w.AllWordTextLabel(k)))
            break;
    }
    int sentence = 0;
    for (int k = 1; k <= closing; ++k)
        sentence += w.AllWordTextLabel(k).Caption().endsWith(u'#');
    anchor = 0;
    for (int k = i - 1; k >= 1; --k) {
        if (IsClosingLabel(w.AllWordTextLabel(k))) {
            anchor = k;
            break;
        }
        w.AllWordLine(k).SetVisible(true);
    }
    lastAnchor_ = anchor;
    lastClosing_ = closing;
    w.f = sentence;
    w.sentence.ShowCurrentSen();
}

void TextView::AllWordTextLabel_MouseDown(int Index, int Button, int, double, double)
{
    w.ski = true;
    w.modes.SetFoc();
    w.ViewMode = 1;
    w.ListHoverWord = 0;
    w.SeeMode = 1;
    w.nzc = Index;
    if (Button == platform::vbLeftButton)
        w.Timer25(w.AllMiniWord ? kLongPressFillInJob : kLongPressBrowseJob).SetEnabled(true);
}

void TextView::AllWordTextLabel_MouseUp(int Index, int Button, int, double, double)
{
    w.SeeMode = 1;
    if (w.ModeIndex == FullTextMode) {
        w.Timer25(kCountStudiedSentenceJob).SetEnabled(true);
        for (int job : {kLongPressBrowseJob, kLongPressFillInJob, kHideWordPopupJob})
            w.Timer25(job).SetEnabled(false);
        w.WordEditMode = false;
        w.ViewMode = 1;
        w.ListHoverWord = 0;
        w.MenuWordSen = false;
        if (Button == platform::vbLeftButton)
            SentencePath(Index);
        if ((Button == platform::vbLeftButton && w.AllMiniWord) || Button == platform::vbRightButton)
            LookUpPath(Index);
        w.Picture7(kWordSentencePanel).SetVisible(false);
        w.modes.SetFoc();
    }
    if (Form32* tag = app().Form32.IfLoaded())
        if (tag->Label2.Caption() == QStringLiteral("0"))
            tag->Label2.SetCaption(QStringLiteral("1"));
}

// The first-use tips beside the clicked word: the right-click tip on the first click of the first
// two runs, the engine tip on the second click of the first run.
void TextView::PlaceFirstUseTip(int panel, const platform::Label& word, bool show)
{
    const double r = w.DpiRatio;
    platform::PictureBox& tip = w.Picture7(panel);
    tip.SetVisible(show);
    tip.Move(RightOf(word) + 60 * r, BottomOf(word) + 30 * r);
}

void TextView::SentencePath(int Index)
{
    const platform::Label& word = w.AllWordTextLabel(Index);
    w.NoteReadSen = true;
    ++w.AllWordClickCount;
    PlaceFirstUseTip(kRightClickTip, word, w.AllWordClickCount <= 1 && w.UseNum <= 2);
    PlaceFirstUseTip(kEngineTip, word, w.AllWordClickCount == 2 && w.UseNum <= 1);
    w.CurrentReadCount = 0;
    int anchor = 0;
    FindClickedSentence(Index, anchor);
    if (BeginsWithLetter(word.Caption())) {
        w.WordTokenIndex = Index - anchor;
        w.ChosenWordIndex = w.WordTokenIndex;
    }
    w.words.GetWord();
    w.playback.VoiceSetPosition();
    if (w.AllReadCount > 0)
        w.playback.VoicePlay();
    w.ReadTimer.SetEnabled(true);
    w.playback.CloseTimer();
    w.wordcard.HideCard();
    w.notebook.SetAllKeySen();
    if (!w.ShiftHeld)
        return;
    if (w.CurrentBook != NotebookCourse())
        w.notebook.SetNote();
    else if (w.ShowLessonMode == 1)
        platform::MsgBox(QStringLiteral("请切换回“显示全文”模式再删除"), platform::vbInformation, QStringLiteral("提示"));
    else
        w.notebook.ToDel();
}

// A click on a mark between words looks up the word before it, or the word after it when the mark
// opens a sentence.
void TextView::LookUpPath(int& Index)
{
    w.NoteReadSen = false;
    if (!BeginsWithLetter(w.AllWordTextLabel(Index).Caption()))
        Index = (Index <= 1 || IsClosingLabel(w.AllWordTextLabel(Index - 1))) ? Index + 1 : Index - 1;
    w.AllCurrentWord = Index;
    w.Picture7(kRightClickTip).SetVisible(false);
    int anchor = 0;
    FindClickedSentence(Index, anchor);
    w.WordTokenIndex = Index - anchor;
    w.words.GetWordToken();
    w.words.SetAllKeyWord();
    w.ChosenWordIndex = w.WordTokenIndex;
    w.words.GetWord();
    w.ReadTimer.SetEnabled(false);
    w.WordTokenIndex = Index - anchor;
    w.words.GetWordToken();
    w.wordcard.LookUpWord(w.WordTokenBase);
    const bool untimed = w.CurrentBook.contains(QStringLiteral("自建"))
                         && IsUntimedRecord(w.BasicLabel(w.f).Caption());
    if (untimed)
        return;
    w.playback.VoiceSetPosition();
    w.playback.VoicePlay();
    w.playback.VoicePause();
}

void TextView::AllWordTextLabel_MouseMove(int Index, int, int, double, double)
{
    w.ViewMode = 1;
    w.ListHoverWord = 0;
    if (!w.WordEditMode && Index != w.AllHoverWord && BeginsWithLetter(w.AllWordTextLabel(Index).Caption()))
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
    w.AllHoverWord = Index;
}

void TextView::AllWordTextLabel_Click(int)
{
    HideTranslationPopup();
}

void TextView::HideTranslationPopup()
{
    w.Picture7(kTranslationTip).SetVisible(false);
}

void TextView::AllWordTextLabel_DblClick(int Index)
{
    if (w.AllChineseCheck == 0) {
        w.Label1(kTranslationText).SetCaption(w.ChineseTextLabel(w.f).Caption());
        ShowTranslationPopup(lastClosing_, lastAnchor_, w.AllWordTextLabel(Index).Height());
    }
    KeepPopupInView();
}

// The translation popup under the double-clicked sentence: at the text's left edge, or in a prose
// lesson under the sentence's start (its end when the sentence runs over more than one line).
void TextView::ShowTranslationPopup(int closing, int anchor, double labelHeight)
{
    const platform::Label& end = w.AllWordTextLabel(closing);
    const platform::Label& first = w.AllWordTextLabel(anchor + 1);
    double left = w.AllWordTextLabel(1).Left();
    if (IsProseCourse())
        left = end.Top() != first.Top() ? end.Left() : first.Left();
    ShowTranslationAt(left, end.Top() + labelHeight + 30 * w.DpiRatio);
}

// The translation popup with its text: one line, or wrapped at the Chinese line width.
void TextView::ShowTranslationAt(double left, double top)
{
    const double r = w.DpiRatio;
    platform::PictureBox& popup = w.Picture7(kTranslationTip);
    platform::Label& text = w.Label1(kTranslationText);
    text.SetAutoSize(true);
    const double oneLine = text.Height();
    const int lines = WrappedLineCount(text.Width(), w.ChineseLineWidth, r);
    if (lines > 0) {
        text.SetAutoSize(false);
        text.Move(text.Left(), text.Top(), w.ChineseLineWidth, lines * oneLine);
    }
    popup.Move(left, top, text.Width() + 60 * r, text.Height() + 90 * r);
    popup.SetVisible(true);
}

void TextView::KeepPopupInView()
{
    platform::PictureBox& popup = w.Picture7(kTranslationTip);
    const double view = w.AllWordTextPicture.Width();
    if (RightOf(popup) > view)
        popup.SetLeft(view - popup.Width() - 485 * w.DpiRatio);
}

// The sentence-note popup opens under the first line of the current sentence, near its start, and
// stays inside the main window.
void TextView::SetAnnoShow()
{
    const double r = w.DpiRatio;
    platform::PictureBox& popup = w.Picture7(kNotePanel);
    const platform::Label& anchor = w.AllWordTextLabel(w.SenTokenBase);
    const double top = w.AllWordModePicture.Top() + w.AllWordTextPicture.Top() + w.AllWordMainPicture.Top()
                       + BottomOf(anchor) + 60 * r;
    const double left = w.AllWordModePicture.Left() + w.AllWordTextPicture.Left() + w.AllWordMainPicture.Left()
                        + anchor.Left() - 375 * r;
    popup.Move(std::max(0.0, left), top);
    popup.ZOrder(0);
    if (RightOf(popup) > w.Width())
        popup.SetLeft(w.Width() - popup.Width() - 230 * r);
    if (BottomOf(popup) > w.Height())
        popup.SetTop(w.Height() - popup.Height() - 420 * r);
    popup.SetVisible(true);
    if (Form32* tag = app().Form32.IfLoaded())
        tag->Hide();
}

void TextView::NoteImage_Click(int Index)
{
    w.f = Index;
    w.sentence.ShowCurrentSen();
    w.words.GetWord();
    w.playback.VoicePause();
    SetAnnoShow();
}
