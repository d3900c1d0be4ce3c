#include "scorewindows/score_history.h"

#include "common/strings.h"

QString AppendScore(const QString& history, const QString& score)
{
    QString h = history + score + u'$';
    if (!h.startsWith(u'$'))
        h.prepend(u'$');
    return h;
}

// The four replacements, each over the whole text from left to right, in this order.
QString ScoreHistoryDisplay(const QString& history)
{
    QString s = Replace(history, QStringLiteral("$0"), QStringLiteral("$ "));
    s = Replace(s, QStringLiteral("$"), QStringLiteral("    "));
    s = Replace(s, QStringLiteral(" 100 "), QStringLiteral("  100"));
    return Replace(s, QStringLiteral(" 00 "), QStringLiteral(" 0  "));
}
