#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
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

// Each of these exists but gives no bytes: a folder, a named pipe (which must not block the
// read), a file whose read fails after it opened, and a file without read rights, which a
// privileged run reads like any other and so is left out there.
TEST_F(TextFileTest, UnreadableFileIsFailedNotMissing)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.txt")).constData(), 0600), 0);
    Put("locked.txt", "x");
    QFile::setPermissions(Path("locked.txt"), QFileDevice::Permissions());
    QStringList unreadable = {Path("folder.txt"), Path("pipe.txt"), QStringLiteral("/proc/self/mem")};
    if (QFile probe(Path("locked.txt")); !probe.open(QIODevice::ReadOnly))
        unreadable << Path("locked.txt");
    for (const QString& path : unreadable) {
        EXPECT_EQ(ReadTextFile(path).status, ReadStatus::Failed) << path.toStdString();
        EXPECT_EQ(ReadFileBytes(path).status, ReadStatus::Failed) << path.toStdString();
    }
}

// A file whose bytes do not all decode is read, marked not clean, and never written over: its
// text cannot give the bytes back. RTF is read by its own parser and is replaced as usual.
TEST(DecodeText, TellsWhetherEveryByteDecoded)
{
    const struct { QByteArray bytes; bool clean; } cases[] = {
        {QByteArray(), true},
        {QByteArray("\xC4\xE3\xBA\xC3 ok"), true},                      // GB18030
        {QString(u"café ☆"_qs).toUtf8(), true},                           // UTF-8
        {QByteArray("\xFF\xFE\x41\x00", 4), true},                          // UTF-16 with its mark
        {QByteArray("\x80 5"), true},                                      // the euro of the code page
        {QByteArray("caf\xE9"), false},                                    // Latin-1
        {QByteArray("c\0a\0f\0\xE9\0", 8), false},                          // UTF-16 without a mark
        {QByteArray("*\0N\0o\0*\0", 8), false},                             // the same, all ASCII
        {QByteArray("\xC4\xE3\0", 3), false},                                  // NUL in GB18030
        {QByteArray("\xFF\xFE*\0\0\0", 6), true},                             // U+0000 with the mark
        {QByteArray("\xC4\xE3\xBA", 3), false},                            // cut at the end
        {QByteArray("a\xFF"), false},
        {QByteArray("\xFF\xFE\x41\x00\x42", 5), false},                     // odd UTF-16
        {QByteArray("\xEF\xBB\xBF\xC3"), false},                            // UTF-8 mark, bad body
        {QByteArray("\xC4\xE3\x1A\0\0", 5), true},                          // a DOS end and its NULs
        {QByteArray("\xC4\xE3\x1A\0x", 5), false},                          // more after them
    };
    for (const auto& c : cases) {
        bool clean = !c.clean;
        DecodeText(c.bytes, &clean);
        EXPECT_EQ(clean, c.clean) << c.bytes.toHex().constData();
        EXPECT_EQ(DecodesCleanly(c.bytes), c.clean) << c.bytes.toHex().constData();
    }
}

// A damaged file moves aside under the day's name, the next free one when that is taken; a file
// that is not there, or a folder, stays where it is.
TEST_F(TextFileTest, ADamagedFileIsKeptBesideUnderADatedName)
{
    const QDate day(2026, 3, 2);
    Put("DateStudy.dat", "first");
    EXPECT_EQ(KeepDamagedFile(Path("DateStudy.dat"), day), Path("DateStudy-损坏-2026-03-02.dat"));
    Put("DateStudy.dat", "second");
    EXPECT_EQ(KeepDamagedFile(Path("DateStudy.dat"), day), Path("DateStudy-损坏-2026-03-02-2.dat"));
    EXPECT_FALSE(QFileInfo::exists(Path("DateStudy.dat")));
    EXPECT_EQ(Get("DateStudy-损坏-2026-03-02.dat"), QByteArray("first"));
    EXPECT_EQ(Get("DateStudy-损坏-2026-03-02-2.dat"), QByteArray("second"));
    EXPECT_EQ(KeepDamagedFile(Path("DateStudy.dat"), day), QString());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("lib.dll")));
    EXPECT_EQ(KeepDamagedFile(Path("lib.dll"), day), QString());
    EXPECT_TRUE(QFileInfo(Path("lib.dll")).isDir());
}

