#include "support/lesson_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "platform/msgbox.h"

using platform::MsgBox;

// A save that fails is told once per run in the program's message box, naming the file; a file
// the program may not write over is told the same way and kept as it is.
namespace {
class FailedSaveTest : public LessonTest
{
protected:
    const std::vector<MsgBox::Shown>& Shown() const { return MsgBox::script().shown; }
    void ExpectOneNotice(const QString& file)
    {
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0].title, QStringLiteral("提示"));
        EXPECT_TRUE(Shown()[0].prompt.contains(file)) << Shown()[0].prompt.toStdString();
    }
    QString Program(const QString& relative) const { return ProgramFolder() + u'/' + relative; }
};
}  // namespace

// A folder in the place of the settings file keeps it from being read and written: the exit
// tells it, leaves the folder, and still writes the key sets.
TEST_F(FailedSaveTest, ASettingsFileThatIsAFolderIsToldAtExit)
{
    ASSERT_TRUE(QDir().mkpath(Program(QStringLiteral("SETTING/SetFile.dat"))));
    RestartApp();
    MsgBox::script().Clear();
    w().layout.ExitCommand_Click();
    ExpectOneNotice(QStringLiteral("SetFile.dat"));
    EXPECT_TRUE(QFileInfo(Program(QStringLiteral("SETTING/SetFile.dat"))).isDir());
    EXPECT_TRUE(QFileInfo::exists(Program(QStringLiteral("SETTING/WordData2.dat"))));
}

// With the settings folder gone the settings and the key sets all fail at exit: one notice.
TEST_F(FailedSaveTest, EveryFailureOfARunAfterTheFirstStaysQuiet)
{
    RestartApp();
    MsgBox::script().Clear();
    ASSERT_TRUE(QDir(Program(QStringLiteral("SETTING"))).removeRecursively());
    w().layout.ExitCommand_Click();
    ExpectOneNotice(QStringLiteral("SetFile.dat"));
}

// A lesson whose course folder went away after it opened: the first study count that cannot be
// saved is told, the next ones are not.
TEST_F(FailedSaveTest, ALessonThatCannotBeSavedIsToldOnce)
{
    WriteLesson(2, Numbered(3));
    Open(2);
    Advance(10);
    MsgBox::script().Clear();
    ASSERT_TRUE(QDir(ProgramFolder()).rename(QStringLiteral("Book/英语口语句型速成"), QStringLiteral("Book/常用口语1000句")));
    Show(2);
    Advance(10);
    ExpectOneNotice(QStringLiteral("2.dat"));
    Show(3);
    Advance(10);
    EXPECT_EQ(Shown().size(), 1u);
}

// The wrong-word file of a lesson is created quietly; when it cannot be, nothing is told.
TEST_F(FailedSaveTest, TheWrongWordFileStaysQuiet)
{
    WriteLesson(3, Numbered(2));
    ASSERT_TRUE(QFile::link(Program(QStringLiteral("no/such/folder/3.wro")), Program(QStringLiteral("Book/英语口语句型速成/3.wro"))));
    MsgBox::script().Clear();
    Open(3);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(QFileInfo::exists(Program(QStringLiteral("no"))));
}
