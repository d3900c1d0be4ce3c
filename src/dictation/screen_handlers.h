#pragma once

class Form1;

// Handlers of this folder given to the menu window's dictation options, to the hint-kind
// requests of those options and to the free-spelling screen.
void ConnectOptionMenus(Form1& w);
void ConnectFreeSpelling(Form1& w);
// The hint panel's rows and slot texts.
void ConnectHintRows(Form1& w);
// Reverse dictation's mouse: its word slots, bar, input box and panel.
void ConnectReverseMouse(Form1& w);

namespace dictation {
// Carries out the dictation sub-mode item `choice`: 0 word dictation, 1 reverse dictation, 2 free
// spelling; the screen is switched and the focus timer armed.
void WriteModeLoad(Form1& w, int choice);
// One hint kind (1 meaning, 2 first letters, 3 reading, 4 phonetic, 5 whole word) for the word at
// the dictation box; from the menu it is shown at once and charged in test mode, automatic
// hints read the word a moment later and are never charged.
void ShowHintKind(Form1& w, int kind, bool fromMenu);
void MenuHint(Form1& w, int kind);
// Automatic hints: the ticked kinds for the word at the box, in practice word dictation only.
void AutoCue(Form1& w);
// The last-sentence tip goes once its own hide job has run out (pointer moves over the panels).
void HideSpentEndTip(Form1& w);
}  // namespace dictation
