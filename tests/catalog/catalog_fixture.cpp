#include "catalog_fixture.h"

#include <QDir>
#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/paths.h"
#include "common/rtf.h"

void CatalogTest::SetUp()
{
    AppTest::SetUp();
    UseProgramFolder(QStringLiteral("catalog"));
    const QString sound = ProgramFolder() + QStringLiteral("/Sound/日常英语口语句库/");
    QDir().mkpath(sound);
    for (const char* n : {"1", "2", "3"})
        QFile::copy(FixturesRoot() + QStringLiteral("/media/tone3s.mp3"), sound + QLatin1String(n) + QStringLiteral(".mp3"));
}

QString CatalogTest::FixturesRoot()
{
    const QByteArray env = qgetenv("YV_FIXTURES");
    return env.isEmpty() ? QStringLiteral(YV_CATALOG_FIXTURES) : QString::fromLocal8Bit(env);
}

Form1& CatalogTest::w()
{
    return a().Form1();
}

QString CatalogTest::TitleListText(const QStringList& titles)
{
    return u'^' + titles.join(u'^') + u'^';
}

void CatalogTest::WriteTitleList(const QString& course, const QString& text)
{
    SaveRichTextFile(ProgramPath(QStringLiteral("\\SETTING\\BookList\\") + course + QStringLiteral(".dat")), text);
}

void CatalogTest::WriteAllTitleLists(int lessonsEach)
{
    auto numbered = [](int n, const QString& before, const QString& after) {
        QStringList t;
        for (int i = 1; i <= n; ++i)
            t << before + QString::number(i) + after;
        return t;
    };
    for (const CatalogueEntry& e : BuiltInCatalogue()) {
        if (e.kind == CatalogueEntry::Course)
            WriteTitleList(e.text, TitleListText(numbered(lessonsEach, QStringLiteral("第"), QStringLiteral("课"))));
        else if (e.kind == CatalogueEntry::Notebook)
            WriteTitleList(e.text, TitleListText(numbered(20, QStringLiteral("第"), QStringLiteral("笔记本"))));
        else if (e.kind == CatalogueEntry::SelfBuilt)
            WriteTitleList(DefaultSelfBuiltName(e.selfBuilt),
                           TitleListText(numbered(100, QStringLiteral("第"), QStringLiteral("课"))));
    }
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
