#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The figures of the lesson statistics window, as the texts its labels show.

// The base forms of a lesson text's word tokens ("*" and "*"-closed records), each once, in the
// order of their first token (exact, case-sensitive); words counts every token. A token with one
// "$" takes the base form of the token before it, empty for the first.
QStringList DistinctBaseForms(const QString& text, int& words);
// A share as a whole percent cut down, with "%": 2 of 3 gives "66%". False when there is no whole.
bool PercentText(int count, int whole, QString& text);
// The number a caption begins with: "35%" reads 35, "7.3" reads 7.3, no number reads 0.
double CaptionNumber(const QString& caption);
// The sentence-length part of the difficulty, by words per sentence: 100 below 5 up to 220 from 20.
int LengthScore(double wordsPerSentence);
// The number of the ten difficulty squares filled for a difficulty score, 1 to 10.
int DifficultySquares(double difficulty);
// The class of a reading speed in words per minute: "[慢速]" to "[快速]".
QString SpeedClass(double wordsPerMinute);

// A word list "$word$word$…" as a set of lower-case words, so that membership is one look-up
// instead of a search of the whole text without regard to case.
class WordListSet
{
public:
    WordListSet() = default;
    explicit WordListSet(const QString& list);
    // Whether the list holds "$" + word + "$", without regard to case.
    bool Holds(const QString& word) const;

private:
    QSet<QString> words_;
    bool emptyEntry_ = false;
};
