/*
 * Checks the window that shows a titled document and opens web pages from its download lines,
 * together with two items of the "更多" menu. A click in the document places the caret, and the
 * caret's position decides whether a download line was hit and which stored site is opened. The
 * tests write the document, open it through ShowInformation, click at computed positions and read
 * the log of opened addresses and the script of messages. SetUp empties both records, and tests
 * with several rows empty them again as needed.
 */
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>

#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/shell.h"
#include "reference/text_viewer.h"
#include "reference/web_pages.h"
#include "reference_fixture.h"

namespace {
// Both download lines are 14 characters long, so offset 14 in the caret tests is the position
// after the last character.
const QString kLine1 = QStringLiteral("离线语音包下载地址1（推荐）");
const QString kLine2 = QStringLiteral("离线语音包下载地址2（备选）");
const QString kNoAddress = QStringLiteral("没有设置离线语音包下载地址。");

class TextViewer : public ReferenceTest
{
protected:
    void SetUp() override
    {
        ReferenceTest::SetUp();
        platform::ShellOpenLog().clear();
        platform::MsgBox::script().Clear();
    }
    Form11& viewer() { return a().Form11(); }
    QTextEdit* edit() { return qobject_cast<QTextEdit*>(viewer().RichTextBox1.Widget()); }

    // The voice-pack document: a first line, both download lines (the first one twice), a tail.
    void OpenVoicePack()
    {
        // The second copy of the first line stands inside a sentence at the end, so a test can
        // click the same words where they must not act as a link.
        const QString text = QStringLiteral("离线语音包\r\n") + kLine1 + QStringLiteral("\r\n") + kLine2
            + QStringLiteral("\r\n说明：") + kLine1 + QStringLiteral("。");
        ASSERT_TRUE(SaveRichTextFile(ProgramFilePath(QStringLiteral("SETTING/download.rtf")), text));
        w().reference.ShowInformation(QStringLiteral("离线语音包"), QStringLiteral("\\SETTING\\download.rtf"));
    }

    // A left click in the document that leaves the caret at a position of the document.
    void ClickAtDocumentPosition(int position)
    {
        QTextCursor c(edit()->document());
        c.setPosition(position);
        // The caret's rectangle lies on the boundary between two characters. One pixel to its
        // right still falls nearest to that boundary, so the click puts the caret at the wanted
        // position.
        ClickViewport(edit()->cursorRect(c).center() + QPoint(1, 0));
    }
    void ClickViewport(QPoint at)
    {
        // A text edit receives its mouse events through its viewport, and the caret rectangle is
        // measured there too.
        QWidget* v = edit()->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, at, v->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, v->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(v, &press);
        QCoreApplication::sendEvent(v, &release);
    }
    // The document position of the first character of the first occurrence of a text.
    int DocumentPositionOf(const QString& text) { return edit()->document()->find(text).selectionStart(); }
};

// Where a click leaves the caret, relative to the first character of a download line, and which
// page it opens (0 none).
struct CaretCase
{
    int line;
    int offset;
    int page;
};

TEST_F(TextViewer, ACaretInsideADownloadLineOpensItsPageAndBeforeItNothing)
{
    SetVoicePackSite(1, QStringLiteral("https://one.example"));
    SetVoicePackSite(2, QStringLiteral("http://two.example"));
    OpenVoicePack();
    ASSERT_TRUE(viewer().Visible());
    EXPECT_EQ(viewer().Label1.Caption(), QStringLiteral("离线语音包"));
    // A caret before the first character opens nothing, while offsets 1 to 14 open the page. The
    // position after the last character therefore still belongs to the line.
    const CaretCase cases[] = {{1, 0, 0}, {1, 1, 1}, {1, 7, 1}, {1, 14, 1}, {2, 0, 0}, {2, 1, 2}, {2, 14, 2}};
    for (const CaretCase& c : cases) {
        platform::ShellOpenLog().clear();
        ClickAtDocumentPosition(DocumentPositionOf(c.line == 1 ? kLine1 : kLine2) + c.offset);
        // The opened address is the stored site with "/mp3.htm" added, and the number of the line
        // picks the site.
        const QStringList expected = c.page == 0 ? QStringList()
            : QStringList{c.page == 1 ? QStringLiteral("https://one.example/mp3.htm")
                                      : QStringLiteral("http://two.example/mp3.htm")};
        EXPECT_EQ(platform::ShellOpenLog(), expected) << "line " << c.line << " offset " << c.offset;
    }
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
}

TEST_F(TextViewer, OnlyTheFirstOccurrenceOfALineAndTheSpaceRightOfItCount)
{
    SetVoicePackSite(1, QStringLiteral("https://one.example"));
    OpenVoicePack();
    const QString text = edit()->toPlainText();
    // Three characters into the last copy would count as a hit in the first one, so an empty log
    // shows that the position matters and not just the words.
    ClickAtDocumentPosition(int(text.lastIndexOf(kLine1)) + 3);
    EXPECT_TRUE(platform::ShellOpenLog().isEmpty());
    QTextCursor c(edit()->document());
    c.setPosition(DocumentPositionOf(kLine1) + 14);
    // The cursor is used for the height of the line only. A click near the right edge at that
    // height puts the caret at the end of the line, offset 14, which still opens the page.
    ClickViewport(QPoint(edit()->viewport()->width() - 4, edit()->cursorRect(c).center().y()));
    EXPECT_EQ(platform::ShellOpenLog(), QStringList{QStringLiteral("https://one.example/mp3.htm")});
}

TEST_F(TextViewer, ADownloadLineWithoutAnAddressSaysSoAndOpensNothing)
{
    const char* stored[] = {"", "ftp://one.example", "javascript:alert(1)", "https://", "one.example"};
    for (const char* address : stored) {
        SetVoicePackSite(1, QString::fromUtf8(address));
        OpenVoicePack();
        // Cleared after the document is open, so the single message counted below comes from the
        // click.
        platform::MsgBox::script().Clear();
        ClickAtDocumentPosition(DocumentPositionOf(kLine1) + 2);
        EXPECT_TRUE(platform::ShellOpenLog().isEmpty()) << address;
        ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u) << address;
        EXPECT_EQ(platform::MsgBox::script().shown[0].prompt, kNoAddress);
    }
}

