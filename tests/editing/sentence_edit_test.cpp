#include <QDir>
#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "lesson_records.h"
#include "common/strings.h"
#include "editing/sentence_editor.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "support/course_fixture.h"
#include "support/lesson_fixture.h"

using platform::MsgBox;

namespace {
const QString kLessonFile = QStringLiteral("Book/英语口语句型速成/2.dat");
}

// A lesson of three sentences: the second carries a note, a study count and the key mark.
class SentenceEditTest : public LessonTest
{
protected:
    void AddToProgramFolder() override
    {
        WriteProgramFile(QStringLiteral("SETTING/lib.dll"), "$hello[]a$world[]b$look at[]c$look[]d$");
    }
    void SetUp() override
    {
        LessonTest::SetUp();
        QString second = Sen(QStringLiteral("Two *words."), QStringLiteral("二"), QStringLiteral("3"),
                             QStringLiteral("4"), {{5, QStringLiteral("note")}, {14, QStringLiteral("3")}});
        second = ToggleKeyMark(second);
        WriteLesson(2, {Sen(QStringLiteral("One."), QStringLiteral("一")), second,
                        Sen(QStringLiteral("Three."), QStringLiteral("三"), QStringLiteral("5"), QStringLiteral("6"))});
        Open(2);
        Show(2);
        MsgBox::script().Clear();
    }
    Form6& Editor() { return app().Form6(); }
    void SenEditMenu(int index) { a().Form2().SenEdit(index).Click(); }
    QStringList FileRecords() { return LessonRecords(ProgramText(kLessonFile)); }
    QStringList Prompts()
    {
        QStringList out;
        for (const auto& s : MsgBox::script().shown)
            out << s.prompt;
        return out;
    }
};

// "确定" rebuilds field 1 from the English box, takes field 2 from the Chinese box and keeps every
// later character of the record, the key mark included; the lesson opens again at the sentence.
TEST_F(SentenceEditTest, StoreRewritesEnglishAndChineseKeepingTheRest)
{
    const QString before = w().BasicLabel(2).Caption();
    SenEditMenu(0);
    ASSERT_TRUE(Editor().Visible());
    EXPECT_EQ(Editor().Text2.Text(), QStringLiteral("Two words."));
    EXPECT_EQ(Editor().Text3.Text(), QStringLiteral("二"));
    Editor().Text2.SetText(QStringLiteral("Hello, looked at world."));
    Editor().Text3.SetText(QStringLiteral("你好"));
    Editor().Command1.Click();

    const QString expected = QStringLiteral("^Hello$hello$$$$$^, ^looked at$look at$$$$$^ ^world$world$$$$$^.^#你好") +
                             Mid(before, NthSeparator(before, u'#', 2));
    EXPECT_EQ(w().BasicLabel(2).Caption(), expected);
    EXPECT_EQ(FileRecords().value(1), expected);
    EXPECT_EQ(FileRecords().size(), 3);
    EXPECT_EQ(w().f, 2);
    EXPECT_EQ(w().SenEnglishTextLabel.Caption(), QStringLiteral("Hello, looked at world."));
    EXPECT_FALSE(Editor().Visible());
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("句子修改完毕")});
}

// An unchanged edit still rebuilds the words, so the new-word mark goes; the rest stays.
TEST_F(SentenceEditTest, UnchangedEditClearsWordMarks)
{
    SenEditMenu(0);
    Editor().Command1.Click();
    EXPECT_EQ(RecordField(w().BasicLabel(2).Caption(), 1), QStringLiteral("^Two$Two$$$$$^ ^words$words$$$$$^.^"));
    EXPECT_TRUE(IsKeySentence(w().BasicLabel(2).Caption()));
}

TEST_F(SentenceEditTest, CancelAndCloseLeaveTheLessonFile)
{
    const QByteArray file = ReadProgramFile(kLessonFile);
    SenEditMenu(0);
    Editor().Text2.SetText(QStringLiteral("Changed"));
    Editor().Command2.Click();
    EXPECT_FALSE(app().Form6.Loaded());
    SenEditMenu(0);
    EXPECT_EQ(Editor().Text2.Text(), QStringLiteral("Two words.")) << "reopened on the current sentence";

    // The close button parks the window with the typed text, until another sentence is shown.
    Editor().Text2.SetText(QStringLiteral("Typed"));
    Editor().ExitCommand.Click();
    EXPECT_EQ(Editor().Top(), Form6::kParkedTop);
    EXPECT_EQ(Editor().Text2.Text(), QStringLiteral("Typed"));
    EXPECT_EQ(ReadProgramFile(kLessonFile), file);
    Show(3);
    EXPECT_EQ(Editor().Text2.Text(), QStringLiteral("Three."));
    EXPECT_TRUE(Prompts().isEmpty());
}

// "修改句子" after the close button brings the typed texts back, and the editor stands by the
// main window's size alone: 360 twips (scaled) right of the middle of a window of that size at
// the screen's top left, wherever the main window itself stands.
TEST_F(SentenceEditTest, ReopenedAfterTheCloseButtonKeepsTheTypedTextsAndStandsByTheWindowsSize)
{
    w().Move(3000, 1500, 12000, 9000);
    ASSERT_GT(w().Left(), 1000);
    SenEditMenu(0);
    const double left = 360 * w().DpiRatio + (int(w().Width()) / 2 - int(Editor().Width()) / 2);
    const double top = int(w().Height()) / 2 - int(Editor().Height()) / 2;
    EXPECT_EQ(Editor().Left(), left);
    EXPECT_EQ(Editor().Top(), top);
    Editor().Text2.SetText(QStringLiteral("Typed English"));
    Editor().Text3.SetText(QStringLiteral("打的中文"));
    Editor().ExitCommand.Click();
    ASSERT_EQ(Editor().Top(), Form6::kParkedTop);
    SenEditMenu(0);
    EXPECT_EQ(Editor().Text2.Text(), QStringLiteral("Typed English"));
    EXPECT_EQ(Editor().Text3.Text(), QStringLiteral("打的中文"));
    EXPECT_EQ(Editor().Left(), left);
    EXPECT_EQ(Editor().Top(), top);
    Editor().Command1.Click();
    EXPECT_EQ(RecordField(FileRecords().value(1), 2), QStringLiteral("打的中文"));
}

