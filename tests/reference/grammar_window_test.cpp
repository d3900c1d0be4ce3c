/*
 * Drives the grammar window, a topic tree beside an article box, through real mouse events and
 * real article files. A topic's title is also its file name under SETTING/Grammar, and the main
 * window's GraLesson holds the title last clicked. Opening the window selects the node of that
 * title and loads its article, so the tests set GraLesson or click, unload Form5 and open it
 * again. Messages are collected in the message box script instead of being answered, and the tests
 * count them there. A last check reads the bundled articles.
 */
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTreeWidget>

#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"
#include "platform/msgbox.h"
#include "reference/grammar_topics.h"
#include "reference/grammar_window.h"
#include "reference_fixture.h"

namespace {
class Grammar : public ReferenceTest
{
protected:
    // The script is cleared after the base set-up, so the tests count just the messages they cause
    // themselves.
    void SetUp() override
    {
        ReferenceTest::SetUp();
        platform::MsgBox::script().Clear();
    }
    // Each call shows the window as well as returning it. After an unload, the next call therefore
    // opens a fresh window on the remembered topic, and helpers such as SelectedIndex() have the
    // same effect.
    Form5& grammar()
    {
        w().reference.ShowGrammar();
        return a().Form5();
    }
    void WriteArticle(const QString& topic, const QString& text)
    {
        ASSERT_TRUE(SaveRichTextFile(ProgramFilePath(QStringLiteral("SETTING/Grammar/") + topic + QStringLiteral(".txt")), text));
    }
    // A left click on tree node i, as the learner makes it.
    void ClickNode(int i)
    {
        // Nodes are numbered by the program's tree, but the click needs the item of the Qt widget,
        // so the item is looked up by its title.
        auto* tw = qobject_cast<QTreeWidget*>(grammar().TreeView1.Widget());
        const platform::Node& node = grammar().TreeView1.Nodes(i);
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItem* candidate : tw->findItems(node.Text(), Qt::MatchExactly | Qt::MatchRecursive)) {
            const bool chapter = candidate->parent() == nullptr;
            // A title can occur twice: nodes 101 and 102 are both "独立主格". Whether the item has a
            // parent tells a chapter from a topic below it.
            if (chapter == (node.Parent() == nullptr))
                item = candidate;
        }
        ASSERT_TRUE(item) << i;
        // The rectangle of an item is given relative to the visible area, so the item has to be
        // scrolled into view before its centre is taken.
        tw->scrollToItem(item);
        const QPoint p = tw->visualItemRect(item).center();
        QWidget* v = tw->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, p, v->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, p, v->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(v, &press);
        QApplication::sendEvent(v, &release);
    }
    // Gives 0 when nothing is selected, which no node can have as its index because they count
    // from 1.
    int SelectedIndex()
    {
        const platform::Node* n = grammar().TreeView1.SelectedItem();
        return n ? n->Index() : 0;
    }
};

TEST_F(Grammar, WithNothingRememberedTheWholeTreeShowsExpandedAndNothingElse)
{
    Form5& f = grammar();
    ASSERT_EQ(f.TreeView1.Nodes.Count(), 219);
    int chapters = 0;
    for (int i = 1; i <= 219; ++i) {
        EXPECT_TRUE(f.TreeView1.Nodes(i).Expanded()) << i;
        // Adds one for each node without a parent. With 21 chapters among 219 nodes, 198 are
        // topics below a chapter.
        chapters += f.TreeView1.Nodes(i).Parent() == nullptr;
    }
    EXPECT_EQ(chapters, 21);
    EXPECT_EQ(f.TreeView1.Nodes(101).Text(), QStringLiteral("独立主格"));
    EXPECT_EQ(f.TreeView1.Nodes(219).Text(), QStringLiteral("比较need和dare"));
    EXPECT_EQ(SelectedIndex(), 0);
    EXPECT_EQ(f.RichTextBox1.Text(), QString());
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
}

