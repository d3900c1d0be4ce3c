#include "support/lesson_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>

#include <random>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "lesson/formats.h"
#include "common/rtf.h"
#include "platform/msgbox.h"
#include "selfbooks/add_sentence_window.h"
#include "support/lesson_opener.h"

using platform::MsgBox;

namespace {
const QString kNotebookMessage = QStringLiteral(
    "当前笔记本中没有内容，请在“全文浏览”界面右键点击需要导入的句子，在弹出的查词窗口中点击文本图标并选择“将当前句导入笔记本”（快捷键："
    "Shift+鼠标点击句子）。");
const QString kNotInstalledMessage = QStringLiteral("该课程的课文尚未安装，无法打开本课。");
const QString kSelfBuiltMessage = QStringLiteral(
    "当前“自建课本”中没有内容，请在弹出的窗口中输入英文和中文句子（可以从网页或文档中复制并粘贴），然后点击确定按钮。");

// The box that refuses lesson n of the course, naming its file.
QString Refused(int n)
{
    return QStringLiteral("课文文件无法读取：\n%1\n\n该文件保持原样，没有被修改。")
        .arg(QDir::toNativeSeparators(ProgramPath(QStringLiteral("\\Book\\英语口语句型速成\\%1.dat").arg(n))));
}
}  // namespace

// A missing lesson leaves the previous lesson open, with its text, sentence and node, and says why.
TEST_F(LessonTest, AMissingLessonReturnsToThePreviousLesson)
{
    const struct {
        const char* course;
        const QString* message;
    } cases[] = {{"我的笔记本", &kNotebookMessage}, {"常用口语1000句", &kNotInstalledMessage}};
    WriteLesson(2, {Sen("Hello.", "你好。"), Sen("Bye.", "再见。")});
    for (const auto& c : cases) {
        Open(2, 2);
        MsgBox::script().Clear();
        const QString before = w().LessonData;
        Open(1, 1, QString::fromUtf8(c.course));
        ASSERT_EQ(MsgBox::script().shown.size(), c.message ? 1u : 0u) << c.course;
        if (c.message) {
            EXPECT_EQ(MsgBox::script().shown[0].prompt, *c.message);
            EXPECT_EQ(MsgBox::script().shown[0].title, QStringLiteral("提示"));
        }
        EXPECT_EQ(w().CurrentBook, QStringLiteral("英语口语句型速成"));
        EXPECT_EQ(w().LessonIndex, 2);
        const int node = CourseNodeOf(w(), QStringLiteral("英语口语句型速成")) + 2;
        EXPECT_EQ(w().NodeIndex, node);
        EXPECT_TRUE(w().TreeView1.Nodes(node).Selected());
        EXPECT_EQ(w().LessonData, before);
        EXPECT_EQ(w().f, 2);
    }
}

TEST_F(LessonTest, AMissingSelfBuiltLessonOpensTheAddSentenceWindowForIt)
{
    WriteLesson(2, {Sen("Hello.", "你好。")});
    Open(2);
    Open(3, 1, QStringLiteral("[自建]课本1"));
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(MsgBox::script().shown[0].prompt, kSelfBuiltMessage);
    EXPECT_EQ(w().PickBook, QStringLiteral("[自建]课本1"));
    EXPECT_EQ(w().PickIndex, 3);
    EXPECT_TRUE(app().Form8().Visible());
    EXPECT_EQ(app().Form8().Combo2.Text(), QStringLiteral("[自建]课本1"));
    EXPECT_TRUE(app().Form8().Timer1.Enabled());
    EXPECT_EQ(w().CurrentBook, QStringLiteral("英语口语句型速成"));
}

