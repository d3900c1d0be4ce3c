/*
 * Finds a word's entry in the library text and cuts it into headword, phonetic and meaning.
 * FindTipWord sends the word and then its stripped forms through FindHeadword, and EntryAt cuts up
 * the first hit.
 */
#include "wordwindows/tip_lookup.h"

#include "common/strings.h"
#include "wordcard/word_library.h"

namespace {
TipEntry EntryAt(const QString& wordData, int p)
{
    // p is the 1-based place of the entry's opening "$"; without a later "$" the entry runs to the
    // end of the text.
    const int next = InStr(p + 1, wordData, QStringLiteral("$"));
    const QString entry = next > 0 ? Mid(wordData, p, next - p) : Mid(wordData, p);
    const int open = InStr(entry, QStringLiteral("["));
    const int close = InStr(entry, QStringLiteral("]"));
    TipEntry e;
    e.found = true;
    // In "$go[" the "[" is at 4, so 4 - 2 = 2 characters from position 2 give "go".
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

TipEntry FindTipWord(const QString& wordData, const QString& word)
{
    QStringList tries{word};
    tries << StripCandidates(word, EndingUse::WordTip);
    for (const QString& candidate : tries) {
        const int p = FindHeadword(wordData, candidate);
        if (p > 0)
            return EntryAt(wordData, p);
    }
    return {word, QString(), QStringLiteral("暂无解释"), false};
}
