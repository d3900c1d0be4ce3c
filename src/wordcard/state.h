#pragma once

#include <QString>

// Variables of this subsystem, kept on Form1 under their own names.
struct WordCardState
{
    // True while the learner edits the word on its card; the card then stays open.
    bool WordEditMode = false;
    // The headword the card was last laid out for; empty lays the next card out in full.
    QString WordPictureHeadword;

    // The right-hand limit past which the meaning of the card wraps, twips from the card's left
    // edge, and the number of its characters (the last meaning label).
    double MeaningRightLimit = 0;
    int MeaningLength = 0;
    // The word the offline dictionary looks up.
    QString CurrentDic;
    // The word library: "$" + headword + "[" + phonetic + "]" + meaning per entry, ending with "$";
    // and the entry its last look-up found, from its opening "$" up to the next "$".
    QString WordData;
    QString WordMid;
    // True when the library file exists but could not be read: it is then never written over.
    bool WordDataUnread = false;
    // The online dictionary a word is sent to, "0" to "3".
    QString DicIndex = QStringLiteral("0");

    // The word the card was last filled for, and where the last look-up found its entry in
    // WordData: the 1-based position of its opening "$" (0 when nothing was found) and of the next
    // "$" (0 when the entry is not closed).
    QString LastFindWord;
    int WordFindPos = 0;
    int WordFindEnd = 0;
    // The inflected form the suffix look-up strips, the base form it tries (after a hit the
    // headword as stored), and the phonetic and meaning it found.
    QString WinWord;
    QString WinWordHead;
    QString WinWordPron;
    QString WinWordMeaning;

    // The separator of the phrase on the card (" " or "-") and the 1-based positions of its first
    // and second occurrence in the headword; PartPos2 is 0 for a phrase of two parts.
    QString PhraseSeparator;
    int PartPos1 = 0;
    int PartPos2 = 0;
    // The phrase part last pressed on the card.
    QString CurrentWordCut;
    // The new-word list rows showing the word, phonetic and meaning being edited on the card; a
    // value past the last row names none.
    int EditEnglishRow = 0;
    int EditPronRow = 0;
    int EditChineseRow = 0;
};
