/*
 * Checks the built-in catalogue against fixed counts, names and codes, and the reader of lesson
 * titles against good and malformed lists. Most tests walk BuiltInCatalogue() and compare its
 * entries with the functions that look courses up by name, such as DownloadCode() and
 * IsProseBook(). The counts are exact, so adding or removing a course means changing them here
 * too.
 */
#include <QHash>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include "catalog/catalogue.h"
#include "catalog/title_list.h"
#include "lesson/formats.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/strings.h"
#include "support/qt_printers.h"

namespace {
// The top-level key of the category an entry sits in.
QString CategoryOf(const CatalogueEntry& entry)
{
    // Entries name only their direct parent, so the climb needs a map from key to parent key.
    QHash<QString, QString> parentOf;
    for (const CatalogueEntry& e : BuiltInCatalogue())
        parentOf.insert(e.key, e.parentKey);
    QString key = entry.key;
    // The climb ends at the key whose parent is empty; a key missing from the map also yields an
    // empty parent and ends it. The guard of 10 steps keeps a cycle of parents from hanging the
    // test.
    for (int guard = 0; guard < 10 && !parentOf.value(key).isEmpty(); ++guard)
        key = parentOf.value(key);
    return key;
}

QStringList Names(CatalogueEntry::Kind kind)
{
    // Names keep the catalogue's order and duplicates, so the size of the result is the number of
    // entries of that kind.
    QStringList names;
    for (const CatalogueEntry& e : BuiltInCatalogue())
        if (e.kind == kind)
            names << e.text;
    return names;
}
}  // namespace

TEST(LessonTitles, ReadsTheTitlesBetweenCaretsAndStopsAtAMalformedEnd)
{
    const struct
    {
        const char* text;
        QStringList titles;
        // The expected return value. Where it is false, the titles closed by a caret before the
        // fault are still expected: "^A^B" keeps A and drops B.
        bool whole;
    } cases[] = {
        {"^A^B^", {"A", "B"}, true},
        {"^A^^B^", {"A", "", "B"}, true},                 // an empty title between two carets
        {"^第1课^", {"第1课"}, true},
        {"xA^B^", {"A", "B"}, true},                      // the first character is never read
        {"^A^B", {"A"}, false},                           // the last title has no caret after it
        {"^A", {}, false},
        {"^", {}, false},
        {"", {}, false},
        {"^A^B^ ", {"A", "B"}, false},                    // a blank after the last caret
    };
    for (const auto& c : cases) {
        QStringList titles;
        EXPECT_EQ(ReadLessonTitles(QString::fromUtf8(c.text), titles), c.whole) << c.text;
        EXPECT_EQ(titles, c.titles) << c.text;
    }
}

TEST(Catalogue, HoldsTheCategoriesSeriesAndCoursesOfTheStoredNodeNumbers)
{
    int topLevel = 0, groups = 0;
    for (const CatalogueEntry& e : BuiltInCatalogue()) {
        // A comparison adds 0 or 1. A group at the top level counts in topLevel only, so the two
        // numbers do not overlap.
        topLevel += e.parentKey.isEmpty();
        groups += e.kind == CatalogueEntry::Group && !e.parentKey.isEmpty();
    }
    EXPECT_EQ(topLevel, 10);
    EXPECT_EQ(groups, 8);
    EXPECT_EQ(Names(CatalogueEntry::Course).size(), 113);
    EXPECT_EQ(Names(CatalogueEntry::SelfBuilt).size(), 5);
    EXPECT_EQ(Names(CatalogueEntry::Notebook), QStringList{QStringLiteral("我的笔记本")});
}

TEST(Catalogue, CourseNamesAreUniqueSafeFolderNames)
{
    QSet<QString> keys;
    for (const CatalogueEntry& e : BuiltInCatalogue()) {
        // Keys must differ across all kinds of entry, since CategoryOf() finds parents by key
        // alone; only course names are also tested as folder names.
        EXPECT_FALSE(keys.contains(e.key)) << e.key.toStdString();
        keys.insert(e.key);
        if (e.kind == CatalogueEntry::Course) {
            EXPECT_TRUE(IsSafeName(e.text)) << e.text.toStdString();
        }
    }
}