// A lesson file that exists but cannot be read or decoded is treated as missing, said so, and
// never written over: one cut short, a folder, bytes of no text, a document's header followed by
// random bytes, a document whose \ucN declares more fallback characters than follow each \uN
// (\uc2 before the paragraph with one "?" each; \uc99999 inside a Chinese text), so that the
// skip swallows characters, separators and paragraph marks.
TEST_F(LessonTest, AnUnreadableLessonFileIsToldAndKept)
{
    AddLessonTitles(7);
    const QByteArray lesson = PlainTextToRtf(LessonOf({Sen("Good morning.", "早上好。"), Sen("Hi.", "你好。")}));
    QByteArray wideSkip = lesson;
    wideSkip.replace("\\uc1\\pard", "\\uc2\\pard");
    QByteArray hugeSkip = lesson;
    hugeSkip.replace("\\u20320?", "\\uc99999\\u20320?");
    ASSERT_NE(wideSkip, lesson);
    ASSERT_NE(hugeSkip, lesson);
    WriteProgramFile(QStringLiteral("Book/英语口语句型速成/6.dat"), wideSkip);
    WriteProgramFile(QStringLiteral("Book/英语口语句型速成/7.dat"), hugeSkip);
    const QByteArray rtf = PlainTextToRtf(LessonOf({Sen("Hello there.", "你好。")}));
    const QByteArray truncated = rtf.left(rtf.size() / 2);
    WriteLesson(1, {Sen("First.", "第一。")});
    WriteProgramFile(QStringLiteral("Book/英语口语句型速成/2.dat"), truncated);
    QDir().mkpath(ProgramFolder() + QStringLiteral("/Book/英语口语句型速成/3.dat"));
    const QByteArray junk("*\x89PNG\r\n\x1a\n\x00\x00\xff\xfe*", 14);
    WriteProgramFile(QStringLiteral("Book/英语口语句型速成/4.dat"), junk);
    QByteArray garbage = PlainTextToRtf(QString()).chopped(9);
    std::mt19937 draw(58);
    for (int i = 0; i < 4096; ++i)
        garbage += char(draw() & 0xFF);
    WriteProgramFile(QStringLiteral("Book/英语口语句型速成/5.dat"), garbage);
    for (int n : {2, 3, 4, 5, 6, 7}) {
        Open(1);
        MsgBox::script().Clear();
        Open(n);
        ASSERT_EQ(MsgBox::script().shown.size(), 1u) << n;
        EXPECT_EQ(MsgBox::script().shown[0].prompt, Refused(n));
        EXPECT_EQ(w().LessonIndex, 1);
        w().lesson.SaveData();
    }
    EXPECT_EQ(ReadProgramFile(QStringLiteral("Book/英语口语句型速成/2.dat")), truncated);
    EXPECT_EQ(ReadProgramFile(QStringLiteral("Book/英语口语句型速成/4.dat")), junk);
    EXPECT_TRUE(ReadProgramFile(QStringLiteral("Book/英语口语句型速成/5.dat")) == garbage);
    EXPECT_TRUE(ReadProgramFile(QStringLiteral("Book/英语口语句型速成/6.dat")) == wideSkip);
    EXPECT_TRUE(ReadProgramFile(QStringLiteral("Book/英语口语句型速成/7.dat")) == hugeSkip);
    EXPECT_TRUE(QFileInfo(ProgramFolder() + QStringLiteral("/Book/英语口语句型速成/3.dat")).isDir());
    EXPECT_EQ(ListRecord(ProgramText(QStringLiteral("Book/英语口语句型速成/1.dat")), 1),
              WithRecordField(Sen("First.", "第一。"), 15, u'#', QStringLiteral("■")));
}

// A lesson of as many sentences as the per-sentence arrays hold opens and saves every record; one
// sentence more and it is refused with a message naming it, the previous lesson stays open, and
// the file is kept byte for byte, where it opened and saved its last sentence empty.
TEST_F(LessonTest, ALessonLongerThanTheArraysIsRefusedAndKept)
{
    constexpr int kMost = 32767;
    WriteLesson(1, {Sen("First.", "第一。")});
    const QString course = QStringLiteral("Book/英语口语句型速成/");
    for (const int count : {kMost, kMost + 1}) {
        QStringList records = Numbered(count);
        records.last() = Sen("The last one.", "最后一句。");
        WriteLesson(2, records);
        const QByteArray before = ReadProgramFile(course + QStringLiteral("2.dat"));
        Open(1);
        MsgBox::script().Clear();
        Open(2, 2);
        w().layout.ExitCommand_Click();
        if (count == kMost) {
            EXPECT_TRUE(MsgBox::script().shown.empty());
            const QString text = ProgramText(course + QStringLiteral("2.dat"));
            EXPECT_EQ(CountMarks(text, QStringLiteral("*")), kMost + 1);
            EXPECT_EQ(RecordField(ListRecord(text, kMost), 2), QStringLiteral("最后一句。"));
        } else {
            EXPECT_TRUE(ReadProgramFile(course + QStringLiteral("2.dat")) == before) << "the lesson file changed";
            EXPECT_EQ(w().LessonIndex, 1);
            ASSERT_EQ(MsgBox::script().shown.size(), 1u);
            const QString prompt = MsgBox::script().shown[0].prompt;
            EXPECT_TRUE(prompt.startsWith(QStringLiteral("课文句子过多，无法打开"))) << prompt.toStdString();
            EXPECT_TRUE(prompt.contains(QStringLiteral("2.dat"))) << prompt.toStdString();
        }
        RestartApp();
    }
}

