#include "dictation/screen_handlers.h"

#include "app/app.h"
#include "app/form1.h"
#include "dictation/word_box.h"

namespace {
enum HintKindSlot { kMeaningKind = 1, kLettersKind, kReadingKind, kPhoneticKind, kWordKind };
}  // namespace

// One hint kind for the word at the dictation box, the panel widened and kept inside the window.
// The reading is heard at once from the menu; automatic hints read it a moment later, and not
// over the sentence-done banner.
void dictation::ShowHintKind(Form1& w, int kind, bool fromMenu)
{
    Dictation& d = w.dictation;
    w.CueWordIndex = w.WriteWordIndex;
    wordbox::ReadHintWord(w, w.CueWordIndex);
    switch (kind) {
    case kMeaningKind: d.SetCueChineseLabel(); break;
    case kLettersKind:
        wordbox::NextHintLetter(w);
        d.SetCueFristLabel();
        break;
    case kReadingKind:
        d.SetWordReadLabel();
        if (fromMenu)
            w.words.ReadWord();
        else if (!w.Picture7(kDictationDoneBanner).Visible())
            w.Timer25(kReadWordJob).SetEnabled(true);
        return;
    case kPhoneticKind: d.SetCuePronLabel(); break;
    case kWordKind: d.SetCueWordTextLabel(); break;
    default: return;
    }
    d.SetCueWidth();
    wordbox::KeepHintPanelInside(w);
}

// A hint kind asked for from the menu: the word browser's word refreshed, the hint shown where
// the panel stands, charged in test mode.
void dictation::MenuHint(Form1& w, int kind)
{
    w.words.GetWord();
    ShowHintKind(w, kind, true);
    if (w.WriteTestMode == 1) {
        if (kind == kWordKind)
            wordbox::WholeWordCharge(w);
        else
            w.dictation.SetCueFraction();
    }
    w.WordCuePicture.SetVisible(true);
}
