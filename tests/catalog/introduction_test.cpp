/*
 * Runs the window that shows and edits a course's introduction through opening, typing, dragging,
 * scaling and refusal, and compares what its text box holds with the Book.rtf in that course's
 * folder. A test opens the window for a course, puts text in by code, then calls the lost-focus or
 * exit handler, which are the points where a write may happen. The file is then read back from
 * disk, so a text that only stayed in the window does not pass.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/introduction_window.h"
#include "catalog_fixture.h"
#include "common/rtf.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "support/lesson_opener.h"

// Makes the folders of two courses but no Book.rtf in them, so each test decides whether the file
// is absent, valid or unreadable. The folders have to exist, because the window creates none for a
// course that lacks one.
class Introduction : public CatalogTest
{
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        for (const char* course : {"英语900句", "常用英语会话"})
            QDir().mkpath(ProgramFolder() + QStringLiteral("/Book/") + QString::fromUtf8(course));
    }
    Form30& window() { return a().Form30(); }
    void Open(const char* course) { window().OpenIntroduction(&w(), QString::fromUtf8(course)); }
    // A file that is not there gives "<missing>" and an empty one gives an empty string, so a test
    // can tell "never written" from "written empty".
    QString Stored(const char* course)
    {
        const FileText t = LoadRichTextFile(ProgramFolder() + QStringLiteral("/Book/") + QString::fromUtf8(course)
                                            + QStringLiteral("/Book.rtf"));
        return t.status == ReadStatus::Missing ? QStringLiteral("<missing>") : t.text;
    }
};

TEST_F(Introduction, AMissingIntroductionStartsEmptyAndKeepsWhatIsTyped)
{
    Open("英语900句");
    EXPECT_TRUE(window().Visible());
    // Opening alone has already created the file: the result is empty, not "<missing>".
    EXPECT_EQ(Stored("英语900句"), QString());
    EXPECT_EQ(window().RichTextBox1.Text(), QString());
    window().RichTextBox1.SetText(QStringLiteral("九百句的简介"));
    window().RichTextBox1_LostFocus();
    EXPECT_EQ(Stored("英语900句"), QStringLiteral("九百句的简介"));
    window().ExitCommand_Click();
    // Leaving unloads the window, so the text seen after the next opening must come from the file.
    EXPECT_FALSE(a().Form30.Loaded());
    Open("英语900句");
    EXPECT_EQ(window().RichTextBox1.Text(), QStringLiteral("九百句的简介"));
}

// Writes go to the course the window was opened for, whatever lesson is open by then; another
// course's introduction never inherits the text.
TEST_F(Introduction, WritesIntoTheCourseItWasOpenedFor)
{
    WriteAllTitleLists(2);
    // The other course needs a lesson file, or the click on its lesson below would open nothing
    // and CurrentBook would not change.
    ASSERT_TRUE(SaveRichTextFile(ProgramFolder() + QStringLiteral("/Book/常用英语会话/1.dat"), QStringLiteral("*^Go$go$$$$$^#走#1#2#*")));
    RestartApp();
    Open("英语900句");
    window().RichTextBox1.SetText(QStringLiteral("甲"));
    ASSERT_TRUE(ClickLessonNode(w(), QStringLiteral("常用英语会话"), 1));
    ASSERT_EQ(w().CurrentBook, QStringLiteral("常用英语会话"));
    window().RichTextBox1_LostFocus();
    EXPECT_EQ(Stored("英语900句"), QStringLiteral("甲"));
    EXPECT_EQ(Stored("常用英语会话"), QStringLiteral("<missing>"));
    // Hidden, not unloaded: the next opening starts with "甲" still in the text box and has to
    // replace it.
    window().Hide();
    Open("常用英语会话");
    EXPECT_EQ(window().RichTextBox1.Text(), QString());
    EXPECT_EQ(Stored("常用英语会话"), QString());
    EXPECT_EQ(Stored("英语900句"), QStringLiteral("甲"));
}

TEST_F(Introduction, AMissingCourseFolderOrAnUnreadableFileIsNeverWritten)
{
    Open("没有文件夹的课程");
    window().RichTextBox1.SetText(QStringLiteral("x"));
    window().RichTextBox1_LostFocus();
    EXPECT_FALSE(QDir(ProgramFolder() + QStringLiteral("/Book/没有文件夹的课程")).exists());

    const QString path = ProgramFolder() + QStringLiteral("/Book/常用英语会话/Book.rtf");
    QDir().mkpath(path);                     // a folder where the file should be: unreadable
    Open("常用英语会话");
    window().RichTextBox1.SetText(QStringLiteral("y"));
    window().ExitCommand_Click();
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(Introduction, DragsWithTheLeftButtonOnly)
{
    Open("英语900句");
    const double left = window().Left(), top = window().Top();
    // The pointer on the screen, twips: where it is pressed and where it moves on to.
    const auto pointer = [](double x, double y) {
        // The test cursor is set in pixels. ToTwipsX(1.0) is the width of one pixel in twips, so
        // at 15 twips a pixel 300 twips become 20 pixels.
        platform::Screen::SetTestCursor({x / platform::Screen::ToTwipsX(1.0), y / platform::Screen::ToTwipsY(1.0)});
    };
    pointer(left + 300, top + 200);
    window().MouseDown(platform::vbLeftButton, 0, 300, 200);
    pointer(left + 900, top + 500);
    window().MouseMove(platform::vbLeftButton, 0, 900, 500);
    // The window follows the pointer's way on the screen: from left + 300 to left + 900 is 600,
    // from top + 200 to top + 500 is 300.
    EXPECT_EQ(window().Left(), left + 600);
    EXPECT_EQ(window().Top(), top + 300);
    window().MouseDown(platform::vbRightButton, 0, 300, 200);
    window().MouseMove(platform::vbRightButton, 0, 900, 500);
    EXPECT_EQ(window().Left(), left + 600);
}

// The ratio is the main window's DpiRatio, kept in single precision.
TEST_F(Introduction, KeepsItsPixelSizeOnAFinerDisplay)
{
    // 96 / 120 is 0.8. The f suffix matters: 0.8 in double precision differs by more than
    // EXPECT_DOUBLE_EQ tolerates.
    const struct { int dpi; double ratio; } cases[] = {{96, 1.0}, {120, 0.8f}};
    for (const auto& c : cases) {
        platform::Screen::SetTestDpi(c.dpi);
        // Unloaded first, so that the next opening lays the window out anew at this resolution.
        a().Form30.Unload();
        Open("英语900句");
        Form30& f = window();
        // 5670 twips are 378 pixels at 96 dpi (15 twips each); at 120 dpi a pixel is 12 twips, and
        // 5670 * 0.8 = 4536 is 378 pixels again.
        EXPECT_DOUBLE_EQ(f.Width(), 5670 * c.ratio) << c.dpi;
        EXPECT_DOUBLE_EQ(f.RichTextBox1.Width(), 5520 * c.ratio) << c.dpi;
        // One pixel of frame at the left, and below two pixels of height, one each for top and
        // bottom.
        EXPECT_DOUBLE_EQ(f.RichTextBox1.Left() - f.Shape1.Left(), 15 * c.ratio) << c.dpi;
        EXPECT_DOUBLE_EQ(f.Shape1.Height() - f.RichTextBox1.Height(), 30 * c.ratio) << c.dpi;
    }
}

// An introduction nested 100,000 groups deep or stored as UTF-16 with its mark opens whole and
// keeps it when the learner types; one read only in part or not decoding cleanly shows locked,
// is told, and stays byte for byte.
TEST_F(Introduction, AnIntroductionIsKeptWhateverFormItTakes)
{
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg936 Intro \\'c4\\'e3}";
    // An empty "shown" means the displayed text is not compared. The cut-short RTF opens 100,001
    // groups and closes 1,000, yet its text is still expected on screen.
    const struct {
        const char* what;
        QByteArray bytes;
        QString shown;
        bool writable;
    } cases[] = {
        {"nested 100,000 groups", "{\\rtf1 " + QByteArray(100'000, '{') + "Intro" + QByteArray(100'000, '}') + "}",
         QStringLiteral("Intro"), true},
        {"UTF-16 text with its mark", Utf16Bytes(QStringLiteral("Intro"), true), QStringLiteral("Intro"), true},
        {"UTF-16 RTF with its mark", Utf16Bytes(QString::fromLatin1(rtf), true), QStringLiteral("Intro 你"), true},
        {"UTF-16 without its mark", Utf16Bytes(QStringLiteral("Intro"), false), QString(), false},
        {"RTF cut short", "{\\rtf1 " + QByteArray(100'000, '{') + "Intro" + QByteArray(1000, '}'), QStringLiteral("Intro"), false},
    };
    const QString path = ProgramFolder() + QStringLiteral("/Book/英语900句/Book.rtf");
    for (const auto& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        // Cleared for each case, so the count below holds only the messages of this opening.
        platform::MsgBox::script().Clear();
        Open("英语900句");
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(window().RichTextBox1.Text(), c.shown) << c.what;
        }
        EXPECT_EQ(window().RichTextBox1.Locked(), !c.writable) << c.what;
        EXPECT_EQ(platform::MsgBox::script().shown.size(), c.writable ? 0u : 1u) << c.what;
        // Text set by code changes the box even when it is locked, so the exit below meets a
        // changed text in the refused cases too.
        window().RichTextBox1.SetText(window().RichTextBox1.Text() + QStringLiteral(" typed"));
        window().ExitCommand_Click();
        if (c.writable) {
            // Compared as text, since saving may change the file's form; a refused file is
            // compared as raw bytes instead.
            EXPECT_EQ(Stored("英语900句"), c.shown + QStringLiteral(" typed")) << c.what;
        } else {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.bytes) << c.what;
            file.close();
        }
    }
}

// An introduction of 10 MB, in lines or in one word, is refused with a message: the window does
// not show and the file is kept.
TEST_F(Introduction, AnIntroductionTooLargeIsRefusedAndKept)
{
    const QString path = ProgramFolder() + QStringLiteral("/Book/英语900句/Book.rtf");
    for (const QString& unit : {QStringLiteral("A line of an introduction.\r\n"), QStringLiteral("x")}) {
        QString text;
        // Stops at the first size of at least 10,485,760 characters: 374,492 lines of 28
        // characters give 10,485,776, the single letter gives exactly the limit.
        while (text.size() < 10 * 1024 * 1024)
            text += unit;
        ASSERT_TRUE(SaveRichTextFile(path, text));
        // The bytes are taken after saving, as the file on disk need not equal the plain text.
        const QByteArray before = ReadProgramFile(QStringLiteral("Book/英语900句/Book.rtf"));
        platform::MsgBox::script().Clear();
        Open("英语900句");
        EXPECT_FALSE(window().Visible());
        // An assertion that stops the test, because the next line reads the first message.
        ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
        EXPECT_TRUE(platform::MsgBox::script().shown[0].prompt.startsWith(QStringLiteral("文件过大，无法打开：")));
        // Both handlers run although the window never showed; neither may write the box's content
        // over the refused file.
        window().RichTextBox1_LostFocus();
        window().ExitCommand_Click();
        EXPECT_EQ(ReadProgramFile(QStringLiteral("Book/英语900句/Book.rtf")), before);
    }
}
