#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/paths.h"
#include "common/records.h"
#include "menus/menu_holder.h"
#include "modes/modes.h"
#include "platform/msgbox.h"
#include "support/lesson_opener.h"
#include "support/startup_fixture.h"

// Deleting the only sentence of a lesson, in the whole catalogue: the lesson file goes and the
// default lesson, the first of the default course, opens at its first sentence in the full text,
// its node selected and named by the settings, as start-up also falls back to it.
TEST_F(StartUpTest, DeletingALessonsOnlySentenceOpensTheDefaultLesson)
{
    Form1& w = Start();
    const int defaultNode = w.NodeIndex;
    const QString firstSentence = RecordField(w.BasicLabel(1).Caption(), 2);
    ASSERT_TRUE(ClickNodeLine(w.TreeView1, defaultNode + 1));
    ASSERT_EQ(w.LessonIndex, 2);
    w.modes.TabImage_Click(SentenceStudyMode);
    const QString lessonFile = ProgramPath(QStringLiteral("\\Book\\") + DefaultCourse() + QStringLiteral("\\2.dat"));
    while (w.AllSenCount > 1)
        a().Form2().SenEdit(3).Click();
    ASSERT_TRUE(QFile::exists(lessonFile));
    platform::MsgBox::script().Clear();
    a().Form2().SenEdit(3).Click();

    EXPECT_FALSE(QFile::exists(lessonFile));
    EXPECT_EQ(w.CurrentBook, DefaultCourse());
    EXPECT_EQ(w.LessonIndex, 1);
    EXPECT_EQ(w.NodeIndex, defaultNode);
    EXPECT_TRUE(w.TreeView1.Nodes(defaultNode).Selected());
    EXPECT_FALSE(w.TreeView1.Nodes(defaultNode + 1).Selected());
    EXPECT_EQ(w.ModeIndex, FullTextMode);
    EXPECT_EQ(w.f, 1);
    EXPECT_EQ(w.SenChineseLabel.Caption(), firstSentence);
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(platform::MsgBox::script().shown.back().prompt, QStringLiteral("已将当前句从本课删除"));
    EXPECT_EQ(SettingsField(1), QString::number(defaultNode));

    Form1& again = Restart();
    EXPECT_EQ(again.CurrentBook, DefaultCourse());
    EXPECT_EQ(again.LessonIndex, 1);
    EXPECT_EQ(again.NodeIndex, defaultNode);
}
