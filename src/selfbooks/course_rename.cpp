#include "selfbooks/selfbooks.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "dictation/lesson_lists.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

namespace {
const QString kMark = QStringLiteral("[自建]");

bool Refuse(const QString& message)
{
    platform::MsgBox(message, platform::vbInformation, QStringLiteral("提示"));
    return false;
}

// One item that bears the textbook's name: where it is and where the new name puts it.
struct Item
{
    QString from, to;
};

// The lesson folder, the sound folder, then the title list, the results list and the study list
// (the lists' places in ListItem order).
std::vector<Item> NamedItems(const QString& book, const QString& newBook)
{
    std::vector<Item> items;
    for (const char* folder : {"\\Book\\", "\\Sound\\"}) {
        const QString from = ProgramPath(QString::fromLatin1(folder) + SafeName(book));
        items.push_back({from, QFileInfo(from).dir().filePath(newBook)});
    }
    for (const char* list : {"booklist", "Results", "studylist"}) {
        const QString from = SelfBooks::ListPath(QString::fromLatin1(list), book);
        items.push_back({from, QFileInfo(from).dir().filePath(newBook + QStringLiteral(".dat"))});
    }
    return items;
}
constexpr size_t kFirstList = 2;

// Renames every item that exists; when one fails, those done are renamed back. The failing
// item's path in failed.
bool RenameItems(const std::vector<Item>& items, QString& failed)
{
    std::vector<const Item*> done;
    for (const Item& item : items) {
        if (item.from.isEmpty() || !QFileInfo::exists(item.from))
            continue;
        if (!QDir().rename(item.from, item.to)) {
            failed = item.from;
            for (auto it = done.rbegin(); it != done.rend(); ++it)
                QDir().rename((*it)->to, (*it)->from);
            return false;
        }
        done.push_back(&item);
    }
    return true;
}

void RenameBack(const std::vector<Item>& items)
{
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (!it->from.isEmpty() && QFileInfo::exists(it->to) && !QFileInfo::exists(it->from))
            QDir().rename(it->to, it->from);
}

// No other textbook bears the name (letter case aside, as paths are matched), and no file or
// folder stands where the textbook's items would go.
bool FreeName(const Form1& w, const QString& book, const QString& newBook, const std::vector<Item>& items)
{
    for (const QString* other : {&w.NewBook1, &w.NewBook2, &w.NewBook3, &w.NewBook4, &w.NewBook5})
        if (*other != book && other->compare(newBook, Qt::CaseInsensitive) == 0)
            return false;
    for (const Item& item : items)
        if (!item.from.isEmpty() && QFileInfo::exists(item.from) && QFileInfo::exists(item.to) &&
            QFileInfo(item.to).canonicalFilePath() != QFileInfo(item.from).canonicalFilePath())
            return false;
    return true;
}

// The study record of the lesson follows its title, unless another record bears the new one.
void RetitleStudyRecord(QString& list, const QString& title, const QString& newTitle)
{
    const QString record = TitledRecord(list, title);
    if (!record.isEmpty() && FindTitledRecord(list, newTitle) == 0)
        ReplaceTitledRecord(list, title, newTitle + Mid(record, Len(title) + 1));
}

// A list of the textbook with the lesson's new title: where it goes, its text as read and as it
// is to be written.
struct ListEdit
{
    QString path, before, after;
    bool exists = false;
};

// The textbook's title, results and study lists, read before anything changes. False, with the
// path that could not be read, when one exists but cannot be read.
bool ReadLists(const std::vector<Item>& items, bool renameBook, ListEdit (&lists)[3], QString& failed)
{
    for (size_t k = 0; k < 3; ++k) {
        const Item& item = items[kFirstList + k];
        const FileText read = LoadRichTextFile(item.from);
        if (read.status == ReadStatus::Failed || !read.clean) {
            failed = item.from;
            return false;
        }
        lists[k] = {renameBook ? item.to : item.from, read.text, read.text,
                    read.status != ReadStatus::Missing && !item.from.isEmpty()};
    }
    return true;
}

void RetitleLists(ListEdit (&lists)[3], const QString& title, const QString& newTitle)
{
    if (title.isEmpty() || newTitle == title)
        return;
    RenameListEntries(lists[0].after, title, newTitle, false);
    RenameListEntries(lists[1].after, title, newTitle, true);
    RetitleStudyRecord(lists[2].after, title, newTitle);
}

// Writes the changed lists; when one fails, those written get their old texts back.
bool WriteLists(const ListEdit (&lists)[3], QString& failed)
{
    for (size_t k = 0; k < 3; ++k) {
        if (!lists[k].exists || lists[k].after == lists[k].before || SaveRichTextFile(lists[k].path, lists[k].after))
            continue;
        failed = lists[k].path;
        for (size_t j = 0; j < k; ++j)
            if (lists[j].exists && lists[j].after != lists[j].before)
                SaveRichTextFile(lists[j].path, lists[j].before);
        return false;
    }
    return true;
}

// The course tree takes a node whose text names a course, a category or a textbook for that
// course or group: a lesson so titled would open as lesson 0 of it, and the textbook's later
// lessons would resolve to the wrong files.
bool NamesACatalogueNode(const Form1& w, const QString& title, const QString& newBook)
{
    if (BookNameList().contains(u'$' + title + u'$') || title == newBook)
        return true;
    for (const QString* book : {&w.NewBook1, &w.NewBook2, &w.NewBook3, &w.NewBook4, &w.NewBook5})
        if (*book == title)
            return true;
    for (const CatalogueEntry& e : BuiltInCatalogue())
        if (e.text == title)
            return true;
    return false;
}

// Why a new title or textbook name is refused; empty when both can be used.
QString Refusal(const Form1& w, const QString& typedTitle, const QString& typedName, const QString& newBook)
{
    if (Trim(typedTitle).isEmpty())
        return QStringLiteral("课程名称不能为空。");
    if (typedTitle.contains(u'^'))
        return QStringLiteral("课程名称中不能含有“^”。");
    if (NamesACatalogueNode(w, ToRecordText(typedTitle), newBook))
        return QStringLiteral("课程名称不能与课本或分类的名称相同，请换一个名称。");
    if (Trim(typedName).isEmpty())
        return QStringLiteral("课本名称不能为空。");
    if (!IsSafeName(newBook))
        return QStringLiteral("课本名称中不能含有“\\”等不能用于文件名的字符。");
    return QString();
}
}  // namespace

