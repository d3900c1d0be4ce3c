#include "dictation/dictation.h"

#include "app/form1.h"

void Dictation::connect()
{
}

void Dictation::SetCueStart()
{
}

void Dictation::SetWriteSenEnglishLabel()
{
}

void Dictation::SetWriteSenLayout()
{
}

void Dictation::WriteResults()
{
}

void Dictation::FindNextBack()
{
}

void Dictation::SetWritePicture()
{
}

void Dictation::SetUseNum()
{
}

void Dictation::SetBackXY()
{
}

void Dictation::SetBackLevel()
{
}

void Dictation::SetBackNo()
{
}

void Dictation::ApplyWriteMode()
{
}

void Dictation::SetOrderWidth()
{
}

void Dictation::SetModeCommand()
{
}

void Dictation::SetShowEnglish()
{
}

void Dictation::WriteCueMode()
{
}

void Dictation::WritWordNext()
{
}

void Dictation::WriteNextText()
{
}

void Dictation::WriteBackText()
{
}
