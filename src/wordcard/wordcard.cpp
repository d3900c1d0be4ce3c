#include "wordcard/wordcard.h"

#include "app/app.h"
#include "app/form1.h"
#include "platform/vb.h"
#include "wordcard/word_card.h"

WordPictureForm& WordCard::Card()
{
    WordPictureForm& card = app().WordPictureForm();
    if (!card.WordPicture.MouseMove)
        ConnectCard(card);
    return card;
}

const WordPictureForm* WordCard::CardIfLoaded() const
{
    return app().WordPictureForm.IfLoaded();
}

// The word is read before its card is built: the reading only arms the word-sound job, which
// plays once the handler is done, so the learner hears the word with the card on screen.
void WordCard::LookUpWord(const QString& word, CardOver over)
{
    FindWord(word);
    w.words.ReadWord();
    WordPictureSet();
    if (over == CardOver::StudyMode)
        ShowWordPicture();
    else
        Card().Show(platform::vbModeless, &w);
    w.words.SetWordCommand();
}

void WordCard::HideCard()
{
    if (WordPictureForm* card = app().WordPictureForm.IfLoaded())
        card->Hide();
}

// The card goes once the pointer has left the word for the hide delay, unless it is being edited.
void WordCard::HideWordPopupJob()
{
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    if (!w.WordEditMode)
        HideCard();
}

void WordCard::ArmHiding()
{
    if (!w.WordEditMode)
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
}

bool WordCard::CardShown() const
{
    const WordPictureForm* card = CardIfLoaded();
    return card && card->Visible();
}

// The tip under the frequency stars of word browse or of word fill-in names the word's frequency.
void WordCard::ShowFrequencyTip(int index)
{
    const double r = w.DpiRatio;
    const platform::Image& star = w.IconImage(index);
    if (index == kBrowseStars) {
        w.Picture7(kBrowseFrequencyTip).SetVisible(true);
        w.Picture7(kBrowseFrequencyTip).SetTop(star.Top() + star.Height() + 30 * r);
        w.Label1(kBrowseFrequencyTipText).SetCaption(w.Label7(0).Caption());
        w.Picture7(kBrowseFrequencyTip).SetLeft(star.Left());
        w.Picture7(kBrowseLevelTip).SetVisible(false);
        return;
    }
    w.Picture7(kFillInFrequencyTip).SetLeft(star.Left());
    w.Picture7(kFillInFrequencyTip).SetTop(star.Top() + 220 * r);
    w.Picture7(kFillInFrequencyTip).SetVisible(true);
    w.Label1(kFillInFrequencyTipText).SetCaption(w.Label7(0).Caption());
}
