#pragma once

#include <QString>

#include <vector>

// The built-in course catalogue: categories, series groups and courses in the order the course
// tree adds them. A course's name is at once its node text, the name of its folders below Book
// and Sound and the name of its list files. The node numbers that follow from this order are
// stored data (settings, favourites, studied-sentence keys), so the order never changes.
struct CatalogueEntry
{
    enum Kind { Group, Course, Notebook, SelfBuilt };
    Kind kind = Group;
    QString parentKey;      // empty: a top-level node
    QString key;            // a course's key is its name; a self-built textbook's comes at build time
    QString text;
    int image = 1;          // 1 closed book, 2 page, 3 disc
    QString code;           // download code of a course; empty when it has none
    int selfBuilt = 0;      // 1 to 5 for the self-built textbooks
};

const std::vector<CatalogueEntry>& BuiltInCatalogue();

// Texts of the top-level nodes and of the one series group that open when the tree is built.
bool IsExpandedAtStart(const QString& nodeText);

// The download code of a course (the name of its folder on the download server); empty for the
// courses without one (video courses, the notebook, self-built textbooks, unknown names).
QString DownloadCode(const QString& course);

// The course names by which a course node is recognised, each between "$" marks; the self-built
// textbooks are not in it.
const QString& BookNameList();

// The courses laid out as prose while their Chinese lines are off, each between "$" marks.
const QString& ProseBookList();
// The name of row 1 to 22 of that list; empty outside it.
QString ProseBook(int row);
// A course is a prose course when its name occurs anywhere in the list.
bool IsProseBook(const QString& course);

// The default course (the first course of "实用口语").
QString DefaultCourse();
// The default name of self-built textbook k (1 to 5).
QString DefaultSelfBuiltName(int k);
