#include "wordwindows/tip_lookup.h"

#include "common/strings.h"
#include "wordcard/word_library.h"

namespace {
// One suffix step: drop this many characters of the word and add an ending, or (plusE) add "e"
// to the previous step's candidate.
struct Step
{
    int drop;
    const char* ending;
    bool plusE;
};

struct SuffixRow
{
    const char* suffix;
    Step steps[4];
    int count;
};

const SuffixRow kSuffixRows[] = {
    {"ing", {{3, "", false}, {0, "", true}, {4, "", false}}, 3},
    {"er", {{2, "", false}, {0, "", true}, {3, "y", false}, {3, "", false}}, 4},
    {"est", {{3, "", false}, {2, "", false}, {4, "y", false}}, 3},
    {"s", {{1, "", false}, {2, "", false}, {3, "y", false}}, 3},
    {"ed", {{1, "", false}, {2, "", false}, {3, "y", false}, {3, "", false}}, 4},
};

TipEntry EntryAt(const QString& wordData, int p)
{
    const int next = InStr(p + 1, wordData, QStringLiteral("$"));
    const QString entry = next > 0 ? Mid(wordData, p, next - p) : Mid(wordData, p);
    const int open = InStr(entry, QStringLiteral("["));
    const int close = InStr(entry, QStringLiteral("]"));
    TipEntry e;
    e.found = true;
    e.headword = Mid(entry, 2, open - 2);
    e.phonetic = QStringLiteral("[") + (close > open ? Mid(entry, open + 1, close - open - 1) : Mid(entry, open + 1))
        + QStringLiteral("]");
    e.meaning = close > 0 ? Mid(entry, close + 1) : QString();
    return e;
}
}  // namespace

// The library's headword index answers as the case-insensitive search for "$" + headword + "["
// would; it is made again only when another library text is asked.
int FindHeadword(const QString& wordData, const QString& headword)
{
    if (headword.isEmpty())
        return 0;
    static WordLibraryIndex index;
    return index.Find(wordData, headword);
}

QStringList TipWordCandidates(const QString& word)
{
    QStringList candidates;
    for (const SuffixRow& row : kSuffixRows) {
        if (!word.endsWith(QString::fromLatin1(row.suffix)))
            continue;
        QString previous;
        for (int i = 0; i < row.count; ++i) {
            const Step& s = row.steps[i];
            if (s.plusE) {
                if (!previous.isEmpty())
                    candidates << (previous += QStringLiteral("e"));
            } else if (s.drop < Len(word)) {
                previous = Left(word, Len(word) - s.drop) + QString::fromLatin1(s.ending);
                candidates << previous;
            }
        }
        break;
    }
    return candidates;
}

TipEntry FindTipWord(const QString& wordData, const QString& word)
{
    QStringList tries{word};
    tries << TipWordCandidates(word);
    for (const QString& candidate : tries) {
        const int p = FindHeadword(wordData, candidate);
        if (p > 0)
            return EntryAt(wordData, p);
    }
    return {word, QString(), QStringLiteral("暂无解释"), false};
}
