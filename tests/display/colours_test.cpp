/*
 * Clicks the colour items of the menus and reads the resulting colours back from the controls.
 * Items that ask for a colour get it from an answer queued in the dialog script, so a test queues
 * the answer first and clicks second. Fixed themes need no answer and are checked against tables
 * of expected values. Besides the study window, the tests look at the ticks of the theme items and
 * at the string and number fields that hold a chosen colour.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dictation/controls.h"
#include "display_fixture.h"
#include "lesson/controls.h"
#include "modes/controls.h"
#include "records/count_tag.h"
#include "sentence/controls.h"
#include "words/controls.h"

namespace {
using platform::RGB;
using platform::VbColor;

// Only the cancel test takes the AllColours snapshot; the other tests name their targets one by
// one.
class Colours : public DisplayTest
{
protected:
    // Every colour the colour menus set, read back.
    std::vector<VbColor> AllColours()
    {
        // The property read differs by target: the sentence mask carries its colour in ForeColor
        // and the frame in FillColor, so reading BackColor throughout would miss changes to them.
        return {w().AllWordTextPicture.BackColor(), w().Label1(kWordListBar).BackColor(),
                w().Label1(kEnglishMask).BackColor(), w().Label1(kChineseMask).BackColor(),
                w().ChineseTextLabel(0).BackColor(), w().EnglishTextLabel(0).BackColor(),
                w().Label1(kSentenceChineseMask).ForeColor(), VbColor(w().SenColor),
                w().AllWordTextLabel(0).BackColor(), w().ModeShape(kSentenceFrame).FillColor()};
    }
};

// A colour of the learner's own reaches every panel, box and shape of the study screens.
TEST_F(Colours, CustomColourReachesEveryTextAreaTarget)
{
    // Three different channel values, so a swap of red and blue would show up as a mismatch.
    const VbColor chosen = RGB(10, 20, 30);
    AnswerColour(chosen);
    m().BackColorSet(4).Click();
    std::vector<const platform::Control*> targets{&app().Form32(),       &w().NoneNotePicture,   &w().SenNoteText,
                                                  &w().WriteWordText,    &w().SelectModePicture, &w().RichTextBox5,
                                                  &w().Text1(kWordBrowseBox), &w().RichTextBox2, &w().WriteText,
                                                  &w().SoundChineseModePicture, &w().CurrentWordWriteText,
                                                  &w().BackText,         &w().AllWordMainPicture, &w().WordListPicture,
                                                  &w().TextPicture,      &w().MainPicture};
    for (int k : {kWordListCountTip, kWordListFrequencyTip, kWordListLevelTip, kDictationWordDone, kDictationContinueTip,
                  kChoiceResults, kDictionaryStrip, kWordBrowseNewWordTag, kHeadwordBlock,
                  kFillInResults, kFillInNewWordTag, kListenResults, kOrderingPool,
                  kReverseInputArea, kReverseContinueBanner, kReverseScoreBadge, kDictationStrip, kScoredMark})
        targets.push_back(&w().Picture7(k));
    // The printed index follows the order of the list: 0 to 15 are the controls named first, and
    // 16 is Picture7(kWordListCountTip), the first one the loop added.
    for (size_t i = 0; i < targets.size(); ++i)
        EXPECT_EQ(targets[i]->BackColor(), chosen) << i;
    // A shape shows its colour through FillColor, so it can't join the list that is compared by
    // BackColor.
    EXPECT_EQ(w().ModeShape(kFillInFrame).FillColor(), chosen);
    // Items 0 to 2 are the fixed themes; a colour of one's own must leave none of them ticked.
    for (int i : {0, 1, 2})
        EXPECT_FALSE(m().BackColorSet(i).Checked) << i;
}

// A fixed theme sets its four colours, and the masks reach the sentence page's templates.
TEST_F(Colours, FixedThemesSetTheirColoursAndTick)
{
    struct Case
    {
        int item;
        VbColor text, bar, english, chinese;
    };
    // Each row differs from the one before it in all four colours, so a target that kept the
    // previous theme's colour fails. Item 0 comes last and must therefore undo item 2, not merely
    // match what was there at the start.
    const Case cases[] = {{1, RGB(241, 245, 251), RGB(238, 238, 238), RGB(230, 230, 230), RGB(225, 225, 225)},
                          {2, RGB(199, 237, 204), RGB(227, 227, 227), RGB(220, 220, 220), RGB(215, 215, 215)},
                          {0, RGB(255, 255, 255), RGB(245, 245, 245), RGB(240, 240, 240), RGB(235, 235, 235)}};
    for (const Case& c : cases) {
        m().BackColorSet(c.item).Click();
        EXPECT_EQ(w().AllWordTextPicture.BackColor(), c.text);
        EXPECT_EQ(w().ModeShape(kFillInFrame).FillColor(), c.text);
        EXPECT_EQ(w().Picture7(kWordListResetBox).BackColor(), c.bar);
        EXPECT_EQ(w().EnglishTextLabel(0).BackColor(), c.english);
        EXPECT_EQ(w().ChineseTextLabel(0).BackColor(), c.chinese);
        EXPECT_EQ(w().ChinesePointLabel(2).BackColor(), c.chinese);
        EXPECT_EQ(w().Label1(kRecallChineseMask).ForeColor(), c.chinese);
        // Exactly one tick may remain: after item 2 the expected states are false, false, true.
        for (int i : {0, 1, 2})
            EXPECT_EQ(m().BackColorSet(i).Checked, i == c.item) << c.item;
    }
}

// Black would make a covered item look uncovered: a mask chosen black becomes (1, 1, 1).
TEST_F(Colours, BlackMasksBecomeNearBlack)
{
    AnswerColour(RGB(0, 0, 0));
    m().FaceColor(0).Click();
    EXPECT_EQ(w().Label1(kEnglishMask).BackColor(), RGB(1, 1, 1));
    EXPECT_EQ(w().EnglishTextLabel(0).BackColor(), RGB(1, 1, 1));
    AnswerColour(RGB(0, 0, 0));
    m().FaceColor(1).Click();
    EXPECT_EQ(w().Label1(kChineseMask).BackColor(), RGB(1, 1, 1));
    EXPECT_EQ(w().ChineseTextLabel(0).BackColor(), RGB(1, 1, 1));
    EXPECT_EQ(w().Label1(kSentenceChineseMask).ForeColor(), RGB(1, 1, 1));
    AnswerColour(RGB(0, 0, 0));
    // The key-sentence colour covers nothing, so the black chosen here stays (0, 0, 0) and is not
    // raised to (1, 1, 1).
    m().SetSenColor.Click();
    EXPECT_EQ(w().SenColor, RGB(0, 0, 0));
}

// Takes the five items that ask for a colour in turn. The refused answer still carries RGB(9, 9,
// 9), so an item that read the colour without looking at the result flag would be caught.
TEST_F(Colours, CancelChangesNoColour)
{
    for (platform::Menu* item : {&m().BackColorSet(4), &m().FaceColor(0), &m().FaceColor(1), &m().SetSenColor,
                                 &m().WordToolColor}) {
        const std::vector<VbColor> before = AllColours();
        // ToolColor is a string and has no place in the list of VbColor values, so it is compared
        // separately.
        const QString tool = w().ToolColor;
        AnswerColour(RGB(9, 9, 9), false);
        item->Click();
        EXPECT_EQ(AllColours(), before) << item->Caption.toStdString();
        EXPECT_EQ(w().ToolColor, tool);
    }
}

// The key-sentence colour goes to the opaque words of key sentences and to the template.
TEST_F(Colours, KeySentenceColourReachesTheMarkedWords)
{
    // The "@#" after the first sentence marks it as a key sentence; the second one has no mark and
    // serves as the control case.
    WriteLesson(3, {Sen(QStringLiteral("One."), QStringLiteral("一。")) + QStringLiteral("@#"), Sen(QStringLiteral("Two."), QStringLiteral("二。"))});
    w().TM25 = QStringLiteral("1");
    Open(3);
    // A transparent label would not show its BackColor, so the test goes on only if the marked
    // word really came out opaque.
    ASSERT_EQ(w().AllWordTextLabel(1).BackStyle(), platform::vbOpaque);
    // Read before the click, because the unmarked word must keep exactly this colour afterwards.
    const VbColor plain = w().AllWordTextLabel(w().AllWordCount - 1).BackColor();
    AnswerColour(RGB(200, 100, 0));
    m().SetSenColor.Click();
    EXPECT_EQ(w().AllWordTextLabel(1).BackColor(), RGB(200, 100, 0));
    EXPECT_EQ(w().AllWordTextLabel(w().AllWordCount - 1).BackColor(), plain);
    EXPECT_EQ(w().AllWordTextLabel(0).BackColor(), RGB(200, 100, 0));
    EXPECT_EQ(w().SenColor, RGB(200, 100, 0));
}
}  // namespace
