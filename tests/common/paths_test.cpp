/*
 * Checks how ProgramPath turns backslashed paths in any letter case into real paths below a
 * program folder, and how IsInProgramFolder and SafeName keep callers inside it. The fixture
 * builds a small folder tree on disk and registers it with SetProgramFolder, which the look-ups
 * depend on. Several tests then change the tree between look-ups, so that a remembered listing
 * that has gone stale would give a wrong answer.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/paths.h"
#include "common/text_file.h"

namespace {
// A program folder with the data's mixed-case folder names.
class ProgramFolderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Results are compared as strings with root plus a suffix, so root has to be in normal
        // form.
        root = QDir::cleanPath(dir.path());
        QDir(root).mkpath(u"SETTING/StudyList"_qs);
        QDir(root).mkpath(u"Book/日常英语口语句库"_qs);
        Touch(u"SETTING/SetFile.dat"_qs);
        Touch(u"Book/日常英语口语句库/1.dat"_qs);
        SetProgramFolder(root);
    }
    // Runs while the temporary folder still exists; dir deletes it afterwards, when the fixture is
    // destroyed.
    void TearDown() override { SetProgramFolder(QString()); }
    // The parent folder must exist already, since opening a QFile creates no folders. A failed
    // assertion here leaves Touch alone, and its caller goes on.
    void Touch(const QString& relative)
    {
        QFile f(root + u'/' + relative);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
    QString root;
};
}  // namespace

TEST_F(ProgramFolderTest, MatchesExistingNamesWithoutRegardToCase)
{
    // Parts found on disk take the spelling they have there, and a part that does not exist keeps
    // the caller's: \setting\studylist is corrected, while the new file name below it stays as
    // given.
    const struct { const char* old; const char* native; } cases[] = {
        {"\\SETTING\\SetFile.dat", "/SETTING/SetFile.dat"},
        {"\\setting\\setfile.DAT", "/SETTING/SetFile.dat"},
        {"\\setting\\studylist\\日常英语口语句库.dat", "/SETTING/StudyList/日常英语口语句库.dat"},
        {"\\book\\日常英语口语句库\\1.dat", "/Book/日常英语口语句库/1.dat"},
        {"/Setting/New/x.txt", "/SETTING/New/x.txt"},
        {"\\SETTING\\", "/SETTING/"},
        {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ProgramPath(QString::fromUtf8(c.old)), root + QString::fromUtf8(c.native)) << c.old;
}

TEST_F(ProgramFolderTest, RefusesPathsThatLeaveTheFolder)
{
    // Refused are a climb above the root, even after a valid first folder, a drive prefix, an
    // empty part in the middle and a control character.
    for (const char* old : {"\\..\\etc\\passwd", "\\SETTING\\..\\..\\x", "C:\\x", "\\a\\\\b",
                            "\\a\x01\\b"})
        EXPECT_EQ(ProgramPath(QString::fromUtf8(old)), QString()) << old;
}

TEST_F(ProgramFolderTest, FileCreatedUnderAnotherCaseLandsInTheExistingFolder)
{
    const QString path = ProgramPath(u"\\setting\\studylist\\Course.dat"_qs);
    ASSERT_TRUE(WriteTextFile(path, u"*"_qs));
    EXPECT_TRUE(QFile::exists(root + u"/SETTING/StudyList/Course.dat"_qs));
    // Holds on a case-sensitive file system, where setting would be a second folder beside
    // SETTING.
    EXPECT_FALSE(QDir(root + u"/setting"_qs).exists());
    EXPECT_EQ(ProgramPath(u"\\SETTING\\STUDYLIST\\course.dat"_qs),
              root + u"/SETTING/StudyList/Course.dat"_qs);
}

TEST_F(ProgramFolderTest, NamesAddedByOtherCodeAreFound)
{
    // Asked before the folder exists, so that the same question below would catch a remembered
    // miss.
    EXPECT_EQ(ProgramPath(u"\\sound\\1.mp3"_qs), root + u"/sound/1.mp3"_qs);
    QDir(root).mkdir(u"Sound"_qs);
    Touch(u"Sound/1.MP3"_qs);
    EXPECT_EQ(ProgramPath(u"\\sound\\1.mp3"_qs), root + u"/Sound/1.MP3"_qs);
}

// The program's own save of a lesson (a temporary file renamed over it) keeps the course folder's
// listing for later look-ups in any case, and a file another program adds after it is still found.
TEST_F(ProgramFolderTest, ALookUpAfterTheProgramsOwnSaveStillFindsWhatOthersAdd)
{
    const QString lesson = root + u"/Book/日常英语口语句库/1.dat"_qs;
    EXPECT_EQ(ProgramPath(u"\\book\\日常英语口语句库\\1.DAT"_qs), lesson);
    for (int save = 0; save < 3; ++save) {
        ASSERT_TRUE(ReplaceTextFile(lesson, QStringLiteral("^a$%1^").arg(save).toUtf8()));
        EXPECT_EQ(ProgramPath(u"\\BOOK\\日常英语口语句库\\1.dat"_qs), lesson) << save;
    }
    Touch(u"Book/日常英语口语句库/2.DAT"_qs);
    EXPECT_EQ(ProgramPath(u"\\book\\日常英语口语句库\\2.dat"_qs), root + u"/Book/日常英语口语句库/2.DAT"_qs);
    ASSERT_TRUE(ReplaceTextFile(lesson, QByteArray("^b^")));
    // One file goes and another comes, so the number of entries stays the same and only the
    // spelling tells them apart.
    QFile::remove(root + u"/Book/日常英语口语句库/2.DAT"_qs);
    Touch(u"Book/日常英语口语句库/2.Dat"_qs);
    EXPECT_EQ(ProgramPath(u"\\book\\日常英语口语句库\\2.dat"_qs), root + u"/Book/日常英语口语句库/2.Dat"_qs);
}

TEST_F(ProgramFolderTest, ContainmentResolvesLinks)
{
    EXPECT_TRUE(IsInProgramFolder(ProgramPath(u"\\SETTING\\SetFile.dat"_qs)));
    // The path need not exist to be judged.
    EXPECT_TRUE(IsInProgramFolder(root + u"/Book/none/x.dat"_qs));
    EXPECT_FALSE(IsInProgramFolder(root + u"/../x"_qs));
    EXPECT_FALSE(IsInProgramFolder(u"/etc/passwd"_qs));
    EXPECT_FALSE(IsInProgramFolder(QString()));
    // The temporary path is the parent of the program folder, so this link leads outside although
    // its own path begins with root.
    ASSERT_TRUE(QFile::link(QDir::tempPath(), root + u"/Book/out"_qs));
    EXPECT_FALSE(IsInProgramFolder(root + u"/Book/out/x.dat"_qs));
}

TEST(SafeName, RefusedNamesCannotNameAnyFile)
{
    const struct { const char* name; bool safe; } cases[] = {
        {"日常英语口语句库", true}, {"Lesson 1", true}, {"[自建]课本1", true}, {"a..b", true},
        {"", false}, {".", false}, {"..", false}, {"a/b", false}, {"a\\b", false},
        {"C:", false}, {"c:x", false}, {"tab\there", false}, {"nl\n", false}};
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(IsSafeName(name), c.safe) << c.name;
        // A refused name must still make ProgramPath fail after passing through SafeName, so a
        // caller that tests only the path for emptiness cannot end up at some other file under
        // Book.
        const QString path = ProgramPath(u"\\Book\\"_qs + SafeName(name) + u"\\1.dat"_qs);
        EXPECT_EQ(path.isEmpty(), !c.safe) << c.name;
    }
}
