#include <QDir>
#include <QFile>
#include <QStringConverter>

#include <map>
#include <random>

#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"
#include "common/text_file.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "support/app_test.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "support/playback_fixture.h"

using platform::MsgBox;

namespace {
class SettingsFile : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        UseProgramFolder(QStringLiteral("playback"));
    }

    Form1& w() { return a().Form1(); }

    QString SetFilePath() const { return ProgramFolder() + QStringLiteral("/SETTING/SetFile.dat"); }

    QString StoredLine() const { return LoadRichTextFile(SetFilePath()).text; }

    void WriteSetFile(const QByteArray& bytes)
    {
        QFile file(SetFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Every slot holds a mark that no reader writes, so a test sees which slots a read reached.
    void MarkSlots()
    {
        for (int k = 111; k <= 208; ++k)
            w().settings.FieldSlot(k) = QStringLiteral("unread");
    }

    // A line of n values, value k being "v<k>", each followed by "/".
    static QString Line(int n)
    {
        QString line;
        for (int k = 1; k <= n; ++k)
            line += QStringLiteral("v%1/").arg(k);
        return line;
    }
};

// The playback folder's lesson 1 (three sentences) in its course tree, for the choices a learner
// makes before the close button writes them.
class SettingsRoundTrip : public PlaybackTest
{
protected:
    QString SetFilePath() const { return ProgramFolder() + QStringLiteral("/SETTING/SetFile.dat"); }
    QString StoredLine() const { return LoadRichTextFile(SetFilePath()).text; }
};

// The learner's choices and the fields a previous run left, written by the close button and read by
// the next start: every field in its place.
TEST_F(SettingsRoundTrip, WrittenLineHoldsEveryFieldInOrderAndReadsBack)
{
    // A previous run's file, as the close button writes it, with the first day, two option fields,
    // a field no reader takes and the last field of its own.
    ClickControl(w(), w().ExitCommand);
    RestartApp();
    QStringList previous = StoredLine().split(u'/');
    ASSERT_GE(previous.size(), 208);
    for (const auto& [k, value] : std::map<int, QString>{{87, QStringLiteral("2025-12-30 08:15:00")},
                                                         {112, QStringLiteral("1")},
                                                         {123, QStringLiteral("3")},
                                                         {166, QStringLiteral("kept as it was")},
                                                         {208, QStringLiteral("1")}})
        previous[k - 1] = value;
    ASSERT_TRUE(SaveRichTextFile(SetFilePath(), previous.join(u'/')));
    RestartApp();

    // Lesson 1 at its third sentence in sentence study, five readings, the backup engine, the
    // first recording engine.
    ChooseEngine(w(), true);
    ASSERT_TRUE(ClickLessonNode(w(), QStringLiteral("日常英语口语句库"), 1));
    EnterMode(w(), SentenceStudyMode);
    GoToSentence(w(), 3);
    a().Form2().SenModeReadSet(4).Click();
    a().Form2().SenRecSet(0).Click();
    const int node = w().NodeIndex;
    ASSERT_EQ(node, CourseNodeOf(w(), QStringLiteral("日常英语口语句库")) + 1);
    ClickControl(w(), w().ExitCommand);

    const QString line = StoredLine();
    EXPECT_EQ(line.count(u'/'), 208);
    EXPECT_TRUE(line.startsWith(QStringLiteral("%1/3/2/").arg(node))) << line.left(40).toStdString();

    RestartApp();
    Form1& f = w();
    QString v;
    const struct
    {
        int field;
        QString value;
    } expected[] = {{1, QString::number(node)}, {2, QStringLiteral("3")}, {10, QStringLiteral("5")},
                    {34, QStringLiteral("1")},    {50, QStringLiteral("1")}, {87, QStringLiteral("2025-12-30")},
                    {112, QStringLiteral("1")},   {123, QStringLiteral("3")},
                    {166, QStringLiteral("kept as it was")}, {208, QStringLiteral("1")}};
    for (const auto& e : expected) {
        ASSERT_TRUE(f.settings.SettingsField(e.field, v)) << e.field;
        EXPECT_EQ(v, e.value) << "field " << e.field;
    }
    EXPECT_EQ(f.TM2, QStringLiteral("1"));
    EXPECT_EQ(f.TM57, QStringLiteral("kept as it was"));
    EXPECT_EQ(f.TM99, QStringLiteral("1"));
    EXPECT_EQ(f.SepPos[208], line.size());
    // The next start comes back to where the learner left.
    EXPECT_EQ(f.NodeIndex, node);
    EXPECT_EQ(f.ModeIndex, SentenceStudyMode);
    EXPECT_TRUE(f.Option3.Value());
}

// A name with "/" must not shift the fields after it: it is kept with "／".
TEST_F(SettingsFile, SlashInANameIsStoredFullWidthAndShiftsNothing)
{
    Form1& f = w();
    f.NewBook1 = QStringLiteral("[自建]听/说");
    f.NewBook2 = QStringLiteral("[自建]课本2");
    f.GraLesson = QStringLiteral("时态/语态");
    f.TM99 = QStringLiteral("1");
    f.settings.SetDat();
    EXPECT_EQ(StoredLine().count(u'/'), 208);

    MarkSlots();
    f.settings.LoadSetFile();
    QString grammar;
    ASSERT_TRUE(f.settings.SettingsField(110, grammar));
    EXPECT_EQ(grammar, QStringLiteral("时态／语态"));
    EXPECT_EQ(f.TM6, QStringLiteral("[自建]听／说"));
    EXPECT_EQ(f.TM7, QStringLiteral("[自建]课本2"));
    EXPECT_EQ(f.TM99, QStringLiteral("1"));
}

// Damaged or short files: the fields that are there are read, every later one stays missing and
// keeps what it held; nothing after the 208th separator is read.
struct ShortFile
{
    const char* name;
    int values;          // -1: no file at all
    int lastSlotField;   // the last field whose slot the reader fills, 110 when none
};

class SettingsShortFile : public SettingsFile, public testing::WithParamInterface<ShortFile>
{
};

TEST_P(SettingsShortFile, ReadsWhatIsThereAndLeavesTheRest)
{
    const ShortFile& c = GetParam();
    if (c.values >= 0)
        WriteSetFile(PlainTextToRtf(Line(c.values)));
    MarkSlots();
    w().settings.LoadSetFile();
    for (int k = 111; k <= 208; ++k) {
        const QString slot = w().settings.FieldSlot(k);
        if (k <= c.lastSlotField)
            EXPECT_EQ(slot, QStringLiteral("v%1").arg(k)) << "field " << k;
        else
            EXPECT_EQ(slot, QStringLiteral("unread")) << "field " << k;
    }
    const int found = std::clamp(c.values, 0, 208);
    for (int k = 1; k <= 208; ++k)
        EXPECT_EQ(w().SepPos[size_t(k)] != 0, k <= found) << "separator " << k;
    QString v = QStringLiteral("before");
    EXPECT_EQ(w().settings.SettingsField(found + 1, v), false);
    EXPECT_EQ(v, QStringLiteral("before"));
    EXPECT_FALSE(w().SetFileUnreadable);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsShortFile,
                         testing::Values(ShortFile{"missing", -1, 110}, ShortFile{"empty", 0, 110},
                                         ShortFile{"fewerThanTheStartUpFields", 100, 110},
                                         ShortFile{"shortByFifty", 158, 158}, ShortFile{"whole", 208, 208},
                                         ShortFile{"longerThanTheLine", 250, 208}),
                         [](const auto& info) { return std::string(info.param.name); });

// Files written by other hands: plain text in GB18030 or UTF-16, RTF with code-page pairs; the
// Chinese names come back whole, cut by characters.
TEST_F(SettingsFile, ReadsPlainTextAndRtfInEveryEncoding)
{
    QStringList fields(208, QStringLiteral("0"));
    fields[113] = QStringLiteral("[自建]课本1");
    fields[207] = QStringLiteral("1");
    const QString line = fields.join(u'/') + u'/';
    auto encode = [](const QString& text, QStringConverter::Encoding e) {
        QStringEncoder enc(e, QStringConverter::Flag::WriteBom);
        return QByteArray(enc.encode(text));
    };
    const struct
    {
        const char* name;
        QByteArray bytes;
    } files[] = {{"rtf", PlainTextToRtf(line)},
                 {"gb18030", EncodeText(line)},
                 {"utf16", encode(line, QStringConverter::Utf16LE)},
                 {"utf8 with a line break", line.toUtf8() + "\r\n"}};
    for (const auto& file : files) {
        WriteSetFile(file.bytes);
        MarkSlots();
        w().settings.LoadSetFile();
        EXPECT_EQ(w().TM4, QStringLiteral("[自建]课本1")) << file.name;
        EXPECT_EQ(w().TM99, QStringLiteral("1")) << file.name;
    }
}

// A settings file whose content cannot be read whole (random bytes, Latin-1, UTF-16 without its
// mark) or that is larger than any the program writes (a file past its bound, one value of 20,000
// characters) is told once, where the start reads it, naming it and saying that it is kept; the
// program starts on the start values, and the close leaves the file byte for byte without a box.
TEST_F(SettingsFile, AFileThatCannotBeReadWholeIsToldAtTheStartAndKept)
{
    QStringList fields(208, QStringLiteral("0"));
    fields[2] = QStringLiteral("2");                    // sentence study
    fields[113] = QStringLiteral("[自建]Café");
    const QString line = fields.join(u'/') + u'/';
    QByteArray random;
    std::mt19937 draw(66);
    for (int i = 0; i < 4096; ++i)
        random += char(draw() & 0xFF);
    QStringList wide = fields;
    for (QString& field : wide)
        field = QString(1300, u'1');
    QStringList longName = fields;
    longName[89] = QString(20'000, u'x');
    const struct {
        const char* name;
        QByteArray bytes;
        const char* cause;
    } files[] = {
        {"random bytes", random, "内容无法完整读取"},
        {"Latin-1", line.toLatin1(), "内容无法完整读取"},
        {"UTF-16 without its mark", Utf16Bytes(line, false), "内容无法完整读取"},
        {"larger than a settings file", PlainTextToRtf(wide.join(u'/') + u'/'), "文件过大"},
        {"a value longer than any", PlainTextToRtf(longName.join(u'/') + u'/'), "文件过大"},
    };
    for (const auto& file : files) {
        WriteSetFile(file.bytes);
        RestartApp();
        MsgBox::script().Clear();
        Form1& f = w();
        ASSERT_EQ(MsgBox::script().shown.size(), 1u) << file.name;
        const QString prompt = MsgBox::script().shown[0].prompt;
        EXPECT_EQ(MsgBox::script().shown[0].title, QStringLiteral("提示")) << file.name;
        EXPECT_TRUE(prompt.contains(QDir::toNativeSeparators(SetFilePath()))) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QString::fromUtf8(file.cause))) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QStringLiteral("文件保持原样"))) << prompt.toStdString();
        EXPECT_FALSE(prompt.contains(QStringLiteral("文件夹"))) << prompt.toStdString();
        EXPECT_EQ(f.ModeIndex, FullTextMode) << file.name;
        MsgBox::script().Clear();
        f.layout.ExitCommand_Click();
        EXPECT_TRUE(MsgBox::script().shown.empty()) << file.name;
        EXPECT_TRUE(ReadProgramFile(QStringLiteral("SETTING/SetFile.dat")) == file.bytes) << file.name;
    }
}

