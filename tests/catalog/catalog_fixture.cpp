/*
 * Builds the program folder that the catalogue tests run in and gives them short ways to write
 * title lists and read the course tree. SetUp() prepares the folder and three recordings; a test
 * then writes its lists and calls BuildTree() before it asks NodeText() for a row.
 */
#include "catalog_fixture.h"

#include <QDir>
#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "support/catalogue_lists.h"

void CatalogTest::SetUp()
{
    // The base class goes first. The folder is made before the copies because QFile::copy creates
    // no folders.
    AppTest::SetUp();
    UseProgramFolder(QStringLiteral("catalog"));
    const QString sound = ProgramFolder() + QStringLiteral("/Sound/日常英语口语句库/");
    QDir().mkpath(sound);
    for (const char* n : {"1", "2", "3"})
        QFile::copy(FixturesRoot() + QStringLiteral("/media/tone3s.mp3"), sound + QLatin1String(n) + QStringLiteral(".mp3"));
}

QString CatalogTest::FixturesRoot()
{
    // An empty YV_FIXTURES counts as unset and leaves the compiled-in path.
    const QByteArray env = qgetenv("YV_FIXTURES");
    return env.isEmpty() ? QStringLiteral(YV_CATALOG_FIXTURES) : QString::fromLocal8Bit(env);
}

Form1& CatalogTest::w()
{
    return a().Form1();
}

QString CatalogTest::TitleListText(const QStringList& titles)
{
    // {"A", "B"} gives "^A^B^"; an empty list gives "^^".
    return u'^' + titles.join(u'^') + u'^';
}

void CatalogTest::WriteTitleList(const QString& course, const QString& text)
{
    SaveRichTextFile(ProgramPath(QStringLiteral("\\SETTING\\BookList\\") + course + QStringLiteral(".dat")), text);
}

void CatalogTest::WriteAllTitleLists(int lessonsEach)
{
    WriteCatalogueTitleLists(lessonsEach, 100);
}

bool CatalogTest::BuildTree()
{
    w().TreeView1.Nodes.Clear();
    return w().catalog.dmn();
}

QString CatalogTest::NodeText(int index)
{
    return w().TreeView1.Nodes(index).Text();
}
