#include "words/words.h"

#include "app/form1.h"

void Words::connect()
{
}

void Words::NextWord()
{
}

void Words::GetWord()
{
}

void Words::SetWordCommand()
{
}

void Words::SetCurrentNext()
{
}

void Words::LoadWordList()
{
}

void Words::ListMode()
{
}

void Words::GetWordToken()
{
}

void Words::SetSenKeyWord()
{
}

void Words::ReadWord()
{
}

void Words::SetCnTop()
{
}

void Words::GoAll()
{
}

void Words::SetWordTop()
{
}

void Words::FirstWordOrNextLesson()
{
}

void Words::WordView()
{
}

void Words::WordStudyAdd()
{
}

void Words::WordNextSen()
{
}

void Words::WordInLesson()
{
}

void Words::WordHelp()
{
}

void Words::SetCue()
{
}

void Words::SetAllKeyWord()
{
}