// The lesson loader and the notes read through one reader: a lesson nested 100,000 groups deep
// opens with every record, one cut short inside that nesting is told and kept, and a lesson
// stored as RTF in UTF-16 with its mark opens too, as does one that an old tool ended with the
// DOS end-of-file byte and NULs.
TEST_F(LessonTest, DeepNestingUtf16AndADosEndOfFileOpenWhole)
{
    const QStringList records = {Sen("Hello there.", "你好。"), Sen("Bye.", "再见。")};
    const QByteArray body = PlainTextToRtf(LessonOf(records));
    const QByteArray deep = "{\\rtf1 " + QByteArray(100'000, '{') + body + QByteArray(100'000, '}') + "}";
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    WriteLesson(1, {Sen("First.", "第一。")});
    const QByteArray dosEnd = body + QByteArray("\x1A\0\0\0\0", 5);
    for (const QByteArray& bytes : {deep, QByteArray(utf16.encode(QString::fromLatin1(body))), dosEnd}) {
        WriteProgramFile(QStringLiteral("Book/英语口语句型速成/2.dat"), bytes);
        Open(1);
        MsgBox::script().Clear();
        Open(2);
        EXPECT_TRUE(MsgBox::script().shown.empty());
        EXPECT_EQ(w().LessonIndex, 2);
        ASSERT_EQ(w().AllSenCount, 2);
        EXPECT_EQ(w().ChineseTextLabel(2).Caption(), QStringLiteral("再见。"));
    }
    const QByteArray cut = deep.chopped(10);
    WriteProgramFile(QStringLiteral("Book/英语口语句型速成/2.dat"), cut);
    Open(1);
    MsgBox::script().Clear();
    Open(2);
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(MsgBox::script().shown[0].prompt, Refused(2));
    EXPECT_EQ(w().LessonIndex, 1);
    EXPECT_EQ(ReadProgramFile(QStringLiteral("Book/英语口语句型速成/2.dat")), cut);
}

// Bad lesson files open without a crash or a hang; saving twice gives the same file, so records
// do not grow at every load.
TEST_F(LessonTest, BadLessonFilesOpenAndSaveStably)
{
    const QString padded = QString(13, u'#');
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"a lone star", "*"},
        {"one field", PlainTextToRtf(QStringLiteral("*^Hi$hi$$$$$^*"))},
        {"two fields", PlainTextToRtf(QStringLiteral("*^Hi$hi$$$$$^#嗨*"))},
        {"four fields", PlainTextToRtf(QStringLiteral("*^Hi$hi$$$$$^#嗨#1#2*"))},
        {"sixteen fields", PlainTextToRtf(LessonOf({Sen("Hi.", "嗨。")}))},
        {"twenty fields", PlainTextToRtf(LessonOf({Sen("Hi.", "嗨。") + QStringLiteral("####")}))},
        {"tokens without dollars", PlainTextToRtf(QStringLiteral("*^Hi^ ^there^#嗨#1#2") + padded + u'*')},
        {"no final mark", PlainTextToRtf(QStringLiteral("*^Hi$hi$$$$$^ ^there#嗨#1#2") + padded + u'*')},
        {"words for numbers", PlainTextToRtf(LessonOf({Sen("Hi.", "嗨。", "a", "b", {{6, "x"}, {13, "y"}, {14, "z"}})}))},
        {"a code-page byte the decoder does not know", "{\\rtf1\\ansi\\ansicpg936 *^Hi$hi$$$$$^\\'80^#x#1#2#############*}"},
        {"separators in a note", PlainTextToRtf(LessonOf({Sen("Hi.", "嗨。", "1", "2", {{5, "a#b"}}),
                                                          Sen("Yo.", "哟。", "1", "2", {{5, "x*y"}})}))},
    };
    for (const auto& c : cases) {
        WriteProgramFile(QStringLiteral("Book/英语口语句型速成/2.dat"), c.bytes);
        Open(2);
        const int count = w().AllSenCount;
        for (int f = 0; f <= count + 1; ++f)
            Show(f);
        w().lesson.SaveData();
        const QByteArray once = ReadProgramFile(QStringLiteral("Book/英语口语句型速成/2.dat"));
        Open(2);
        EXPECT_EQ(w().AllSenCount, count) << c.name;
        w().lesson.SaveData();
        EXPECT_EQ(ReadProgramFile(QStringLiteral("Book/英语口语句型速成/2.dat")), once) << c.name;
        EXPECT_GE(w().f, 1) << c.name;
    }
}