// The next write after reading a short file holds all the fields again, the missing ones with
// the values they kept.
TEST_F(SettingsFile, ShortFileIsWrittenBackWhole)
{
    WriteSetFile(PlainTextToRtf(Line(130)));
    MarkSlots();
    w().settings.LoadSetFile();
    w().settings.SetDat();
    const QString line = StoredLine();
    EXPECT_EQ(line.count(u'/'), 208);
    EXPECT_EQ(line.section(u'/', 129, 129), QStringLiteral("v130"));
    EXPECT_EQ(line.section(u'/', 207, 207), QStringLiteral("unread"));
}

// The menu reset before the settings are read: every per-mode read count and pause unticked,
// every speed at normal.
TEST_F(SettingsFile, MenuResetLeavesOnlyNormalSpeedTicked)
{
    Form2& m = a().Form2();
    m.SenModeReadSet(3).Checked = true;
    m.MiniReadTimeSet(8).Checked = true;
    m.CurrentWordChinese.Checked = true;
    m.AllSpeedSet(1).Checked = true;
    m.SenSpeedSet(0).Checked = false;
    w().settings.mlt();
    for (MenuArray* group : {&m.SenModeReadSet, &m.AllModeReadSet, &m.MiniModeReadSet})
        for (int i = 0; i <= 7; ++i)
            EXPECT_FALSE((*group)(i).Checked) << i;
    for (MenuArray* group : {&m.SenReadTimeSet, &m.MiniReadTimeSet, &m.BackReadTimeSet})
        for (int i = 0; i <= 8; ++i)
            EXPECT_FALSE((*group)(i).Checked) << i;
    EXPECT_FALSE(m.SenReadSet(0).Checked || m.SenReadSet(1).Checked);
    EXPECT_FALSE(m.CurrentWordChinese.Checked || m.CurrentWordRead.Checked || m.CurrentWordPron.Checked ||
                 m.CurrentWordEnglish.Checked || m.CurrentWordFrist.Checked);
    for (MenuArray* speeds : {&m.AllSpeedSet, &m.PlaySpeedSet, &m.SenSpeedSet, &m.VideoSpeedSet, &m.MiniSpeedSet}) {
        EXPECT_TRUE((*speeds)(0).Checked);
        EXPECT_FALSE((*speeds)(1).Checked);
    }
}
}  // namespace
