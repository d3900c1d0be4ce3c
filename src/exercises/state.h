#pragma once

#include <QString>

// Variables of this subsystem, kept on Form1 under their own names.
struct ExercisesState
{
    // Shown (1) or hidden (0): the Chinese of sentence recall, ordering and word fill-in.
    int ClickChineseCheck = 1;
    int OrderChineseCheck = 1;
    int GetChineseCheck = 1;
    // Ordering: the word to be placed next, the wrong clicks, the pool word under the pointer and
    // the sentence's accuracy.
    int OrderExpectIndex = 0;
    int OrderWrongNum = 0;
    int OrderHoverIndex = 0;
    double OrderSenRes = 0;
    // The word of sentence recall last clicked for a hint.
    int LastClickHintWord = 0;

    // Letters of the current word that the first-letter hint of word fill-in shows, and the hint
    // step the current word of word fill-in has reached.
    int wnp = 0;
    int pmo = 0;
    // Sentence recall: True when no word of the sentence is masked.
    bool RecallAllShown = false;
    // Ordering: the pass mark in percent; a sentence passes when its accuracy is greater.
    double OrderRightRes = 0;
    // Word filling of the sentence fill-in (0 or 1), and the running exam score.
    int TheFillIndex = 0;
    double TestNum = 0;
    // Sentence recall: true while the pointer rests on a word the panel has just read aloud.
    bool ClickWordRead = false;
    // True once the first letters or the whole word of the fill-in word were shown; the word is
    // then saved as a hinted one.
    bool FillHintUsed = false;
    // Word fill-in: the hint kind asked for in the hint menu (0 to 4), words finished by typing
    // since the program started, and the step the last-word message names ("进入下一课" or
    // "返回首词").
    int pmk = 0;
    double KeyboardWordCount = 0;
    QString LastWordAction;
    // Word fill-in: the current word has been counted as typed; it counts once each time it is
    // current, however often it is typed right again.
    bool FillInTypedCounted = false;
    // The lesson scores of the tests as three digits ("075"): word fill-in, ordering, meaning
    // choice, listen-and-choose.
    QString NewWordLesson;
    QString OrderLesson;
    QString SelectLesson;
    QString ChineseLesson;
    // Ordering: clicks and hints in the sentence, the sentence word last under the pointer, and
    // the sum of the accuracies of the passed sentences.
    int OrderClickNum = 0;
    int LastCardHoverWord = 0;
    double OrderTotal = 0;
    // The option (1 to 4) last clicked in meaning choice and in listen-and-choose.
    int SelectOptionIndex = 0;
    int ListenOptionIndex = 0;
    // True once an exam has ended with its whole mark in TestNum, until the next exam starts.
    bool ExamMarkFinal = false;
};
