/*
 * Drives the batch-add window as a learner would: a line order is chosen, text typed and the add
 * button clicked, then the outcome is read from the messages, the lesson file and the main
 * window's state. The window is reached through the add-sentence window, and a finished run closes
 * both, so a further run has to open both again. The chosen order is kept in the main window's
 * TM5, "0" for English first and "1" for Chinese first.
 */
#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "platform/msgbox.h"
#include "selfbook_fixture.h"
#include "support/course_fixture.h"
#include "selfbooks/add_sentence_window.h"
#include "selfbooks/batch_add_window.h"

using platform::MsgBox;

class BatchAddTest : public SelfBookTest
{
protected:
    void SetUp() override
    {
        SelfBookTest::SetUp();
        // Opening the course afterwards leaves the picked textbook alone, so the batch goes to
        // textbook 1, lesson 2, while another lesson is on screen.
        OpenBook(1, 2);
        OpenCourse();
        ASSERT_EQ(w().PickBook, BookName(1));
        ytm(6);
        ClickControl(a().Form8(), a().Form8().Command2);
        ASSERT_TRUE(a().Form10.Loaded());
    }
    Form10& Batch() { return a().Form10(); }
    void Run(const QString& text, bool englishFirst = true)
    {
        ClickControl(Batch(), englishFirst ? Batch().Option1 : Batch().Option2);
        Batch().Text1.SetText(text);
        // Cleared right before the click, so that Prompts() holds this run's messages only.
        MsgBox::script().Clear();
        ClickControl(Batch(), Batch().Command1);
    }
    QStringList Chinese()
    {
        QStringList out;
        for (const QString& r : FileRecords(LessonFile(1, 2)))
            out << RecordField(r, 2);
        return out;
    }
};

// Pairs in either order, blank lines and both ends' blanks dropped, "*" a line break; the main
// window is minimised meanwhile and restored, both windows close.
TEST_F(BatchAddTest, AddsCompletePairsInTheChosenOrder)
{
    EXPECT_EQ(w().InputLoad, 1);
    Run(QStringLiteral("  Good morning.\r\n早上好。\r\n\r\n\r\nThank you.*谢谢。\r\nSee you.\r\n再见。\r\n\r\n"));
    EXPECT_EQ(Chinese(), (QStringList{QStringLiteral("早上好。"), QStringLiteral("谢谢。"), QStringLiteral("再见。")}));
    EXPECT_EQ(Prompts().last(), QStringLiteral("批量添加句子完成！"));
    EXPECT_EQ(w().WindowState(), platform::vbNormal);
    EXPECT_FALSE(a().Form10.Loaded());
    EXPECT_FALSE(a().Form8.Loaded());
    EXPECT_EQ(w().InputLoad, 0);
    EXPECT_EQ(w().f, 3);
    EXPECT_EQ(w().TM5, QStringLiteral("0"));
}

TEST_F(BatchAddTest, ChineseFirstSwapsTheLines)
{
    Run(QStringLiteral("你好。\r\nHello.\r\n"), false);
    EXPECT_EQ(Chinese(), QStringList{QStringLiteral("你好。")});
    EXPECT_EQ(RecordField(FileRecords(LessonFile(1, 2)).value(0), 1), QStringLiteral("^Hello$Hello$$$$$^.^"));
    EXPECT_EQ(w().TM5, QStringLiteral("1"));
}

// A last line without its partner is told and left out; only the pairs are added.
TEST_F(BatchAddTest, AnOddLineIsReportedNotAdded)
{
    for (bool englishFirst : {true, false}) {
        // Otherwise the second pass would add to the first pass's file and count two records.
        QFile::remove(ProgramFolder() + u'/' + LessonFile(1, 2));
        if (!a().Form10.Loaded()) {
            ytm(6);
            a().Form8().Command2.Click();
        }
        Run(QStringLiteral("One.\r\n一。\r\nThree."), englishFirst);
        EXPECT_EQ(FileRecords(LessonFile(1, 2)).size(), 1) << englishFirst;
        // The second message names the leftover line, and the completion message still comes last.
        ASSERT_EQ(Prompts().size(), 3) << englishFirst;
        EXPECT_TRUE(Prompts()[1].contains(QStringLiteral("Three."))) << englishFirst;
        EXPECT_EQ(Prompts()[2], QStringLiteral("批量添加句子完成！")) << englishFirst;
    }
}

TEST_F(BatchAddTest, BadTextAddsNothing)
{
    // A bare "\n" does not count as a line end here: the text is refused whole and stays in the
    // box.
    Run(QStringLiteral("One.\n一。"));
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("格式不正确！")});
    EXPECT_TRUE(Batch().Visible());
    EXPECT_EQ(Batch().Text1.Text(), QStringLiteral("One.\n一。"));

    // Line breaks alone hold no pair. Unlike the refused text they close the window, but no lesson
    // file is made.
    Run(QStringLiteral("\r\n\r\n\r\n"));
    EXPECT_FALSE(Prompts().contains(QStringLiteral("批量添加句子完成！")));
    EXPECT_FALSE(QFile::exists(ProgramFolder() + u'/' + LessonFile(1, 2)));
    EXPECT_FALSE(a().Form10.Loaded());
}

// The line order survives in the settings file the next start reads; an empty slot chooses
// Chinese first.
TEST_F(BatchAddTest, LineOrderComesFromTheSettings)
{
    const struct
    {
        const char* tm5;
        bool englishFirst;
        const char* after;
    } cases[] = {{"0", true, "0"}, {"1", false, "1"}, {"", false, "1"}};
    for (const auto& c : cases) {
        // Settings slot 115 carries the order into the new run.
        RestartWithSettings({{115, QString::fromUtf8(c.tm5)}});
        ytm(6);
        ClickControl(a().Form8(), a().Form8().Command2);
        ASSERT_TRUE(a().Form10.Loaded());
        Form10& batch = a().Form10();
        EXPECT_EQ(batch.Option1.Value(), c.englishFirst) << c.tm5;
        // Opening the window is enough to turn the empty slot into "1".
        EXPECT_EQ(w().TM5, QString::fromUtf8(c.after)) << c.tm5;
        EXPECT_TRUE(batch.Label2.Caption().startsWith(QStringLiteral("文本格式："))) << c.tm5;
    }
}
