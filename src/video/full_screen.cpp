#include "menus/menu_holder.h"

void Form2::AllBar()
{
}

void Form2::AllScr()
{
}

void Form2::xxcc()
{
}

void Form2::ttbb()
{
}