TEST(Catalogue, EveryCourseOutsideTheVideoCategoryHasItsOwnDownloadCode)
{
    QSet<QString> codes;
    int withCode = 0;
    for (const CatalogueEntry& e : BuiltInCatalogue()) {
        if (e.kind != CatalogueEntry::Course)
            continue;
        const bool video = CategoryOf(e) == QStringLiteral("视频教材");
        // Comparing the two booleans tests both directions: a video course must have no code, and
        // any other course must have one.
        EXPECT_EQ(DownloadCode(e.text).isEmpty(), video) << e.text.toStdString();
        if (!video) {
            ++withCode;
            EXPECT_FALSE(codes.contains(e.code)) << e.code.toStdString();
            codes.insert(e.code);
        }
    }
    EXPECT_EQ(withCode, 64);
    // Spot checks by name: the last four rows, a video course, the notebook, a self-built textbook
    // and an empty name, all give an empty code.
    const struct { const char* course; const char* code; } fixed[] = {
        {"英语900句", "yy900"}, {"英语四级听力真题", "yysjtlzt2"}, {"名人励志演讲", "mrlzyj2"},
        {"100句背7000个单词", "100b7000dc"}, {"[电影原声]逃跑的新娘", "dyystpdxn"}, {"走遍美国", ""},
        {"我的笔记本", ""}, {"[自建]课本1", ""}, {"", ""}};
    for (const auto& f : fixed)
        EXPECT_EQ(DownloadCode(QString::fromUtf8(f.course)), QString::fromUtf8(f.code)) << f.course;
}

TEST(Catalogue, BookNameListNamesEveryCourseAndTheNotebookButNoSelfBuiltTextbook)
{
    const QString list = BookNameList();
    EXPECT_TRUE(list.startsWith(u'$') && list.endsWith(u'$'));
    // Neighbouring names share one separator, so 118 signs enclose 117 names. That is more than
    // the 113 courses and one notebook: the number counts places in the list, not distinct names,
    // and one name is expected twice below.
    EXPECT_EQ(SeparatorCount(list, u'$') - 1, 117);
    for (const QString& name : Names(CatalogueEntry::Course) + Names(CatalogueEntry::Notebook))
        EXPECT_TRUE(list.contains(u'$' + name + u'$')) << name.toStdString();
    for (const QString& name : Names(CatalogueEntry::SelfBuilt))
        EXPECT_FALSE(list.contains(name)) << name.toStdString();
    EXPECT_EQ(CountOf(list, QStringLiteral("$商务英语300句$")), 2);
}

TEST(Catalogue, ProseCoursesAreTheTwentyTwoRowsAndNoOtherCourse)
{
    // ProseBook() counts from 1 and the list from 0, so rows[12] below is row 13. Row 23 is past
    // the end and gives an empty name.
    QStringList rows;
    for (int row = 1; row <= 22; ++row)
        rows << ProseBook(row);
    EXPECT_TRUE(ProseBook(23).isEmpty());
    EXPECT_EQ(rows[12], QStringLiteral("背诵为王第一册"));
    for (const QString& name : Names(CatalogueEntry::Course))
        EXPECT_EQ(IsProseBook(name), rows.contains(name)) << name.toStdString();
    // The test is a substring test, as the list was always searched.
    EXPECT_TRUE(IsProseBook(QString()));
    // This is a piece of row 13 and passes although it is not the whole name, so a true answer
    // alone does not prove that a name is a row.
    EXPECT_TRUE(IsProseBook(QStringLiteral("背诵为王第一")));
    EXPECT_TRUE(ProseBookList().contains(QStringLiteral("$$")));
    EXPECT_TRUE(ProseBookList().contains(QStringLiteral("\r\n\r\n")));
}

TEST(Catalogue, TheDefaultCourseIsTheFirstCourseOfPracticalSpeech)
{
    // Only the first match is compared. If no course had this parent the loop would check nothing,
    // which is why the fixed name is tested after it as well.
    for (const CatalogueEntry& e : BuiltInCatalogue())
        if (e.kind == CatalogueEntry::Course && e.parentKey == QStringLiteral("实用口语")) {
            EXPECT_EQ(e.text, DefaultCourse());
            break;
        }
    EXPECT_EQ(DefaultCourse(), QStringLiteral("日常英语口语句库"));
}

// The video rules of the lesson loader and the players know the four video volumes of the
// series only by the last characters of their names; no other course may end the same way.
TEST(Catalogue, OnlyTheFourVideoVolumesEndLikeAVideoVolume)
{
    QStringList volumes;
    for (const CatalogueEntry& e : BuiltInCatalogue())
        if (e.kind == CatalogueEntry::Course && Right(e.text, 4) == QStringLiteral("册视频版")) {
            volumes << e.text;
            EXPECT_EQ(e.parentKey, QStringLiteral("视频教材子1")) << e.text.toStdString();
        }
    // An assertion, because the loop below indexes four elements. It also expects the volumes in
    // catalogue order, first to fourth.
    ASSERT_EQ(volumes.size(), 4);
    const char* endings[] = {"第一册视频版", "第二册视频版", "第三册视频版", "第四册视频版"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(volumes[i].endsWith(QString::fromUtf8(endings[i]))) << volumes[i].toStdString();
        EXPECT_TRUE(IsVideoLesson(volumes[i], 1, QString())) << volumes[i].toStdString();
    }
}
