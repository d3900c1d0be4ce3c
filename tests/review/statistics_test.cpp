/*
 * Tests the study statistics at two levels: the figure functions on plain values, then the window
 * a learner opens with F5. The window tests build a small course with known word lists, switch
 * between the lesson and the course scope, and read the captions. The course scope also goes
 * through a cache file in the course folder, so those tests write, age or outdate that file and
 * tell a cached answer from a fresh count by its numbers.
 */
#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "review/lesson_statistics.h"
#include "review/statistics_figures.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

// Percents are cut, not rounded (2 of 3 is 66%), and a zero total makes PercentText return false.
// The band tables probe both sides of a limit, since a value equal to a limit belongs to the upper
// band.
TEST(StatisticsFigures, BandsAndCutPercents)
{
    QString text;
    ASSERT_TRUE(PercentText(2, 3, text));
    EXPECT_EQ(text, QStringLiteral("66%"));
    ASSERT_TRUE(PercentText(8, 24, text));
    EXPECT_EQ(text, QStringLiteral("33%"));
    EXPECT_FALSE(PercentText(1, 0, text));
    const struct { double x; int score; } lengths[] = {{4.9, 100}, {5, 120}, {10.9, 140}, {19.9, 200}, {20, 220}};
    for (const auto& c : lengths)
        EXPECT_EQ(LengthScore(c.x), c.score) << c.x;
    // The number of squares stays within 1 to 10: 33 still gives one, and 300 gives no more than
    // 220 does.
    const struct { double d; int n; } squares[] = {{33, 1}, {109, 1}, {110, 2}, {219, 9}, {220, 10}, {300, 10}};
    for (const auto& c : squares)
        EXPECT_EQ(DifficultySquares(c.d), c.n) << c.d;
    const struct { double s; const char* cls; } speeds[] = {{99, "[慢速]"}, {100, "[较慢]"}, {129, "[较慢]"}, {130, "[常速]"},
                                                            {149, "[常速]"}, {150, "[较快]"}, {179, "[较快]"}, {180, "[快速]"}};
    for (const auto& c : speeds)
        EXPECT_EQ(SpeedClass(c.s), QString::fromUtf8(c.cls)) << c.s;
    // Lookup ignores case on both sides and matches whole entries, so "ca" is not found through
    // "cat". The empty word counts as held in this list, which ends in a doubled separator.
    const WordListSet list(QStringLiteral("$The$cat$$"));
    EXPECT_TRUE(list.Holds(QStringLiteral("the")));
    EXPECT_TRUE(list.Holds(QStringLiteral("CAT")));
    EXPECT_TRUE(list.Holds(QString()));
    EXPECT_FALSE(list.Holds(QStringLiteral("ca")));
}

TEST(StatisticsFigures, EachBaseFormCountsOnce)
{
    // A word sits between two carets, and its second $ field is the base form. Bases compare with
    // case and keep the order of first appearance. In the last row "odd" and "x" have no base, so
    // they add two words but a single empty base, and "go" in the second sentence adds a word but
    // no new base.
    const struct { const char* text; int words; QStringList bases; } cases[] = {
        {"", 0, {}},
        {"*", 0, {}},
        {"*^The$the$$$$^ ^the$the$$$$^ ^cat$cat$$$$^.^#猫#*", 3, {QStringLiteral("the"), QStringLiteral("cat")}},
        {"*^The$The$$$$^ ^the$the$$$$^#*", 2, {QStringLiteral("The"), QStringLiteral("the")}},
        {"*^odd$^ ^go$go$$$$^ ^x$^#*^go$go$$$$^#*", 4, {QString(), QStringLiteral("go")}},
    };
    for (const auto& c : cases) {
        // Starting at -1 shows that the call sets the count itself, even to 0 for an empty text.
        int words = -1;
        EXPECT_EQ(DistinctBaseForms(QString::fromUtf8(c.text), words), c.bases) << c.text;
        EXPECT_EQ(words, c.words) << c.text;
    }
}

