#include "exercises/exercises.h"

#include "app/form1.h"

void Exercises::connect()
{
}

void Exercises::ClickText()
{
}

void Exercises::OrderNextWord()
{
}

void Exercises::OrderRes()
{
}

void Exercises::ClickModeRest()
{
}

void Exercises::ChineseSelect()
{
}

void Exercises::ShowClickSet()
{
}

void Exercises::RestOrder()
{
}
