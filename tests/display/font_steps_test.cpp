#include <gtest/gtest.h>

#include "display/display_menus.h"
#include "display_fixture.h"
#include "layout/controls.h"
#include "dictation/controls.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "sentence/controls.h"
#include "support/lesson_opener.h"
#include "words/controls.h"

namespace {
using platform::Control;

class FontSteps : public DisplayTest
{
protected:
    DisplayMenus display() { return DisplayMenus(w()); }
    std::vector<const Control*> Stepped()
    {
        return {&w().AllWordTextLabel(1), &w().AllChineseLabel(1), &w().EnglishTextLabel(1), &w().ChineseTextLabel(2),
                &w().WordEnglishLabel(1), &w().WordPronLabel(1),   &w().SenWordLabel(0),     &w().SenChineseLabel,
                &w().Label1(kHeadword),   &w().WriteText,          &w().Label1(kMiniChineseFontLabel)};
    }
    // A fresh program on a screen of the given dpi, with the course tree and the lesson open again.
    void ReopenAt(int dpi)
    {
        platform::Screen::SetTestDpi(dpi);
        RestartApp();
        Open(2);
    }
    std::vector<float> Sizes()
    {
        std::vector<float> sizes;
        for (const Control* c : Stepped())
            sizes.push_back(c->FontSize());
        return sizes;
    }
};

// The step is 3 points times the screen scale, 2 for the phonetic column and the fill-in hints.
TEST_F(FontSteps, BigAddsTheScaledStepAndSmallTakesItBack)
{
    for (int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        ReopenAt(dpi);
        const double r = w().DpiRatio;
        const std::vector<float> before = Sizes();
        const float hint = w().CurrentWordTextLabel(0).FontSize();
        const double anchorBottom = w().ChineseTextLabel(0).Top() + w().ChineseTextLabel(0).Height();
        display().AllSetFontBig();
        display().SenSetFontBig();
        display().MiniSetFontBig();
        const std::vector<float> bigger = Sizes();
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_NEAR(bigger[i] - before[i], (i == 5 ? 2 : 3) * r, 1e-4) << i;
        EXPECT_NEAR(w().CurrentWordTextLabel(0).FontSize() - hint, 2 * r, 1e-4);
        EXPECT_NEAR(w().ChineseTextLabel(0).Top() + w().ChineseTextLabel(0).Height(), anchorBottom, 1e-6);
        display().AllSetFontSmall();
        display().SenSetFontSmall();
        display().MiniSetFontSmall();
        const std::vector<float> after = Sizes();
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_NEAR(after[i], before[i], 1e-4) << i;
    }
}

// After a sentence font step the banners and tips of word fill-in and word dictation and the
// headword block of word browse stand where the stepped sizes put them: a table of places, on word
// browse and on word dictation after a hint. The sentence shown again at the end closes the hint
// panel, so the spelling-error tip ends beside the banners; the return tip's left edge is the word
// screen's own, laid out with the word after the step.
TEST_F(FontSteps, SentenceStepPlacesTheBannersTipsAndHeadwordBlock)
{
    for (const int mode : {WordBrowseMode, WordDictationMode}) {
        EnterMode(w(), mode);
        Open(2);
        ASSERT_EQ(w().ModeIndex, mode);
        if (mode == WordDictationMode) {
            int f1 = platform::vbKeyF1;
            w().KeyDown(f1, 0);
            w().KeyUp(f1, 0);
            ASSERT_TRUE(w().WordCuePicture.Visible());
        }
        const double r = w().DpiRatio;
        const float head = w().Label1(kHeadword).FontSize(), pron = w().Label1(kHeadwordPhonetic).FontSize(),
                    meaning = w().Label1(kHeadwordMeaning).FontSize();
        display().SenSetFontBig();
        Form1& f = w();
        const bool hints = f.WordCuePicture.Visible();
        const platform::PictureBox& done = f.Picture7(kFillInDoneBanner);
        const platform::PictureBox& wordDone = f.Picture7(kDictationWordDone);
        const platform::Label& headword = f.Label1(kHeadword);
        const platform::Image& read = f.IconImage(kReadWordIcon);
        const platform::Image& stars = f.IconImage(kBrowseStars);
        const platform::Label& phonetic = f.Label1(kHeadwordPhonetic);
        const platform::PictureBox& block = f.Picture7(kHeadwordBlock);
        const struct
        {
            const char* what;
            double at, expected;
        } places[] = {
            {"fill-in banner", done.Left(), f.CurrentWordTextLabel(1).Left() - 15 * r},
            {"fill-in return tip", f.Picture7(kFillInReturnTip).Left(), done.Left()},
            {"dictation done banner", f.Picture7(kDictationDoneBanner).Left(), done.Left()},
            {"continue tip", f.Picture7(kDictationContinueTip).Left(), wordDone.Left() + wordDone.Width() + 30 * r},
            {"spelling-error tip", f.Picture7(kDictationWrongTip).Left(),
             hints ? -8760 * r : f.Picture7(kDictationDoneBanner).Left()},
            {"hint tip", f.Picture7(kDictationHintTip).Left(), f.Picture7(kDictationContinueTip).Left()},
            {"headword size", headword.FontSize(), head + 3 * r},
            {"read icon", read.Top(), headword.Top() + headword.Height() / 2 - read.Height() / 2 + 30 * r},
            {"stars", stars.Top(), read.Top() + 30 * r},
            {"return tip top", f.Picture7(kBrowseReturnTip).Top(), stars.Top() - 90 * r},
            {"phonetic size", phonetic.FontSize(), pron + 3 * r},
            {"meaning size", f.Label1(kHeadwordMeaning).FontSize(), meaning + 3 * r},
            {"phonetic top", phonetic.Top(), headword.Top() + headword.Height() + 90 * r},
            {"meaning top", f.Label1(kHeadwordMeaning).Top(), phonetic.Top() + phonetic.Height() + 150 * r},
            {"sentence words", f.RecordWordLabel(0).Top(), block.Top() + block.Height() + 60 * r},
            {"first sentence word", f.RecordWordLabel(1).Top(), block.Top() + block.Height() + 60 * r},
        };
        for (const auto& p : places)
            EXPECT_NEAR(p.at, p.expected, 1e-3) << p.what << " in mode " << mode << (hints ? " with hints" : "");
    }
}

// A step that would take a size under one point leaves that label as it is; the others go on.
TEST_F(FontSteps, SmallStepsStopAboveOnePoint)
{
    AnswerFont(QStringLiteral("Arial"), 2);
    m().AllFontSize(0).Click();
    const float chinese = w().AllChineseLabel(1).FontSize();
    display().AllSetFontSmall();
    EXPECT_FLOAT_EQ(w().AllWordTextLabel(1).FontSize(), 2.f);
    EXPECT_FLOAT_EQ(w().AllChineseLabel(1).FontSize(), chinese - 3);
    for (int i = 0; i < 5; ++i)
        display().AllSetFontSmall();
    EXPECT_GE(w().AllChineseLabel(1).FontSize(), 1.f);
    EXPECT_GE(w().WordPronLabel(1).FontSize(), 1.f);
}
}  // namespace
