#include <QPointF>

#include "app/app.h"
#include "app/form1.h"
#include "reference/phonetic_chart.h"
#include "support/typing_keys.h"
#include "wordcard/word_card.h"

namespace {
enum Row { kMeaningRowAt = 1, kLettersRowAt, kReadingRowAt, kPhoneticRowAt };
}  // namespace

// The rows and slot texts of the hint panel clicked where they stand, in word dictation on
// lesson 1 of course "英语口语句型速成"; the panel is opened by F1, as the learner opens it.
class HintRowsTest : public DictationTest
{
protected:
    void OpenWithPanel(int testMode)
    {
        OpenIn(WordDictationMode, {Sen(QStringLiteral("Cat sat."), QStringLiteral("猫坐着。"))}, testMode);
        Press(platform::vbKeyF1);
        ASSERT_TRUE(w().WordCuePicture.Visible());
    }
    // A press and release on row k of the panel, right of its slot text, where only the row is.
    void ClickRow(int k, int button = 1)
    {
        const platform::PictureBox& panel = w().WordCuePicture;
        const platform::PictureBox& row = w().CueOrderPicture(k);
        const double x = panel.Left() + row.Left() + row.Width() - 90;
        const double y = panel.Top() + row.Top() + row.Height() / 2;
        Press(w(), x, y, button);
        Release(w(), x, y, button);
    }
    double Score() { return w().SenFractionLabel.Caption().toDouble(); }
};

// The letters row shows one letter more a click and starts again after the whole word; each row
// click is a small hint in the test and free in practice (where F1 itself is charged). A click on a slot's text shows that
// slot again, never charged: the letters text shows one letter.
TEST_F(HintRowsTest, RowClicksHintAndSlotTextsShowForNothing)
{
    for (int testMode : {0, 1}) {
        OpenWithPanel(testMode);
        ASSERT_NE(w().CueChineseLabel.Caption(), QStringLiteral("(F1)"));
        double score = Score();
        for (const char* letters : {"c", "ca", "cat", "c", "ca"}) {
            ClickRow(kLettersRowAt);
            EXPECT_EQ(w().CueFristLabel.Caption(), QString::fromUtf8(letters)) << "test " << testMode;
            if (testMode == 1) {
                EXPECT_LT(Score(), score) << letters;
            } else {
                EXPECT_EQ(Score(), score) << letters;
            }
            score = Score();
        }
        w().CueFristLabel.SetCaption(QStringLiteral("(F2)"));
        w().dictation.CuePronLabelF4();
        w().dictation.WordReadLabelF3();
        for (int k : {kMeaningRowAt, kReadingRowAt, kPhoneticRowAt}) {
            ClickRow(k);
            if (testMode == 1) {
                EXPECT_LT(Score(), score) << "row " << k;
            }
            score = Score();
        }
        EXPECT_EQ(w().WordReadLabel.Caption(), QStringLiteral("复读"));
        EXPECT_NE(w().CuePronLabel.Caption(), QStringLiteral("(F4)"));

        const double before = Score();
        Click(w(), w().CueFristLabel);
        EXPECT_EQ(w().CueFristLabel.Caption(), QStringLiteral("c")) << "the letters text shows one letter";
        Click(w(), w().CueFristLabel);
        EXPECT_EQ(w().CueFristLabel.Caption(), QStringLiteral("c")) << "and one again";
        w().dictation.WordReadLabelF3();
        Click(w(), w().WordReadLabel);
        EXPECT_EQ(w().WordReadLabel.Caption(), QStringLiteral("复读"));
        w().dictation.CuePronLabelF4();
        Click(w(), w().CuePronLabel);
        EXPECT_NE(w().CuePronLabel.Caption(), QStringLiteral("(F4)"));
        Click(w(), w().CueWordTextLabel);
        EXPECT_EQ(w().CueWordTextLabel.Caption(), QStringLiteral("cat")) << "the word text shows the word";
        EXPECT_EQ(Score(), before) << "slot texts cost nothing, test " << testMode;
    }
}

// The right button on the phonetic row opens the phonetic chart and gives no hint.
TEST_F(HintRowsTest, ThePhoneticRowsRightButtonOpensTheChart)
{
    OpenWithPanel(1);
    const double score = Score();
    ASSERT_FALSE(app().Form19.Loaded() && app().Form19().Visible());
    ClickRow(kPhoneticRowAt, 2);
    ASSERT_TRUE(app().Form19.Loaded());
    EXPECT_TRUE(app().Form19().Visible());
    EXPECT_EQ(w().CuePronLabel.Caption(), QStringLiteral("(F4)"));
    EXPECT_EQ(Score(), score);
}
