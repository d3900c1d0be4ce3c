#include "support/lesson_fixture.h"

#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "common/text_file.h"
#include "menus/menu_holder.h"
#include "modes/state.h"
#include "support/lesson_opener.h"

namespace {
QStringList Studied(const QStringList& counts)
{
    QStringList records;
    for (const QString& count : counts)
        records << LessonTest::Sen(QStringLiteral("Hi."), QStringLiteral("嗨。"), QStringLiteral("1"),
                                   QStringLiteral("2"), {{14, count}});
    return records;
}
}  // namespace

// Completion counts the sentences studied at least once; the average is their counts' mean.
TEST_F(LessonTest, SavingWritesCompletionAndAverageIntoTheStudyList)
{
    const struct {
        QStringList counts;
        const char* f1;
        const char* f2;
    } cases[] = {{{"3", "0", "", "2"}, "50", "2.5"}, {{"1", "1", "2"}, "100", "1.3"}, {{"", "0"}, "0", "0"},
                 {{"2", "2"}, "100", "2"},           {{"41", "0"}, "50", "41"}};
    for (const auto& c : cases) {
        WriteLesson(2, Studied(c.counts));
        Open(2);
        w().lesson.SaveData();
        const QString record = TitledRecord(StudyList(), QStringLiteral("第二课"));
        EXPECT_EQ(StudyField(record, 1), QString::fromUtf8(c.f1)) << c.counts.join(u',').toStdString();
        EXPECT_EQ(StudyField(record, 2), QString::fromUtf8(c.f2)) << c.counts.join(u',').toStdString();
        EXPECT_EQ(StudyField(record, 11), QStringLiteral("①②③④⑤⑥⑦"));
    }
}

TEST_F(LessonTest, TheLessonFileHoldsTheRecordsAsTheyStandInMemory)
{
    WriteLesson(2, {Sen("Good morning.", "早上好。", "0.35", "1.71"), Sen("How are you?", "你好吗？", "2.3", "5.1")});
    Open(2);
    QString changed = w().BasicLabel(2).Caption();
    SetRecordField(changed, 5, u'#', QStringLiteral("我的注释"));
    w().BasicLabel(2).SetCaption(changed);
    w().lesson.SaveData();
    EXPECT_EQ(ProgramText(QStringLiteral("Book/英语口语句型速成/2.dat")),
              u'*' + w().BasicLabel(1).Caption() + u'*' + changed + u'*');
}

// The tree may show another lesson by the time a record changes: the save still goes to the
// lesson that was loaded.
TEST_F(LessonTest, SavingWritesTheLessonThatWasLoaded)
{
    WriteLesson(2, {Sen("Hello.", "你好。")});
    WriteLesson(3, {Sen("Bye.", "再见。")});
    Open(2);
    w().CurrentBook = QStringLiteral("常用口语1000句");
    w().LessonIndex = 3;
    w().NodeIndex = 4;
    w().BasicLabel(1).SetCaption(WithRecordField(w().BasicLabel(1).Caption(), 5, u'#', QStringLiteral("注")));
    w().lesson.SaveData();
    EXPECT_EQ(RecordField(ListRecord(ProgramText(QStringLiteral("Book/英语口语句型速成/2.dat")), 1), 5), QStringLiteral("注"));
    EXPECT_EQ(ListRecord(ProgramText(QStringLiteral("Book/英语口语句型速成/3.dat")), 1), Sen("Bye.", "再见。"));
    EXPECT_FALSE(QFileInfo::exists(ProgramFolder() + QStringLiteral("/Book/常用口语1000句")));
}

// Showing sentences again with nothing changed leaves the lesson file and the study list in
// place; a file another hand changed meanwhile is written again at the next save.
TEST_F(LessonTest, AnUnchangedLessonIsNotRewrittenUnlessTheFileChanged)
{
    for (const char* file : {"Book/英语口语句型速成/2.dat", "SETTING/studylist/英语口语句型速成.dat"}) {
        const QString relative = QString::fromUtf8(file);
        WriteLesson(2, Numbered(3));
        Open(2);
        Show(2);
        Show(3);
        const QString path = ProgramFolder() + u'/' + relative;
        const QString saved = ProgramText(relative);
        ASSERT_FALSE(saved.isEmpty()) << file;
        const FileStamp before = StampOf(path);
        Show(1);
        Show(2);
        EXPECT_TRUE(StampOf(path) == before) << file;

        WriteProgramFile(relative, QByteArrayLiteral("{\\rtf1 x}"));
        Show(3);
        EXPECT_EQ(ProgramText(relative), saved) << file;
    }
}

namespace {
// 只显示重点句 chosen in the full text's menu, with the lesson open.
void ShowKeySentencesOnly(Form1& w)
{
    EnterMode(w, FullTextMode);
    app().Form2().ShowTextMode(1).Click();
    ASSERT_EQ(w.ShowLessonMode, 1);
}
}  // namespace

// While only key sentences are shown, completion describes them, and the file keeps every
// sentence; a shown record's change reaches its own place in the whole lesson, also among
// untimed sentences that all read "0#0".
TEST_F(LessonTest, AFilteredViewSavesTheWholeLessonThroughItsIndexMap)
{
    QStringList records;
    for (int i = 1; i <= 10; ++i) {
        const bool key = i == 2 || i == 5 || i == 9;
        QString record = Sen(QStringLiteral("Line %1.").arg(QChar(u'a' + i)), QStringLiteral("第%1句").arg(i),
                             QStringLiteral("0"), QStringLiteral("0"), {{14, i == 5 || i == 9 ? "1" : ""}});
        records << (key ? record + QStringLiteral("@#") : record);
    }
    WriteLesson(2, records);
    Open(2);
    ShowKeySentencesOnly(w());
    ASSERT_EQ(w().AllSenCount, 3);
    ASSERT_EQ(w().BasicLabel(2).Caption(), records[4]);
    w().BasicLabel(2).SetCaption(WithRecordField(w().BasicLabel(2).Caption(), 5, u'#', QStringLiteral("注五")));
    w().lesson.SaveData();
    const QString saved = ProgramText(QStringLiteral("Book/英语口语句型速成/2.dat"));
    EXPECT_EQ(ListRecordCount(saved), 10);
    EXPECT_EQ(RecordField(ListRecord(saved, 5), 5), QStringLiteral("注五"));
    // The shown sentence carries its studied mark.
    EXPECT_EQ(ListRecord(saved, 2), WithRecordField(records[1], 15, u'#', QStringLiteral("■")));
    EXPECT_EQ(StudyField(TitledRecord(StudyList(), QStringLiteral("第二课")), 1), QStringLiteral("66.6666666666667"));
}

TEST_F(LessonTest, AFullLoadAfterAFilteredViewSavesTheLessonAsLoaded)
{
    const QStringList records = {Sen("One.", "一。") + QStringLiteral("@#"), Sen("Two.", "二。")};
    WriteLesson(2, records);
    Open(2);
    ShowKeySentencesOnly(w());
    ASSERT_EQ(w().AllSenCount, 1);
    app().Form2().ShowTextMode(0).Click();
    Open(2);
    EXPECT_FALSE(w().FilteredView);
    w().lesson.SaveData();
    const QStringList saved = {WithRecordField(records[0], 15, u'#', QStringLiteral("■")), records[1]};
    EXPECT_EQ(ProgramText(QStringLiteral("Book/英语口语句型速成/2.dat")), LessonOf(saved));
}