namespace {
// The statistics of course "英语900句" in the full-text mode: three lessons of words whose
// frequency and exam levels come from the lists the word-list holder reads.
class StatisticsTest : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        // The three lessons are alike: six words in two sentences over four seconds, with five
        // distinct words (the, cat, sat, dog, ran). The expected figures below follow from these.
        WriteCourse(3, {Sen(QStringLiteral("The cat sat."), QStringLiteral("猫坐着。"), QStringLiteral("0"), QStringLiteral("2")),
                        Sen(QStringLiteral("The dog ran."), QStringLiteral("狗跑了。"), QStringLiteral("2"), QStringLiteral("4"))});
        // The lists are replaced before any count, so the shares depend on these words alone.
        // "cat" is put in two frequency lists on purpose, to show which one wins.
        Form4& lists = app().Form4();
        lists.WordLevel5 = QStringLiteral("$the$");
        lists.WordLevel3 = QStringLiteral("$cat$dog$");
        lists.WordSort1 = QStringLiteral("$the$cat$");
        lists.WordSort7 = QStringLiteral("$cat$ran$");
        OpenCourseLesson(1);
        EnterMode(w(), 1);
    }
    Form29& OpenStatistics()
    {
        int key = platform::vbKeyF5;
        w().KeyDown(key, 0);
        Advance(30);
        return a().Form29();
    }
    QString CachePath() { return ProgramFolder() + QStringLiteral("/Book/%1/Book.txt").arg(Course()); }
    // A cache written after every lesson of the course, as a count leaves it.
    void WriteCache(const QByteArray& values)
    {
        WriteProgramFile(QStringLiteral("Book/%1/Book.txt").arg(Course()), values);
        // The file must be open for its time to be set, and ReadWrite keeps the bytes just written
        // where WriteOnly would empty it. Tomorrow's date makes the cache newer than the lessons
        // written moments ago, otherwise it could be taken for outdated and counted again.
        QFile file(CachePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime);
    }
    // A choice of scope, and the passes it starts (the busy banner takes every click meanwhile).
    void Choose(Form29& window, platform::OptionButton& scope)
    {
        Click(window, scope);
        Advance(30);
    }
};

// F5 in the full text opens the window on the lesson: counts, shares, squares and speed.
TEST_F(StatisticsTest, TheLessonFigures)
{
    Form29& window = OpenStatistics();
    EXPECT_TRUE(window.Visible());
    EXPECT_FALSE(window.Picture1.Visible());
    // Words, distinct words, sentences and words per sentence, in that order: 6, 5, 2 and 6 / 2 =
    // 3.
    EXPECT_EQ(window.Label5.Caption(), QStringLiteral("6"));
    EXPECT_EQ(window.Label4.Caption(), QStringLiteral("5"));
    EXPECT_EQ(window.Label13.Caption(), QStringLiteral("2"));
    EXPECT_EQ(window.Label14.Caption(), QStringLiteral("3"));
    // Shares are of the five distinct words, not of all six: "the" alone is 20%, "cat" and "dog"
    // are 40%, and index 0 takes the words in no level list, "sat" and "ran".
    EXPECT_EQ(window.Label8(5).Caption(), QStringLiteral("20%"));
    EXPECT_EQ(window.Label8(3).Caption(), QStringLiteral("40%"));
    EXPECT_EQ(window.Label8(0).Caption(), QStringLiteral("40%"));
    EXPECT_EQ(window.Label8(4).Caption(), QStringLiteral("0%"));
    EXPECT_FALSE(window.Label11(4).Visible());
    EXPECT_DOUBLE_EQ(window.Label11(3).Width(), 1200);
    // "cat" counts under list 7 and no longer under list 1, so 7 has "cat" and "ran" (40%), 1
    // keeps only "the" (20%), and "sat" and "dog" fall to index 0.
    EXPECT_EQ(window.Label10(7).Caption(), QStringLiteral("40%")) << "in both lists, a word counts in the first";
    EXPECT_EQ(window.Label10(1).Caption(), QStringLiteral("20%"));
    EXPECT_EQ(window.Label10(0).Caption(), QStringLiteral("40%"));
    // Level 40*1 + 20*4 + 40*1.5 = 180, frequency 20*1 + 40*3 + 40*2 = 220, length 100: 166.
    EXPECT_EQ(window.Label15.Caption(), QStringLiteral("166"));
    // The three parts average (180 + 220 + 100) / 3, cut to 166, and the fill ends between these
    // two squares.
    EXPECT_EQ(window.Shape1(6).FillColor(), platform::RGB(53, 114, 191));
    EXPECT_EQ(window.Shape1(7).FillColor(), platform::vbWhite);
    EXPECT_EQ(window.Label17.Caption(), QStringLiteral("90")) << "6 words in 4 seconds";
    EXPECT_EQ(window.Label18.Caption(), QStringLiteral("[慢速]"));
    EXPECT_FALSE(QFile::exists(CachePath())) << "a lesson count is never cached";
}

