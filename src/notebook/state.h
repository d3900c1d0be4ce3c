#pragma once

#include <QString>

// Variables of this subsystem, kept on Form1 under their own names.
struct NotebookState
{
    // The notebook lesson that the notebook commands write into.
    int NoteBookIndex = 1;
    // Uses in this run of the two menu commands that mark the current sentence, and of the menu
    // deletes from a notebook: only the first one tells the learner.
    int KeySenTipCount = 0;
    int NoteDelCount = 0;
    // The sentence whose note the note boxes hold, its fields 1 to 4 when it was shown, and whether
    // the learner typed in a box since then.
    int NoteSentence = 0;
    QString NoteRecord;
    bool NoteTyped = false;
    // The boxes hold only the start of a note too long to lay out: they are locked, and nothing
    // in them is written back.
    bool NoteCut = false;
};
