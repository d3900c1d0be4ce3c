#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "records/key_set.h"

namespace {
bool Plain(const QString& set, const QString& key)
{
    return set.contains(u'*' + key + u'*');
}

QString Keys(int first, int count)
{
    QString set = QStringLiteral("*");
    for (int n = first; n < first + count; ++n)
        set += QString::number(n) + u'*';
    return set;
}

// Keys that are prefixes, suffixes and extensions of the stored ones, and other sets' keys.
const QStringList kProbes = {QStringLiteral("1"),   QStringLiteral("12"),  QStringLiteral("123"),  QStringLiteral("1234"),
                             QStringLiteral("234"), QStringLiteral("100"), QStringLiteral("1099"), QStringLiteral("10999"),
                             QStringLiteral("5000"), QStringLiteral("77"), QStringLiteral(""),     QStringLiteral("*12*")};
}  // namespace

// Whatever happens to two sets between the questions — keys added, text appended in place,
// the set replaced by another of the same length, copied, read again — the answer is the one
// the plain search of the text gives.
TEST(KeySet, AnswersAsThePlainSearchThroughEveryChange)
{
    QString a = Keys(1000, 200);
    QString b = Keys(5000, 50);
    auto expectPlain = [&](const char* step) {
        for (const QString& set : {a, b})
            for (const QString& key : kProbes)
                EXPECT_EQ(InKeySet(set, key), Plain(set, key)) << step << " key " << key.toStdString();
    };
    expectPlain("fresh");
    AddKey(a, QStringLiteral("12"));
    AddKey(b, QStringLiteral("1234"));
    expectPlain("added");
    a += QStringLiteral("77*");
    expectPlain("appended in place");
    const QString copy = a;
    AddKey(a, QStringLiteral("234"));
    EXPECT_FALSE(InKeySet(copy, QStringLiteral("234")));
    expectPlain("copy kept apart");
    a = Keys(2000, 200);
    b = Keys(5001, 50);
    expectPlain("replaced");
    ForgetKeySetIndexes();
    a.chop(1);
    AddKey(a, QStringLiteral("1"));
    expectPlain("unframed end");
    for (int n = 0; n < 5; ++n) {
        QString set = Keys(100 * n, 100);
        AddKey(set, QStringLiteral("123"));
        expectPlain("many sets");
        EXPECT_TRUE(InKeySet(set, QStringLiteral("123")));
    }
}
