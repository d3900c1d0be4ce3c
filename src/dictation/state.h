#pragma once

#include <QString>

// Variables of this subsystem, kept on Form1 under their own names.
struct DictationState
{
    // 0 practice, 1 test.
    int WriteTestMode = 0;
    // Shown (1) or hidden (0): the English of free spelling, the Chinese of free spelling, word
    // dictation and reverse dictation.
    int WriteEnglishCheck = 0;
    int WriteChineseCheck = 1;
    int WordChineseCheck = 1;
    int BackChineseCheck = 1;
    // 1 while word dictation gives its hints by itself.
    int AutoCueMode = 0;
    // The five-step hint: its step and the word it serves.
    int CueStep = 0;
    int CueWordIndex = 0;
    // Words completed by typing in the sentence; the words last hinted on the recall and
    // dictation screens and on the reverse-dictation screen.
    int CurrentWriteCount = 0;
    QString LastWord;
    QString LastBack;
    // True while a held back button or step key repeats.
    bool WriteKeyRepeat = false;
    // Word dictation: letters typed into the box, the word label the box covers.
    int WriteLetterCount = 0;
    int WriteWordIndex = 0;
    // Reverse dictation: the hidden word typed, the letters revealed in its box.
    int BackWordIndex = 0;
    int BackLetterCount = 0;
    // True while a typed word's banner waits for the learner to go on.
    bool WordAnswerWaiting = false;
    // Free spelling: where the last check stopped (1-based), the letters it matched, whether a
    // check was made for the sentence shown.
    int TypingCheckPos = 1;
    int TypingMatchCount = 0;
    bool TypingChecked = false;

    // True while the words of word dictation are stepped or filled by a held key or button.
    bool FillRepeating = false;
    // How the sentence was last completed or hinted: 1 the fill button, 3 the hint button, 6 the
    // answer box of word fill-in.
    int FillActionCode = 0;
    // Letters of the current word that the first-letter hint of dictation shows.
    int wnt = 0;
    // Words of the sentence completed in the answer box of word dictation.
    int WriteWordDoneCount = 0;
    // Pass mark of scored dictation (60 to 100), -1000 while none is chosen.
    double SetFraction = -1000;
    // The dictation sub-mode: "2" word dictation, "1" free spelling, "5" reverse dictation.
    QString WriteMode = QStringLiteral("2");
    // Hint order of the dictation screens, 1 or 2, and the step (1 to 5) at which the meaning,
    // first letters, reading, phonetic and whole word are given in it.
    int CueOrderMode = 1;
    int ah1 = 1;
    int ah2 = 2;
    int ah3 = 3;
    int ah4 = 4;
    int ah5 = 5;
    // Word filling of the dictation views, 0 to 2.
    int FillModeIndex = 0;
    // Words of the current sentence the learner writes; sizes the hint charges.
    int WriteWordNum = 0;
    // Reverse dictation: the word to type was chosen by pointing, not by typing any heard word.
    bool BackPointMode = false;
    // Reverse dictation: the hidden slot of the last click, under which the hint panel opens while
    // the hints are asked by mouse, and the slot of the click before it, which tells a second
    // click on the same slot (that one steps the hints on). 0 before any click; kept for the run.
    int BackClickIndex = 0;
    int BackLastClickIndex = 0;

    // Word dictation counters of the whole run of the program, never reset: the first key typed
    // in the box, the words found complete after it, the words filled whole, the wrong-letter
    // checks and the words taken through every hint step. They decide whether the beginner tips
    // stand in view.
    bool WriteKeyUsed = false;
    int WriteOnNum = 0;
    int WriteFillCount = 0;
    int WrongLetterCount = 0;
    int HintRoundCount = 0;
    // Left clicks on the hint panel's whole-word row, and the phrases those clicks showed, since
    // the program started: the tips under the panel show for the first three of each.
    int WordRowClickCount = 0;
    int PhraseTipCount = 0;
    // The word label of the word screens the pointer last moved over.
    int HoverWordIndex = 0;
    // The wrong-word file whose last save failed, not yet told; empty when none.
    QString WrongWordsUnsavedPath;
};
