#include "wordcard/wordcard.h"

#include "app/app.h"
#include "app/form1.h"
#include "platform/vb.h"
#include "wordcard/word_card.h"

void WordCard::connect()
{
}

void WordCard::FindCurrentWord()
{
}

void WordCard::FindWord(const QString& word)
{
    w.CurrentWord = word;
    FindCurrentWord();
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
        app().WordPictureForm().Show(platform::vbModeless, &w);
    w.words.SetWordCommand();
}

void WordCard::WordPictureSet()
{
}

void WordCard::ShowWordPicture()
{
}

void WordCard::HideCard()
{
    if (WordPictureForm* card = app().WordPictureForm.IfLoaded())
        card->Hide();
}

bool WordCard::CardShown() const
{
    const WordPictureForm* card = app().WordPictureForm.IfLoaded();
    return card && card->Visible();
}

void WordCard::SetWordLevel()
{
}

void WordCard::skl()
{
}

void WordCard::bmr()
{
}

void WordCard::SetLevelPicture()
{
}

void WordCard::FindDic()
{
}
