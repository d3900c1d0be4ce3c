#include "support/catalogue_lists.h"

#include <QString>

#include "catalog/catalogue.h"
#include "common/paths.h"
#include "common/rtf.h"

namespace {
QString TitleList(int count, const QString& before, const QString& after)
{
    QString text = QStringLiteral("^");
    for (int i = 1; i <= count; ++i)
        text += before + QString::number(i) + after + u'^';
    return text;
}

void WriteTitleList(const QString& course, const QString& text)
{
    SaveRichTextFile(ProgramPath(QStringLiteral("\\SETTING\\BookList\\") + course + QStringLiteral(".dat")), text);
}
}  // namespace

void WriteCatalogueTitleLists(int courseLessons, int selfBuiltLessons)
{
    const QString lesson = QStringLiteral("课");
    for (const CatalogueEntry& e : BuiltInCatalogue()) {
        if (e.kind == CatalogueEntry::Course)
            WriteTitleList(e.text, TitleList(courseLessons, QStringLiteral("第"), lesson));
        else if (e.kind == CatalogueEntry::Notebook)
            WriteTitleList(e.text, TitleList(20, QStringLiteral("第"), QStringLiteral("笔记本")));
        else if (e.kind == CatalogueEntry::SelfBuilt)
            WriteTitleList(DefaultSelfBuiltName(e.selfBuilt), TitleList(selfBuiltLessons, QStringLiteral("第"), lesson));
    }
}