TEST_F(Grammar, TheRememberedTopicOpensAgainAtItsFirstNode)
{
    // The title is matched against the tree before an article is opened. "名词" is on the tree but
    // has no file here, so it is selected with an empty box; "不存在的题目" has a file but no node, so
    // nothing is selected or shown. Neither case brings up a message, unlike a click on a topic
    // without an article.
    const struct
    {
        const char* remembered;
        int selected;
        bool article;
    } cases[] = {{"独立主格", 101, true}, {"句子的种类", 140, true}, {"as + 形容词或副词原级 + as", 44, true},
                 {"名词", 1, false}, {"..\\x", 0, false}, {"../../SETTING/Grammar/名词", 0, false},
                 {"不存在的题目", 0, false}};
    WriteArticle(QStringLiteral("独立主格"), QStringLiteral("独立主格的文章"));
    WriteArticle(QStringLiteral("句子的种类"), QStringLiteral("句子的种类的文章"));
    WriteArticle(QStringLiteral("as + 形容词或副词原级 + as"), QStringLiteral("原级比较"));
    WriteArticle(QStringLiteral("不存在的题目"), QStringLiteral("不在树上"));
    for (const auto& c : cases) {
        w().GraLesson = QString::fromUtf8(c.remembered);
        // GraLesson is set first; the unload then makes the SelectedIndex() call below open a new
        // window that reads it.
        a().Form5.Unload();
        EXPECT_EQ(SelectedIndex(), c.selected) << c.remembered;
        EXPECT_EQ(grammar().RichTextBox1.Text().isEmpty(), !c.article) << c.remembered;
        EXPECT_TRUE(platform::MsgBox::script().shown.empty()) << c.remembered;
    }
}

TEST_F(Grammar, AClickOpensTheArticleOfTheNodesTitleAndRemembersIt)
{
    WriteArticle(QStringLiteral("名词的格"), QStringLiteral("Tom's bike"));
    WriteArticle(QStringLiteral("独立主格"), QStringLiteral("The work done, we went home."));
    ClickNode(8);
    EXPECT_EQ(grammar().RichTextBox1.Text(), QStringLiteral("Tom's bike"));
    EXPECT_EQ(w().GraLesson, QStringLiteral("名词的格"));
    // Node 102 shares its title with node 101, so both lead to the same file and the same
    // remembered title.
    ClickNode(102);
    EXPECT_EQ(grammar().RichTextBox1.Text(), QStringLiteral("The work done, we went home."));
    EXPECT_EQ(w().GraLesson, QStringLiteral("独立主格"));
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
}

TEST_F(Grammar, AClickOnATopicWithoutArticleSaysSoKeepsTheViewAndStillRemembers)
{
    WriteArticle(QStringLiteral("名词"), QStringLiteral("名词是……"));
    ClickNode(1);
    // Node 1 has put its article in the box, so the text that remains after this click shows that
    // a missing file does not empty it.
    ClickNode(2);
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(platform::MsgBox::script().shown[0].prompt, QStringLiteral("文件不存在"));
    EXPECT_EQ(grammar().RichTextBox1.Text(), QStringLiteral("名词是……"));
    EXPECT_EQ(w().GraLesson, QStringLiteral("名词复数的规则变化"));
    // Opened anew on node 2, the window has no earlier article to keep, so the box is empty
    // although the topic is selected.
    a().Form5.Unload();
    EXPECT_EQ(SelectedIndex(), 2);
    EXPECT_EQ(grammar().RichTextBox1.Text(), QString());
}

// Articles that are empty, cut short, GBK plain text or binary open without a message, and the
// box shows what of them reads as text.
TEST_F(Grammar, BrokenArticlesOpenWithoutAMessage)
{
    // The binary row passes its length because the bytes begin with a zero, where a plain C string
    // would end.
    const struct {
        const char* what;
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"empty", QByteArray(), QString()},
        {"truncated RTF", QByteArray("{\\rtf1\\ansi\\ansicpg936{\\b Tom\\'a1\\'a2s bi"), QStringLiteral("Tom、s bi")},
        {"GBK plain text", QByteArray("\xc4\xe3\xba\xc3\xa3\xac Tom"), QStringLiteral("你好， Tom")},
        {"binary", QByteArray("\x00\x01\xff\xfe\x80{\\", 8), QString()},
    };
    for (const auto& c : cases) {
        WriteProgramFile(QStringLiteral("SETTING/Grammar/名词的格.txt"), c.bytes);
        // The same node is clicked in each round, so a repeated click must read the file again for
        // the new bytes to show.
        ClickNode(8);
        // The binary row skips the comparison of the text; for it, the remembered title and the
        // absence of messages are what count.
        if (!c.shown.isEmpty() || c.bytes.isEmpty()) {
            EXPECT_EQ(grammar().RichTextBox1.Text(), c.shown) << c.what;
        }
        EXPECT_EQ(w().GraLesson, QStringLiteral("名词的格")) << c.what;
    }
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
}

