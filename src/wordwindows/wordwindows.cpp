/*
 * Opens the word selector and the word progress window modeless, each owned by the main window w.
 */
#include "wordwindows/wordwindows.h"

#include "app/app.h"
#include "app/form1.h"
#include "wordwindows/word_progress.h"
#include "wordwindows/word_selector.h"

void WordWindows::connect()
{
}

void WordWindows::ShowWordSelector()
{
    app().Form18().Show(platform::vbModeless, &w);
}

void WordWindows::ShowWordProgress()
{
    app().Form21().Show(platform::vbModeless, &w);
}
