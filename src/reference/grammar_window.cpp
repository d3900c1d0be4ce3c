/*
 * Shows a tree of grammar topics beside a read-only article box. The constructor places the
 * controls; loading the window then fills the tree from the fixed topic list and reopens the topic
 * remembered in the main window's GraLesson. A click turns the node into a topic name, the name
 * into an article path, and the path into shown text, then stores the name in GraLesson for the
 * next load.
 */
#include "reference/grammar_window.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/strings.h"
#include "common/text_file.h"
#include "platform/msgbox.h"
#include "platform/save_notice.h"
#include "platform/vb.h"
#include "reference/grammar_topics.h"

namespace {
// VB colours are written blue, green, red: this is red 120, green 155, blue 190.
constexpr platform::VbColor kPanelBorder = 0x00BE9B78;
// Picture numbers count from 1 in the order TreePictures returns them, so both must change
// together.
constexpr int kPageImage = 1;
constexpr int kBookImage = 2;

// The tree's two 16 x 16 pictures: a page of text for a topic, a closed book for a chapter.
QList<QPixmap> TreePictures()
{
    QPixmap page(16, 16), book(16, 16);
    page.fill(Qt::transparent);
    book.fill(Qt::transparent);
    QPainter p(&page);
    p.setPen(QColor(90, 110, 140));
    p.setBrush(Qt::white);
    p.drawRect(3, 1, 10, 13);
    for (int y = 4; y <= 11; y += 2)
        p.drawLine(5, y, 11, y);
    p.end();
    QPainter b(&book);
    b.setPen(QColor(60, 70, 120));
    b.setBrush(QColor(70, 110, 180));
    b.drawRect(2, 1, 11, 13);
    b.fillRect(4, 3, 2, 10, QColor(230, 230, 240));
    b.end();
    return {page, book};
}

bool IsTreeTitle(const QString& name)
{
    for (const GrammarNode& n : GrammarTopicTree()) {
        if (name == QString::fromUtf8(n.title))
            return true;
    }
    return false;
}
}  // namespace

Form5::Form5() : ToolWindow("Form5.IconImage")
{
    Move(0, 0, 12000, 9000);
    Label1.HideTemplateIn(this);
    Label1.Load(kTitle);
    DesignTitleBand(QStringLiteral("语法教程"), Label1(kTitle), {120, 150, 435, 165, 11355});
    ExitCommand.Click = [] { app().Form5.Unload(); };
    DesignPanels();
    TreeView1.NodeClick = [this](platform::Node& node) { TreeView1_NodeClick(node); };
}

// The shapes supply the white ground and border, so the tree and the text box lie just inside them
// with their own borders off.
void Form5::DesignPanels()
{
    const struct
    {
        int index;
        double left, top, width, height;
    } panels[] = {{kTreePanel, 75, 510, 3180, 8415}, {kArticlePanel, 3285, 510, 8655, 8415}};
    for (const auto& p : panels) {
        ModeShape.Load(p.index);
        ModeShape(p.index).SetContainer(this);
        ModeShape(p.index).Move(p.left, p.top, p.width, p.height);
        ModeShape(p.index).SetFillStyle(0);
        ModeShape(p.index).SetFillColor(platform::vbWhite);
        ModeShape(p.index).SetBorderColor(kPanelBorder);
        ModeShape(p.index).SetVisible(true);
    }
    TreeView1.SetContainer(this);
    TreeView1.Move(90, 540, 3120, 8340);
    TreeView1.SetFont({QStringLiteral("新宋体"), 9});
    TreeView1.SetBorderStyle(0);
    // TopicName splits the full path at this same character.
    TreeView1.PathSeparator = QStringLiteral("\\");
    RichTextBox1.SetContainer(this);
    RichTextBox1.Move(3315, 540, 8580, 8205);
    RichTextBox1.SetFont({QStringLiteral("新宋体"), 9});
    RichTextBox1.SetBorderStyle(0);
    RichTextBox1.SetScrollBars(platform::vbVertical);
    RichTextBox1.SetLocked(true);
}

Form1& Form5::w()
{
    return app().Form1();
}

// The pictures are set before the nodes that refer to them by number, and the tree is built before
// the remembered topic is looked up in it.
void Form5::Form_Load()
{
    LoadFrame(QStringLiteral("face01.jpg"));
    CentreOnScreen();
    TreeView1.SetImageList(TreePictures());
    BuildTree();
    OpenRememberedTopic();
}

void Form5::BuildTree()
{
    // A chapter's title is also its key, under which the topics that follow are hung; a topic
    // listed before its chapter would land under the wrong parent. Topics get an empty key, so one
    // may share its chapter's title.
    QString chapter;
    for (const GrammarNode& n : GrammarTopicTree()) {
        const QString title = QString::fromUtf8(n.title);
        if (n.chapter) {
            chapter = title;
            TreeView1.Nodes.Add({}, platform::tvwLast, title, title, kBookImage);
        } else {
            TreeView1.Nodes.Add(chapter, platform::tvwChild, QString(), title, kPageImage);
        }
    }
    for (int i = 1; i <= TreeView1.Nodes.Count(); ++i)
        TreeView1.Nodes(i).SetExpanded(true);
}

// The remembered article is loaded without a word when it is missing; its node is the first one
// whose topic name matches, so a chapter wins over its topic of the same title.
void Form5::OpenRememberedTopic()
{
    const QString topic = w().GraLesson;
    const QString path = ArticlePath(topic);
    if (!path.isEmpty())
        ShowArticle(path);
    for (int i = 1; i <= TreeView1.Nodes.Count() && !topic.isEmpty(); ++i) {
        if (TopicName(TreeView1.Nodes(i)) == topic) {
            TreeView1.Nodes(i).SetSelected(true);
            break;
        }
    }
}

// InStr and Mid count from 1: for "A\B" the slash is at 2 and Mid from 3 gives "B". A chapter's
// path has no separator and is returned whole.
QString Form5::TopicName(const platform::Node& node)
{
    const QString path = node.FullPath();
    const int slash = InStr(path, QStringLiteral("\\"));
    return slash > 0 ? Mid(path, slash + 1) : path;
}

// A name that is no title in the tree gives an empty path, which both callers test, so a
// remembered name opens only an article the tree offers.
QString Form5::ArticlePath(const QString& topic)
{
    if (!IsTreeTitle(topic))
        return QString();
    return ProgramPath(QStringLiteral("\\SETTING\\Grammar\\") + SafeName(topic) + QStringLiteral(".txt"));
}

void Form5::TreeView1_NodeClick(platform::Node& node)
{
    const QString topic = TopicName(node);
    const QFileInfo article(ArticlePath(topic));
    // A hidden file is treated like a missing one.
    if (article.filePath().isEmpty() || !article.isFile() || article.isHidden())
        platform::MsgBox(QStringLiteral("文件不存在"), platform::vbOKOnly, platform::AppTitle());
    else
        ShowArticle(article.filePath());
    // The topic is remembered even when its article is missing, so the next load still selects its
    // node.
    w().GraLesson = topic;
}

// An article past the size a window shows is told and not read: the box keeps what it showed.
void Form5::ShowArticle(const QString& path)
{
    if (FileLargerThan(path, kMaxShownFileBytes))
        platform::TellTooLarge(path);
    else
        RichTextBox1.LoadFile(path);
}
