/*
 * Tests reading RTF into plain text, writing plain text as RTF, and the file functions built on
 * both. Beside the text, the reader reports whether it is clean, that is, whether writing the text
 * back would lose nothing; many tables check this flag together with the text. Inputs range from
 * files of other programs through broken, deeply nested and random bytes to texts that must
 * survive a round trip. Files are written to temporary folders, and the fixtures are only read.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <random>

#include "common/rtf.h"
#include "common/text_file.h"

namespace {
// A file that cannot be opened gives an empty array, so a test should check for that before
// judging the text.
QByteArray Fixture(const char* name)
{
    QFile f(QStringLiteral(YV_RTF_FIXTURES "/") + QString::fromUtf8(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Leaves its group open, so each body appended to it brings the closing brace. The last space ends
// \fs18 and is not text.
const char kControlHeader[] =
    "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}"
    "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ";
}  // namespace

TEST(RtfToPlainText, FilesOtherProgramsWrote)
{
    // The document of destinations has text after its end, so its read is not clean.
    const struct { const char* file; const char* text; bool clean = true; } cases[] = {
        {"control_cp936.rtf",
         "*^Hello$hello$$$$$^^, ^^world$world$◆$$$$^#你好，世界#1.5#3.2#############"
         "*^OK$ok$$$$$^#■◆☆★①（）￥#4#5.5#############@#*"},
        {"control_unicode.rtf", "你★ abc\td\r\ncafé\r\n你\uF0F6"},
        {"destinations.rtf", "beforelink{{}\\after\u00A0xy\u2011zafter bin", false},
        {"pandoc_lesson.rtf",
         "第一课 Hello\r\nHello, how are you? 你好，你好吗？\r\n"
         "Fine, thanks: 我很好，谢谢。 ■◆☆★①（）￥\r\n•\tone 一\r\n•\ttwo 二"}};
    for (const auto& c : cases) {
        const QByteArray rtf = Fixture(c.file);
        ASSERT_FALSE(rtf.isEmpty()) << c.file;
        EXPECT_TRUE(IsRtf(rtf));
        bool whole = false;
        EXPECT_EQ(RtfToPlainText(rtf, &whole), QString::fromUtf8(c.text)) << c.file;
        EXPECT_EQ(whole, c.clean) << c.file;
    }
}

// A \ucN that declares more fallback characters than the writer put after each \uN makes the
// skip swallow what follows: the next \uN, a paragraph mark, a record's separators, the rest of
// a group. Such a read is not clean, so that no file is written over with the text it gave;
// fallbacks as writers make them (a "?", code-page pairs, an approximation, none under \uc0)
// read clean as before.
TEST(RtfToPlainText, AFallbackSkipThatSwallowsTextIsNotClean)
{
    const struct {
        const char* what;
        QByteArray rtf;
        const char* text;
        bool clean;
    } cases[] = {
        {"\\uc2 with one \"?\" each", "{\\rtf1\\uc2 *\\u26089?\\u19978?\\u22909?#0.35#1.71*}", "*早?好0.35#1.71*", false},
        {"a skip that takes a paragraph mark", "{\\rtf1\\uc2 *\\u20320?\\par x*}", "*你x*", false},
        {"\\uc99999 inside a field", "{\\rtf1 *\\uc99999\\u20320?#1#2*}", "*你", false},
        {"a fallback that a group's end cuts", "{\\rtf1 *{\\u20320}#1*}", "*你#1*", false},
        {"a separator for a fallback", "{\\rtf1 *\\u20320#1#2*}", "*你1#2*", false},
        {"one \"?\" each", "{\\rtf1 *\\u26089?\\u19978?#0.35*}", "*早上#0.35*", true},
        {"code-page pairs under \\uc2", "{\\rtf1\\ansicpg936 *{\\uc2\\u20320\\'c4\\'e3}#1*}", "*你#1*", true},
        {"separators for their full-width forms", "{\\rtf1 *\\u65283#\\u65290*x*}", "*＃＊x*", true},
        {"no fallback under \\uc0", "{\\rtf1\\uc0 *\\u20320#1*}", "*你#1*", true},
        {"letters for a fallback", "{\\rtf1 {\\uc3 *\\u20320 abc#1*}}", "*你#1*", true},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so a reader that did not set it would fail
        // the test.
        bool clean = !c.clean;
        EXPECT_EQ(RichFileText(c.rtf, RichFileType::Rtf, &clean), QString::fromUtf8(c.text)) << c.what;
        EXPECT_EQ(clean, c.clean) << c.what;
    }
}

TEST(RtfToPlainText, ParagraphMarksAndTheFinalOne)
{
    const struct { const char* body; const char* text; } cases[] = {
        {"\\'c4\\'e3\\'ba\\'c3\\par }", "你好"}, {"a\\par\\par }", "a\r\n"},
        {"a}", "a"}, {"a\\line }", "a\r\n"}, {"\\par a}", "\r\na"}, {"a\\par b\\par}", "a\r\nb"},
        {"a\\\r\nb}", "a\r\nb"}, {"a\r\nb\\tab c}", "ab\tc"}, {"\\u-3947?\\u8364?x}", "\uF095€x"},
        {"\\uc0\\u20320\\u22909 x}", "你好x"}, {"{\\uc3\\u20320 abcd}e}", "你de"},
        {"\\u20320\\'3f\\'3f}", "你?"}, {"{\\*\\unknown skipped}{\\unknown kept}}", "kept"},
        {"\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote}", "—–‘’“”"}};
    for (const auto& c : cases)
        EXPECT_EQ(RtfToPlainText(QByteArray(kControlHeader) + c.body), QString::fromUtf8(c.text))
            << c.body;
}

TEST(RtfToPlainText, CodePageFollowsTheFont)
{
    // The same two bytes are read by the charset of the current font: Chinese under f0, two Latin
    // letters under f1, and Chinese again after \plain.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset134 A;}{\\f1\\fcharset0 B;}"
        "{\\f2\\fcharset128 C;}}\\f0\\'c4\\'e3\\f1\\'c4\\'e3\\f2\\'82\\'a0\\plain\\'c4\\'e3}";
    EXPECT_EQ(RtfToPlainText(rtf), u"你Äãあ你"_qs);
    EXPECT_EQ(RtfToPlainText("{\\rtf1\\ansi\\ansicpg1252 caf\\'e9}"), u"café"_qs);
    // With no \ansicpg the bytes are still read as Chinese.
    EXPECT_EQ(RtfToPlainText("{\\rtf1\\ansi caf\\'c4\\'e3}"), u"caf你"_qs);
    // 80 is a whole character in this code page; taking it for the first half of a pair would
    // swallow the C4 that follows.
    EXPECT_EQ(RtfToPlainText("{\\rtf1\\ansi\\ansicpg936 5\\'80\\'c4\\'e3}"), u"5\u20AC你"_qs);
}

TEST(RtfToPlainText, BrokenInputStillGivesText)
{
    const struct { QByteArray rtf; const char* text; } cases[] = {
        {"{\\rtf1 abc", "abc"}, {"{\\rtf1 a\\'c4}", "a\uFFFD"}, {"{\\rtf1 a\\'c4\\'", "a\uFFFD"},
        {"{\\rtf1 a\\'", "a"}, {"{\\rtf1 a\\'4", "a"}, {"{\\rtf1 a\\'zz}", "azz"},
        {"{\\rtf1 a\\u}", "a"}, {"{\\rtf1 a\\u-}", "a-"}, {"{\\rtf1 a\\ucx b}", "ab"},
        {"{\\rtf1 a}}}b", "a"}, {"{\\rtf1 {{{a", "a"}, {"{\\rtf1 a\\", "a"},
        {"{\\rtf1 a\\bin99999999999 b}", "a"}, {"{\\rtf1 a\\u99999999999?b}", "ab"},
        {"", ""}, {"}", ""}, {QByteArray("{\\rtf1 a\0b}", 11), "ab"},
        {"{\\rtf1 {\\fonttbl{\\f99999999999\\fcharset134 x;}}\\f99999999999 \\'c4\\'e3}", "你"}};
    for (const auto& c : cases)
        EXPECT_EQ(RtfToPlainText(c.rtf), QString::fromUtf8(c.text)) << c.rtf.constData();
}

TEST(RtfToPlainText, DeepNestingAndLargeInputFinish)
{
    // A reader that called itself for each group could run out of stack at this depth. The
    // outermost group is not closed, and the text must come out all the same.
    const QByteArray deep = "{\\rtf1 " + QByteArray(200000, '{') + "x" + QByteArray(200000, '}');
    EXPECT_EQ(RtfToPlainText(deep), u"x"_qs);
    QByteArray big = "{\\rtf1\\ansi\\ansicpg936 ";
    // The 64 spare bytes take the last unit, which may run past the 50 MB mark.
    big.reserve(50 * 1024 * 1024 + 64);
    while (big.size() < 50 * 1024 * 1024)
        big += "\\'c4\\'e3\\'ba\\'c3\\par\r\n";
    const QString text = RtfToPlainText(big);
    EXPECT_TRUE(text.startsWith(u"你好\r\n你好"_qs));
    // Each 22-byte unit gives 4 characters, so about 9.5 million are expected, well above this
    // bound.
    EXPECT_GT(text.size(), 4 * 1024 * 1024);
}

TEST(PlainTextToRtf, EveryTextReadsBackExactly)
{
    // Chosen for what a writer can get wrong: RTF syntax as text, line ends at the very end, CR or
    // LF alone, a character beyond 16 bits, control characters, and question marks that look like
    // fallbacks.
    const char* const texts[] = {
        "", "*", "■◆☆★①（）￥", "*^a$b$◆$$$$^#你好#1#2#############@#*", "line1\r\nline2\r\n",
        "\r\n", "\r\n\r\n", "tab\there", "{braces} \\ back\\slash", "lone\rcr and\nlf", "😀 x",
        "café ĳ ﬁ", "\x01\x1f", "? ?", "\\par", "trailing space "};
    for (const char* t : texts) {
        const QString text = QString::fromUtf8(t);
        const QByteArray rtf = PlainTextToRtf(text);
        EXPECT_EQ(RtfToPlainText(rtf), text) << t;
        // Pure ASCII reads the same in whichever code page the reader assumes. The cast matters
        // because a signed char above 0x7F is negative and would pass the comparison.
        for (const char c : rtf)
            ASSERT_LT(uchar(c), 0x80) << t;
    }
}

TEST(PlainTextToRtf, WritesTheControlsForm)
{
    const QByteArray rtf = PlainTextToRtf(u"你\r\n"_qs);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg936"));
    EXPECT_TRUE(rtf.contains("\\uc1"));
    EXPECT_TRUE(rtf.contains("\\u20320?\\par"));
}

// A long text is saved a slice at a time: every CR LF, wherever the slices fall, is one \par as
// the control writes it, and the file reads back exactly.
TEST(RichTextFile, ALongTextSavedInPiecesKeepsEveryParagraphMark)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/long.dat"_qs;
    // The units are 2, 3, 4 and 5 characters long, so the CR LF pairs fall at different offsets
    // from the ends of the slices.
    for (const char* unit : {"\r\n", "a\r\n", "你a\r\n", "\r\n\r\n好"}) {
        QString text;
        while (text.size() < 150'000)
            text += QString::fromUtf8(unit);
        ASSERT_TRUE(SaveRichTextFile(path, text)) << unit;
        const QByteArray saved = ReadFileBytes(path).bytes;
        // The extra one is the final \par, which the reader drops again.
        EXPECT_EQ(saved.count("\\par\r\n"), text.count(u"\r\n"_qs) + 1) << unit;
        // This escape would be a CR written alone, cut off from its LF at the end of a slice.
        EXPECT_FALSE(saved.contains("\\'0d")) << unit;
        EXPECT_EQ(LoadRichTextFile(path).text, text) << unit;
    }
}

// Every form a rich-text file takes goes through one reader: RTF as bytes or as UTF-8 or UTF-16
// text with its mark, any nesting; clean tells whether the text can give the file back.
TEST(RichFileText, OneReaderForEveryFormOfAFile)
{
    // The RTF passed in is ASCII, so Latin-1 carries its bytes over unchanged; the flag puts the
    // byte order mark in front.
    const auto utf16 = [](const QByteArray& text, QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder.encode(QString::fromLatin1(text)));
    };
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg936 *\\'c4\\'e3\\par caf\\u233?*}";
    const QString text = u"*你\r\ncafé*"_qs;
    // After the document's end, braces, line ends, one DOS end-of-file byte and NULs are filler,
    // and anything more makes the read unclean. A raw control byte matters only where text goes;
    // written as \'01 it is intended. Some literals are split after \x01, because a following b
    // would be taken as another hex digit, and arrays holding NULs state their length.
    const struct {
        const char* what;
        QByteArray bytes;
        QString text;
        bool clean;
    } cases[] = {
        {"RTF", rtf, text, true},
        {"RTF in UTF-16LE with its mark", utf16(rtf, QStringConverter::Utf16LE), text, true},
        {"RTF in UTF-16BE with its mark", utf16(rtf, QStringConverter::Utf16BE), text, true},
        {"RTF in UTF-8 with its mark", "\xEF\xBB\xBF" + rtf, text, true},
        {"nested 100,000 groups", "{\\rtf1 " + QByteArray(100'000, '{') + "*x*" + QByteArray(100'000, '}') + "}", u"*x*"_qs, true},
        {"a whole document nested 100,000 groups deep", "{\\rtf1 " + QByteArray(100'000, '{') + PlainTextToRtf(text) + QByteArray(100'000, '}') + "}", text, true},
        {"groups in many states, nested", "{\\rtf1 " + QByteArray("{\\b{\\i{\\b0{\\fonttbl x;}").repeated(30'000) + "*y*" + QByteArray(120'000, '}') + "}", u"*y*"_qs, true},
        {"closed, then stray braces and line ends", QByteArray("{\\rtf1 *x*}}}\r\n\0", 15), u"*x*"_qs, true},
        {"closed, then more", "{\\rtf1 *x*}}}junk", u"*x*"_qs, false},
        {"closed, then a DOS end-of-file byte and NULs", QByteArray("{\\rtf1 *x*}\r\n\x1A\0\0\0", 17), u"*x*"_qs, true},
        {"a DOS end-of-file byte, then more", "{\\rtf1 *x*}\x1A*y*", u"*x*"_qs, false},
        {"text ending in a DOS end-of-file byte", "*a*\x1A", u"*a*"_qs, true},
        {"text, a DOS end-of-file byte and NULs", QByteArray("*\xC4\xE3*\x1A\0\0", 7), u"*你*"_qs, true},
        {"a control character written as such", "{\\rtf1 *a\\'01b*}", u"*a\x01" u"b*"_qs, true},
        {"a raw control byte in the text", "{\\rtf1 *a\x01" "b*}", u"*a\x01" u"b*"_qs, false},
        {"a raw control byte where no text goes", "{\\rtf1 {\\*\\x a\x01}*a*}", u"*a*"_qs, true},
        {"bytes the code page does not decode", "{\\rtf1\\ansi\\ansicpg936 *\\'c4\\'20*}", u"*\uFFFD *"_qs, false},
        {"cut short", "{\\rtf1 *a*{\\b *b", u"*a**b"_qs, false},
        {"nested, cut short", "{\\rtf1 " + QByteArray(100'000, '{') + "*x*" + QByteArray(99'999, '}'), u"*x*"_qs, false},
        {"text in UTF-16 with its mark", utf16("*a*", QStringConverter::Utf16LE), u"*a*"_qs, true},
        {"text in UTF-16 without its mark", QByteArray("*\0a\0*\0", 6), QStringLiteral("*%1a%1*%1").arg(QChar(0)), false},
    };
    for (const auto& c : cases) {
        bool clean = !c.clean;
        EXPECT_EQ(RichFileText(c.bytes, RichFileType::Rtf, &clean), c.text) << c.what;
        EXPECT_EQ(clean, c.clean) << c.what;
    }
    // The type decides here, not the content: read as text, the RTF source comes back with its
    // control words.
    EXPECT_EQ(RichFileText(rtf, RichFileType::Text), QString::fromLatin1(rtf)) << "plain text is read as it is";
    bool clean = false;
    RichFileText(rtf, RichFileType::Rtf, &clean);
    EXPECT_TRUE(clean) << "a document read after one whose bytes did not decode";
}

// A document's header followed by random bytes, whichever they are, is never clean: its text
// is not what the bytes hold.
TEST(RichFileText, RandomBytesAfterAHeaderAreNotClean)
{
    // Cuts the last 9 bytes off an empty document and keeps the front part as the header.
    const QByteArray header = PlainTextToRtf(QString()).chopped(9);
    for (unsigned seed = 1; seed <= 200; ++seed) {
        // The standard fixes the sequence of this generator, so a seed named in a failure gives
        // the same bytes on another machine.
        std::mt19937 draw(seed);
        QByteArray bytes = header;
        for (int i = 0; i < 4096; ++i)
            bytes += char(draw() & 0xFF);
        bool clean = true;
        RichFileText(bytes, RichFileType::Rtf, &clean);
        EXPECT_FALSE(clean) << "seed " << seed;
    }
}

TEST(RichTextFile, AFileLargerThanTheReadAllowsIsFailedAndUnread)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/Book.rtf"_qs;
    ASSERT_TRUE(SaveRichTextFile(path, QString(100, u'x')));
    const qint64 size = QFileInfo(path).size();
    // One byte below the file's size is refused and the exact size is accepted below, so the limit
    // is inclusive. A refused file gives no text at all, not a shortened one, and tooLarge tells
    // this failure from others.
    const FileText read = LoadRichTextFile(path, RichFileType::Rtf, size - 1);
    EXPECT_EQ(read.status, ReadStatus::Failed);
    EXPECT_TRUE(read.tooLarge);
    EXPECT_TRUE(read.text.isEmpty());
    const FileText whole = LoadRichTextFile(path, RichFileType::Rtf, size);
    EXPECT_EQ(whole.status, ReadStatus::Ok);
    EXPECT_FALSE(whole.tooLarge);
    EXPECT_EQ(whole.text, QString(100, u'x'));
    // A missing file is not reported as too large, even with a limit of 0.
    EXPECT_FALSE(ReadFileBytes(dir.path() + u"/none"_qs, 0).tooLarge);
}

TEST(RichTextFile, SavesRtfAndLoadsEitherForm)
{
    QTemporaryDir dir;
    // The extensions play no part: a save follows the type it is given, RTF by default, and a load
    // in the default type recognises both forms by their content.
    const QString rtfPath = dir.path() + u"/1.dat"_qs, textPath = dir.path() + u"/lib.dll"_qs;
    const QString lesson = u"*^Hi$hi$$$$$^#你好■#0#0#############*"_qs;
    ASSERT_TRUE(SaveRichTextFile(rtfPath, lesson));
    EXPECT_TRUE(IsRtf(ReadFileBytes(rtfPath).bytes));
    EXPECT_EQ(LoadRichTextFile(rtfPath).text, lesson);
    ASSERT_TRUE(SaveRichTextFile(textPath, u"$word[]暂无解释$"_qs, RichFileType::Text));
    // Saved as text, the file holds the encoded characters and nothing around them.
    EXPECT_EQ(ReadFileBytes(textPath).bytes, EncodeText(u"$word[]暂无解释$"_qs));
    EXPECT_EQ(LoadRichTextFile(textPath).text, u"$word[]暂无解释$"_qs);
    EXPECT_EQ(LoadRichTextFile(rtfPath, RichFileType::Text).text.left(5), u"{\\rtf"_qs);
    EXPECT_EQ(LoadRichTextFile(dir.path() + u"/none.dat"_qs).status, ReadStatus::Missing);
}
