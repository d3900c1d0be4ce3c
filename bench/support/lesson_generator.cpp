#include "lesson_generator.h"

#include <QStringList>

namespace bench {
namespace {
// Hanzi, full-width brackets and punctuation and a few symbols, so that the RTF codec meets the
// kinds of character a course holds; never a record or token mark.
QString ChineseLine(int n, int length)
{
    static const QString characters = QStringLiteral("你好今天我的朋友学习英语很好（）☆★①，。！？这是第句中文译较长一些");
    QString line;
    line.reserve(length);
    for (int c = 0; c < length; ++c)
        line += characters.at((n * 7 + c * 3) % characters.size());
    return line;
}

// Field 1: "^", then every word token and the blank or full stop after it, each closed by "^".
// A word token is "<shown text>$<base form>$<new-word mark>$$$$".
QString WordMarkup(int n, const LessonShape& shape)
{
    QString markup = QStringLiteral("^");
    for (int k = 0; k < shape.wordsPerSentence; ++k) {
        const QString word = QStringLiteral("word%1").arg((n * 7 + k * 13) % 1009);
        const int wordNumber = (n - 1) * shape.wordsPerSentence + k + 1;
        const bool newWord = shape.newWordEvery > 0 && wordNumber % shape.newWordEvery == 0;
        markup += word + u'$' + word + u'$' + (newWord ? QStringLiteral("◆") : QString()) + QStringLiteral("$$$$^")
                  + (k + 1 < shape.wordsPerSentence ? QStringLiteral(" ^") : QStringLiteral(".^"));
    }
    return markup;
}
}  // namespace

QString SentenceRecord(int n, const LessonShape& shape)
{
    const double start = n * 3.1;
    const int chinese = shape.chineseChars * (1 + (shape.chineseSpread > 1 ? n % shape.chineseSpread : 0));
    QStringList fields(16);
    fields[0] = WordMarkup(n, shape);
    fields[1] = ChineseLine(n, chinese);
    fields[2] = QString::number(start, 'f', 2);
    fields[3] = QString::number(start + 2.7, 'f', 2);
    if (shape.studied) {
        fields[4] = QStringLiteral("note");
        fields[5] = QStringLiteral("85");
        fields[11] = QStringLiteral("Tom");
        fields[12] = QStringLiteral("90");
        fields[13] = QString::number(n % 9);
        fields[14] = QStringLiteral("■");
        fields[15] = QStringLiteral("（正确）");
    }
    const bool key = shape.keyEvery > 0 && n % shape.keyEvery == 0;
    return fields.join(u'#') + u'#' + (key ? QStringLiteral("@#") : QString());
}

QString LessonText(const LessonShape& shape)
{
    QStringList records;
    for (int n = 1; n <= shape.sentences; ++n)
        records << SentenceRecord(n, shape);
    return records.isEmpty() ? QStringLiteral("*") : u'*' + records.join(u'*') + u'*';
}

}  // namespace bench
