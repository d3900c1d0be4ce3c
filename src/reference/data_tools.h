#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The data-preparation tools: they cut a dictionary text into one file per word and reduce word
// libraries and frequency lists to the program's word lists. tools/prepare_word_data.sh runs them
// on a program folder and writes into an output folder.

// The entries of a text walked with one separator: the text's first character is taken as the
// start of the first separator, each entry runs from just after the current separator's first
// character to the next separator, and the text after the last separator is no entry.
QStringList ScanEntries(const QString& text, const QString& separator);

// One word's block of a dictionary text ("<单词块>" … per word): the word runs from the block's
// 19th character to before its first "]".
struct DictionaryBlock
{
    QString word;
    QString block;
};
// The blocks of a dictionary text that name a word: a block without "]" or with an empty word
// is left out.
std::vector<DictionaryBlock> DictionaryBlocks(const QString& dictionaryText);

// "$" and each headword of a library ("$" headword "[" …) followed by "$"; an entry without "["
// stays whole.
QString HeadwordList(const QString& library);
// The one-star list as one "$"-separated text: "$", then the list without each CR LF that is
// followed by "$", together with that "$".
QString JoinedOneStarList(const QString& list);
// The words of a numbered frequency list ("1.word[phonetic]meaning" per line): its line breaks
// taken as "$", each entry cut before "[" and after its first ".". The list itself is not changed.
QString NumberedListWords(const QString& list);
// "$" and each phrase of a library (a headword with a blank or "-") followed by "[]$".
QString PhraseList(const QString& library);

// The outcome of one save of a tool.
enum class ToolSave { Written, Exists, BadName, OutsideFolder, Failed };
// Saves text (GB18030) as outputFolder/<names joined by "/">, making the folders between. Each
// name must be a safe single path component; an existing file is never written over; a path
// that would leave the output folder (through a link) is refused.
ToolSave SaveToolOutput(const QString& outputFolder, const QStringList& names, const QString& text);
// The outcome as the command reports it.
QString ToolSaveText(ToolSave outcome);
