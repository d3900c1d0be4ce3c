#pragma once

#include <QString>

// A score history is the text of one score field of a study-list record: empty before the
// first score, otherwise "$" and each score of three digits (000 to 100) followed by "$", in the
// order the passes were completed; "$085$100$" after 85 and 100.

// The history with one more score: the score and "$" appended, and a "$" put in front of a
// history that did not begin with one.
QString AppendScore(const QString& history, const QString& score);
// What a table row shows for a history: seven character cells per pass with the score from the
// sixth on, one leading zero dropped ("07"), 000 as "0", 100 whole and reaching into the next
// pass's first cell; an empty history shows as empty text.
QString ScoreHistoryDisplay(const QString& history);