// A short record gains only the fields it lacks, before a key mark, which stays last.
TEST_F(LessonTest, ShortRecordsAreCompletedToSixteenFields)
{
    const struct {
        const char* record;
        const char* loaded;
    } cases[] = {
        {"^Hi$hi$$$$$^#嗨#1#2", "^Hi$hi$$$$$^#嗨#1#2#############"},
        {"^Hi$hi$$$$$^#嗨#1#2#@#", "^Hi$hi$$$$$^#嗨#1#2#############@#"},
        {"^Hi$hi$$$$$^#嗨#1#2#note#88######Tom##5#■##@#", "^Hi$hi$$$$$^#嗨#1#2#note#88######Tom##5#■##@#"},
        {"^Hi$hi$$$$$^#嗨#1#2####################", "^Hi$hi$$$$$^#嗨#1#2####################"},
    };
    for (const auto& c : cases) {
        WriteProgramFile(QStringLiteral("Book/英语口语句型速成/2.dat"),
                         PlainTextToRtf(u'*' + QString::fromUtf8(c.record) + u'*'));
        Open(2);
        // The shown sentence is marked studied in field 15.
        EXPECT_EQ(w().BasicLabel(1).Caption(), WithRecordField(QString::fromUtf8(c.loaded), 15, u'#', QStringLiteral("■")))
            << c.record;
    }
}

// The lesson text is read, kept as read, normalised; the wrong-word file is created once and
// the notebook holder loaded for every course.
TEST_F(LessonTest, ReadingTheLessonKeepsTheTextAsReadAndCreatesTheWrongWordFile)
{
    const QString raw = LessonOf({QStringLiteral("^Why$why$$$$$^？^#为什么？#1#2") + QString(13, u'#')});
    WriteProgramFile(QStringLiteral("Book/英语口语句型速成/2.dat"), PlainTextToRtf(raw));
    Open(2);
    EXPECT_EQ(w().LastData, raw);
    EXPECT_TRUE(w().LessonData.contains(QStringLiteral("^?^#为什么？#")));
    EXPECT_EQ(ReadProgramFile(QStringLiteral("Book/英语口语句型速成/2.wro")), QByteArray("$"));
    EXPECT_EQ(w().WrongWordData, QStringLiteral("$"));
    EXPECT_EQ(w().NotebookData, QStringLiteral("*"));

    WriteProgramFile(QStringLiteral("Book/英语口语句型速成/2.wro"), "$apple$");
    WriteLesson(1, {Sen("Note.", "笔记。")}, QStringLiteral("我的笔记本"));
    Open(2);
    EXPECT_EQ(w().WrongWordData, QStringLiteral("$apple$"));
    EXPECT_EQ(ReadProgramFile(QStringLiteral("Book/英语口语句型速成/2.wro")), QByteArray("$apple$"));
    EXPECT_EQ(w().NotebookData, LessonOf({Sen("Note.", "笔记。")}));
}
