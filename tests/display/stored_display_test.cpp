/*
 * Checks that fonts and colours survive a round trip through the stored settings and that unusable
 * stored values are corrected or passed over on loading. The first test chooses fonts in the menu,
 * writes the settings and restarts. The others start the program with settings of their own, given
 * as pairs of an entry number and its text. Designed values are read from a plain first start, so
 * they need not be written out here.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/common_dialog.h"
#include "sentence/controls.h"
#include "support/startup_fixture.h"
#include "video/subtitle_bar.h"
#include "words/controls.h"

namespace {
// Queues an accepted font answer for the next dialog.
void AnswerFont(const QString& name, float size)
{
    platform::FontSpec font;
    font.Name = name;
    font.Size = size;
    platform::CommonDialog::script().answers.push_back({true, {}, font, 0});
}

// What the sentence-font menu set comes back after the settings are written and the program
// starts again, the derived sizes included.
TEST_F(StartUpTest, SentenceFontsChosenInTheMenuSurviveARestart)
{
    Form1& first = Start();
    platform::CommonDialog::script().Clear();
    AnswerFont(QStringLiteral("Arial"), 20);
    a().Form2().SenSize(0).Click();
    AnswerFont(QStringLiteral("黑体"), 12);
    a().Form2().SenSize(1).Click();
    // Read after both choices, since the note box takes its size from the Chinese font: 12 *
    // 0.857.
    const float note = first.SenNoteText.FontSize();
    // The settings must be written before the restart, which would otherwise load sizes from
    // before the choices.
    first.settings.SetDat();
    Form1& w = Restart();
    EXPECT_FLOAT_EQ(w.Label1(kHeadword).FontSize(), float(20 * 1.458));
    EXPECT_FLOAT_EQ(w.RecordWordLabel(0).FontSize(), 15.8f);
    EXPECT_FLOAT_EQ(w.SenNoteText.FontSize(), note);
    EXPECT_EQ(w.CurrentWordTextLabel(1).FontName(), QStringLiteral("黑体"));
    EXPECT_EQ(w.Label1(kEnglishFontLabel).FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(w.Label1(kChineseFontLabel).FontName(), QStringLiteral("黑体"));
}

// Stored sizes are brought into 1 to 200 points and colours into 0 to 0xFFFFFF; a stored black
// mask loads as (1, 1, 1); text that is no number keeps the designed value.
TEST_F(StartUpTest, StoredSizesAndColoursAreBroughtIntoRange)
{
    const float designed = Start().SenChineseLabel.FontSize();
    const platform::VbColor designedText = a().Form1().AllWordTextPicture.BackColor();
    struct Case
    {
        // The three texts are stored as they stand; the fields ending in Out are what the controls
        // must show after loading.
        const char *size, *text, *mask;
        float sizeOut;
        platform::VbColor textOut, maskOut;
    };
    // In the first row -5 is raised to 0, and the text colour may stay black. The mask -3 in the
    // last row also becomes 0, but then goes on to (1, 1, 1). In the second row 99999999 is cut to
    // 0xFFFFFF, while 16777215 is that limit itself and passes unchanged.
    const Case cases[] = {{"0", "-5", "0", 1, 0, platform::RGB(1, 1, 1)},
                          {"500", "99999999", "16777215", 200, 0xFFFFFF, 0xFFFFFF},
                          {"abc", "x", "", designed, designedText, platform::RGB(1, 1, 1)},
                          {"12.5", "255", "-3", 12.5f, 255, platform::RGB(1, 1, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Every row needs a fresh program, or values loaded for the row before could hide a
        // setting that was ignored.
        RestartApp();
        Form1& w = StartWithSettings({{95, QString::fromUtf8(c.size)}, {88, QString::fromUtf8(c.text)},
                                      {107, QString::fromUtf8(c.mask)}, {108, QString::fromUtf8(c.mask)}});
        EXPECT_FLOAT_EQ(w.SenChineseLabel.FontSize(), c.sizeOut);
        EXPECT_EQ(w.AllWordTextPicture.BackColor(), c.textOut);
        // The row with an empty mask text skips these checks, so its maskOut is never compared.
        if (*c.mask) {
            EXPECT_EQ(w.Label1(kEnglishMask).BackColor(), c.maskOut);
            EXPECT_EQ(w.Label1(kChineseMask).BackColor(), c.maskOut);
        }
    }
}
// A stored face name that is empty or blank leaves every font its designed face.
TEST_F(StartUpTest, EmptyStoredFontNamesKeepTheDesignedFaces)
{
    Form1& first = Start();
    const platform::Control* fonts[] = {&first.AllWordTextLabel(0), &first.AllChineseLabel(0), &first.SenWordLabel(0),
                                        &first.SenChineseLabel,     &a().Form15().Label1(0), &a().Form15().Label2,
                                        &first.MiniEnglishTextLabel(0), &first.MiniChineseTextLabel};
    // The names are copied out before the restart, because the pointers above belong to the forms
    // of the first program.
    QStringList designed;
    for (const platform::Control* c : fonts)
        designed << c->FontName();
    RestartApp();
    Form1& w = StartWithSettings({{90, QString()}, {92, QStringLiteral(" ")}, {93, QString()}, {96, QString()},
                                  {98, QString()}, {100, QStringLiteral("  ")}, {102, QString()}, {104, QString()}});
    // Same controls in the same order as before, taken anew from the restarted program, so index i
    // means the same font in both lists.
    const platform::Control* after[] = {&w.AllWordTextLabel(0), &w.AllChineseLabel(0), &w.SenWordLabel(0),
                                        &w.SenChineseLabel,     &a().Form15().Label1(0), &a().Form15().Label2,
                                        &w.MiniEnglishTextLabel(0), &w.MiniChineseTextLabel};
    for (int i = 0; i < int(std::size(after)); ++i)
        EXPECT_EQ(after[i]->FontName(), designed[i]) << i;
}
}  // namespace
