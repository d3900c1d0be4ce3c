#include "catalog/catalog.h"

#include "app/form1.h"
#include "catalog/catalogue.h"
#include "catalog/title_list.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "notebook/notebook_course.h"
#include "platform/tree_view.h"

#include <future>

namespace {
QString SelfBuiltName(const Form1& w, int k)
{
    const QString* names[] = {&w.NewBook1, &w.NewBook2, &w.NewBook3, &w.NewBook4, &w.NewBook5};
    return (k >= 1 && k <= 5) ? *names[k - 1] : QString();
}

// The first node from 1 up to the second-to-last whose text is name; the second-to-last node when
// none is.
int FindNodeByText(const platform::TreeView& tree, const QString& name)
{
    const int last = tree.Nodes.Count() - 1;
    for (int i = 1; i <= last; ++i)
        if (tree.Nodes(i).Text() == name)
            return i;
    return last;
}

std::future<QHash<QString, Catalog::BookList>>& BookListsAhead()
{
    static std::future<QHash<QString, Catalog::BookList>> lists;
    return lists;
}
}  // namespace

Catalog::BookList Catalog::ReadBookList(const QString& book)
{
    BookList read;
    read.path = ProgramPath(QStringLiteral("\\SETTING\\BookList\\") + SafeName(book) + QStringLiteral(".dat"));
    if (read.path.isEmpty())
        return read;
    read.list = LoadRichTextFile(read.path);
    if (read.list.status != ReadStatus::Missing && read.list.status != ReadStatus::Failed)
        read.whole = ReadLessonTitles(read.list.text, read.titles);
    return read;
}

// The self-built textbooks' names come with the settings: their lists are read as the tree is
// built. Where no thread can be had, the lists are read when the tree takes them.
void Catalog::ReadBookListsAhead()
{
    if (BookListsAhead().valid())
        return;
    BookListsAhead() = std::async(std::launch::async | std::launch::deferred, [] {
        QHash<QString, BookList> lists;
        for (const CatalogueEntry& e : BuiltInCatalogue())
            if (e.kind == CatalogueEntry::Course || e.kind == CatalogueEntry::Notebook)
                lists.insert(e.text, ReadBookList(e.text));
        return lists;
    });
}

bool Catalog::dmn()
{
    if (BookListsAhead().valid())
        listsAhead_ = BookListsAhead().get();
    bool built = true;
    for (const CatalogueEntry& e : BuiltInCatalogue())
        if (!AddCatalogueNode(e)) {
            built = false;
            break;
        }
    listsAhead_.clear();
    if (built)
        ExpandAtStart();
    return built;
}

bool Catalog::AddCatalogueNode(const CatalogueEntry& e)
{
    platform::TreeNodes& nodes = w.TreeView1.Nodes;
    const platform::NodeRef parent = e.parentKey.isEmpty() ? platform::NodeRef() : platform::NodeRef(e.parentKey);
    if (e.kind == CatalogueEntry::Group)
        return !nodes.Add(parent, platform::tvwChild, e.key, e.text, e.image).Inert();
    w.BookName = e.kind == CatalogueEntry::SelfBuilt ? SelfBuiltName(w, e.selfBuilt) : e.text;
    if (nodes.Add(parent, platform::tvwChild, w.BookName, w.BookName, e.image).Inert())
        return false;
    return AddLessonNodes();
}

bool Catalog::AddLessonNodes()
{
    platform::Node& course = w.TreeView1.Nodes(w.BookName);
    if (course.Inert())
        return false;
    const auto ahead = listsAhead_.constFind(w.BookName);
    const BookList read = ahead != listsAhead_.constEnd() ? *ahead : ReadBookList(w.BookName);
    if (read.path.isEmpty() || read.list.status == ReadStatus::Missing || read.list.status == ReadStatus::Failed)
        return false;
    w.BookListData = read.list.text;
    w.TreeView1.Nodes.AddChildren(course.Index(), read.titles, 2);
    return read.whole;
}

void Catalog::ExpandAtStart()
{
    platform::TreeNodes& nodes = w.TreeView1.Nodes;
    for (int i = 1; i <= nodes.Count(); ++i)
        if (IsExpandedAtStart(nodes(i).Text()))
            nodes(i).SetExpanded(true);
}

// Course nodes are recognised by their text alone: the walk goes back from NodeIndex to the
// nearest node named like a course. An empty text never counts as a course name, so a lesson
// with an empty title stays a lesson.
bool Catalog::TreeToNum()
{
    const platform::TreeNodes& nodes = w.TreeView1.Nodes;
    QString names = BookNameList();
    for (int k = 1; k <= 5; ++k)
        names += SelfBuiltName(w, k) + u'$';
    if (w.NodeIndex < 1 || w.NodeIndex > nodes.Count())
        return false;
    for (int i = w.NodeIndex; i >= 1; --i) {
        const QString text = nodes(i).Text();
        if (!text.isEmpty() && names.contains(u'$' + text + u'$')) {
            w.LessonIndex = w.NodeIndex - i;
            w.CurrentBook = text;
            DownLoadBook();
            return true;
        }
    }
    return false;
}

int Catalog::DefaultLessonNode() const
{
    return FindNodeByText(w.TreeView1, DefaultCourse()) + 1;
}

// A course without a code clears the code, so a download never fetches another course's lesson.
void Catalog::DownLoadBook()
{
    w.DownLoadIndex = DownloadCode(w.CurrentBook);
}

void Catalog::LoadPickNode()
{
    w.PickNode1 = FindNodeByText(w.TreeView1, w.NewBook1);
    w.PickNode2 = w.PickNode1 + 101;
    w.PickNode3 = w.PickNode2 + 101;
    w.PickNode4 = w.PickNode3 + 101;
    w.PickNode5 = w.PickNode4 + 101;
}

void Catalog::LoadNoteNode()
{
    w.NoteNodeIndex = FindNodeByText(w.TreeView1, NotebookCourse());
}
