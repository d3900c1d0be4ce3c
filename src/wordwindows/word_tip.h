#pragma once

#include <QString>

#include "wordwindows/tip_lookup.h"

class Form1;
namespace platform {
class Form;
}

// What the list windows put into the shared word tip: the looked-up entry and, for the progress
// window, the study count "[n]" and whether the mastered tick shows. Without a count the tip
// ends pad twips after the meaning; with one, after the count or the tick as end says.
struct WordTipContent
{
    enum class End { Tick, TickWhenShown };
    TipEntry entry;
    QString count;
    bool tick = false;
    End end = End::Tick;
    double pad = 60;
    // Pulled back left when it would run past the screen's right edge.
    bool keepOnScreen = false;
};

// Shows the word tip beside the pointer: its top-left corner 150 scaled twips right of and below
// the pointer, owned by owner.
void ShowWordTip(Form1& w, platform::Form& owner, const WordTipContent& content);
// Hides the word tip, whichever window showed it.
void HideWordTip();
// Plays the sound file of a headword (\Word\<first letter>\<word>.wav) on the word player of the
// engine in use; a word without a file plays nothing.
void PlayTipWord(Form1& w, const QString& headword);