TEST_F(TextViewer, ADocumentWithoutDownloadLinesOpensNothingAnywhere)
{
    SetVoicePackSite(1, QStringLiteral("https://one.example"));
    WriteProgramFile(QStringLiteral("SETTING/1.txt"), QStringLiteral("Good morning.\r\n早上好。\r\n").toUtf8());
    w().reference.ShowInformation(QStringLiteral("示例文本"), QStringLiteral("\\SETTING\\1.txt"));
    EXPECT_EQ(viewer().RichTextBox1.Text(), QStringLiteral("Good morning.\r\n早上好。\r\n"));
    // "Good morning." has 13 characters and a line break takes one position in the document, so 14
    // is the start of the second line. The positions cover the start, the inside of a line and the
    // next line.
    for (int position : {0, 1, 5, 14})
        ClickAtDocumentPosition(position);
    EXPECT_TRUE(platform::ShellOpenLog().isEmpty());
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
}

TEST_F(TextViewer, AnotherOpeningReplacesTitleAndDocumentWhereTheLearnerMovedIt)
{
    OpenVoicePack();
    viewer().Move(600, 900);
    // No such file has been written, so the box shows the notice as its text, and the title
    // changes all the same.
    w().reference.ShowInformation(QStringLiteral("使用说明"), QStringLiteral("\\SETTING\\sound.rtf"));
    EXPECT_EQ(viewer().Label1.Caption(), QStringLiteral("使用说明"));
    EXPECT_EQ(viewer().RichTextBox1.Text(), QStringLiteral("文件不存在"));
    EXPECT_EQ(viewer().Left(), 600);
    EXPECT_EQ(viewer().Top(), 900);
    viewer().ExitCommand.Click();
    // Lets pending events run before the test asks whether the form is still loaded.
    ProcessEvents();
    EXPECT_FALSE(a().Form11.Loaded());
}

// "访问主页" and "常见问题" of the "更多" menu.
TEST_F(TextViewer, TheHomePageOpensOnlyAWebAddressAndOtherwiseSaysNoneIsSet)
{
    // A null in the second column marks an address that must not be opened and must bring up the
    // message instead. An accepted address is opened as stored, with no page name added.
    const struct
    {
        const char* stored;
        const char* opened;
    } cases[] = {{"", nullptr}, {"https://yarvenly.example", "https://yarvenly.example"},
                 {"http://host.example", "http://host.example"}, {"file:///etc/passwd", nullptr},
                 {"https://", nullptr}, {"javascript:alert(1)", nullptr}};
    platform::Menu* item = a().Form4().MoreSoftware.Find(QStringLiteral("WebSite"));
    // A wrong menu name gives a null item, and the test has to stop here before clicking it.
    ASSERT_TRUE(item);
    for (const auto& c : cases) {
        platform::ShellOpenLog().clear();
        platform::MsgBox::script().Clear();
        SetHomePageAddress(QString::fromUtf8(c.stored));
        item->Click();
        if (c.opened) {
            EXPECT_EQ(platform::ShellOpenLog(), QStringList{QString::fromUtf8(c.opened)}) << c.stored;
            EXPECT_TRUE(platform::MsgBox::script().shown.empty()) << c.stored;
        } else {
            EXPECT_TRUE(platform::ShellOpenLog().isEmpty()) << c.stored;
            ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u) << c.stored;
            EXPECT_EQ(platform::MsgBox::script().shown[0].prompt, QStringLiteral("没有设置主页地址。"));
        }
    }
}

TEST_F(TextViewer, TheQuestionPageOpensOnlyAsTheRegularFileOfTheSettingsFolder)
{
    platform::Menu* item = a().Form4().MoreSoftware.Find(QStringLiteral("tsn"));
    ASSERT_TRUE(item);
    item->Click();
    EXPECT_TRUE(platform::ShellOpenLog().isEmpty());
    // Makes a folder with the name of the page, so a check that merely asks whether the path
    // exists would not pass.
    QDir().mkpath(ProgramFolder() + QStringLiteral("/SETTING/question.htm"));
    item->Click();
    EXPECT_TRUE(platform::ShellOpenLog().isEmpty());
    // The folder has to go first, because a file of the same name cannot be created beside it.
    QDir().rmdir(ProgramFolder() + QStringLiteral("/SETTING/question.htm"));
    WriteProgramFile(QStringLiteral("SETTING/question.htm"), "<html></html>");
    item->Click();
    ASSERT_EQ(platform::ShellOpenLog().size(), 1);
    EXPECT_TRUE(platform::ShellOpenLog()[0].startsWith(QStringLiteral("file://")));
    EXPECT_TRUE(platform::ShellOpenLog()[0].endsWith(QStringLiteral("/SETTING/question.htm")));
    // Covers all three clicks: with the page absent or a folder in its place, the item does
    // nothing and shows no message, unlike the home page item.
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
}
}  // namespace