// The open editor keeps its text while the learner moves on, and writes to its own sentence.
TEST_F(SentenceEditTest, WritesToTheSentenceItWasOpenedOn)
{
    SenEditMenu(0);
    Editor().Text2.SetText(QStringLiteral("Hello"));
    Show(3);
    EXPECT_EQ(Editor().Text2.Text(), QStringLiteral("Hello"));
    Editor().Command1.Click();
    EXPECT_EQ(RecordField(FileRecords().value(1), 1), QStringLiteral("^Hello$hello$$$$$^"));
    EXPECT_EQ(RecordField(FileRecords().value(2), 1), RecordField(Sen(QStringLiteral("Three."), {}), 1));
    EXPECT_EQ(w().f, 3);

    // A sentence gone from the open lesson is told and nothing is written.
    SenEditMenu(0);
    const QByteArray file = ReadProgramFile(kLessonFile);
    WriteLesson(1, {Sen(QStringLiteral("Other."), QStringLiteral("别"))});
    Open(1);
    MsgBox::script().Clear();
    Editor().Command1.Click();
    EXPECT_EQ(Prompts().size(), 1);
    EXPECT_NE(Prompts().value(0), QStringLiteral("句子修改完毕"));
    EXPECT_EQ(ReadProgramFile(kLessonFile), file);
}

// Closed by its close button after the learner moved on, the editor reopened on the current
// sentence shows that sentence, not the texts of the one it was open on, and stores it unchanged:
// the other sentence's texts were written over it.
TEST_F(SentenceEditTest, ReopenedOnAnotherSentenceShowsThatSentence)
{
    SenEditMenu(0);
    Show(3);
    Editor().ExitCommand.Click();
    SenEditMenu(0);
    EXPECT_EQ(Editor().Text2.Text(), QStringLiteral("Three."));
    EXPECT_EQ(Editor().Text3.Text(), QStringLiteral("三"));
    const QStringList before = FileRecords();
    Editor().Command1.Click();
    EXPECT_EQ(w().f, 3);
    EXPECT_EQ(w().SenEnglishTextLabel.Caption(), QStringLiteral("Three."));
    EXPECT_EQ(RecordField(FileRecords().value(2), 2), QStringLiteral("三"));
    EXPECT_EQ(FileRecords().value(1), before.value(1));
}

// Separators typed or pasted are stored full-width, so the lesson keeps its three records.
TEST_F(SentenceEditTest, TypedSeparatorsDoNotBreakTheLesson)
{
    SenEditMenu(0);
    Editor().Text2.SetText(QStringLiteral("a*b#c^d$e"));
    Editor().Text3.SetText(QStringLiteral("甲*乙#丙"));
    Editor().Command1.Click();
    ASSERT_EQ(FileRecords().size(), 3);
    EXPECT_EQ(RecordField(FileRecords().value(1), 2), QStringLiteral("甲＊乙＃丙"));
    EXPECT_EQ(w().SenEnglishTextLabel.Caption(), QStringLiteral("a＊b＃c＾d＄e"));
}

// A failed save (the lesson's folder gone meanwhile) is told each time, keeps the typed texts in
// the open window and writes nothing.
TEST_F(SentenceEditTest, FailedSaveKeepsTextAndFile)
{
    const QString folder = ProgramFolder() + QStringLiteral("/Book/英语口语句型速成");
    const QByteArray file = ReadProgramFile(kLessonFile);
    SenEditMenu(0);
    Editor().Text2.SetText(QStringLiteral("Hello"));
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral("-away")));
    for (int attempt = 0; attempt < 2; ++attempt) {
        MsgBox::script().Clear();
        Editor().Command1.Click();
        EXPECT_EQ(Prompts().size(), 1) << attempt;
        EXPECT_NE(Prompts().value(0), QStringLiteral("句子修改完毕"));
    }
    ASSERT_TRUE(QDir().rename(folder + QStringLiteral("-away"), folder));
    EXPECT_TRUE(Editor().Visible());
    EXPECT_EQ(Editor().Text2.Text(), QStringLiteral("Hello"));
    EXPECT_EQ(ReadProgramFile(kLessonFile), file);
    EXPECT_EQ(RecordField(w().BasicLabel(2).Caption(), 1), Markup(QStringLiteral("Two *words.")));
}

// Edited while only key sentences show, the sentence reaches the whole lesson; none is lost.
TEST_F(SentenceEditTest, KeySentenceViewKeepsEveryOtherSentence)
{
    a().Form2().ShowTextMode(1).Click();   // 只显示重点句
    ASSERT_EQ(w().AllSenCount, 1);
    Show(1);
    SenEditMenu(0);
    Editor().Text2.SetText(QStringLiteral("Hello"));
    ClickControl(Editor(), Editor().Command1);
    const QStringList records = FileRecords();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(RecordField(records.value(0), 2), QStringLiteral("一"));
    EXPECT_EQ(RecordField(records.value(1), 1), QStringLiteral("^Hello$hello$$$$$^"));
    EXPECT_TRUE(IsKeySentence(records.value(1)));
    EXPECT_EQ(RecordField(records.value(2), 2), QStringLiteral("三"));
}
