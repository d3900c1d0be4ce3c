#include "wordcard/word_files.h"

#include <utility>

#include "app/form1.h"
#include "common/paths.h"
#include "menus/menu_holder.h"
#include "platform/work_ahead.h"

namespace {
// The word-data files in the order they are kept: the five frequency-star lists, the seven exam
// lists, the phrase library and, last, the library.
constexpr size_t kWordFiles = 14, kLibraryFile = kWordFiles - 1;

QStringList WordFilePaths()
{
    QStringList paths;
    for (int k = 1; k <= 5; ++k)
        paths << ProgramPath(QStringLiteral("\\SETTING\\Level\\%1.dat").arg(k));
    for (int k = 1; k <= 7; ++k)
        paths << ProgramPath(QStringLiteral("\\SETTING\\Level\\S%1.dat").arg(k));
    paths << ProgramPath(QStringLiteral("\\SETTING\\wg.dll")) << ProgramPath(QStringLiteral("\\SETTING\\lib.dll"));
    return paths;
}

// Reads only files and decodes them: it may run on a thread of its own.
std::vector<FileText> ReadWordFiles(const QStringList& paths)
{
    std::vector<FileText> files;
    for (const QString& path : paths)
        files.push_back(path.isEmpty() ? FileText{} : ReadTextFile(path));
    return files;
}

// The whole text of a word-data file; a missing, empty or unreadable file gives "".
QString WholeText(const FileText& file)
{
    return file.status == ReadStatus::Ok ? file.text : QString();
}
}  // namespace

void WordDataFiles::Read(Form1& w, Form4& lists)
{
    if (std::exchange(read_, true))
        return;
    const bool ahead = ahead_.valid();
    Files read;
    if (ahead)
        read = ahead_.get();
    else
        read.files = ReadWordFiles(WordFilePaths());
    const std::vector<FileText>& files = read.files;
    if (files.size() != kWordFiles)
        return;
    QString* const texts[] = {&lists.WordLevel1, &lists.WordLevel2, &lists.WordLevel3, &lists.WordLevel4,
                              &lists.WordLevel5, &lists.WordSort1,  &lists.WordSort2,  &lists.WordSort3,
                              &lists.WordSort4,  &lists.WordSort5,  &lists.WordSort6,  &lists.WordSort7,
                              &lists.wbr};
    for (size_t k = 0; k < std::size(texts); ++k)
        *texts[k] = WholeText(files[k]);
    lists.WordSort2 += lists.WordLevel5;
    const FileText& library = files[kLibraryFile];
    w.WordData = WholeText(library);
    w.WordDataUnread = library.status == ReadStatus::Failed || (library.status == ReadStatus::Ok && !library.clean);
    if (ahead)
        w.wordcard.AdoptLibraryIndex(std::move(read.libraryIndex));
}

void WordDataFiles::ReadAhead()
{
    if (read_ || ahead_.valid())
        return;
    // Where no thread can be had, the files are read when they are asked for.
    ahead_ = std::async(std::launch::async | std::launch::deferred, [paths = WordFilePaths()] {
        platform::GiveWayToTheWindow();
        Files read{ReadWordFiles(paths), {}};
        if (read.files.size() == kWordFiles && read.files[kLibraryFile].status == ReadStatus::Ok)
            read.libraryIndex.IndexWhole(read.files[kLibraryFile].text);
        return read;
    });
}
