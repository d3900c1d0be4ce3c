#include "exercises/exercises.h"

#include "app/form1.h"
#include "common/strings.h"

void Exercises::RevealNextLetter()
{
    w.NoteReadSen = false;
    w.FillActionCode = 6;
    w.wordcard.HideCard();
    platform::TextBox& box = w.CurrentWordWriteText;
    if (!w.Picture7(kFillInDoneBanner).Visible()) {
        w.Command9.SetEnabled(true);
        w.RevealedLetterCount = w.RevealedLetterCount + 1;
        const QString word = w.CurrentWordSenLabel(w.CurrentWriteIndex).Caption();
        box.SetText(Left(word, w.RevealedLetterCount));
        if (w.Picture7(kFillInDoneBanner).Visible())
            box.SetText(word);
        box.SetSelStart(Len(box.Text()));
    }
    w.Command7(2).SetEnabled(!box.Text().isEmpty());
    w.modes.SetFoc();
}
