/*
 * Exercises the text formats that lessons are kept in: a list is split by stars, a record by "#",
 * its first field by carets into tokens, and a word token by "$". Readers take a one-based index
 * and give empty text when the item is absent, while editors change a string in place and return
 * false, leaving it as it was, when the place does not exist. Most edit tests therefore compare
 * the rest of the string too, because a lost or added separator would shift the fields after it.
 */
#include <climits>

#include <gtest/gtest.h>

#include <QString>

#include "common/records.h"

namespace {
QString Q(const char* s)
{
    return QString::fromUtf8(s);
}

// A complete record: 16 fields, fields 7 to 11 carrying text that no writer may lose.
const char* const kRecord =
    "^Hello$hello$$$$$^ ^world$world$◆$$$$^#你好#1.5#3.2#note#85#f7#f8#f9#f10#f11#Tom#90#3#■#（正确）#";
}  // namespace

TEST(RecordField, FieldKIsClosedByItsSeparator)
{
    const struct { int k; const char* out; } cases[] = {
        {2, "你好"}, {3, "1.5"}, {4, "3.2"}, {7, "f7"}, {11, "f11"}, {12, "Tom"},
        {16, "（正确）"}, {17, ""}, {0, ""}, {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(RecordField(Q(kRecord), c.k), Q(c.out)) << "field " << c.k;
    // TokenText stops at the first "$", and the field itself starts with a caret, so the caret is
    // part of the result.
    EXPECT_EQ(TokenText(RecordField(Q(kRecord), 1)), u"^Hello"_qs);
}

TEST(RecordField, MissingSeparatorIsToldApart)
{
    QString v = u"kept"_qs;
    // The fourth field, "2", has no "#" after it. ReadRecordField needs the closing separator and
    // leaves v alone, while OpenField below also accepts the end of the text.
    EXPECT_FALSE(ReadRecordField(u"a#b#1#2"_qs, 4, u'#', v));
    EXPECT_EQ(v, u"kept"_qs);
    // An empty field that is closed counts as found, which the return value tells apart from a
    // missing one.
    EXPECT_TRUE(ReadRecordField(u"a##b#"_qs, 2, u'#', v));
    EXPECT_EQ(v, u""_qs);
    EXPECT_EQ(OpenField(u"a#b#1#2"_qs, 4), u"2"_qs);
    EXPECT_EQ(OpenField(u"a#b#1#2"_qs, 6), u""_qs);
    EXPECT_EQ(OpenField(u"t#1#2"_qs, 1), u"t"_qs);
    // Positions count from 1, with 0 for not found. The separators stand at 2, 4 and 6, so the
    // second one is at 4, or at 6 when the search starts from 3.
    EXPECT_EQ(NthSeparator(u"a#b#c#"_qs, u'#', 2), 4);
    EXPECT_EQ(NthSeparator(u"a#b#c#"_qs, u'#', 2, 3), 6);
    EXPECT_EQ(NthSeparator(u"a#b#c#"_qs, u'#', 4), 0);
    EXPECT_EQ(SeparatorCount(Q(kRecord), u'#'), 16);
}

TEST(SetRecordField, RewritesOneFieldAndKeepsEveryOtherCharacter)
{
    // The "@#" tail adds a 17th separator after the 16 fields and has to survive every rewrite.
    const QString before = Q(kRecord) + u"@#"_qs;
    const struct { int k; const char* value; } cases[] = {
        {14, "4"}, {13, ""}, {16, "（错误）"}, {2, "再见"}, {1, "^x^"}, {5, "a longer note"}};
    for (const auto& c : cases) {
        QString r = before;
        ASSERT_TRUE(SetRecordField(r, c.k, u'#', Q(c.value))) << c.k;
        EXPECT_EQ(RecordField(r, c.k), Q(c.value));
        for (int k = 1; k <= 16; ++k) {
            if (k == c.k)
                continue;
            EXPECT_EQ(RecordField(r, k), RecordField(before, k)) << k << " after " << c.k;
        }
        EXPECT_TRUE(r.endsWith(u"#@#"_qs));
        EXPECT_EQ(SeparatorCount(r, u'#'), 17);
    }
}

TEST(SetRecordField, MissingFieldLeavesTheRecord)
{
    QString r = u"a#b#1#2"_qs;
    EXPECT_FALSE(SetRecordField(r, 4, u'#', u"9"_qs));
    EXPECT_FALSE(SetRecordField(r, 0, u'#', u"9"_qs));
    EXPECT_EQ(r, u"a#b#1#2"_qs);
    // Returns the edited text, where SetRecordField changes its argument.
    EXPECT_EQ(WithRecordField(u"1/2/3/"_qs, 2, u'/', u"x"_qs), u"1/x/3/"_qs);
}

TEST(SetRecordFields, NoteAndScoreTogether)
{
    QString r = Q(kRecord);
    ASSERT_TRUE(SetRecordFields(r, 5, u'#', u"新笔记"_qs, u"100"_qs));
    EXPECT_EQ(RecordField(r, 5), u"新笔记"_qs);
    EXPECT_EQ(RecordField(r, 6), u"100"_qs);
    EXPECT_EQ(r, Q(kRecord).replace(u"#note#85#"_qs, u"#新笔记#100#"_qs));
    QString shortRecord = u"a#b"_qs;
    // Field 1 is closed but field 2 is not, so neither is written.
    EXPECT_FALSE(SetRecordFields(shortRecord, 1, u'#', u"x"_qs, u"y"_qs));
    EXPECT_EQ(shortRecord, u"a#b"_qs);
}

TEST(ListRecord, RecordKOfAStarList)
{
    // A record lies between two stars, so four stars hold three records, and the "#" before a star
    // belongs to the record.
    const QString lesson = u"*r1#*r2#*r3#*"_qs;
    EXPECT_EQ(ListRecordCount(lesson), 3);
    EXPECT_EQ(ListRecordCount(u"*"_qs), 0);
    EXPECT_EQ(ListRecordCount(u""_qs), 0);
    EXPECT_EQ(ListRecord(lesson, 2), u"r2#"_qs);
    EXPECT_EQ(ListRecord(lesson, 4), u""_qs);
    EXPECT_EQ(ListRecord(lesson, 0), u""_qs);
    // Record k ends at separator k + 1, a sum that does not fit an int when k is INT_MAX.
    EXPECT_EQ(ListRecord(lesson, INT_MAX), u""_qs);
    EXPECT_EQ(Token(lesson, INT_MAX), u""_qs);
    QString edited = lesson;
    EXPECT_FALSE(SetListRecord(edited, INT_MAX, u"x"_qs));
    ASSERT_TRUE(SetListRecord(edited, 3, u"new#"_qs));
    EXPECT_EQ(edited, u"*r1#*r2#*new#*"_qs);
    EXPECT_FALSE(SetListRecord(edited, 4, u"x"_qs));
}

// The records of a list in one pass are the records ListRecord gives one by one.
TEST(ListRecords, EveryRecordInOnePass)
{
    // Covers text outside the outer stars, which belongs to no record, and neighbouring stars,
    // which enclose an empty one: x*a**b*y holds a, an empty record and b.
    const char* const lists[] = {"", "*", "**", "*a*", "x*a**b*y", "*r1#*r2#*r3#*", "no separator"};
    for (const char* l : lists) {
        const QString list = QString::fromUtf8(l);
        QStringList oneByOne;
        for (int k = 1; k <= ListRecordCount(list); ++k)
            oneByOne << ListRecord(list, k);
        EXPECT_EQ(ListRecords(list), oneByOne) << l;
    }
    EXPECT_EQ(ListRecords(u"^☆A^★B^x"_qs, u'^'), (QStringList{u"☆A"_qs, u"★B"_qs}));
    // Finding each record by a new search from the start would take time that grows with the
    // square of the count; this size makes that noticeable.
    QString huge = u"*"_qs;
    for (int k = 0; k < 900'000; ++k)
        huge += u"课程/第一课#12*"_qs;
    EXPECT_EQ(ListRecords(huge).size(), 900'000);
}

TEST(Token, ScanStopsAtTheLastCaret)
{
    // Whatever stands between two carets is a token, so the blank between two words is token 2 and
    // the second word is token 3. In ^a^b the b is not closed and does not count.
    const struct { const char* markup; int count; int j; const char* token; } cases[] = {
        {"^a$a$$$$$^ ^b$b$$$$$^", 3, 2, " "}, {"^a$a$$$$$^ ^b$b$$$$$^", 3, 3, "b$b$$$$$"},
        {"^a^b", 1, 2, ""}, {"^a^b", 1, 1, "a"}, {"no caret", 0, 1, ""}, {"^^x^", 2, 1, ""},
        {"^", 0, 1, ""}, {"", 0, 1, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(TokenCount(Q(c.markup)), c.count) << c.markup;
        EXPECT_EQ(Token(Q(c.markup), c.j), Q(c.token)) << c.markup << " token " << c.j;
    }
    const QString word = u"went$go$◆$（拼写正确）$$$"_qs;
    // The "$" marks a word; a token without one is punctuation, which TokenText gives back whole.
    EXPECT_TRUE(IsWordToken(word));
    EXPECT_FALSE(IsWordToken(u", "_qs));
    EXPECT_EQ(TokenText(word), u"went"_qs);
    EXPECT_EQ(TokenText(u", "_qs), u", "_qs);
    EXPECT_EQ(TokenField(word, 2), u"go"_qs);
    EXPECT_EQ(TokenField(word, 3), u"◆"_qs);
    EXPECT_EQ(TokenField(word, 4), u"（拼写正确）"_qs);
    EXPECT_EQ(TokenField(word, 7), u""_qs);
}

TEST(StoreTokenResult, OnlyIntoAnEmptyFieldOfThatToken)
{
    const QString record = Q(kRecord);
    QString r = record;
    // The last number is that of the "$" after which the text goes, so 3 fills the fourth field of
    // the token.
    ASSERT_TRUE(StoreTokenResult(r, 3, 3, u"（拼写正确）"_qs));
    EXPECT_EQ(Token(r, 3), u"world$world$◆$（拼写正确）$$$"_qs);
    EXPECT_EQ(Token(r, 1), Token(record, 1));
    EXPECT_EQ(RecordField(r, 2), u"你好"_qs);
    EXPECT_FALSE(StoreTokenResult(r, 3, 3, u"（出错或查看提示）"_qs));   // already filled
    ASSERT_TRUE(StoreTokenResult(r, 3, 4, u"（选择错误）"_qs));
    EXPECT_EQ(Token(r, 3), u"world$world$◆$（拼写正确）$（选择错误）$$"_qs);
    QString separator = u"^a^, ^b$b$$$$$^"_qs;
    EXPECT_FALSE(StoreTokenResult(separator, 2, 3, u"x"_qs));   // a separator token has no "$"
    EXPECT_FALSE(StoreTokenResult(separator, 9, 3, u"x"_qs));
    EXPECT_EQ(separator, u"^a^, ^b$b$$$$$^"_qs);
    QString text = u"a$b$c"_qs;
    // Unlike StoreTokenResult, this inserts in front of text that is already there. The search
    // starts at position 1 and takes the second "$".
    EXPECT_TRUE(InsertAfterSeparator(text, 1, u'$', 2, u"X"_qs));
    EXPECT_EQ(text, u"a$b$Xc"_qs);
    EXPECT_FALSE(InsertAfterSeparator(text, 1, u'$', 3, u"X"_qs));
}

TEST(KeyMark, ToggleRestoresTheRecord)
{
    const QString plain = Q(kRecord);
    const QString key = ToggleKeyMark(plain);
    EXPECT_TRUE(key.endsWith(u"#@#"_qs));
    EXPECT_TRUE(IsKeySentence(key));
    EXPECT_FALSE(IsKeySentence(plain));
    EXPECT_EQ(ToggleKeyMark(key), plain);
    EXPECT_TRUE(ToggleKeyMark(key).endsWith(u"（正确）#"_qs));
}

TEST(CompleteRecord, PadsOnlyMissingFields)
{
    // The first case has 3 separators and gets 13 more, to make 16. Padding goes before a "@#"
    // tail, which would otherwise be taken for a field.
    const struct { const char* in; const char* out; } cases[] = {
        {"e#c#1#2", "e#c#1#2#############"},
        {"e#c#1#2@#", "e#c#1#2#############@#"},
        {"a#b#c#d#e#f#g#h#i#j#k#l#m#n#o#", "a#b#c#d#e#f#g#h#i#j#k#l#m#n#o##"},
        {"", "################"}};
    for (const auto& c : cases)
        EXPECT_EQ(CompleteRecord(Q(c.in)), Q(c.out)) << c.in;
    // Text after the 16th separator, whether the key mark or something else, is left alone.
    for (const QString& full : {Q(kRecord), Q(kRecord) + u"@#"_qs, Q(kRecord) + u"src~3#"_qs})
        EXPECT_EQ(CompleteRecord(full), full);
    EXPECT_EQ(SeparatorCount(CompleteRecord(u"e#c#1#2"_qs), u'#'), 16);
}

TEST(ToRecordText, SeparatorsBecomeFullWidth)
{
    EXPECT_EQ(ToRecordText(u"a*b#c^d$e~f@g/h"_qs), u"a＊b＃c＾d＄e～f＠g／h"_qs);
    EXPECT_EQ(ToRecordText(u"你好, world!"_qs), u"你好, world!"_qs);
}

TEST(TitledRecord, WholeTitleOnlyNeverInsideAnotherRecord)
{
    // Lesson 1 begins the title Lesson 10, and a 3 stands in the date 2024/3/5, so a plain search
    // for either title would land in the first record.
    const QString list =
        u"*Lesson 10#100#2#2024/3/5#^#$085$####①②③④⑤⑥⑦#########*"
        u"Lesson 1###########①②③④⑤⑥⑦#########*"
        u"3###########⑴②③④⑤⑥⑦#########*"_qs;
    EXPECT_EQ(TitledRecord(list, u"Lesson 1"_qs), u"Lesson 1###########①②③④⑤⑥⑦#########"_qs);
    EXPECT_EQ(TitledRecord(list, u"3"_qs), u"3###########⑴②③④⑤⑥⑦#########"_qs);
    EXPECT_EQ(TitledRecord(list, u"5"_qs), u""_qs);
    EXPECT_EQ(FindTitledRecord(list, u"Lesson"_qs), 0);
    QString edited = list;
    // The new record is shorter than the old one, so the records after it move and must still be
    // found.
    ASSERT_TRUE(ReplaceTitledRecord(edited, u"Lesson 1"_qs, u"Lesson 1#50#####"_qs));
    EXPECT_EQ(TitledRecord(edited, u"Lesson 1"_qs), u"Lesson 1#50#####"_qs);
    EXPECT_EQ(TitledRecord(edited, u"Lesson 10"_qs), TitledRecord(list, u"Lesson 10"_qs));
    EXPECT_EQ(TitledRecord(edited, u"3"_qs), TitledRecord(list, u"3"_qs));
    EXPECT_FALSE(ReplaceTitledRecord(edited, u"9"_qs, u"x"_qs));
    EXPECT_EQ(OpenField(TitledRecord(list, u"Lesson 10"_qs), 4), u"2024/3/5"_qs);
}
