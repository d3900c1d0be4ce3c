#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/introduction_window.h"
#include "catalog_fixture.h"
#include "common/rtf.h"
#include "platform/screen.h"
#include "platform/vb.h"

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
    EXPECT_EQ(Stored("英语900句"), QString());
    EXPECT_EQ(window().RichTextBox1.Text(), QString());
    window().RichTextBox1.SetText(QStringLiteral("九百句的简介"));
    window().RichTextBox1_LostFocus();
    EXPECT_EQ(Stored("英语900句"), QStringLiteral("九百句的简介"));
    window().ExitCommand_Click();
    EXPECT_FALSE(a().Form30.Loaded());
    Open("英语900句");
    EXPECT_EQ(window().RichTextBox1.Text(), QStringLiteral("九百句的简介"));
}

// Writes go to the course the window was opened for, whatever lesson is open by then; another
// course's introduction never inherits the text.
TEST_F(Introduction, WritesIntoTheCourseItWasOpenedFor)
{
    Open("英语900句");
    window().RichTextBox1.SetText(QStringLiteral("甲"));
    w().CurrentBook = QStringLiteral("常用英语会话");
    window().RichTextBox1_LostFocus();
    EXPECT_EQ(Stored("英语900句"), QStringLiteral("甲"));
    EXPECT_EQ(Stored("常用英语会话"), QStringLiteral("<missing>"));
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
    window().MouseDown(platform::vbLeftButton, 0, 300, 200);
    window().MouseMove(platform::vbLeftButton, 0, 900, 500);
    EXPECT_EQ(window().Left(), left + 600);
    EXPECT_EQ(window().Top(), top + 300);
    window().MouseDown(platform::vbRightButton, 0, 300, 200);
    window().MouseMove(platform::vbRightButton, 0, 900, 500);
    EXPECT_EQ(window().Left(), left + 600);
}

// The ratio is the main window's DpiRatio, kept in single precision.
TEST_F(Introduction, KeepsItsPixelSizeOnAFinerDisplay)
{
    const struct { int dpi; double ratio; } cases[] = {{96, 1.0}, {120, 0.8f}};
    for (const auto& c : cases) {
        platform::Screen::SetTestDpi(c.dpi);
        a().Form30.Unload();
        Open("英语900句");
        Form30& f = window();
        EXPECT_DOUBLE_EQ(f.Width(), 5670 * c.ratio) << c.dpi;
        EXPECT_DOUBLE_EQ(f.RichTextBox1.Width(), 5520 * c.ratio) << c.dpi;
        EXPECT_DOUBLE_EQ(f.RichTextBox1.Left() - f.Shape1.Left(), 15 * c.ratio) << c.dpi;
        EXPECT_DOUBLE_EQ(f.Shape1.Height() - f.RichTextBox1.Height(), 30 * c.ratio) << c.dpi;
    }
}
