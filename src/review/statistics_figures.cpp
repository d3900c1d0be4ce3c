/*
 * Turns lesson text, counts and scores into the figures and texts of the statistics window. The
 * functions keep no state between calls; a WordListSet is filled once by its constructor and then
 * only read.
 */
#include "review/statistics_figures.h"

#include <cmath>

#include "common/numbers.h"
#include "common/strings.h"
#include "lesson/formats.h"

QStringList DistinctBaseForms(const QString& text, int& words)
{
    QSet<QString> seen;
    QStringList bases;
    QString base;
    words = 0;
    for (const QString& piece : MarkupTokens(u'^' + text.mid(1))) {
        if (!piece.contains(u'$'))
            continue;
        ++words;
        if (piece.count(u'$') >= 2)
            base = piece.section(u'$', 1, 1);
        if (seen.contains(base))
            continue;
        seen.insert(base);
        bases << base;
    }
    return bases;
}

bool PercentText(int count, int whole, QString& text)
{
    double share = 0;
    if (whole <= 0 || !SafeDiv(count, whole, share))
        return false;
    text = CStr(std::floor(share * 100)) + u'%';
    return true;
}

double CaptionNumber(const QString& caption)
{
    return Val(caption);
}

int LengthScore(double x)
{
    const double bounds[] = {5, 8, 11, 14, 17, 20};
    int score = 100;
    // Each bound reached adds 20: 9 words per sentence pass 5 and 8 and score 140.
    for (double b : bounds)
        if (x >= b)
            score += 20;
    return score;
}

int DifficultySquares(double d)
{
    const double bounds[] = {110, 120, 130, 145, 160, 175, 190, 205, 220};
    int n = 1;
    // A score of 135 reaches 110, 120 and 130, so four squares are filled.
    for (double b : bounds)
        if (d >= b)
            ++n;
    return n;
}

QString SpeedClass(double s)
{
    if (s < 100)
        return QStringLiteral("[慢速]");
    if (s < 130)
        return QStringLiteral("[较慢]");
    if (s < 150)
        return QStringLiteral("[常速]");
    if (s < 180)
        return QStringLiteral("[较快]");
    return QStringLiteral("[快速]");
}

WordListSet::WordListSet(const QString& list)
{
    const QStringList parts = list.split(u'$');
    // Starts at 1 and stops before the last part, because only text between two "$" is an entry:
    // "$cat$Dog$" gives cat and dog.
    for (qsizetype i = 1; i + 1 < parts.size(); ++i) {
        if (parts[i].isEmpty())
            emptyEntry_ = true;
        else
            words_.insert(parts[i].toLower());
    }
}

bool WordListSet::Holds(const QString& word) const
{
    return word.isEmpty() ? emptyEntry_ : words_.contains(word.toLower());
}
