#include <QApplication>
#include <QKeyEvent>

#include "app/app.h"
#include "app/form1.h"
#include "list_clicks.h"
#include "menus/menu_holder.h"
#include "support/course_fixture.h"
#include "support/typing_keys.h"
#include "video/video_form.h"
#include "wordcard/word_tip.h"
#include "wordwindows/word_progress.h"

namespace {
class WordProgressTest : public CourseTest
{
protected:
    // The pass count a previous run's settings file holds, the program started again on it.
    void StartWithPassCount(int count) { RestartWithSettings({{152, QString::number(count)}}); }
    // The word study records a previous run left, read by a start on them, then the window opened
    // by its menu item.
    Form21& OpenWith(const char* wordData)
    {
        WriteProgramFile(QStringLiteral("SETTING/WordData.dat"), QByteArray(wordData));
        RestartApp();
        w();
        Form2& menus = a().Form2();
        EXPECT_TRUE(menus.OpenWin(1).Visible);
        menus.OpenWin(1).Click();
        EXPECT_TRUE(a().Form21.Loaded());
        return a().Form21();
    }
    static QStringList Rows(const platform::ListBox& list)
    {
        QStringList rows;
        for (int i = 0; i < list.ListCount(); ++i)
            rows << list.List(i);
        return rows;
    }
    static QStringList Counts(const Form21& f)
    {
        return {f.Label3.Caption(), f.Label4.Caption(), f.Label6.Caption()};
    }
    // Chooses an entry of the threshold box, as the learner picks it from the drop-down.
    static void ChooseThreshold(Form21& f, const QString& value)
    {
        for (int i = 0; i < f.Combo1.ListCount(); ++i)
            if (f.Combo1.List(i) == value)
                f.Combo1.SetListIndex(i);
    }
};

TEST_F(WordProgressTest, TheMenuItemOpensTheListsCountsAndBadge)
{
    StartWithPassCount(10);
    Form21& f = OpenWith("*apple$3$\xe2\x97\x86$*book$12$\xe2\x97\x86$*cat$5$$*");
    EXPECT_EQ(Rows(f.List2), QStringList({"apple", "book"}));
    EXPECT_EQ(Rows(f.List3), QStringList({"book"}));
    EXPECT_EQ(Rows(f.List1), QStringList({"[03]apple"}));
    EXPECT_EQ(Counts(f), QStringList({"2", "1", "1"}));
    EXPECT_TRUE(f.Image1.PicturePath().endsWith(QStringLiteral("w0.jpg"))) << f.Image1.PicturePath().toStdString();
    EXPECT_EQ(f.Combo1.Caption(), QStringLiteral("10"));
    QStringList offered;
    for (int i = 0; i < f.Combo1.ListCount(); ++i)
        offered << f.Combo1.List(i);
    EXPECT_EQ(offered, QStringList({"3", "5", "8", "10", "15", "20", "25", "30", "35", "40", "45", "50"}))
        << "no empty entry";
}

// Empty records keep the counts' texts and give the lowest badge; a threshold choice rebuilds
// the lists under the new threshold.
TEST_F(WordProgressTest, AThresholdChoiceRebuildsTheLists)
{
    StartWithPassCount(10);
    Form21& empty = OpenWith("*");
    EXPECT_EQ(Counts(empty), QStringList({"0", "0", "0"}));
    EXPECT_TRUE(empty.Image1.PicturePath().endsWith(QStringLiteral("w0.jpg")));
    a().Form21.Unload();
    Form21& f = OpenWith("*apple$3$\xe2\x97\x86$*book$12$\xe2\x97\x86$*");
    ChooseThreshold(f, QStringLiteral("3"));
    EXPECT_EQ(w().WordPassNum, 3);
    EXPECT_EQ(Rows(f.List3), QStringList({"apple", "book"}));
    EXPECT_TRUE(Rows(f.List1).isEmpty());
    EXPECT_EQ(Counts(f), QStringList({"2", "2", "0"}));
    QWidget* box = f.Combo1.Widget();
    for (int k = 0; k < 4; ++k) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier), release(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
    TypeChar(box, u'0');
    ASSERT_EQ(f.Combo1.Caption(), QStringLiteral("0"));
    // 刷新 stands below the window's bottom edge, where no click reaches it: its handler is called.
    ASSERT_GT(f.Command2.Top(), f.Height());
    f.Command2_Click();
    EXPECT_EQ(w().WordPassNum, 3) << "typing without choosing changes nothing";
}

// Choosing a row counts one study of its word and shows the new count; the same row again counts
// nothing, the same word in another list counts again; the rows keep their counts until rebuilt.
TEST_F(WordProgressTest, ChoosingARowCountsAStudy)
{
    WriteProgramFile(QStringLiteral("Word/a/apple.wav"), QByteArrayLiteral("RIFF"));
    StartWithPassCount(4);
    WriteProgramFile(QStringLiteral("SETTING/lib.dll"), QStringLiteral("$apple[ˈæpl]n. 苹果$").toUtf8());
    Form21& f = OpenWith("*apple$3$\xe2\x97\x86$x*book$12$\xe2\x97\x86$*");
    ClickListRow(f.List1, 0);
    EXPECT_TRUE(w().WordStudyData.startsWith(QStringLiteral("*apple$4$◆$x*")));
    Form22& tip = a().Form22();
    EXPECT_TRUE(tip.Visible());
    EXPECT_EQ(tip.Label1.Caption(), QStringLiteral("[4]"));
    EXPECT_TRUE(tip.Label2.Visible()) << "four studies reach the threshold 4";
    EXPECT_EQ(f.Tip.entry.phonetic, QStringLiteral("[ˈæpl]"));
    EXPECT_TRUE(a().VideoForm().WindowsMediaPlayer2.URL().endsWith(QStringLiteral("/Word/a/apple.wav")));
    ClickListRow(f.List1, 0);
    EXPECT_TRUE(w().WordStudyData.startsWith(QStringLiteral("*apple$4$")));
    ClickListRow(f.List2, 0);
    EXPECT_TRUE(w().WordStudyData.startsWith(QStringLiteral("*apple$5$")));
    EXPECT_EQ(Rows(f.List1), QStringList({"[03]apple"}));
    Click(f, f.ExitCommand);
    EXPECT_FALSE(a().Form21.Loaded());
    EXPECT_FALSE(a().Form22.Loaded()) << "the tip closes with the window";
}

// The badge legend shows over the badge and hides when the pointer reaches the background; in it
// every text stands clear of its badge, the badges in one column.
TEST_F(WordProgressTest, TheLegendFollowsThePointer)
{
    Form21& f = OpenWith("*");
    EXPECT_FALSE(f.Picture1.Visible());
    MoveTo(f, f.Image1.Left() + 60, f.Image1.Top() + 60, 0);
    EXPECT_TRUE(f.Picture1.Visible());
    for (int row = 1; row <= 11; ++row) {
        EXPECT_EQ(f.Label8(row).Caption().isEmpty(), false) << row;
        EXPECT_GE(f.Image2(row).Left() - (f.Label8(row).Left() + f.Label8(row).Width()), 60) << row;
        EXPECT_EQ(f.Image2(row).Left(), f.Image2(1).Left()) << row;
        EXPECT_LE(f.Image2(row).Left() + f.Image2(row).Width(), f.Picture1.Width()) << row;
    }
    MoveTo(f, 3000, 8900, 0);
    EXPECT_FALSE(f.Picture1.Visible());
}
}  // namespace
