#pragma once

#include <QString>
#include <QStringList>

#include "support/app_test.h"

class Form1;

// A program folder with the title lists of the whole catalogue: every built-in course holds
// lessonsEach lessons ("第1课" …), the notebook its 20 notebooks, each self-built textbook 100
// lessons. The sample course's lesson files and recordings are in place too.
class CatalogTest : public AppTest
{
public:
    void SetUp() override;
    Form1& w();
    using AppTest::ProgramFolder;

    void WriteTitleList(const QString& course, const QString& text);
    static QString TitleListText(const QStringList& titles);
    void WriteAllTitleLists(int lessonsEach);
    // Builds the tree afresh into an empty TreeView1; false when the build ended early.
    bool BuildTree();
    QString NodeText(int index);
    static QString FixturesRoot();
};
