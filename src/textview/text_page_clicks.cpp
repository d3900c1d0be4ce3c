#include "textview/textview.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/screen.h"
#include "textview/text_rules.h"

namespace {

// The run of letters around 1-based position p of a text, after p has stepped back to a letter;
// empty when the text holds no letter at or before p.
QString LetterRunAt(const QString& text, int p)
{
    const int length = Len(text);
    p = std::clamp(p, 1, std::max(1, length));
    while (p > 1 && !IsWordLetter(text.at(p - 1)))
        --p;
    if (length == 0 || !IsWordLetter(text.at(p - 1)))
        return QString();
    int e = p, s = p;
    while (e <= length && IsWordLetter(text.at(e - 1)))
        ++e;
    while (s >= 1 && IsWordLetter(text.at(s - 1)))
        --s;
    return Mid(text, s + 1, e - s - 1);
}
}  // namespace

void TextView::MakeCurrent(int n)
{
    w.f = n;
    w.sentence.ShowCurrentSen();
    w.words.GetWord();
}

// Sentence f plays once from its start to its end.
void TextView::ReadOnce()
{
    w.playback.VoiceSetPosition();
    w.playback.VoicePlay();
    w.ReadTimer.SetEnabled(true);
    w.playback.CloseTimer();
}

void TextView::ToggleEnglish(int n)
{
    const platform::VbColor mask = w.Label1(kEnglishMask).BackColor();
    platform::EditLine& box = w.Text2(n);
    const bool cover = !EnglishCovered(n);
    box.SetForeColor(cover ? mask : w.Text2(0).ForeColor());
    box.SetBackColor(cover ? mask : w.AllWordTextPicture.BackColor());
}

void TextView::ToggleChinese(int n)
{
    const bool cover = !ChineseCovered(n);
    const platform::Label& templ = w.ChineseTextLabel(0);
    w.ChineseTextLabel(n).SetForeColor(cover ? templ.BackColor() : templ.ForeColor());
    for (platform::Label* l : {&w.ChineseTextLabel(n), &w.ChinesePointLabel(n)})
        l->SetBackStyle(cover ? platform::vbOpaque : platform::vbTransparent);
}

// In the listening mode entering a sentence whose English is still covered reads it once.
void TextView::HoverRead(int n)
{
    if (w.ClickMode != 3 || !EnglishCovered(n))
        return;
    if (n != w.TextHoverSen) {
        MakeCurrent(n);
        ReadOnce();
    }
    w.TextHoverSen = n;
}

void TextView::FocusHandOver()
{
    ++w.TextMoveCount;
    if (w.TextMoveCount < 5)
        w.modes.SetFoc();
}

void TextView::Text2_MouseDown(int, int Button, int, double, double)
{
    if ((w.ClickMode == 2 || w.ClickMode == 3) && Button == platform::vbLeftButton)
        PlaySound("MouDown.wav");
}

void TextView::Text2_MouseUp(int Index, int Button, int, double X, double Y)
{
    if (Button == platform::vbLeftButton && (w.ClickMode == 2 || w.ClickMode == 3)) {
        PlaySound("MouUp.wav");
        ToggleEnglish(Index);
        MakeCurrent(Index);
    } else if (Button == platform::vbLeftButton && w.ClickMode == 1) {
        MakeCurrent(Index);
        ReadOnce();
    } else if (Button == platform::vbRightButton) {
        MakeCurrent(Index);
        PickWord(Index, X, Y);
    }
    w.modes.SetFoc();
}

void TextView::Text2_GotFocus(int Index)
{
    w.Text2(Index).HideCaret();
}

void TextView::Text2_MouseMove(int Index, int, int, double, double)
{
    w.ViewMode = (w.ClickMode == 1 || w.ClickMode == 3) ? 1 : 2;
    HoverRead(Index);
}

void TextView::ChineseLine_MouseDown(int, int)
{
    if (w.ClickMode == 1 || w.ClickMode == 3)
        PlaySound("MouDown.wav");
}

