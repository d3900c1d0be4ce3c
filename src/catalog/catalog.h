#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "common/text_file.h"

class Form1;
namespace platform {
class Node;
}

// The course tree, lesson navigation and the voice download.
class Catalog
{
public:
    // A course's lesson list as read for the tree: its file, what the file held and the titles in it.
    struct BookList
    {
        QString path;
        FileText list;
        QStringList titles;
        bool whole = false;
    };
    explicit Catalog(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Builds the whole catalogue into TreeView1, once at start-up. The first failure (a title
    // list missing or malformed, a self-built textbook named like an earlier node) ends the
    // build: the nodes added so far stay and no node is expanded. False after such a failure.
    bool dmn();
    // Starts reading the built-in courses' lesson lists on a thread of their own, for the next
    // dmn(); the program's start calls it once the program folder is known, while the window is
    // still being built.
    static void ReadBookListsAhead();
    // Adds the lessons of course BookName below its node and leaves the list in BookListData.
    bool AddLessonNodes();

    // Maps NodeIndex to CurrentBook and LessonIndex (0 for a course node) and sets the download
    // code. False, with nothing changed, when no course node lies at or before NodeIndex.
    bool TreeToNum();
    void DownLoadBook();
    // The node of the default course's first lesson, the lesson start-up falls back to.
    int DefaultLessonNode() const;
    // The nodes of the self-built textbooks (PickNode1 to PickNode5) and of the notebook.
    void LoadPickNode();
    void LoadNoteNode();

    void TreeView1_NodeClick(platform::Node& node);
    // Opens the lesson of NodeIndex that another window has chosen and mapped already.
    void IntoLoad();
    void TreeView1_MouseMove(int Button, int Shift, double X, double Y);

    // Next lesson of the open course, back to its first lesson after the last; previous lesson.
    void IntoNextLesson();
    void msr();
    void IntoBackLesson();

    // Names what the first/next buttons of the study modes will do.
    void CommandCaption();

    // The loader's way into the voice download of the open lesson: restarts the download window
    // for this lesson; a transfer still running for another lesson is stopped quietly first.
    void StartVoiceDownload();
    // The offline voice pack: the information window with the document that tells where to get it.
    void Label6_Click();
    void DownLoadLesson_Click();
    // True while an exam runs: no other lesson may be opened.
    bool ExamRunning() const;

private:
    void SelectNode(int index);
    void OpenSelectedLesson();
    void ShowWholeTextForNotebook();
    bool AddCatalogueNode(const struct CatalogueEntry& e);
    void ExpandAtStart();

    static BookList ReadBookList(const QString& book);
    // The lists read ahead for the dmn() running now, by course name.
    QHash<QString, BookList> listsAhead_;

    Form1& w;
};
