/*
 * Chooses fonts through the full-text, sentence and mini font menus and checks the faces and sizes
 * that arrive in the labels and boxes. The three menus share one pattern: item 0 sets the English
 * font, item 1 the Chinese one and item 3 restores the defaults. Some controls take the chosen
 * size itself, others a fixed fraction or multiple of it, and the tests repeat those factors.
 * Answers are queued before the click that opens the dialog. The last two tests cover a cancelled
 * dialog and an answer without a face name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "display_fixture.h"
#include "layout/controls.h"
#include "sentence/controls.h"
#include "words/controls.h"

namespace {
using platform::Control;

class FontMenus : public DisplayTest
{
protected:
    // Finds the submenu by its name and the item by its position, so i must be the index of an
    // existing child of MinFont.
    platform::Menu& MiniFont(int i) { return *m().MiniSet.Find(QStringLiteral("MinFont"))->Items()[size_t(i)]; }
};

TEST_F(FontMenus, EnglishFullTextFontReachesEveryLabelAndTheDerivedSizes)
{
    AnswerFont(QStringLiteral("Arial"), 14.25f);
    m().AllFontSize(0).Click();
    // The product is formed in double and then narrowed: 14.25 * 0.74 gives 10.545 for the
    // meanings, and 14.25 * 0.684 gives 9.747 for the phonetics.
    EXPECT_FLOAT_EQ(w().WordChineseLabel(0).FontSize(), float(14.25 * 0.74));
    EXPECT_FLOAT_EQ(w().WordPronLabel(0).FontSize(), float(14.25 * 0.684));
    // Without words the loop below would have nothing to compare and the test would pass without
    // proof.
    ASSERT_GT(w().AllWordCount, 0);
    ASSERT_GT(w().WordListCount, 0);
    std::vector<const Control*> english{&w().WordEnglishLabel(1)};
    for (int k = 1; k <= w().AllWordCount; ++k)
        english.push_back(&w().AllWordTextLabel(k));
    for (int i = 1; i <= w().AllSenCount; ++i) {
        english.push_back(&w().EnglishTextLabel(i));
        english.push_back(&w().Text2(i));
    }
    for (const Control* c : english) {
        EXPECT_EQ(c->FontName(), QStringLiteral("Arial"));
        EXPECT_FLOAT_EQ(c->FontSize(), 14.25f);
    }
    // The meaning column takes only its size from the English choice; its face stays that of the
    // Chinese text.
    EXPECT_EQ(w().WordChineseLabel(1).FontName(), w().AllChineseLabel(0).FontName());
}

// The meaning column takes the Chinese face at the English size; the sentence page's anchor is
// placed from its default place each time, so repeated choices do not move it further.
TEST_F(FontMenus, ChineseFullTextFontKeepsTheAnchorInPlace)
{
    // Kept from before the Chinese choice, because the meaning column must still be sized from the
    // English font, not from the 20 points chosen below.
    const float englishSize = w().AllWordTextLabel(0).FontSize();
    double anchorTop = 0;
    // The same font is chosen twice. If the second click started from the already moved anchor,
    // its top would differ from the one noted in round 0.
    for (int round = 0; round < 2; ++round) {
        AnswerFont(QStringLiteral("黑体"), 20);
        m().AllFontSize(1).Click();
        if (round == 0)
            anchorTop = w().ChineseTextLabel(0).Top();
    }
    EXPECT_DOUBLE_EQ(w().ChineseTextLabel(0).Top(), anchorTop);
    // The anchor's default top is -135, and 20 points push it above that. Without this check the
    // test would also pass if the anchor never moved at all.
    EXPECT_LT(anchorTop, -135);
    for (const Control* c : {static_cast<const Control*>(&w().AllChineseLabel(1)), static_cast<const Control*>(&w().ChineseTextLabel(2)),
                             static_cast<const Control*>(&w().ChineseTextLabel(0))}) {
        EXPECT_EQ(c->FontName(), QStringLiteral("黑体"));
        EXPECT_FLOAT_EQ(c->FontSize(), 20.f);
    }
    EXPECT_EQ(w().WordChineseLabel(1).FontName(), QStringLiteral("黑体"));
    EXPECT_FLOAT_EQ(w().WordChineseLabel(1).FontSize(), float(double(englishSize) * 0.74));
}

// The defaults are fixed numbers and not products of the English size: 14.25 * 0.684 would give
// 9.747 where 9.75 is expected, and 14.25 * 0.74 would give 10.545 where 10.5 is expected. The 30
// points chosen first make sure that there is something to restore.
TEST_F(FontMenus, FullTextDefaultsAreThePointsAsWritten)
{
    AnswerFont(QStringLiteral("Arial"), 30);
    m().AllFontSize(0).Click();
    m().AllFontSize(3).Click();
    EXPECT_EQ(w().AllWordTextLabel(1).FontName(), QStringLiteral("Times New Roman"));
    EXPECT_FLOAT_EQ(w().AllWordTextLabel(1).FontSize(), 14.25f);
    EXPECT_FLOAT_EQ(w().EnglishTextLabel(2).FontSize(), 14.25f);
    EXPECT_EQ(w().AllChineseLabel(1).FontName(), QStringLiteral("新宋体"));
    EXPECT_FLOAT_EQ(w().AllChineseLabel(1).FontSize(), 10.5f);
    EXPECT_FLOAT_EQ(w().WordPronLabel(1).FontSize(), 9.75f);
    EXPECT_FLOAT_EQ(w().WordChineseLabel(1).FontSize(), 10.5f);
    EXPECT_DOUBLE_EQ(w().ChineseTextLabel(0).Top(), -135);
}

// An English sentence font of 20 points and a Chinese one of 12: the derived sizes, and the
// measuring labels each keep the font they measure.
TEST_F(FontMenus, SentenceFontsGiveTheirDerivedSizes)
{
    const platform::FontSpec miniEnglish = w().Label1(kMiniEnglishFontLabel).Font();
    const platform::FontSpec miniChinese = w().Label1(kMiniChineseFontLabel).Font();
    const platform::FontSpec chineseHolder = w().Label1(kChineseFontLabel).Font();
    AnswerFont(QStringLiteral("Arial"), 20);
    m().SenSize(0).Click();
    // The factors for 20 points are 0.79 for the record words (15.8), 1.458 for the headword
    // (29.16) and 0.55 for its phonetic (11).
    EXPECT_FLOAT_EQ(w().RecordWordLabel(0).FontSize(), 15.8f);
    EXPECT_FLOAT_EQ(w().Label1(kHeadword).FontSize(), float(20 * 1.458));
    EXPECT_FLOAT_EQ(w().Label1(kHeadwordPhonetic).FontSize(), 11.f);
    EXPECT_FLOAT_EQ(w().WriteText.FontSize(), 20.f);
    EXPECT_FLOAT_EQ(w().ClickWordLabel(1).FontSize(), 20.f);
    EXPECT_EQ(w().Label1(kEnglishFontLabel).Font().Name, QStringLiteral("Arial"));
    // The English sentence font must not reach these two labels, since text measured in another
    // font than the box uses would get the wrong width.
    for (int k : {kDictationFontLabel, kDictationFontLabel2})
        EXPECT_EQ(w().Label1(k).Font(), w().WriteWordText.Font()) << "the word-dictation box's measure " << k;
    EXPECT_EQ(w().Label1(kChineseFontLabel).Font(), chineseHolder);
    // The template word keeps its right edge at 390, so its left edge has to follow when a larger
    // font changes the width.
    EXPECT_DOUBLE_EQ(w().SenWordLabel(0).Left() + w().SenWordLabel(0).Width(), 390);

    AnswerFont(QStringLiteral("黑体"), 12);
    m().SenSize(1).Click();
    EXPECT_FLOAT_EQ(w().SenNoteText.FontSize(), float(12 * 0.857));
    EXPECT_EQ(w().Label1(kEnglishFontLabel).Font().Name, QStringLiteral("Arial"));
    // The second dictation label now takes the Chinese face, while the first goes on matching the
    // box, as the check after this loop shows.
    for (int k : {kChineseFontLabel, kDictationFontLabel2, kSentenceChineseMask, kRecallChineseMask, kHeadwordMeaning})
        EXPECT_EQ(w().Label1(k).FontName(), QStringLiteral("黑体")) << k;
    EXPECT_EQ(w().Label1(kDictationFontLabel).Font(), w().WriteWordText.Font()) << "the typed text is measured in the box's font";
    for (const Control* c : {static_cast<const Control*>(&w().CurrentWordTextLabel(1)),
                             static_cast<const Control*>(&w().WriteWordChineseLabel),
                             static_cast<const Control*>(&w().VoiceChineseTextLabel)})
        EXPECT_EQ(c->FontName(), QStringLiteral("黑体"));
    // Compared after both sentence choices, so neither of them may leak into the mini fonts.
    EXPECT_EQ(w().Label1(kMiniEnglishFontLabel).Font(), miniEnglish);
    EXPECT_EQ(w().Label1(kMiniChineseFontLabel).Font(), miniChinese);
}

// The default is 18 points, which gives 14.22, 26.244 and 9.9 by the same factors as a chosen
// size. The typing boxes are the exception: they get 15 points here, whereas a chosen size reaches
// WriteText unchanged.
TEST_F(FontMenus, SentenceDefaultsGiveFreeTypingItsOwnSize)
{
    AnswerFont(QStringLiteral("Courier New"), 30);
    m().SenSize(0).Click();
    m().SenSize(3).Click();
    EXPECT_EQ(w().SenWordLabel(1).FontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(w().SenWordLabel(1).FontSize(), 18.f);
    EXPECT_FLOAT_EQ(w().RecordWordLabel(1).FontSize(), 14.22f);
    EXPECT_FLOAT_EQ(w().Label1(kHeadword).FontSize(), 26.244f);
    EXPECT_FLOAT_EQ(w().Label1(kHeadwordPhonetic).FontSize(), 9.9f);
    for (const Control* c : {static_cast<const Control*>(&w().WriteText), static_cast<const Control*>(&w().RichTextBox2),
                             static_cast<const Control*>(&w().WriteSenEnglishLabel)})
        EXPECT_FLOAT_EQ(c->FontSize(), 15.f);
    EXPECT_FLOAT_EQ(w().SenNoteText.FontSize(), float(10.5 * 0.857));
    EXPECT_EQ(w().SenChineseLabel.FontName(), QStringLiteral("新宋体"));
}

// Both mini fonts are set and then restored, and the sentence font noted at the start must come
// through all three clicks unchanged.
TEST_F(FontMenus, MiniFontsReachTheirHoldersOnly)
{
    const platform::FontSpec sentence = w().SenWordLabel(0).Font();
    AnswerFont(QStringLiteral("Arial"), 22);
    MiniFont(0).Click();
    EXPECT_FLOAT_EQ(w().MiniEnglishTextLabel(0).FontSize(), 22.f);
    AnswerFont(QStringLiteral("黑体"), 16);
    MiniFont(1).Click();
    EXPECT_EQ(w().Label1(kMiniChineseFontLabel).FontName(), QStringLiteral("黑体"));
    EXPECT_FLOAT_EQ(w().Label1(kMiniChineseFontLabel).FontSize(), 16.f);
    MiniFont(3).Click();
    EXPECT_FLOAT_EQ(w().MiniEnglishTextLabel(0).FontSize(), 14.25f);
    EXPECT_EQ(w().Label1(kMiniChineseFontLabel).FontName(), QStringLiteral("新宋体"));
    EXPECT_FLOAT_EQ(w().Label1(kMiniChineseFontLabel).FontSize(), 10.5f);
    EXPECT_EQ(w().SenWordLabel(0).Font(), sentence);
}

// Cancel leaves every font and the open lesson alone.
TEST_F(FontMenus, CancelChangesNothing)
{
    struct Case
    {
        MenuArray* items;
        int index;
    };
    const Case cases[] = {{&m().AllFontSize, 0}, {&m().AllFontSize, 1}, {&m().SenSize, 0}, {&m().SenSize, 1}};
    // Returns copies of the fonts, so the list taken before a click is not altered by it.
    auto fonts = [this] {
        return std::vector<platform::FontSpec>{w().AllWordTextLabel(1).Font(), w().AllChineseLabel(1).Font(),
                                               w().SenWordLabel(0).Font(),     w().SenChineseLabel.Font(),
                                               w().Label1(kHeadword).Font(),  w().WordChineseLabel(0).Font()};
    };
    for (const Case& c : cases) {
        const auto before = fonts();
        const double anchor = w().ChineseTextLabel(0).Top();
        AnswerFont(QStringLiteral("Arial"), 40, false);
        (*c.items)(c.index).Click();
        EXPECT_EQ(fonts(), before) << c.index;
        EXPECT_DOUBLE_EQ(w().ChineseTextLabel(0).Top(), anchor);
    }
    // One more dialog must have been shown; otherwise an unchanged font could simply mean that the
    // click did nothing.
    const size_t shown = platform::CommonDialog::script().shown.size();
    const platform::FontSpec mini = w().MiniEnglishTextLabel(0).Font();
    MiniFont(0).Click();
    EXPECT_EQ(platform::CommonDialog::script().shown.size(), shown + 1);
    EXPECT_EQ(w().MiniEnglishTextLabel(0).Font(), mini);
}

// A dialog answer without a face name changes the sizes only: every label the item sets, and
// the ones made from its templates when the lesson opens again, keep their faces.
TEST_F(FontMenus, AnEmptyFaceNameChangesTheSizesOnly)
{
    // In menu, 0 is the full text, 1 the sentence and 2 the mini fonts; index is the item clicked.
    const struct
    {
        int menu, index;
        // A function and not a pointer, so the label is looked up afresh after the click and again
        // after any rebuilding of the lesson.
        std::function<const Control&(Form1&)> label;
        float size;
    } cases[] = {
        {0, 0, [](Form1& f) -> const Control& { return f.AllWordTextLabel(1); }, 40},
        {0, 0, [](Form1& f) -> const Control& { return f.WordPronLabel(0); }, float(40 * 0.684)},
        {0, 1, [](Form1& f) -> const Control& { return f.AllChineseLabel(1); }, 40},
        {0, 1, [](Form1& f) -> const Control& { return f.ChineseTextLabel(2); }, 40},
        {1, 0, [](Form1& f) -> const Control& { return f.SenWordLabel(1); }, 40},
        {1, 0, [](Form1& f) -> const Control& { return f.RecordWordLabel(0); }, float(40 * 0.79)},
        {1, 0, [](Form1& f) -> const Control& { return f.WriteText; }, 40},
        {1, 1, [](Form1& f) -> const Control& { return f.SenChineseLabel; }, 40},
        {1, 1, [](Form1& f) -> const Control& { return f.Label1(kSentenceChineseMask); }, 40},
        {2, 0, [](Form1& f) -> const Control& { return f.MiniEnglishTextLabel(0); }, 40},
        {2, 1, [](Form1& f) -> const Control& { return f.Label1(kMiniChineseFontLabel); }, 40},
    };
    // Each round ends with item 3 of its own menu. Without that, the 40 points would remain and
    // the next row for the same menu could pass although its click had no effect.
    for (const auto& c : cases) {
        const QString face = c.label(w()).FontName();
        // If the face were already empty, an answer that wiped it would go unnoticed.
        ASSERT_FALSE(face.isEmpty());
        // The English sentence item gets a name of two blanks and the others an empty one, as both
        // must count as no face name.
        AnswerFont(c.menu == 1 && c.index == 0 ? QStringLiteral("  ") : QString(), 40);
        if (c.menu == 2)
            MiniFont(c.index).Click();
        else
            (c.menu == 0 ? m().AllFontSize : m().SenSize)(c.index).Click();
        EXPECT_EQ(c.label(w()).FontName(), face) << c.menu << " " << c.index;
        EXPECT_FLOAT_EQ(c.label(w()).FontSize(), c.size) << c.menu << " " << c.index;
        (c.menu == 2 ? MiniFont(3) : (c.menu == 0 ? m().AllFontSize : m().SenSize)(3)).Click();
    }
}
}  // namespace
