/*
 * Checks the phonetic chart, a window of picture cells that each play a sound file. Presses and
 * releases are sent at a cell's centre, and the result is read from the player of the engine
 * chosen beforehand. The outline shape shows which cell is held down. Further checks cover the
 * sound files in the bundled folder and the menu items that open the chart and the grammar window.
 */
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "reference/grammar_window.h"
#include "reference/phonetic_chart.h"
#include "reference_fixture.h"
#include "video/video_form.h"
#include "support/lesson_opener.h"

namespace {
class PhoneticChart : public ReferenceTest
{
protected:
    // Shows the window on each call; when it is already open, the same form comes back where it
    // stands.
    Form19& chart()
    {
        w().reference.ShowPhoneticChart();
        return a().Form19();
    }
    // The middle of cell i, in twips of the window.
    static QPointF CellCentre(Form19& f, int i) { return CentreOf(f.Image1(i)); }
    void ClickCell(int i)
    {
        const QPointF p = CellCentre(chart(), i);
        Click(chart(), p.x(), p.y());
    }
    QString WordPlayerFile(bool backup)
    {
        // The two engines keep their file in different windows: the backup engine in a control of
        // the main window, the other in a player of the video window.
        return backup ? w().MMControl3.FileName : a().VideoForm().WindowsMediaPlayer2.URL();
    }
};

TEST_F(PhoneticChart, EachCellPlaysItsSoundOnTheEngineInUse)
{
    // Cells 35 and 37 expect the same file. Cell 48 appears once per engine, which shows that the
    // choice of engine changes the player and not the sound.
    const struct
    {
        int cell;
        bool backup;
        const char* file;
    } cases[] = {{1, false, "p.mp3"}, {8, true, "h.mp3"},       {16, false, "qq.mp3"},
                 {35, true, "e-sound.mp3"}, {37, false, "e-sound.mp3"}, {38, true, "^-sound.mp3"},
                 {48, false, "uer.mp3"}, {48, true, "uer.mp3"}};
    for (const auto& c : cases) {
        // The engine has to be chosen before the click, since the cell plays on whichever is in
        // use at that moment.
        ChooseEngine(w(), c.backup);
        ClickCell(c.cell);
        // The player is given a full path with forward slashes, while PronSoundPath keeps the
        // relative path with backslashes, so the two are compared separately.
        const QString expected = QStringLiteral("/SETTING/Sound/pron/") + QString::fromUtf8(c.file);
        EXPECT_TRUE(WordPlayerFile(c.backup).endsWith(expected)) << c.cell << " " << WordPlayerFile(c.backup).toStdString();
        EXPECT_EQ(chart().PronSoundPath, QStringLiteral("\\SETTING\\Sound\\pron\\") + QString::fromUtf8(c.file));
    }
}

TEST_F(PhoneticChart, TheCellsNameFortySevenFilesOnlyCells35And37Share)
{
    QSet<QString> files;
    for (int i = 1; i <= Form19::kCells; ++i)
        files.insert(Form19::CellSound(i));
    // With 48 cells, 47 different names leave room for exactly one shared name, and the next check
    // shows which cells share it. Numbers outside the range, 0 and 49, give an empty name.
    EXPECT_EQ(files.size(), 47);
    EXPECT_EQ(Form19::CellSound(35), Form19::CellSound(37));
    EXPECT_EQ(Form19::CellSound(0), QString());
    EXPECT_EQ(Form19::CellSound(49), QString());
}

TEST_F(PhoneticChart, APressOutlinesTheCellUntilTheReleaseWhateverTheButton)
{
    Form19& f = chart();
    EXPECT_FALSE(f.Shape1.Visible());
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        const QPointF p = CellCentre(f, 20);
        Press(f, p.x(), p.y(), button);
        EXPECT_TRUE(f.Shape1.Visible());
        // The outline must sit at the corner of the pressed cell, not merely be visible.
        EXPECT_EQ(f.Shape1.Left(), f.Image1(20).Left());
        EXPECT_EQ(f.Shape1.Top(), f.Image1(20).Top());
        Release(f, p.x(), p.y(), button);
        EXPECT_FALSE(f.Shape1.Visible());
    }
}

TEST_F(PhoneticChart, APressMovedOffTheCellPlaysNothing)
{
    Form19& f = chart();
    // Noted before the press, because the player may already hold a file; an unchanged value means
    // that nothing new was played.
    const QString before = WordPlayerFile(false);
    const QPointF p = CellCentre(f, 3);
    Press(f, p.x(), p.y());
    EXPECT_TRUE(f.Shape1.Visible());
    // This point lies off cell 3. The release still removes the outline, but the cell counts as
    // clicked only if the button comes up on it.
    Release(f, 100, 6800);
    EXPECT_FALSE(f.Shape1.Visible());
    EXPECT_EQ(WordPlayerFile(false), before);
}

TEST_F(PhoneticChart, OpeningTwiceKeepsOneWindowCentred)
{
    Form19& first = chart();
    EXPECT_TRUE(first.Visible());
    EXPECT_EQ(first.Width(), 8160);
    EXPECT_EQ(first.Label1(Form19::kTitle).Caption(), QStringLiteral("音标教程"));
    // Moved away from where it opened, the window would show by its position if a second opening
    // centred it again.
    first.Move(300, 400);
    EXPECT_EQ(&chart(), &first);
    EXPECT_EQ(first.Left(), 300);
}

// Every sound the chart plays is installed with the program.
TEST(PhonemeSounds, AllFortySevenAreInTheBundledFolder)
{
    const QDir pron(QStringLiteral(YV_DATA_DIR "/SETTING/Sound/pron"));
    for (int i = 1; i <= Form19::kCells; ++i) {
        const QFileInfo f(pron.filePath(Form19::CellSound(i)));
        // The size limit rules out files that exist but are empty or mere stubs.
        EXPECT_TRUE(f.isFile() && f.size() > 1000) << Form19::CellSound(i).toStdString();
    }
}
}  // namespace

namespace {
using HelpToolMenu = ReferenceTest;

// "音标教程" and "语法教程" of the tools menu show the phonetic chart and the grammar course.
TEST_F(HelpToolMenu, OpensTheChartAndTheGrammarCourse)
{
    // The items are reached by index: 2 shows Form19, the chart, and 3 shows Form5, the grammar
    // window.
    Form2& m = a().Form2();
    EXPECT_TRUE(m.HelpTool(2).Visible);
    EXPECT_TRUE(m.HelpTool(3).Visible);
    m.HelpTool(2).Click();
    EXPECT_TRUE(a().Form19().Visible());
    m.HelpTool(3).Click();
    EXPECT_TRUE(a().Form5().Visible());
}
}  // namespace
