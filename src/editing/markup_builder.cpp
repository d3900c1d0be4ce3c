#include "editing/markup_builder.h"

#include <vector>

#include "common/strings.h"
#include "wordcard/word_library.h"

namespace {
// One run of the text: a word (letters a to z) or the separator text between words. A piece
// emptied by a phrase join becomes an empty separator.
struct Piece
{
    QString shown, base;
    bool word = false;
};
using Pieces = std::vector<Piece>;

Pieces CutIntoPieces(const QString& text)
{
    Pieces pieces;
    const qsizetype n = text.size();
    if (n == 0)
        pieces.push_back({});
    for (qsizetype i = 0; i < n;) {
        const bool word = IsWordLetter(text.at(i));
        qsizetype j = i + 1;
        while (j < n && IsWordLetter(text.at(j)) == word)
            ++j;
        pieces.push_back({text.mid(i, j - i), QString(), word});
        i = j;
    }
    return pieces;
}

QString Joined(const Pieces& pieces, size_t from, size_t span, QString Piece::*text)
{
    QString key;
    for (size_t k = from; k < from + span; ++k)
        key += pieces[k].*text;
    return key;
}

// Every position from the left: where the library holds the `span` texts from there joined,
// the first piece takes the joined texts and the others become empty separators. On base texts
// the shown texts are joined along with them.
void JoinPhrases(Pieces& pieces, size_t span, LibraryText phrases, bool onBase)
{
    for (size_t i = 0; i + span <= pieces.size(); ++i) {
        const QString key = Joined(pieces, i, span, onBase ? &Piece::base : &Piece::shown);
        if (phrases.index.Find(phrases.text, key) == 0)
            continue;
        if (onBase) {
            pieces[i].shown = Joined(pieces, i, span, &Piece::shown);
            pieces[i].base = key;
        } else {
            pieces[i].shown = key;
        }
        for (size_t k = i + 1; k < i + span; ++k)
            pieces[k] = Piece{};
    }
}

QString WriteMarkup(const Pieces& pieces)
{
    QString out;
    for (const Piece& p : pieces) {
        if (p.word)
            out += u'^' + p.shown + u'$' + p.base + QStringLiteral("$$$$$^");
        else
            out += p.shown;
    }
    if (!out.startsWith(u'^'))
        out.prepend(u'^');
    if (out.size() > 1 && !out.endsWith(u'^'))
        out += u'^';
    return out;
}
}  // namespace

bool TryHeadword(QString& candidate, LibraryText words)
{
    const int at = words.index.Find(words.text, candidate);
    if (at == 0)
        return false;
    candidate = Mid(words.text, at + 1, Len(candidate));
    return true;
}

QString FindBaseForm(const QString& word, LibraryText words)
{
    QString base = word;
    if (TryHeadword(base, words))
        return base;
    for (QString candidate : StripCandidates(word, EndingUse::SentenceMarkup))
        if (TryHeadword(candidate, words))
            return candidate;
    return word;
}

QString BuildSentenceMarkup(const QString& text, LibraryText words, LibraryText phrases)
{
    Pieces pieces = CutIntoPieces(text);
    JoinPhrases(pieces, 3, phrases, false);
    JoinPhrases(pieces, 5, phrases, false);
    for (Piece& p : pieces)
        p.base = p.word ? FindBaseForm(p.shown, words) : p.shown;
    JoinPhrases(pieces, 3, phrases, true);
    return WriteMarkup(pieces);
}
