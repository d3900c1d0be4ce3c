#include "exercises/exercises.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"

// The result panels of listening choice and word fill-in and the ordering pool: a left press
// pauses the voice, a right press opens the mode's options, a click acts as a click on the blank
// page.

void Exercises::ListenResult_Click()
{
    w.Picture7(kFillInAgainTip).SetVisible(false);
    w.Picture7(kPhraseTip).SetVisible(false);
    if (!w.wordcard.CardShown() && !w.WordCuePicture.Visible() &&
        w.Label1(kListenResult).Caption() != QStringLiteral("（未测试）"))
        w.playback.NextSentenceOrEnd();
    w.WordCuePicture.SetVisible(false);
    w.wordcard.HideCard();
    w.WordEditMode = false;
}

void Exercises::FillInResult_MouseDown(int Button)
{
    if (Button == platform::vbLeftButton)
        w.playback.VoicePause();
    if (Button == platform::vbRightButton) {
        w.Picture7(kFillInReturnTip).SetVisible(false);
        w.PopupMenu(app().Form2().CurrentWordModeSet);
    }
    w.modes.SetFoc();
    w.wordcard.HideCard();
}

void Exercises::FillInResult_MouseMove()
{
    w.ski = false;
    w.sentence.HideEndTip();
    w.wordcard.ArmHiding();
    for (int k : {kFillInFrequencyTip, kFillInLevelTip, kFillInNewWordTip})
        w.Picture7(k).SetVisible(false);
}

// Back from a word screen opened for a held or picked word: to ReturnMode, or into the mini
// strip when the word was taken from there.
void Exercises::ReturnFromFillIn()
{
    w.words.ReturnFromWordScreen(kFillInReturnTip);
}

void Exercises::OrderPool_Click()
{
    w.WordEditMode = false;
    if (!w.wordcard.CardShown() && w.Picture7(kOrderingDoneBanner).Visible()) {
        if (w.OrderSenRes <= w.OrderRightRes)
            RestOrder();
        else
            w.playback.NextSentenceOrEnd();
    }
    w.wordcard.HideCard();
}

void Exercises::OrderPool_MouseMove()
{
    w.sentence.HideEndTip();
    w.ShowClickLabel(w.OrderHoverIndex).SetBackColor(w.AllWordTextPicture.BackColor());
    w.wordcard.ArmHiding();
}

void Exercises::CloseExamPanel()
{
    w.Picture7(kExamCentre).SetVisible(false);
    w.records.SetNumForm();
}
