#include "records/key_set.h"

#include <QMultiHash>

#include <array>

namespace {
// The keys of one set by the hash of their text, each with the offset of its first character in
// the set's text. The offsets stay right while the text only grows at its end; the data pointer
// and the length tell which text, and which state of it, the index was made from.
struct KeyIndex
{
    const QChar* data = nullptr;
    qsizetype size = 0;
    QMultiHash<size_t, qsizetype> at;
};

std::array<KeyIndex, 4>& Indexes()
{
    static std::array<KeyIndex, 4> indexes;
    return indexes;
}

int& NextSlot()
{
    static int next = 0;
    return next;
}

// Indexes every key that closes after position `from` (a "*" or the text's start).
void IndexFrom(KeyIndex& index, const QString& set, qsizetype from)
{
    qsizetype star = set.indexOf(u'*', from);
    while (star >= 0) {
        const qsizetype next = set.indexOf(u'*', star + 1);
        if (next < 0)
            break;
        if (next > star + 1)
            index.at.insert(qHash(QStringView(set).mid(star + 1, next - star - 1)), star + 1);
        star = next;
    }
    index.data = set.constData();
    index.size = set.size();
}

// The index of the set: its own when the text is as indexed or has grown at its end since,
// otherwise a new one in the slot used longest ago.
KeyIndex& IndexOf(const QString& set)
{
    for (KeyIndex& index : Indexes()) {
        if (index.data != set.constData() || index.size > set.size())
            continue;
        if (index.size < set.size()) {
            const qsizetype lastStar = set.lastIndexOf(u'*', index.size - 1);
            IndexFrom(index, set, lastStar < 0 ? 0 : lastStar);
        }
        return index;
    }
    KeyIndex& index = Indexes()[size_t(NextSlot())];
    NextSlot() = (NextSlot() + 1) % int(Indexes().size());
    index = KeyIndex();
    IndexFrom(index, set, 0);
    return index;
}

bool PlainSearch(const QString& set, const QString& key)
{
    return set.contains(u'*' + key + u'*');
}
}  // namespace

bool InKeySet(const QString& set, const QString& key)
{
    // A key that is empty or holds the separator is no indexed key; the plain search answers it.
    if (key.isEmpty() || key.contains(u'*') || set.size() < 64)
        return PlainSearch(set, key);
    const KeyIndex& index = IndexOf(set);
    const QStringView text(set);
    const size_t hash = qHash(QStringView(key));
    for (auto it = index.at.constFind(hash); it != index.at.cend() && it.key() == hash; ++it) {
        const qsizetype at = it.value();
        if (at + key.size() < text.size() && text[at + key.size()] == u'*' && text.mid(at, key.size()) == key)
            return true;
    }
    return false;
}

void AddKey(QString& set, const QString& key)
{
    // An index of this text is first brought up to date, then follows the key in.
    KeyIndex* followed = nullptr;
    for (const KeyIndex& index : Indexes()) {
        if (index.data == set.constData() && index.size <= set.size()) {
            followed = &IndexOf(set);
            break;
        }
    }
    const qsizetype start = set.size();
    const bool framed = set.endsWith(u'*');
    set += key + u'*';
    if (!followed)
        return;
    if (!framed || key.isEmpty() || key.contains(u'*')) {
        *followed = KeyIndex();
        return;
    }
    followed->at.insert(qHash(QStringView(key)), start);
    followed->data = set.constData();
    followed->size = set.size();
}

void ForgetKeySetIndexes()
{
    Indexes().fill(KeyIndex());
}