// An article of 10 MB, in short lines or in one word, is refused with a message when it is
// clicked and when the window opens on it; the box keeps what it showed and the file is kept.
TEST_F(Grammar, AnArticleTooLargeToShowIsToldAndKept)
{
    for (const QByteArray& line : {QByteArray("The work done, we went home.\r\n"), QByteArray("x")}) {
        QByteArray huge;
        // The 30-byte line is added 349,526 times and gives 10,485,780 bytes in short lines; the
        // single "x" gives exactly 10,485,760 bytes without one break.
        while (huge.size() < 10 * 1024 * 1024)
            huge += line;
        WriteArticle(QStringLiteral("独立主格"), QStringLiteral("The work done, we went home."));
        WriteProgramFile(QStringLiteral("SETTING/Grammar/名词的格.txt"), huge);
        const QString told = QStringLiteral("文件过大，无法打开：\n%1\n\n该文件保持原样，没有被修改。")
                                 .arg(QDir::toNativeSeparators(ProgramFilePath(QStringLiteral("SETTING/Grammar/名词的格.txt"))));
        // In the second round GraLesson still names the huge article. Left in place, it would make
        // the window open on that article and add a message before the click.
        w().GraLesson.clear();
        platform::MsgBox::script().Clear();
        // Puts a known text in the box first, so the refusal that follows can be seen to leave it
        // alone.
        ClickNode(102);
        ClickNode(8);
        ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
        EXPECT_EQ(platform::MsgBox::script().shown[0].prompt, told);
        EXPECT_EQ(grammar().RichTextBox1.Text(), QStringLiteral("The work done, we went home."));
        EXPECT_EQ(w().GraLesson, QStringLiteral("名词的格"));
        a().Form5.Unload();
        grammar();
        EXPECT_EQ(platform::MsgBox::script().shown.size(), 2u) << "the window opens on the remembered article";
        EXPECT_EQ(grammar().RichTextBox1.Text(), QString());
        EXPECT_EQ(ReadProgramFile(QStringLiteral("SETTING/Grammar/名词的格.txt")), huge);
        a().Form5.Unload();
    }
}

TEST_F(Grammar, ShowingTheOpenWindowAgainChangesNothing)
{
    Form5& f = grammar();
    // New windows open with the tree expanded, so a collapsed node would give away a tree that was
    // rebuilt.
    f.TreeView1.Nodes(1).SetExpanded(false);
    f.Move(120, 240);
    EXPECT_EQ(&grammar(), &f);
    EXPECT_FALSE(f.TreeView1.Nodes(1).Expanded());
    EXPECT_EQ(f.Left(), 120);
}

// Every node of the tree has a readable article in the bundled program folder.
TEST(GrammarArticles, EveryTitleOfTheTreeHasItsArticle)
{
    // The title serves as file name and as the opening of the article, so renaming a node means
    // renaming its file and changing the text's beginning too.
    for (const GrammarNode& n : GrammarTopicTree()) {
        const QString title = QString::fromUtf8(n.title);
        const FileText t = LoadRichTextFile(QStringLiteral(YV_DATA_DIR "/SETTING/Grammar/") + title + QStringLiteral(".txt"));
        EXPECT_EQ(t.status, ReadStatus::Ok) << n.title;
        EXPECT_TRUE(t.text.startsWith(title)) << n.title;
        EXPECT_TRUE(t.text.contains(QStringLiteral("例句"))) << n.title;
    }
}
}  // namespace
