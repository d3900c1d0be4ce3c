#include "wordcard/wordcard.h"

#include "app/app.h"
#include "app/form1.h"
#include "wordcard/word_card.h"

void WordCard::connect()
{
}

void WordCard::FindCurrentWord()
{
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