// 本册 counts the whole course once and keeps its twenty figures; a cache of twenty figures or of
// twenty and a number after them shows as it stands, a damaged one is counted again.
TEST_F(StatisticsTest, TheCourseIsCountedOnceAndCached)
{
    Form29& window = OpenStatistics();
    Choose(window, window.Option4);
    // Three lessons of six words give 18, but the distinct words stay at five because the lessons
    // repeat each other.
    EXPECT_EQ(window.Label5.Caption(), QStringLiteral("18"));
    EXPECT_EQ(window.Label13.Caption(), QStringLiteral("6"));
    ASSERT_TRUE(QFile::exists(CachePath()));
    // The order is four counts, six level shares from 5 down to 0, eight frequency shares from 7
    // down to 0, then difficulty and speed. Speed stays 90, as 18 words take 12 seconds.
    EXPECT_EQ(ProgramText(QStringLiteral("Book/%1/Book.txt").arg(Course())),
              QStringLiteral("18\\5\\6\\3\\20%\\0%\\40%\\0%\\0%\\40%\\40%\\0%\\0%\\0%\\0%\\0%\\20%\\40%\\166\\90\\"))
        << "the twenty figures, each closed by its mark";
    // No count of this course can give 99 words or an average of 3.5, so seeing them proves the
    // file was read.
    for (const char* cached : {"99\\5\\6\\3.5\\20%\\0%\\40%\\0%\\0%\\40%\\40%\\0%\\0%\\0%\\0%\\0%\\20%\\40%\\166\\90\\",
                               "99\\5\\6\\3.5\\20%\\0%\\40%\\0%\\0%\\40%\\40%\\0%\\0%\\0%\\0%\\0%\\20%\\40%\\166\\90\\3\\"}) {
        WriteCache(cached);
        // Going to the lesson and back makes the course a new choice, and it replaces the 99 left
        // by the previous round.
        Choose(window, window.Option3);
        Choose(window, window.Option4);
        EXPECT_EQ(window.Label5.Caption(), QStringLiteral("99")) << "the cached texts show as they are: " << cached;
        EXPECT_EQ(window.Label14.Caption(), QStringLiteral("3.5")) << cached;
        EXPECT_EQ(window.Label9(7).Caption(), QStringLiteral("0")) << cached;
        // Showing a cache leaves its bytes alone, including the extra number at the end.
        EXPECT_EQ(ReadProgramFile(QStringLiteral("Book/%1/Book.txt").arg(Course())), QByteArray(cached)) << cached;
    }
    WriteCache("12\\abc\\");
    Choose(window, window.Option3);
    Choose(window, window.Option4);
    EXPECT_EQ(window.Label5.Caption(), QStringLiteral("18")) << "a damaged cache is counted again";
}

// 本册 counts again when a lesson file of the course is gone since the count (its only sentence
// deleted, which takes the cache along) or was written after it; the new count takes the cache's
// place.
TEST_F(StatisticsTest, ACacheCountedBeforeALessonWentOrChangedIsCountedAgain)
{
    // Lesson 2 now has two words, so the course has 6 + 2 + 6 = 14 and the loss of that lesson
    // will show in the total.
    WriteLesson(2, {Sen(QStringLiteral("Birds fly."), QStringLiteral("鸟飞。"), QStringLiteral("0"), QStringLiteral("2"))},
                Course());
    Form29& window = OpenStatistics();
    Choose(window, window.Option4);
    ASSERT_EQ(window.Label5.Caption(), QStringLiteral("14"));
    const QString counted = ProgramText(QStringLiteral("Book/%1/Book.txt").arg(Course()));
    ASSERT_TRUE(counted.startsWith(QStringLiteral("14\\"))) << counted.toStdString();
    a().Form29.Unload();

    OpenCourseLesson(2);
    // This deletes the lesson's only sentence, and the lesson file goes with it, as the next check
    // requires before the recount means anything.
    a().Form2().SenEdit(3).Click();
    ASSERT_FALSE(QFile::exists(ProgramFolder() + QStringLiteral("/Book/%1/2.dat").arg(Course())));
    OpenCourseLesson(1);
    Form29& again = OpenStatistics();
    Choose(again, again.Option4);
    EXPECT_EQ(again.Label5.Caption(), QStringLiteral("12")) << "the deleted lesson's words are gone";
    const QString recounted = ProgramText(QStringLiteral("Book/%1/Book.txt").arg(Course()));
    EXPECT_TRUE(recounted.startsWith(QStringLiteral("12\\"))) << recounted.toStdString();
    EXPECT_EQ(recounted.count(u'\\'), 20) << recounted.toStdString();

    // A lesson written since the count.
    WriteLesson(2, {Sen(QStringLiteral("Birds fly."), QStringLiteral("鸟飞。"), QStringLiteral("0"), QStringLiteral("2"))},
                Course());
    // The cache still says 12 at this point, so 14 can only come from a new count.
    Choose(again, again.Option3);
    Choose(again, again.Option4);
    EXPECT_EQ(again.Label5.Caption(), QStringLiteral("14"));
}

// A lesson without times reads at speed 0 with no class, never the figure before.
TEST_F(StatisticsTest, NoTimesGiveSpeedZero)
{
    // Both times are 0, so there is no duration to divide the words by.
    WriteLesson(2, {Sen(QStringLiteral("Hello."), QStringLiteral("你好。"), QStringLiteral("0"), QStringLiteral("0"))}, Course());
    Form29& window = OpenStatistics();
    // The window first shows 90 for lesson 1, so a figure left standing would be noticed below.
    ASSERT_EQ(window.Label17.Caption(), QStringLiteral("90"));
    OpenCourseLesson(2);
    // The window stays open while the lesson changes, and the detour through the course makes the
    // lesson scope count again, now on lesson 2.
    Choose(window, window.Option4);
    Choose(window, window.Option3);
    EXPECT_EQ(window.Label17.Caption(), QStringLiteral("0"));
    // The class is empty here, although speeds below 100 otherwise read as slow.
    EXPECT_EQ(window.Label18.Caption(), QString());
}
}  // namespace
