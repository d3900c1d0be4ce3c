/*
 * Cuts marked-up word texts into entries, reduces the entries to "$"-framed word lists or named
 * blocks, and saves results as new files. The list builders that need entries all walk their text
 * with ScanEntries and then trim each entry, so its treatment of the first character and of the
 * tail shapes their output. Saving is a separate step that checks names, folder and target in turn
 * before it writes.
 */
#include "reference/data_tools.h"

#include <QDir>
#include <QFileInfo>

#include "common/paths.h"
#include "common/text_file.h"

namespace {
// Entries cut before their first "[" (an entry without one stays whole).
QString BeforeBracket(const QString& entry)
{
    const qsizetype open = entry.indexOf(u'[');
    return open < 0 ? entry : entry.left(open);
}

QString DollarList(const QStringList& words, const QString& closing = QStringLiteral("$"))
{
    QString list = QStringLiteral("$");
    for (const QString& word : words)
        list += word + closing;
    return list;
}

// True when the nearest existing folder above path, its links resolved, lies in folder.
bool InsideFolder(const QString& folder, const QString& path)
{
    // Both sides are compared with links resolved; a missing folder resolves to an empty string,
    // which the test below rejects.
    const QString root = QFileInfo(folder).canonicalFilePath();
    QString existing = QFileInfo(path).absolutePath();
    while (!QFileInfo(existing).exists() && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    const QString resolved = QFileInfo(existing).canonicalFilePath();
    // The added "/" keeps a sibling such as "/out2" from counting as inside "/out".
    return !root.isEmpty() && (resolved == root || resolved.startsWith(root + u'/'));
}
}  // namespace

QStringList ScanEntries(const QString& text, const QString& separator)
{
    // With "$a$b" the search from 1 finds the "$" at 2 and yields "a"; "b" has no separator after
    // it and is dropped.
    QStringList entries;
    if (text.isEmpty() || separator.isEmpty())
        return entries;
    qsizetype current = 0;
    for (qsizetype next = text.indexOf(separator, 1); next >= 0; next = text.indexOf(separator, current + 1)) {
        entries << text.mid(current + 1, next - current - 1);
        current = next;
    }
    return entries;
}

std::vector<DictionaryBlock> DictionaryBlocks(const QString& dictionaryText)
{
    std::vector<DictionaryBlock> blocks;
    for (const QString& block : ScanEntries(dictionaryText, QStringLiteral("<单词块>"))) {
        const qsizetype close = block.indexOf(u']');
        if (close < 0)
            continue;
        // The cut at "]" comes first, so a "]" within the first 18 characters leaves an empty word
        // and the block is skipped.
        const QString word = block.left(close).mid(18);
        if (!word.isEmpty())
            blocks.push_back({word, block});
    }
    return blocks;
}

QString HeadwordList(const QString& library)
{
    QStringList words;
    for (const QString& entry : ScanEntries(library, QStringLiteral("$")))
        words << BeforeBracket(entry);
    return DollarList(words);
}

QString JoinedOneStarList(const QString& list)
{
    QString joined = list;
    return QStringLiteral("$") + joined.replace(QStringLiteral("\r\n$"), QString());
}

QString NumberedListWords(const QString& list)
{
    QString copy = list;
    // In "1.able[x]" plus CR LF the walk swallows the "1", leaving ".able" after the bracket cut
    // and "able" after the dot. A last line without a line break is dropped.
    copy.replace(QStringLiteral("\r\n"), QStringLiteral("$"));
    QStringList words;
    for (const QString& entry : ScanEntries(copy, QStringLiteral("$"))) {
        const QString word = BeforeBracket(entry);
        // Without a dot indexOf gives -1, so mid(0) keeps the whole entry.
        words << word.mid(word.indexOf(u'.') + 1);
    }
    return DollarList(words);
}

QString PhraseList(const QString& library)
{
    QStringList phrases;
    for (const QString& entry : ScanEntries(library, QStringLiteral("$"))) {
        const QString headword = BeforeBracket(entry);
        if (headword.contains(u' ') || headword.contains(u'-'))
            phrases << headword;
    }
    return DollarList(phrases, QStringLiteral("[]$"));
}

ToolSave SaveToolOutput(const QString& outputFolder, const QStringList& names, const QString& text)
{
    if (names.isEmpty() || !QFileInfo(outputFolder).isDir())
        return ToolSave::Failed;
    // Every name is checked before a folder is made, so a bad name leaves nothing behind on disk.
    for (const QString& name : names)
        if (!IsSafeName(name))
            return ToolSave::BadName;
    const QString path = QDir(outputFolder).filePath(names.join(u'/'));
    if (!InsideFolder(outputFolder, path))
        return ToolSave::OutsideFolder;
    // Checked again because the folders now exist and the whole parent path can be resolved, not
    // just its nearest existing part.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !InsideFolder(outputFolder, path))
        return ToolSave::Failed;
    // exists() follows links and is false for a dangling one, hence the separate link test.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return ToolSave::Exists;
    return WriteFileBytes(path, EncodeText(text)) ? ToolSave::Written : ToolSave::Failed;
}

QString ToolSaveText(ToolSave outcome)
{
    switch (outcome) {
    case ToolSave::Written: return QStringLiteral("written");
    case ToolSave::Exists: return QStringLiteral("not written: the file exists");
    case ToolSave::BadName: return QStringLiteral("not written: the name cannot be a file name");
    case ToolSave::OutsideFolder: return QStringLiteral("not written: the path leaves the output folder");
    case ToolSave::Failed: break;
    }
    return QStringLiteral("not written: the save failed");
}
