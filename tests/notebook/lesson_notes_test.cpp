#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "catalog/introduction_window.h"
#include "common/rtf.h"
#include "notebook/lesson_note_window.h"
#include "notebook_fixture.h"
#include "support/lesson_opener.h"

using LessonNotes = NotebookTest;

// F4 in the full text opens the open lesson's note, made an empty document when it has none; the
// window keeps its lesson until F4 runs again.
TEST_F(LessonNotes, F4OpensTheNoteOfTheLessonOpenThen)
{
    WriteLesson(1, Numbered(2));
    WriteLesson(2, Numbered(2));
    Open(1);
    int f4 = platform::vbKeyF4;
    w().KeyDown(f4, 0);
    ASSERT_TRUE(a().Form28.Loaded());
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder() + QStringLiteral("/Book/英语口语句型速成/1.rtf")));
    EXPECT_EQ(a().Form28().Label1.Caption(), QStringLiteral("课文笔记"));
    Open(2);
    a().Form28().RichTextBox1.SetText(QStringLiteral("about lesson one"));
    a().Form28().RichTextBox1.LostFocus();
    EXPECT_EQ(ProgramText(QStringLiteral("Book/英语口语句型速成/1.rtf")).trimmed(), QStringLiteral("about lesson one"));
    f4 = platform::vbKeyF4;
    w().KeyDown(f4, 0);
    EXPECT_EQ(a().Form28().RichTextBox1.Text(), QString());
    a().Form28().ExitCommand.Click();
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder() + QStringLiteral("/Book/英语口语句型速成/2.rtf")));
    EXPECT_FALSE(a().Form28.Loaded());
}

// F6 opens the open course's introduction; in another mode neither key opens a window.
TEST_F(LessonNotes, F6OpensTheIntroductionInTheFullTextOnly)
{
    WriteLesson(1, Numbered(2));
    Open(1);
    EnterMode(w(), SentenceStudyMode);
    for (int key : {platform::vbKeyF4, platform::vbKeyF6}) {
        int k = key;
        w().KeyDown(k, 0);
    }
    EXPECT_FALSE(a().Form28.Loaded());
    EXPECT_FALSE(a().Form30.Loaded());
    EnterMode(w(), FullTextMode);
    int f6 = platform::vbKeyF6;
    w().KeyDown(f6, 0);
    ASSERT_TRUE(a().Form30.Loaded());
    EXPECT_EQ(a().Form30().Course(), QStringLiteral("英语口语句型速成"));
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder() + QStringLiteral("/Book/英语口语句型速成/Book.rtf")));
}

// A note that exists but cannot be read is never written over.
TEST_F(LessonNotes, AnUnreadableNoteIsNeverWritten)
{
    WriteLesson(1, Numbered(2));
    Open(1);
    ASSERT_TRUE(QDir().mkpath(ProgramFolder() + QStringLiteral("/Book/英语口语句型速成/1.rtf")));
    Menus().irk(9).Click();
    a().Form28().RichTextBox1.SetText(QStringLiteral("typed"));
    a().Form28().ExitCommand.Click();
    EXPECT_TRUE(QFileInfo(ProgramFolder() + QStringLiteral("/Book/英语口语句型速成/1.rtf")).isDir());
}

// F4 on a note of 10 MB says it is too large and shows no window; on a note cut short it shows
// what was read, locked, and says it cannot be changed. Both stay byte for byte.
TEST_F(LessonNotes, F4KeepsANoteTooLargeOrCutShort)
{
    QString huge;
    while (huge.size() < 10 * 1024 * 1024)
        huge += QStringLiteral("A line of a lesson note.\r\n");
    const QByteArray cut = PlainTextToRtf(QStringLiteral("about lesson one")).chopped(6);
    WriteLesson(1, Numbered(2));
    Open(1);
    for (const QByteArray& bytes : {PlainTextToRtf(huge), cut}) {
        WriteProgramFile(QStringLiteral("Book/英语口语句型速成/1.rtf"), bytes);
        platform::MsgBox::script().Clear();
        int f4 = platform::vbKeyF4;
        w().KeyDown(f4, 0);
        const bool tooLarge = bytes.size() > 1024 * 1024;
        ASSERT_EQ(Prompts().size(), 1);
        EXPECT_TRUE(Prompts()[0].startsWith(tooLarge ? QStringLiteral("文件过大，无法打开：") : QStringLiteral("文件无法完整读取")));
        Form28& note = a().Form28();
        EXPECT_EQ(note.Visible(), !tooLarge);
        if (!tooLarge) {
            EXPECT_TRUE(note.RichTextBox1.Text().startsWith(QStringLiteral("about lesson")));
            EXPECT_TRUE(note.RichTextBox1.Locked());
        }
        note.RichTextBox1.SetText(QStringLiteral("typed"));
        note.RichTextBox1.LostFocus();
        note.ExitCommand.Click();
        EXPECT_EQ(ReadProgramFile(QStringLiteral("Book/英语口语句型速成/1.rtf")), bytes);
    }
}
