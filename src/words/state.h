#pragma once

#include <QString>

// Variables of this subsystem, kept on Form1 under their own names.
struct WordsState
{
    // The current word: its new-word mark ("◆" or empty), an explicitly chosen word index, its
    // base form, its index among the sentence's word labels, and the token GetWordToken reads
    // with the base form it found there.
    QString bmf;
    int ChosenWordIndex = 0;
    QString CurrentWord;
    int CurrentWriteIndex = 0;
    int WordTokenIndex = 0;
    QString WordTokenBase;
    // Leading letters of the current word a reveal has put into an answer box: the word-browse
    // spelling box, or the fill-in answer box by the held button. Emptying the box sets it to 0.
    int RevealedLetterCount = 0;
    // The new-word list row last hovered.
    int ListHoverWord = 0;

    // The full-text label of the word in hand, and the sentence-end token in front of its sentence
    // (0 in the first sentence): their difference is the word's place in its sentence.
    int AllCurrentWord = 0;
    int AllWordScan = 0;
    // The word the hints and the token reading target.
    int HintWordIndex = 0;
    // The new-word list row whose word WordInLesson shows.
    int ListRowIndex = 0;
    // True mutes ReadWord in word browse and word fill-in.
    bool ski = false;
    // True when the word-sentence panel was opened from its menu item.
    bool MenuWordSen = false;
    // Rows of the new-word list.
    int WordListCount = 0;
    // Study mode of the new-word list (0 to 3), the list hidden (1) or shown (0), the word
    // browse view ("1" 浏览模式, "2" 点出词义, "3" 词义选择) and the study count at which a new
    // word counts as mastered.
    int WordStudyIndex = 0;
    int CloseWord = 0;
    QString ViewIndex = QStringLiteral("1");
    int WordPassNum = 10;
    // The meaning of word browse while masked: one "■" per character.
    QString MeaningMask;
    // The caption of the level tag the learner clicked last.
    QString CurrentWordLevel;

    // The new-word list's entries, "$" then word + "[" + phonetic + "]" + meaning + "$" per row,
    // searched before the word library by the next rebuild; and the library it was built from, so
    // that a changed library drops it.
    QString ListWordData;
    QString ListWordLibrary;
    // The word of the last counted study: the same word twice in a row counts once.
    QString LastCountedWord;
};