// A click on a Chinese line uncovers or covers it while the Chinese is what the mode covers.
void TextView::ChineseLine_MouseUp(int Index, bool cover)
{
    w.wordcard.HideCard();
    if (w.ClickMode == 1 || w.ClickMode == 3) {
        PlaySound("MouUp.wav");
        MakeCurrent(Index);
        w.playback.VoicePause();
        ToggleChinese(Index);
    }
    w.modes.SetFoc();
    if (cover) {
        w.Timer25(kHideWordPopupJob).SetEnabled(false);
        w.WordEditMode = false;
    }
}

void TextView::ChineseTextLabel_MouseMove(int Index)
{
    HoverRead(Index);
    w.SenSetWord = false;
    w.AllSetWord = false;
    w.CtrlHeld = false;
    w.ShiftHeld = false;
}

void TextView::ChinesePointLabel_MouseMove(int Index)
{
    HoverRead(Index);
    if (!w.WordEditMode)
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
}

// A pressed speaker icon sits 15 twips right and 15 (scaled) down until it is released.
void TextView::HornImage_MouseDown(int Index, int, int, double, double)
{
    platform::Image& horn = w.HornImage(Index);
    horn.Move(horn.Left() + 15, horn.Top() + 15 * w.DpiRatio);
    PlaySound("MouDown.wav");
}

void TextView::HornImage_MouseUp(int Index, int Button, int, double, double)
{
    w.ViewMode = 1;
    w.SeeMode = 1;
    platform::Image& horn = w.HornImage(Index);
    horn.Move(horn.Left() - 15, horn.Top() - 15 * w.DpiRatio);
    PlaySound("MouUp.wav");
    MakeCurrent(Index);
    ReadOnce();
    if (!w.Option3.Value() && Button == platform::vbRightButton)
        w.PopupMenu(app().Form2().RightMenu);
    w.modes.SetFoc();
}

void TextView::HornImage_DblClick(int)
{
    w.Timer25(kStudyCountBoxJob).SetEnabled(true);
}

void TextView::MainPicture_Click()
{
    w.wordcard.HideCard();
    w.modes.SetFoc();
    w.WordEditMode = false;
}

void TextView::TextPicture_Click()
{
    MainPicture_Click();
}

void TextView::MainPicture_MouseMove(int, int, double, double)
{
    if (!w.WordEditMode)
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
    FocusHandOver();
}

void TextView::TextModePicture_MouseMove(int, int, double, double)
{
    FocusHandOver();
    if (w.Picture7(kDoubleClickTip).Visible())
        w.Picture7(kDoubleClickTip).SetVisible(false);
    if (!w.WordEditMode)
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
}

void TextView::TextModePicture_MouseUp(int, int, double, double)
{
    w.wordcard.HideCard();
    w.WordEditMode = false;
}

void TextView::TextPicture_MouseMove(int, int, double, double)
{
    w.Timer25(kHideWordPopupJob).SetEnabled(true);
}

// A right click on an English line picks the letters under the pointer: the word label of the
// sentence with exactly that text, else the first that holds it; its card opens, Ctrl held
// toggles its new-word mark first.
void TextView::PickWord(int Index, double X, double Y)
{
    platform::EditLine& box = w.Text2(Index);
    const int at = box.CharFromPos(int(X / platform::Screen::TwipsPerPixelX()), int(Y / platform::Screen::TwipsPerPixelY()));
    const QString word = LetterRunAt(box.Text(), (at & 0xFFFF) + 1);
    if (word.isEmpty())
        return;
    const int k = textrules::SentenceWordLabelOf(w, word);
    if (k == 0)
        return;
    w.SenCurrentWord = k;
    if (!BeginsWithLetter(w.SenWordLabel(k).Caption()))
        return;
    w.words.ChooseSenWord(k);
    w.CurrentWord = w.WordTokenBase;
    w.words.SetSenKeyWord();
    w.wordcard.LookUpWord(w.CurrentWord);
}
