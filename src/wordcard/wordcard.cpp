#include "wordcard/wordcard.h"

#include "app/form1.h"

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
