#include "notebook/notebook.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "notebook/favourites.h"
#include "platform/msgbox.h"
#include "platform/save_notice.h"
#include "platform/vb.h"

QString FavouritesPath()
{
    return ProgramPath(QStringLiteral("\\SETTING\\lf.dll"));
}

// The list's text; a missing or empty file reads as the empty list "*". A text of another form
// keeps all it holds: a "*" is put before it and after it where it lacks one. Unreadable is set
// when the file exists but could not be read, or its text cannot give it back (bytes that do not
// decode, a document cut short): it is never written over; so is one too large to list.
QString ReadFavourites(bool* unreadable, bool* tooLarge)
{
    const FileText file = LoadRichTextFile(FavouritesPath(), RichFileType::Rtf, kMaxShownFileBytes);
    if (tooLarge)
        *tooLarge = file.tooLarge;
    if (unreadable)
        *unreadable = file.status == ReadStatus::Failed || !file.clean;
    if (file.status != ReadStatus::Ok || file.text.isEmpty())
        return QStringLiteral("*");
    QString text = file.text.startsWith(u'*') ? file.text : u'*' + file.text;
    return text.endsWith(u'*') ? text : text + u'*';
}

bool SaveFavourites(const QString& text)
{
    const QString path = FavouritesPath();
    const bool saved = !path.isEmpty() && SaveRichTextFile(path, text);
    if (!saved)
        platform::TellSaveFailed(path, false);
    return saved;
}

QStringList FavouriteRecords(const QString& text)
{
    QStringList records = ListRecords(text);
    records.removeAll(QString());
    return records;
}

// "将课文导入收藏夹": the same title at the same node is stored once. The title's separators are
// stored as their full-width forms so the record keeps its fields.
void Notebook::LessonSave()
{
    bool unreadable = false, tooLarge = false;
    const QString text = ReadFavourites(&unreadable, &tooLarge);
    if (tooLarge) {
        platform::TellTooLarge(FavouritesPath());
        return;
    }
    const QString title = ToRecordText(w.Label1(kLessonTitle).Caption());
    if (text.contains(u'/' + title + u'#' + CStr(w.NodeIndex) + u'*')) {
        platform::MsgBox(QStringLiteral("当前课文在收藏夹中已存在"), platform::vbInformation, QStringLiteral("提示"));
        return;
    }
    if (unreadable) {
        platform::TellSaveFailed(FavouritesPath(), true);
        return;
    }
    if (!SaveFavourites(text + ToRecordText(w.CurrentBook) + u'/' + title + u'#' + CStr(w.NodeIndex) + u'*'))
        return;
    platform::MsgBox(QStringLiteral("已将当前课文导入到收藏夹"), platform::vbInformation, QStringLiteral("提示"));
}

namespace {
// The lesson node of a course and title: the stored node when it still shows that lesson, else
// the course's lesson of that title; 0 when neither is found.
int FindFavouriteNode(Form1& w, const QString& course, const QString& title, int stored)
{
    const platform::TreeNodes& nodes = w.TreeView1.Nodes;
    auto isLesson = [&](int i, const QString& text) {
        return nodes.Exists(i) && nodes(i).Children() == 0 && ToRecordText(nodes(i).Text()) == text;
    };
    if (isLesson(stored, title)) {
        const int keep = w.NodeIndex;
        w.NodeIndex = stored;
        QString found;
        const QString book = w.CurrentBook;
        const int lesson = w.LessonIndex;
        if (w.catalog.TreeToNum())
            found = w.CurrentBook;
        w.NodeIndex = keep;
        w.CurrentBook = book;
        w.LessonIndex = lesson;
        if (ToRecordText(found) == course)
            return stored;
    }
    for (int i = 1; i <= nodes.Count(); ++i) {
        if (ToRecordText(nodes(i).Text()) != course || nodes(i).Children() == 0)
            continue;
        for (int j = i + 1; j <= nodes.Count() && nodes(j).Parent() && nodes(j).Parent()->Index() == i; ++j)
            if (isLesson(j, title))
                return j;
    }
    return 0;
}
}  // namespace

// Opens a favourite's lesson at its first sentence. False, with the learner told, while an exam
// runs or when the lesson is no longer in the course tree.
bool Notebook::EnterFavourite(const QString& record)
{
    if (w.catalog.ExamRunning()) {
        platform::MsgBox(QStringLiteral("考试模式下不能切换课程，如需切换请先退出考试（点击界面上方“考试模式”右侧“×”）"),
                         platform::vbInformation, QStringLiteral("提示"));
        return false;
    }
    const int hash = NthSeparator(record, u'#', 1);
    const QString shown = hash > 0 ? Left(record, hash - 1) : record;
    const int slash = NthSeparator(shown, u'/', 1);
    const QString course = slash > 0 ? Left(shown, slash - 1) : shown;
    const QString title = slash > 0 ? Mid(shown, slash + 1) : QString();
    const int node = FindFavouriteNode(w, course, title, hash > 0 ? int(Val(Mid(record, hash + 1))) : 0);
    if (node == 0) {
        platform::MsgBox(QStringLiteral("课程列表中找不到该课文"), platform::vbInformation, QStringLiteral("提示"));
        return false;
    }
    w.NodeIndex = node;
    if (!w.catalog.TreeToNum())
        return false;
    w.catalog.IntoLoad();
    w.TreeView1.Nodes(node).SetSelected(true);
    return true;
}