// "确定" of the course edit window: the open lesson's title in the textbook's title, results and
// study lists, the course tree and the title labels; a new textbook name on its five items, its
// slot and its tree node, after which the lesson opens again. Everything is checked first, and a
// failing step puts back what was done: the names change all together or not at all.
bool SelfBooks::RenameCourse(const QString& typedTitle, const QString& typedName)
{
    const QString book = w.CurrentBook, title = w.lesson.LessonTitle();
    const QString newTitle = ToRecordText(typedTitle), newBook = kMark + ToRecordText(typedName);
    if (!IsSelfBuilt(book))
        return Refuse(QStringLiteral("当前打开的不是自建课本中的课程。"));
    if (const QString refusal = Refusal(w, typedTitle, typedName, newBook); !refusal.isEmpty())
        return Refuse(refusal);
    const bool renameBook = newBook != book;
    const std::vector<Item> items = NamedItems(book, newBook);
    if (renameBook && !FreeName(w, book, newBook, items))
        return Refuse(QStringLiteral("已有同名的课本，请换一个名称。"));
    ListEdit lists[3];
    QString failed;
    if (!ReadLists(items, renameBook, lists, failed))
        return Refuse(QStringLiteral("无法读取课本的列表文件，名称没有修改：\n") + QDir::toNativeSeparators(failed));
    RetitleLists(lists, title, newTitle);
    if (renameBook) {
        w.playback.VoiceClose();
        if (!RenameItems(items, failed)) {
            w.playback.VoiceOpen();
            return Refuse(QStringLiteral("无法修改课本的文件或文件夹的名称，名称没有修改：\n") + QDir::toNativeSeparators(failed));
        }
    }
    if (!WriteLists(lists, failed)) {
        if (renameBook) {
            RenameBack(items);
            w.playback.VoiceOpen();
        }
        return Refuse(QStringLiteral("无法保存课本的列表文件，名称没有修改：\n") + QDir::toNativeSeparators(failed));
    }
    ForgetAllFolderListings();
    ShowNewTitle(title, newTitle);
    if (renameBook)
        ShowNewBookName(newBook);
    return true;
}

// The lesson's node, its title labels and the lists held in memory take the new title.
void SelfBooks::ShowNewTitle(const QString& title, const QString& newTitle)
{
    if (newTitle == title)
        return;
    if (w.TreeView1.Nodes.Exists(w.NodeIndex))
        w.TreeView1.Nodes(w.NodeIndex).SetText(newTitle);
    for (int label : {kLessonTitle, kFullTextLessonTitle, kSentenceLessonTitle, kExamLessonTitle, kVideoLessonTitle})
        w.Label1(label).SetCaption(newTitle);
    RetitleStudyRecord(w.StudyListData, title, newTitle);
    RenameListEntries(w.LessonResultsData, title, newTitle, true);
}

// The textbook whose lesson nodes hold the open lesson takes the new name in its slot and its
// node; the lesson opens again from the renamed folders.
void SelfBooks::ShowNewBookName(const QString& newBook)
{
    w.catalog.LoadPickNode();
    QString* names[] = {&w.NewBook1, &w.NewBook2, &w.NewBook3, &w.NewBook4, &w.NewBook5};
    QString* settingSlots[] = {&w.TM6, &w.TM7, &w.TM8, &w.TM38, &w.TM39};
    const int nodes[] = {w.PickNode1, w.PickNode2, w.PickNode3, w.PickNode4, w.PickNode5};
    for (int k = 0; k < 5; ++k) {
        if (w.NodeIndex <= nodes[k] || w.NodeIndex > nodes[k] + 100)
            continue;
        *names[k] = newBook;
        *settingSlots[k] = newBook;
        if (w.TreeView1.Nodes.Exists(nodes[k]))
            w.TreeView1.Nodes(nodes[k]).SetText(newBook);
    }
    if (w.PickBook == w.CurrentBook)
        w.PickBook = newBook;
    w.CurrentBook = newBook;
    w.lesson.LoadData();
}
