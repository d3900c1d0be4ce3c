#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/paths.h"
#include "platform/msgbox.h"
#include "platform/shell.h"
#include "platform/window_support.h"
#include "selfbook_fixture.h"
#include "selfbooks/add_sentence_window.h"
#include "selfbooks/voice_maker.h"
#include "support/lesson_opener.h"

class VoiceMakerTest : public SelfBookTest
{
protected:
    void SetUp() override
    {
        SelfBookTest::SetUp();
        QStringList records;
        for (const char* chinese : {"一", "二", "三"})
            records << Sen(QStringLiteral("Line."), QString::fromUtf8(chinese), QStringLiteral("0"), QStringLiteral("0"));
        WriteLesson(1, records, BookName(1));
        WriteProgramFile(QStringLiteral("Sound/%1/1.mp3").arg(BookName(1)), "mp3");
        EnterMode(w(), TextRecallMode);    // a mode that waits for the learner
        OpenBook(1, 1);
        platform::MsgBox::script().Clear();
        ytm(8);
    }
    Form9& Maker() { return a().Form9(); }
    QString Times(int n)
    {
        const QString record = FileRecords(LessonFile(1, 1)).value(n - 1);
        return RecordField(record, 3) + u'-' + RecordField(record, 4);
    }
};

// A pass over the lesson: the recording plays, each end mark stores the sentence's times, the
// next untimed sentence begins where the last one ended, and the first never starts at "0".
TEST_F(VoiceMakerTest, MarksEachSentenceAgainstThePlayingRecording)
{
    EXPECT_EQ(w().InputLoad, 1);
    EXPECT_TRUE(Maker().Command3.Enabled());
    Maker().Command3.Click();
    Advance(2500);
    Maker().Command5.Click();
    EXPECT_EQ(Maker().Text3.Text(), QStringLiteral("0.01"));
    EXPECT_EQ(Times(1), QStringLiteral("0.01-2.5"));
    EXPECT_TRUE(Maker().Command6.Enabled());

    Maker().Command1.Click();
    EXPECT_EQ(w().f, 2);
    EXPECT_EQ(Maker().Text3.Text(), QStringLiteral("2.5"));
    EXPECT_EQ(Maker().Text4.Text(), QStringLiteral("2.5"));
    EXPECT_FALSE(Maker().Command6.Enabled());
    Advance(1500);
    Maker().Command5.Click();
    EXPECT_EQ(Times(2), QStringLiteral("2.5-4"));
    EXPECT_EQ(Times(3), QStringLiteral("0-0"));
    EXPECT_EQ(RecordField(w().BasicLabel(2).Caption(), 4), QStringLiteral("4")) << "the main window holds it too";

    Maker().ExitCommand.Click();
    EXPECT_FALSE(a().Form9.Loaded());
    EXPECT_EQ(w().InputLoad, 0);
    EXPECT_EQ(Times(2), QStringLiteral("2.5-4"));
}

// "添加MP3" opens the sound folder of the lesson the maker works on, where 打开 looks, even after
// another textbook was picked in the add-sentence window.
TEST_F(VoiceMakerTest, AddMp3OpensTheFolderOfTheOpenLessonsTextbook)
{
    ytm(6);
    a().Form8().Combo2.SetListIndex(2);
    ASSERT_EQ(w().PickBook, BookName(3));
    WriteProgramFile(QStringLiteral("Sound/%1/placeholder.txt").arg(BookName(3)), "x");
    platform::ShellOpenLog().clear();
    Maker().Command8.Click();
    ASSERT_EQ(platform::ShellOpenLog().size(), 1);
    EXPECT_EQ(QUrl(platform::ShellOpenLog().first()).toLocalFile(),
              ProgramPath(QStringLiteral("\\Sound\\") + BookName(1)));
    EXPECT_TRUE(Maker().Command3.Enabled()) << "its recording is there";
}

// Times that are no numbers, a negative start or a start not before the end leave the record.
TEST_F(VoiceMakerTest, BadTimesAreRefused)
{
    const struct
    {
        const char* start;
        const char* end;
    } cases[] = {{"abc", "2"}, {"", "2"}, {"1e400", "2"}, {"2,5", "3"}, {"-1", "2"}, {"3", "2"}, {"2", "2"}};
    for (const auto& c : cases) {
        platform::MsgBox::script().Clear();
        Maker().Text3.SetText(QString::fromUtf8(c.start));
        Maker().Text4.SetText(QString::fromUtf8(c.end));
        Maker().Command7.Click();
        EXPECT_EQ(platform::MsgBox::script().shown.size(), 1u) << c.start << " " << c.end;
        EXPECT_EQ(Times(1), QStringLiteral("0-0")) << c.start << " " << c.end;
    }
}

TEST_F(VoiceMakerTest, StepsMoveABoxByATenth)
{
    Maker().Command11.Click();
    EXPECT_EQ(Maker().Text3.Text(), QStringLiteral("-0.1"));
    for (int i = 0; i < 4; ++i)
        Maker().Command12.Click();
    EXPECT_EQ(Maker().Text4.Text(), QStringLiteral("0.4"));
    EXPECT_EQ(Times(1), QStringLiteral("0-0"));
}

// Leaving the program with the maker open closes it while the main window still stands: the
// lesson keeps its times and no window is loaded again by the closing.
TEST_F(VoiceMakerTest, LeavingTheProgramClosesTheMaker)
{
    Maker().Command3.Click();
    Advance(2000);
    Maker().Command5.Click();
    platform::ClearProgramEndRequest();
    w().layout.ExitCommand_Click();
    EXPECT_TRUE(platform::ProgramEndRequested());
    EXPECT_FALSE(a().Form9.Loaded());
    EXPECT_FALSE(a().Form1.Loaded());
    EXPECT_EQ(Times(1), QStringLiteral("0.01-2"));
}
