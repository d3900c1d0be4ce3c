/*
 * Generates title lists for the built-in catalogue and stores them as RTF in the program folder.
 * The kind of each entry decides the file name, the number of titles and their wording. The
 * program folder must be set beforehand, since the target path is derived from it.
 */
#include "support/catalogue_lists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "catalog/catalogue.h"
#include "common/paths.h"
#include "common/rtf.h"

namespace {
// Every title is closed by a caret and one more leads the list: a count of 2 with "第" and "课"
// gives "^第1课^第2课^", and a count of 0 gives "^".
QString TitleList(int count, const QString& before, const QString& after)
{
    QString text = QStringLiteral("^");
    for (int i = 1; i <= count; ++i)
        text += before + QString::number(i) + after + u'^';
    return text;
}

// Written straight to the file: the program's own writer, a temporary file renamed, costs a test
// that writes the whole catalogue several times as much as all else it does.
void WriteTitleList(const QString& folder, const QString& course, const QString& text, bool keepExisting)
{
    const QString path = folder + u'/' + course + QStringLiteral(".dat");
    if (keepExisting && QFileInfo::exists(path))
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(PlainTextToRtf(text));
}
}  // namespace

void WriteCatalogueTitleLists(int courseLessons, int selfBuiltLessons, bool keepExisting)
{
    const QString folder = ProgramPath(QStringLiteral("\\SETTING\\BookList"));
    QDir().mkpath(folder);
    const QString lesson = QStringLiteral("课");
    // Entries of any other kind get no file.
    for (const CatalogueEntry& e : BuiltInCatalogue()) {
        if (e.kind == CatalogueEntry::Course)
            WriteTitleList(folder, e.text, TitleList(courseLessons, QStringLiteral("第"), lesson), keepExisting);
        else if (e.kind == CatalogueEntry::Notebook)
            WriteTitleList(folder, e.text, TitleList(20, QStringLiteral("第"), QStringLiteral("笔记本")), keepExisting);
        else if (e.kind == CatalogueEntry::SelfBuilt)
            WriteTitleList(folder, DefaultSelfBuiltName(e.selfBuilt),
                           TitleList(selfBuiltLessons, QStringLiteral("第"), lesson), keepExisting);
    }
    // This comes after the last write, so that no listing taken before the files existed is used
    // afterwards.
    ForgetFolderListing(folder);
}
