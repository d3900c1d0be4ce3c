/*
 * Checks the lesson text formats with plain strings and numbers: study lists and their records,
 * score and completion figures, lesson markup, and the rules that pick a lesson's recording. Most
 * tests walk a table of inputs and expected results and print the input on failure, so a failing
 * row names itself. No application window or lesson file is opened, and no test depends on
 * another. The course rules take the film list as an argument, so each of those tests supplies its
 * own.
 */
#include <gtest/gtest.h>

#include "lesson/formats.h"
#include "support/qt_printers.h"

namespace {
// What follows the title in a new record. Its eleven leading separators put the circled digits in
// field 11, counting the title as field 0.
const QString kRecordTail = QStringLiteral("###########①②③④⑤⑥⑦#########");
}

TEST(StudyList, IsBuiltFromTheTitlesInOrder)
{
    // An empty title list still gives the single opening star, and a line break after the last
    // caret adds no record.
    const struct {
        const char* titles;
        QString list;
    } cases[] = {
        {"^A^B^C^", u'*' + QStringLiteral("A") + kRecordTail + u'*' + QStringLiteral("B") + kRecordTail + u'*' +
                        QStringLiteral("C") + kRecordTail + u'*'},
        {"", QStringLiteral("*")},
        {"^A^B^\r\n", u'*' + QStringLiteral("A") + kRecordTail + u'*' + QStringLiteral("B") + kRecordTail + u'*'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildStudyList(QString::fromUtf8(c.titles)), c.list) << c.titles;
}

TEST(StudyList, FieldsAreCountedFromTheTitle)
{
    // StudyField counts from 0 at the title, while the record helpers used in the opening tests
    // count from 1: the date is 3 here and 4 there.
    const QString record = QStringLiteral("第一课#50#2.5#2026/3/2#^#$085$######①②③④⑤⑥⑦#####7####");
    EXPECT_EQ(StudyField(record, 1), QStringLiteral("50"));
    EXPECT_EQ(StudyField(record, 3), QStringLiteral("2026/3/2"));
    EXPECT_EQ(StudyField(record, 5), QStringLiteral("$085$"));
    EXPECT_EQ(StudyField(record, 11), QStringLiteral("①②③④⑤⑥⑦"));
    EXPECT_EQ(StudyField(record, 16), QStringLiteral("7"));
    // Only fields 1 and 2 change; the date, score history and later fields must come through
    // untouched.
    EXPECT_EQ(WithCompletion(record, QStringLiteral("100"), QStringLiteral("3")),
              QStringLiteral("第一课#100#3#2026/3/2#^#$085$######①②③④⑤⑥⑦#####7####"));
}

TEST(ScoreHistory, CountsTheDollarsBeforeTheLastCharacter)
{
    // Leaving out the last character keeps the closing dollar from counting: "$085$" has two
    // dollars but one pass, and a lone "$" has none. The unclosed "$085" still counts as one.
    const struct {
        const char* field;
        int passes;
    } cases[] = {{"", 0}, {"$", 0}, {"$085$", 1}, {"$085$090$", 2}, {"$085", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ScoreHistoryPasses(QString::fromUtf8(c.field)), c.passes) << c.field;
}

TEST(Completion, IsTheShareOfStudiedSentencesInFifteenDigits)
{
    // Fifteen significant digits with the last one rounded, so 2 of 3 ends in 7; whole results
    // carry no decimals.
    const struct {
        int studied, count;
        const char* text;
    } cases[] = {{2, 4, "50"}, {3, 3, "100"}, {0, 3, "0"}, {1, 3, "33.3333333333333"}, {2, 3, "66.6666666666667"}};
    for (const auto& c : cases)
        EXPECT_EQ(CompletionText(c.studied, c.count), QString::fromUtf8(c.text)) << c.studied << "/" << c.count;
}

TEST(AverageCount, KeepsOneDecimalCutNotRounded)
{
    // 2.96 is cut to 2.9 where rounding would give 3. A zero decimal is dropped, so 2.05 reads
    // "2", and 0 of 0 gives "0".
    const struct {
        double sum;
        int studied;
        const char* text;
    } cases[] = {{5, 2, "2.5"}, {4, 3, "1.3"}, {7, 3, "2.3"}, {2.96, 1, "2.9"}, {2.05, 1, "2"},
                 {4, 2, "2"},   {41, 1, "41"}, {0, 0, "0"},  {100.05, 1, "100"}};
    for (const auto& c : cases)
        EXPECT_EQ(AverageCountText(c.sum, c.studied), QString::fromUtf8(c.text)) << c.sum << "/" << c.studied;
}

TEST(LessonText, NormalisingReplacementsRunInTheirOrderOnce)
{
    // "^ $ ^" contains "$ ^", which alone becomes "^＄"; replacing that first would give "^ ^＄"
    // rather than "^＄ ^". Three and four diamonds both end as two, since a single pass halves
    // pairs without starting over. The full-width question mark changes between carets but stays
    // in the Chinese field.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"^？^", "^?^"},
        {"^Why$why$$$$$^？^#为什么？#", "^Why$why$$$$$^?^#为什么？#"},
        {"^。^", "^.^"},
        {"#价格￥5#", "#价格＄5#"},
        {"◆◆◆", "◆◆"},
        {"◆◆◆◆", "◆◆"},
        {"^ $ ^", "^＄ ^"},
        {"$ ^", "^＄"},
        {"^   ^", "^, ^"},
        {"^    ^", "^    ^"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseLessonText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(LessonText, MarksAreCountedWhereverTheyStand)
{
    // The longer marks with 选择 must not count as the short ones, because the opening bracket is
    // part of the mark searched for.
    const QString text = QStringLiteral("*a#（正确）#*b$x$◆$（选择正确）$#（选择错误）#*c#（错误）#*");
    EXPECT_EQ(CountMarks(text, QStringLiteral("（正确）")), 1);
    EXPECT_EQ(CountMarks(text, QStringLiteral("（错误）")), 1);
    EXPECT_EQ(CountMarks(text, QStringLiteral("◆")), 1);
    EXPECT_EQ(CountMarks(text, QStringLiteral("*")), 4);
    // Overlapping matches count: the pair starts at the first and at the second diamond.
    EXPECT_EQ(CountMarks(QStringLiteral("◆◆◆"), QStringLiteral("◆◆")), 2);
}

TEST(MaskedChinese, KeepsOnlyTheFourFullWidthMarks)
{
    // Every other character, Latin letters, spaces and ASCII punctuation included, becomes one
    // square, so the length stays the same.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"你好，世界！", "■■，■■！"}, {"Hi, OK.", "■■■■■■■"}, {"好吗？是。", "■■？■。"}, {"", ""},
                 {"一、二；", "■■■■"}};
    for (const auto& c : cases)
        EXPECT_EQ(MaskedChinese(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(Markup, TokensLieBetweenConsecutiveMarks)
{
    // The text between two words is a token too, even when empty, as between adjacent carets. Text
    // after the last caret is dropped.
    const struct {
        const char* markup;
        QStringList tokens;
    } cases[] = {
        {"^Hi$hi$$$$$^ ^Bob$bob$$$$$^!^", {"Hi$hi$$$$$", " ", "Bob$bob$$$$$", "!"}},
        {"^a$a$$$$$^^b$b$$$$$^", {"a$a$$$$$", "", "b$b$$$$$"}},
        {"^a$a$$$$$^ tail", {"a$a$$$$$"}},
        {"no marks", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkupTokens(QString::fromUtf8(c.markup)), c.tokens) << c.markup;
}

TEST(LessonMedia, TheCourseTitleChoosesTheRecording)
{
    const QString films = QStringLiteral("[电影]海上的家 [电影]远方 ");
    // Under rule 1 three lessons share a recording: lessons 1 to 3 use file 1, 4 to 6 file 2, and
    // 7 starts file 3. The other rules that give a path keep the lesson's own number, and rule 0
    // gives an empty path.
    const struct {
        const char* title;
        int n;
        int rule;
        const char* path;
    } cases[] = {
        {"老友记第1季", 1, 1, "\\Sound\\老友记第1季\\1.wmv"},
        {"老友记第1季", 3, 1, "\\Sound\\老友记第1季\\1.wmv"},
        {"老友记第1季", 4, 1, "\\Sound\\老友记第1季\\2.wmv"},
        {"老友记第1季", 6, 1, "\\Sound\\老友记第1季\\2.wmv"},
        {"老友记第1季", 7, 1, "\\Sound\\老友记第1季\\3.wmv"},
        {"老友记视频版", 2, 1, "\\Sound\\老友记视频版\\1.wmv"},
        {"365天口语大全", 2, 3, "\\Sound\\365天口语大全\\2.wmv"},
        {"365天口语大全", 5, 3, "\\Sound\\365天口语大全\\5.mp3"},
        {"365天口语大全", 296, 3, "\\Sound\\365天口语大全\\296.wmv"},
        {"365天口语大全", 297, 3, "\\Sound\\365天口语大全\\297.mp3"},
        {"365天口语大全", 298, 3, "\\Sound\\365天口语大全\\298.mp3"},
        {"日常口语第二册视频版", 4, 2, "\\Sound\\日常口语第二册视频版\\4.wmv"},
        {"走遍美国", 12, 2, "\\Sound\\走遍美国\\12.wmv"},
        {"[电影]远方", 3, 2, "\\Sound\\[电影]远方\\3.wmv"},
        {"[电影]远", 3, 5, "\\Sound\\[电影]远\\3.mp3"},
        {"日常英语", 3, 5, "\\Sound\\日常英语\\3.mp3"},
        {"我的笔记本", 3, 0, ""},
    };
    for (const auto& c : cases) {
        const LessonMedia m = LessonMediaPath(QString::fromUtf8(c.title), c.n, films);
        // The rule is compared as well because rules 2 and 3 can both yield a .wmv named after the
        // lesson, so the path alone would not tell them apart.
        EXPECT_EQ(m.rule, c.rule) << c.title << " " << c.n;
        EXPECT_EQ(m.oldPath, QString::fromUtf8(c.path)) << c.title << " " << c.n;
    }
}

TEST(FilmCourse, OnlyAWholeEntryOfTheFilmListCounts)
{
    // A space closes each entry, including the last. A plain substring search would wrongly accept
    // "[电影]远" or "方 [电影]小", which runs across two entries.
    const QString films = QStringLiteral("[电影]海上的家 [电影]远方 [电影]小城故事 ");
    const struct {
        const char* title;
        bool film;
    } cases[] = {{"[电影]远方", true},  {"[电影]小城故事", true}, {"[电影]海上的家", true}, {"", false},
                 {"[电影]", false},     {"[电影]远", false},      {"远方", false},       {"[自建]远方", false},
                 {"方 [电影]小", false}, {"[电影]远方 ", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsFilmCourse(QString::fromUtf8(c.title), films), c.film) << c.title;
}

// The four video volumes count by their whole catalogue names; a name that only ends like one,
// a textbook of the learner's own among them, is no video course.
TEST(VideoLesson, CountsOnlyTheFourVideoVolumesOfTheSeries)
{
    const QString films = QStringLiteral("[电影]远方 ");
    // In the 365天口语大全 rows the lesson number decides: 296 is video while its neighbours 295 and
    // 297 are not. Volume names must match exactly, so even a trailing space disqualifies one.
    const struct {
        const char* title;
        int n;
        bool video;
    } cases[] = {{"365天口语大全", 296, true},        {"365天口语大全", 297, false},
                 {"365天口语大全", 295, false},       {"老友记第2季", 5, true},
                 {"经典四册教程第一册视频版", 1, true}, {"经典四册教程第四册视频版", 7, true},
                 {"英语第三册视频版", 1, false},       {"[自建]我的第一册视频版", 1, false},
                 {"经典四册教程第五册视频版", 1, false}, {"经典四册教程第一册视频版 ", 1, false},
                 {"[电影]远方", 1, true},              {"英语口语句型速成", 1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsVideoLesson(QString::fromUtf8(c.title), c.n, films), c.video) << c.title << " " << c.n;
}
