#pragma once

#include <QString>

// Variables of this subsystem, kept on Form1 under their own names.
struct WordCardState
{
    // True while the learner edits the word on its card; the card then stays open.
    bool WordEditMode = false;
    // The headword the card was last laid out for; empty lays the next card out in full.
    QString WordPictureHeadword;

    // The right-hand limit past which the meaning of the card wraps, twips, and the number of its
    // characters (the last meaning label).
    double MeaningRightLimit = 0;
    int MeaningLength = 0;
    // The word the offline dictionary looks up.
    QString CurrentDic;
    // The word library: "$" + headword + "[" + phonetic + "]" + meaning per entry, ending with "$";
    // and the entry its last look-up found.
    QString WordData;
    QString WordMid;
    // The online dictionary a word is sent to, "0" to "3".
    QString DicIndex = QStringLiteral("0");
};
