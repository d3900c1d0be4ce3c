// Runs the data-preparation tools on a program folder and writes their files into an output
// folder, reporting the outcome of every save. Built and run by tools/prepare_word_data.sh.
//
//   prepare_word_data <output folder> [--data <program folder>] [--dictionary <text file>]
//                     [--word-library <library file>]
//
// Reads SETTING/lib.dll, SETTING/Level/1.dat and 3.dat of the program folder (default: ./data),
// and writes lib.txt (the phrases of the library), 1.dat (the one-star list joined), 3.txt (the
// words of the three-star list), S8.dat (the headwords of --word-library) and Word/<c>/<word>.txt
// (one file per block of --dictionary). No file of the output folder is written over.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include "common/rtf.h"
#include "common/text_file.h"
#include "reference/data_tools.h"

namespace {
QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

struct Run
{
    QString output;
    int failures = 0;

    void Save(const QStringList& names, const QString& text)
    {
        const ToolSave outcome = SaveToolOutput(output, names, text);
        failures += outcome == ToolSave::Written ? 0 : 1;
        Out() << names.join(u'/') << ": " << ToolSaveText(outcome) << Qt::endl;
    }
};

// The text of an input file, or nothing (with a message) when it is missing or unreadable.
bool ReadInput(const QString& path, QString& text)
{
    const FileText read = LoadRichTextFile(path);
    if (read.status != ReadStatus::Ok && read.status != ReadStatus::Empty) {
        Out() << path << ": cannot be read, its tool does not run" << Qt::endl;
        return false;
    }
    text = read.text;
    return true;
}

QString Option(const QStringList& args, const QString& name)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments().mid(1);
    if (args.isEmpty() || args[0].startsWith(QStringLiteral("--"))) {
        Out() << "usage: prepare_word_data <output folder> [--data <program folder>] [--dictionary <file>] "
                 "[--word-library <file>]" << Qt::endl;
        return 2;
    }
    Run run{args[0]};
    if (!QDir().mkpath(run.output)) {
        Out() << run.output << ": the output folder cannot be made" << Qt::endl;
        return 1;
    }
    QString data = Option(args, QStringLiteral("--data"));
    if (data.isEmpty())
        data = QStringLiteral("data");
    QString text;
    if (ReadInput(QDir(data).filePath(QStringLiteral("SETTING/lib.dll")), text))
        run.Save({QStringLiteral("lib.txt")}, PhraseList(text));
    if (ReadInput(QDir(data).filePath(QStringLiteral("SETTING/Level/1.dat")), text))
        run.Save({QStringLiteral("1.dat")}, JoinedOneStarList(text));
    if (ReadInput(QDir(data).filePath(QStringLiteral("SETTING/Level/3.dat")), text))
        run.Save({QStringLiteral("3.txt")}, NumberedListWords(text));
    const QString library = Option(args, QStringLiteral("--word-library"));
    if (!library.isEmpty() && ReadInput(library, text))
        run.Save({QStringLiteral("S8.dat")}, HeadwordList(text));
    const QString dictionary = Option(args, QStringLiteral("--dictionary"));
    if (!dictionary.isEmpty() && ReadInput(dictionary, text))
        for (const DictionaryBlock& b : DictionaryBlocks(text))
            run.Save({QStringLiteral("Word"), b.word.left(1), b.word + QStringLiteral(".txt")}, b.block + QStringLiteral("\r\n"));
    return run.failures == 0 ? 0 : 1;
}
