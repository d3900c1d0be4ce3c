#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/text_file.h"

namespace {
ino_t Inode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

class TextFileTest : public testing::Test
{
protected:
    QString Path(const char* name) const { return dir.path() + u'/' + QString::fromUtf8(name); }
    void Put(const char* name, const QByteArray& bytes)
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Get(const char* name) const
    {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};
}  // namespace

TEST(DecodeText, ByteOrderMarksThenUtf8ThenGb18030)
{
    const QString text = u"$word[wɜːd]单词；字$"_qs;
    QByteArray le("\xFF\xFE");
    le.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QByteArray be("\xFE\xFF");
    for (const QChar c : text) {
        be.append(char(c.unicode() >> 8));
        be.append(char(c.unicode() & 0xFF));
    }
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF" + text.toUtf8()), text);
    EXPECT_EQ(DecodeText(le), text);
    EXPECT_EQ(DecodeText(be), text);
    EXPECT_EQ(DecodeText(text.toUtf8()), text);
    EXPECT_EQ(DecodeText(QByteArray("\xC4\xE3\xBA\xC3 ok")), u"你好 ok"_qs);
    EXPECT_EQ(DecodeText(EncodeText(text)), text);
    EXPECT_EQ(DecodeText(QByteArray()), u""_qs);
}

TEST(DecodeText, CutSequencesStillGiveText)
{
    const QString cut = DecodeText(QByteArray("\xC4\xE3\xBA", 3));
    EXPECT_EQ(cut, u"你\uFFFD"_qs);
    EXPECT_EQ(DecodeText(QByteArray("\xFF\xFE\x41\x00\x42", 5)).left(1), u"A"_qs);
    EXPECT_FALSE(DecodeText(QByteArray("\x81\x30\x81", 3)).isEmpty());
}

TEST(DecodeText, EuroSignOfTheOldCodePage)
{
    const struct { QByteArray bytes; QString text; } cases[] = {
        {QByteArray("\x80 5"), u"\u20AC 5"_qs},
        {QByteArray("\xC4\xE3\x80\xBA\xC3"), u"你\u20AC好"_qs},
        {QByteArray("\x81\x80\x80"), DecodeText(QByteArray("\x81\x80")) + u"\u20AC"_qs},  // 0x80 trailing a character
        {QByteArray("\x81\x30\x81\x30\x80"), u"\u0080\u20AC"_qs},                      // after a four-byte one
        {QByteArray("\xC4"), u"\uFFFD"_qs}};
    for (const auto& c : cases)
        EXPECT_EQ(DecodeText(c.bytes), c.text) << c.bytes.toHex().constData();
}

TEST_F(TextFileTest, ReadTellsMissingEmptyAndFailed)
{
    Put("empty.txt", QByteArray());
    Put("gb.txt", QByteArray("\xC4\xE3\xBA\xC3"));
    EXPECT_EQ(ReadTextFile(Path("none.txt")).status, ReadStatus::Missing);
    EXPECT_EQ(ReadTextFile(QString()).status, ReadStatus::Missing);
    EXPECT_EQ(ReadTextFile(Path("empty.txt")).status, ReadStatus::Empty);
    EXPECT_EQ(ReadTextFile(dir.path()).status, ReadStatus::Failed);
    const FileText gb = ReadTextFile(Path("gb.txt"));
    EXPECT_EQ(gb.status, ReadStatus::Ok);
    EXPECT_EQ(gb.text, u"你好"_qs);
}

TEST_F(TextFileTest, UnreadableFileIsFailedNotMissing)
{
    Put("locked.txt", "x");
    QFile::setPermissions(Path("locked.txt"), QFileDevice::Permissions());
    QFile probe(Path("locked.txt"));
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    EXPECT_EQ(ReadTextFile(Path("locked.txt")).status, ReadStatus::Failed);
}

TEST_F(TextFileTest, WritesGb18030AndEveryCharacterComesBack)
{
    const QString text = u"■◆☆★①（）￥ 😀 é"_qs;
    ASSERT_TRUE(WriteTextFile(Path("out.txt"), text));
    EXPECT_EQ(Get("out.txt"), EncodeText(text));
    EXPECT_EQ(ReadTextFile(Path("out.txt")).text, text);
    ASSERT_TRUE(WriteTextFile(Path("out.txt"), u"你好"_qs));
    EXPECT_EQ(Get("out.txt"), QByteArray("\xC4\xE3\xBA\xC3"));
}

TEST_F(TextFileTest, WriteIntoMissingFolderFailsAndLeavesNothing)
{
    EXPECT_FALSE(WriteTextFile(Path("no/such/x.txt"), u"x"_qs));
    EXPECT_FALSE(QFileInfo::exists(Path("no")));
    EXPECT_FALSE(WriteFileBytes(QString(), "x"));
}

TEST_F(TextFileTest, EqualBytesAreNotRewritten)
{
    ASSERT_TRUE(WriteTextFile(Path("same.txt"), u"*a*"_qs));
    const ino_t before = Inode(Path("same.txt"));
    EXPECT_TRUE(WriteTextFile(Path("same.txt"), u"*a*"_qs));
    EXPECT_EQ(Inode(Path("same.txt")), before);
    EXPECT_TRUE(WriteTextFile(Path("same.txt"), u"*b*"_qs));
    EXPECT_NE(Inode(Path("same.txt")), before);   // replaced through a renamed temporary file
}

TEST_F(TextFileTest, LargeFileReadsWhole)
{
    QByteArray big(50 * 1024 * 1024, 'a');
    big[big.size() - 1] = '\xC4';   // a GB18030 lead byte cut off at the very end
    Put("big.txt", big);
    const FileText read = ReadTextFile(Path("big.txt"));
    EXPECT_EQ(read.status, ReadStatus::Ok);
    EXPECT_EQ(read.text.size(), big.size());
}