TEST_F(TextFileTest, AFileThatDoesNotDecodeIsNeverWrittenOver)
{
    const QByteArray latin1("*caf\xE9*");
    Put("latin1.txt", latin1);
    const FileText read = ReadTextFile(Path("latin1.txt"));
    EXPECT_EQ(read.status, ReadStatus::Ok);
    EXPECT_FALSE(read.clean);
    EXPECT_FALSE(WriteTextFile(Path("latin1.txt"), read.text + u"x*"_qs));
    EXPECT_FALSE(ReplaceTextFile(Path("latin1.txt"), "*x*"));
    EXPECT_EQ(Get("latin1.txt"), latin1);

    Put("note.rtf", "{\\rtf1 caf\xE9}");
    EXPECT_TRUE(ReplaceTextFile(Path("note.rtf"), "{\\rtf1 x}"));
    EXPECT_EQ(Get("note.rtf"), QByteArray("{\\rtf1 x}"));
    EXPECT_TRUE(ReadTextFile(Path("new.txt")).clean);
    EXPECT_TRUE(WriteTextFile(Path("new.txt"), u"é"_qs));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
    EXPECT_FALSE(WriteTextFile(Path("folder.txt"), u"x"_qs));
    EXPECT_TRUE(QFileInfo(Path("folder.txt")).isDir());
}

// A save killed between writing its temporary and the rename leaves "<name>.yvsave-" and six
// letters or digits beside the file; the next save of that file removes exactly those.
TEST_F(TextFileTest, TheNextSaveRemovesOnlyItsOwnStaleTemporaries)
{
    const char* stale[] = {"out.txt.yvsave-Ab12Cd", "out.txt.yvsave-000000"};
    const char* kept[] = {"out.txt.yvsave-Ab12C", "out.txt.yvsave-Ab12Cde", "out.txt.yvsave-Ab-2Cd",
                          "out.txt.backup", "out.txt.Ab12Cd", "other.txt.yvsave-Ab12Cd", "Out.txt.yvsave-Ab12Cd"};
    for (const char* name : stale)
        Put(name, "half");
    for (const char* name : kept)
        Put(name, "mine");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("out.txt.yvsave-Dir000")));
    ASSERT_TRUE(QFile::link(Path("other.txt.yvsave-Ab12Cd"), Path("out.txt.yvsave-Link00")));

    ASSERT_TRUE(WriteTextFile(Path("out.txt"), u"new"_qs));
    EXPECT_EQ(Get("out.txt"), QByteArray("new"));
    for (const char* name : stale)
        EXPECT_FALSE(QFileInfo::exists(Path(name))) << name;
    for (const char* name : kept)
        EXPECT_EQ(Get(name), QByteArray("mine")) << name;
    EXPECT_TRUE(QFileInfo(Path("out.txt.yvsave-Dir000")).isDir());
    EXPECT_TRUE(QFileInfo(Path("out.txt.yvsave-Link00")).isSymLink());

    Put("out.txt.yvsave-Zz99Zz", "half");   // also when the bytes to save are those on disk
    ASSERT_TRUE(WriteTextFile(Path("out.txt"), u"new"_qs));
    EXPECT_FALSE(QFileInfo::exists(Path("out.txt.yvsave-Zz99Zz")));
    const QStringList left = QDir(dir.path()).entryList({QStringLiteral("out.txt.yvsave-*")},
                                                        QDir::Files | QDir::NoSymLinks | QDir::CaseSensitive);
    EXPECT_EQ(left.size(), 3) << left.join(u' ').toStdString();   // the writer's own went by rename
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

namespace {
// Bytes handed over in pieces of a given size.
class Pieces : public ByteSource
{
public:
    Pieces(const QByteArray& bytes, qsizetype size) : bytes(bytes), size(size) {}
    void Rewind() override { at = 0; }
    QByteArrayView Next() override
    {
        const QByteArrayView piece = QByteArrayView(bytes).sliced(at, qMin(size, bytes.size() - at));
        at += piece.size();
        return piece;
    }

private:
    const QByteArray& bytes;
    const qsizetype size;
    qsizetype at = 0;
};
}  // namespace

// Content given piece by piece is compared with the file as it comes, in pieces smaller and
// larger than the blocks the file is read in: only equal bytes leave the file in place; a file
// that holds more, fewer or other bytes is replaced.
TEST_F(TextFileTest, ContentGivenInPiecesIsWrittenOnlyWhenItDiffers)
{
    QByteArray content;
    for (int i = 0; content.size() < 700'000; ++i)
        content += QByteArray::number(i) + ' ';
    QByteArray lastChanged = content;
    lastChanged[lastChanged.size() - 1] = 'x';
    const struct { const char* name; QByteArray onDisk; bool kept; } cases[] = {
        {"equal", content, true},          {"longer", content + "x", false}, {"shorter", content.chopped(1), false},
        {"other", lastChanged, false},     {"empty", QByteArray(), false}};
    for (const qsizetype pieceSize : {qsizetype(777), qsizetype(300'000)}) {
        for (const auto& c : cases) {
            Put("pieces.dat", c.onDisk);
            const ino_t before = Inode(Path("pieces.dat"));
            Pieces source(content, pieceSize);
            EXPECT_TRUE(WriteFileBytes(Path("pieces.dat"), source)) << c.name;
            EXPECT_TRUE(Get("pieces.dat") == content) << c.name << ' ' << pieceSize;
            EXPECT_EQ(Inode(Path("pieces.dat")) == before, c.kept) << c.name << ' ' << pieceSize;
        }
    }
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
