#include "wordcard/word_library.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "common/strings.h"

namespace {
const QString kDollar = QStringLiteral("$");

// The order of the index: Qt's case-insensitive comparison folds each character on its own, and
// so does this; a text comes before the longer texts it begins.
char16_t Folded(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
    return c.toCaseFolded().unicode();
}

int CompareFolded(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = Folded(a[i]);
        const char16_t y = Folded(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}
}  // namespace

QString EntryHeadword(const QString& entry)
{
    const int open = InStr(entry, QStringLiteral("["));
    return open > 0 ? Mid(entry, 2, open - 2) : Mid(entry, 2);
}

QString EntryPhonetic(const QString& entry)
{
    const int open = InStr(entry, QStringLiteral("["));
    if (open == 0)
        return QString();
    const int close = InStr(entry, QStringLiteral("]"));
    return close > open ? Mid(entry, open + 1, close - open - 1) : Mid(entry, open + 1);
}

QString EntryMeaning(const QString& entry)
{
    const int close = InStr(entry, QStringLiteral("]"));
    return close > 0 ? Mid(entry, close + 1) : QString();
}

QString EntryAt(const QString& library, int pos, int end)
{
    if (pos < 1)
        return QString();
    return end > pos ? Mid(library, pos, end - pos) : Mid(library, pos);
}

int EntryEnd(const QString& library, int pos)
{
    return pos > 0 ? InStr(pos + 1, library, kDollar) : 0;
}

namespace {
constexpr unsigned UseBit(EndingUse use) { return 1u << unsigned(use); }
constexpr unsigned kEveryUse =
    UseBit(EndingUse::WordCard) | UseBit(EndingUse::SentenceMarkup) | UseBit(EndingUse::WordTip);

// Per ending, the uses that take the row and its candidates: letters taken away, letters added.
struct EndingRow
{
    const char* ending;
    unsigned uses;
    std::initializer_list<std::pair<int, const char*>> candidates;
};
const EndingRow kEndingRows[] = {
    {"ing", kEveryUse, {{3, ""}, {3, "e"}, {4, ""}}},
    {"er", kEveryUse, {{2, ""}, {2, "e"}, {3, "y"}, {3, ""}}},
    {"est", kEveryUse, {{3, ""}, {2, ""}, {4, "y"}}},
    {"s", kEveryUse, {{1, ""}, {2, ""}, {3, "y"}}},
    {"ed", UseBit(EndingUse::WordCard), {{2, ""}, {2, "e"}, {3, "y"}, {3, ""}}},
    {"ed", UseBit(EndingUse::SentenceMarkup) | UseBit(EndingUse::WordTip), {{1, ""}, {2, ""}, {3, "y"}, {3, ""}}},
};
}  // namespace

QStringList StripCandidates(const QString& form, EndingUse use)
{
    QStringList out;
    for (const EndingRow& row : kEndingRows) {
        if (!(row.uses & UseBit(use)) || !form.endsWith(QLatin1String(row.ending)))
            continue;
        for (const auto& [cut, add] : row.candidates) {
            if (cut > form.size())
                break;
            out << form.left(form.size() - cut) + QLatin1String(add);
        }
        break;
    }
    return out;
}

bool InLevelList(const QString& list, const QString& word)
{
    return InStr(list, kDollar + word + kDollar, Compare::Text) > 0;
}

int WordLibraryIndex::Find(const QString& library, const QString& word)
{
    // A word that holds a separator cannot be an indexed headword; the plain search answers it.
    if (word.contains(u'$') || word.contains(u'['))
        return InStr(library, kDollar + word + QStringLiteral("["), Compare::Text);
    if (!built_ || !library.isSharedWith(indexed_) || library.size() != indexed_.size()) {
        if (GrewAtEnd(library)) {
            // The stretch from the old text's last "$" may now reach a "[" it did not reach before.
            const qsizetype last = indexed_.lastIndexOf(u'$');
            IndexFrom(library, last >= 0 ? last : library.indexOf(u'$'));
        } else {
            Rebuild(library);
        }
    }
    const auto found = FirstNotBefore(word);
    return found != first_.end() && CompareFolded(Text(*found), word) == 0 ? found->at : 0;
}

std::vector<WordLibraryIndex::Headword>::iterator WordLibraryIndex::FirstNotBefore(QStringView word)
{
    return std::lower_bound(first_.begin(), first_.end(), word, [this](Headword h, QStringView w) {
        return CompareFolded(Text(h), w) < 0;
    });
}

bool WordLibraryIndex::GrewAtEnd(const QString& library) const
{
    return built_ && library.size() > indexed_.size() &&
           QStringView(library).first(indexed_.size()) == QStringView(indexed_);
}

// Every headword in the order of the folded headwords, the first entry of each kept.
void WordLibraryIndex::Rebuild(const QString& library)
{
    indexed_ = library;
    built_ = true;
    first_ = HeadwordsFrom(library, library.indexOf(u'$'));
    std::stable_sort(first_.begin(), first_.end(),
                     [this](Headword a, Headword b) { return CompareFolded(Text(a), Text(b)) < 0; });
    first_.erase(std::unique(first_.begin(), first_.end(),
                             [this](Headword a, Headword b) { return CompareFolded(Text(a), Text(b)) == 0; }),
                 first_.end());
    first_.shrink_to_fit();
}

// The headwords from position at on join the index where no earlier entry has theirs.
void WordLibraryIndex::IndexFrom(const QString& library, qsizetype at)
{
    indexed_ = library;
    built_ = true;
    for (const Headword h : HeadwordsFrom(library, at)) {
        const auto place = FirstNotBefore(Text(h));
        if (place == first_.end() || CompareFolded(Text(*place), Text(h)) != 0)
            first_.insert(place, h);
    }
}

// Every "$" from position at on opens an entry whose headword runs to the first "[" before the
// next "$"; a stretch without "[" names no headword.
std::vector<WordLibraryIndex::Headword> WordLibraryIndex::HeadwordsFrom(const QString& library, qsizetype at)
{
    std::vector<Headword> found;
    const qsizetype n = library.size();
    while (at >= 0 && at < n) {
        const qsizetype next = library.indexOf(u'$', at + 1);
        const qsizetype stop = next < 0 ? n : next;
        const qsizetype open = QStringView(library).sliced(at + 1, stop - at - 1).indexOf(u'[');
        if (open >= 0)
            found.push_back({int(at) + 1, int(open)});
        at = next;
    }
    return found;
}
