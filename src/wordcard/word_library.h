#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The word library and the level lists are searched as text, as they are stored: an entry is
// "$" + headword + "[" + phonetic + "]" + meaning, closed by the "$" of the next entry; a level
// list is "$" + word + "$" + word ... "$".

// The parts of an entry text E, which starts with its "$": the headword from E's 2nd character up
// to its first "[", the phonetic between its first "[" and its first "]", the meaning after its
// first "]". An entry without "]" has the rest after "[" as phonetic and no meaning.
QString EntryHeadword(const QString& entry);
QString EntryPhonetic(const QString& entry);
QString EntryMeaning(const QString& entry);
// The entry that opens at 1-based position pos: up to, not including, the next "$" at end, or to
// the text's end when end is 0 (an entry whose closing "$" is missing).
QString EntryAt(const QString& library, int pos, int end);
// The 1-based position of the first "$" after pos, 0 when there is none.
int EntryEnd(const QString& library, int pos);

// The look-ups that strip an ending off a word to find its headword: the word card's phrase
// parts, the base forms of the sentence markup and the word tip of the word lists. They share the
// five endings and their candidates but for the first two of "ed": the word card takes two letters
// away and then adds "e" back (studied: studi, studie), the others take one letter away and then
// two (studied: studie, studi; used finds use before us).
enum class EndingUse { WordCard, SentenceMarkup, WordTip };

// The base forms tried for an inflected form, in the order tried: the form's ending, compared
// exactly (so in lower case), picks one row ("ing", "er", "est", "s", "ed"); no row gives no
// candidate. A candidate that needs more letters than the form has ends the row; one that takes
// every letter away is tried like the others ("s" gives the empty text, "bed" ends in "y" and "").
QStringList StripCandidates(const QString& form, EndingUse use);

// True when the list holds "$" + word + "$", compared without regard to case.
bool InLevelList(const QString& list, const QString& word);

// The first entry of a word in the library: the 1-based position of the first "$" + word + "["
// compared without regard to case, 0 when there is none. The index is rebuilt whenever the
// library text it was made from has changed, so the answer is always that of a plain search; a
// library that only grew at its end (the entries a look-up appends) has only its new end read.
// It keeps the place of each headword in the library's own text, in the order of the headwords
// folded to one case, and finds a word by halving.
class WordLibraryIndex
{
public:
    int Find(const QString& library, const QString& word);
    // Indexes the whole library now, so that the first look-up in it finds the index made. It
    // reads only the text: it may run on a thread of its own.
    void IndexWhole(const QString& library) { Rebuild(library); }

private:
    // A headword in the indexed text: its first character's 0-based place, which is also the
    // 1-based place of the "$" before it, and its length.
    struct Headword
    {
        int at;
        int size;
    };
    QStringView Text(Headword h) const { return QStringView(indexed_).sliced(h.at, h.size); }
    std::vector<Headword>::iterator FirstNotBefore(QStringView word);
    bool GrewAtEnd(const QString& library) const;
    void Rebuild(const QString& library);
    void IndexFrom(const QString& library, qsizetype at);
    // The headwords of the entries that open at or after position at, in the order they stand.
    static std::vector<Headword> HeadwordsFrom(const QString& library, qsizetype at);

    QString indexed_;
    bool built_ = false;
    // The first entry of each folded headword, ordered by the folded headwords.
    std::vector<Headword> first_;
};
