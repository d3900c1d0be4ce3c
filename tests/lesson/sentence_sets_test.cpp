#include "support/lesson_fixture.h"

#include <set>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "menus/menu_holder.h"
#include "modes/state.h"
#include "support/lesson_opener.h"
#include "video/subtitle_bar.h"
#include "words/controls.h"

namespace {
QStringList Sentences(int count)
{
    QStringList records;
    for (int i = 1; i <= count; ++i)
        records << LessonTest::Sen(QStringLiteral("Line %1 here.").arg(QChar(u'a' + i % 26)),
                                   QStringLiteral("第%1句").arg(i));
    return records;
}

// 85 sentences of 400 tokens (200 words of "w" and the blanks after them, the last one ending
// in "."), the given ones key sentences: sentence 82 runs past the full text's last label, and
// sentences 83 to 85 have none.
constexpr int kLongSentences = 85, kLongTokens = 400;
QStringList LongSentences(const std::set<int>& keys = {})
{
    QStringList words;
    for (int i = 0; i < kLongTokens / 2; ++i)
        words << QStringLiteral("w");
    const QString english = words.join(u' ') + u'.';
    QStringList records;
    for (int n = 1; n <= kLongSentences; ++n)
        records << LessonTest::Sen(english, QStringLiteral("第%1句").arg(n)) + (keys.contains(n) ? QStringLiteral("@#") : QString());
    return records;
}

// Turns a menu item's tick to on as the learner does, with a click on the item when it stands
// otherwise.
void Tick(platform::Menu& item, bool on)
{
    if (item.Checked != on)
        item.Click();
    ASSERT_EQ(item.Checked, on);
}
}  // namespace

// Controls are created once: a shorter lesson leaves the sets above its count hidden with their
// old captions, and reopening creates nothing.
TEST_F(LessonTest, SentenceSetsAreReusedAcrossLessons)
{
    WriteLesson(1, Sentences(30));
    WriteLesson(2, Sentences(12));
    Open(1);
    const int words = w().AllWordCount;
    EXPECT_EQ(w().BasicLabel.UBound(), 30);
    EXPECT_EQ(w().AllWordTextLabel.UBound(), words);
    Open(1);
    EXPECT_EQ(w().BasicLabel.UBound(), 30);
    EXPECT_EQ(w().AllWordTextLabel.UBound(), words);
    Open(2);
    EXPECT_EQ(w().AllSenCount, 12);
    EXPECT_EQ(w().LastSenCount, 30);
    EXPECT_EQ(w().LastWordCount, words);
    EXPECT_EQ(w().BasicLabel.UBound(), 30);
    for (int n : {13, 30}) {
        EXPECT_FALSE(w().EnglishTextLabel(n).Visible());
        EXPECT_EQ(w().ChineseTextLabel(n).Caption(), QStringLiteral("第%1句").arg(n));
    }
    EXPECT_FALSE(w().AllWordTextLabel(words).Visible());
}

TEST_F(LessonTest, EachSentenceSetShowsItsRecord)
{
    WriteLesson(2, {Sen("Hi!", "嗨！", "1", "2", {{5, "  "}, {12, "Tom"}}),
                    Sen("Bye.", "再见。", "1", "2", {{5, " note "}, {6, "0"}}) + QStringLiteral("@#")});
    Tick(a().Form2().ShowKeySen, false);
    Open(2);
    EXPECT_EQ(w().EnglishTextLabel(1).Caption(), QStringLiteral("Hi!"));
    EXPECT_EQ(w().Text2(1).Text(), QStringLiteral("Hi!"));
    EXPECT_EQ(w().ChineseTextLabel(2).Caption(), QStringLiteral("再见。"));
    EXPECT_EQ(w().AllChineseLabel(2).Caption(), QStringLiteral("再见。"));
    EXPECT_EQ(w().CharLabel(1).Caption(), QStringLiteral("Tom:"));
    EXPECT_EQ(w().CharLabel(2).Caption(), QString());
    EXPECT_EQ(w().MaxCharWidth, w().CharLabel(1).Width());
    EXPECT_FALSE(w().NoteImage(1).Visible());
    EXPECT_TRUE(w().NoteImage(2).Visible());
    EXPECT_FALSE(w().KeyImage(1).Visible());
    EXPECT_TRUE(w().KeyImage(2).Visible());
    EXPECT_EQ(w().WriteCountLabel.Caption(), QStringLiteral("1"));
    EXPECT_EQ(w().WriteTotal, 0);
}

// One label per token in lesson order, then the sentence's end token; new words by colour alone.
TEST_F(LessonTest, FullTextTokensFollowTheMarkup)
{
    WriteLesson(2, {QStringLiteral("^Big$big$$$$$^ ^dog$dog$◆$$$$^.^#大狗。#1#2") + QString(13, u'#'),
                    QStringLiteral("^a$a$$$$$^^b$b$$$$$^ ^c◆^#甲#1#2") + QString(13, u'#'),
                    Sen("One two three.", "一二三。")});
    const struct {
        bool highlight;
        platform::VbColor colour;
    } cases[] = {{true, w().WordColor}, {false, platform::RGB(2, 2, 2)}};
    for (const auto& c : cases) {
        Tick(app().Form2().nlf(kHighlightItem), c.highlight);
        // The end token holds the record as loaded, before the showing marks it studied.
        const QString record = ListRecord(ProgramText(QStringLiteral("Book/英语口语句型速成/2.dat")), 1);
        Open(2);
        const QStringList captions = {"Big", " ", "dog", "."};
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(w().AllWordTextLabel(k).Caption(), captions[k - 1]);
        EXPECT_EQ(w().AllWordTextLabel(5).Caption(), record.mid(record.indexOf(u'#')));
        EXPECT_EQ(w().AllWordTextLabel(3).ForeColor(), c.colour);
        EXPECT_EQ(w().AllWordTextLabel(1).ForeColor(), w().AllWordTextLabel(0).ForeColor());
        EXPECT_EQ(app().Form2().nlf(4).Visible, c.highlight);
        EXPECT_EQ(w().AllWordTextLabel(7).Caption(), QString());
        EXPECT_EQ(w().AllWordTextLabel(10).Caption(), QStringLiteral("c◆"));
        EXPECT_EQ(w().AllWordTextLabel(10).ForeColor(), w().AllWordTextLabel(0).ForeColor());
        EXPECT_EQ(w().AllWordCount, 5 + 6 + 7);
    }
}

// A key sentence's labels and the end token before them are opaque, on the key-sentence colour
// with 重点句高亮显示 ticked, or on the page's with a key icon beside it; a lesson opened from the
// tree while 只显示重点句 is chosen marks none.
TEST_F(LessonTest, KeySentencesAreMarkedOpaqueInTheWholeText)
{
    WriteLesson(2, {Sen("One.", "一。"), Sen("Two.", "二。") + QStringLiteral("@#"), Sen("Three.", "三。")});
    const struct {
        bool highlight;
        bool keysOnly;
        bool opaque;
        platform::VbColor colour;
    } cases[] = {{true, false, true, w().SenColor}, {false, false, true, w().AllWordTextPicture.BackColor()}, {true, true, false, 0}};
    Form2& menus = a().Form2();
    EnterMode(w(), FullTextMode);
    for (const auto& c : cases) {
        Tick(menus.ShowKeySen, c.highlight);
        if (c.keysOnly) {
            Open(2);
            menus.ShowTextMode(1).Click();
            ASSERT_EQ(w().ShowLessonMode, 1);
        }
        Open(2);
        // Tokens: One . #end | Two . #end | Three . #end
        for (int k : {3, 4, 5})
            EXPECT_EQ(w().AllWordTextLabel(k).BackStyle() == platform::vbOpaque, c.opaque) << c.highlight << " " << k;
        for (int k : {1, 2, 6, 7, 8, 9})
            EXPECT_EQ(w().AllWordTextLabel(k).BackStyle(), platform::vbTransparent) << c.highlight << " " << k;
        if (c.opaque) {
            EXPECT_EQ(w().AllWordTextLabel(4).BackColor(), c.colour);
        }
        EXPECT_EQ(w().KeyImage(2).Visible(), !c.highlight && !c.keysOnly);
        if (c.keysOnly)
            menus.ShowTextMode(0).Click();
    }
}

// Only a key sentence's own labels and the end token before it turn opaque, next to plain
// sentences and to other key sentences, and past the last label the full text holds: a lesson of
// 85 sentences of 400 tokens each, whose sentence 82 runs past the array's last label and whose
// sentences 83 and 84, keys, have no labels at all, leaves sentence 82's labels plain.
TEST_F(LessonTest, OnlyAKeySentencesOwnLabelsAreMarked)
{
    constexpr int kSentences = kLongSentences, kTokens = kLongTokens, kLabels = platform::ControlArray<platform::Label>::kMaxIndex;
    const std::set<int> keys = {2, 3, 5, 83, 84};
    WriteLesson(2, LongSentences(keys));
    Tick(a().Form2().ShowKeySen, true);
    Open(2);
    ASSERT_EQ(w().AllWordCount, kSentences * (kTokens + 1));
    ASSERT_EQ(w().AllWordTextLabel.UBound(), kLabels);
    // Label j belongs to sentence (j - 1) / (kTokens + 1) + 1; its end token is the last of each.
    for (int j = 1; j <= kLabels; ++j) {
        const int n = (j - 1) / (kTokens + 1) + 1;
        const bool endToken = j % (kTokens + 1) == 0;
        const bool marked = endToken ? keys.contains(n + 1) : keys.contains(n);
        ASSERT_EQ(w().AllWordTextLabel(j).BackStyle() == platform::vbOpaque, marked) << "label " << j << " of " << n;
    }
}

// The text page of 课文回想 holds the sentences the full text holds, each at its own place below
// the one before: a lesson of 85 sentences of 400 tokens, whose sentence 82 runs past the full
// text's last label and whose last three have none, shows sentences 1 to 81 there and nothing of
// the rest, which lay together at the page's top over its first lines.
TEST_F(LessonTest, TheTextPageHoldsTheSentencesTheFullTextHolds)
{
    constexpr int kPlaced = 81;
    WriteLesson(2, LongSentences());
    Open(2);
    EnterMode(w(), TextRecallMode);
    ASSERT_TRUE(w().TextModePicture.Visible());
    double below = -1;
    for (int n = 1; n <= kLongSentences; ++n) {
        const bool placed = n <= kPlaced;
        EXPECT_EQ(w().EnglishTextLabel(n).Visible(), placed) << "sentence " << n;
        EXPECT_EQ(w().Text2(n).Visible(), placed) << "sentence " << n;
        EXPECT_EQ(w().ChineseTextLabel(n).Visible(), placed) << "sentence " << n;
        EXPECT_EQ(w().ChinesePointLabel(n).Visible(), placed) << "sentence " << n;
        EXPECT_EQ(w().HornImage(n).Visible(), placed) << "sentence " << n;
        if (!placed)
            continue;
        EXPECT_GT(w().EnglishTextLabel(n).Top(), below) << "sentence " << n;
        EXPECT_EQ(w().Text2(n).Top(), w().EnglishTextLabel(n).Top()) << "sentence " << n;
        below = w().ChineseTextLabel(n).Top();
    }
}

// The panels' word arrays reach the longest sentence met so far, also from an earlier lesson.
TEST_F(LessonTest, PanelWordArraysReachTheLongestSentence)
{
    WriteLesson(1, {Sen("Hi.", "嗨。"), Sen("a b c d e f g h i j.", "长。")});
    WriteLesson(2, {Sen("Hi.", "嗨。")});
    Open(2);
    EXPECT_EQ(w().LongestSenSize, 3);
    EXPECT_EQ(w().SenWordLabel.UBound(), 3);
    Open(1);
    EXPECT_EQ(w().LongestSenSize, 21);
    EXPECT_EQ(w().LongestSenIndex, 2);
    Open(2);
    // The hidden set of the earlier lesson's long sentence still counts.
    EXPECT_EQ(w().LongestSenSize, 21);
    for (int ubound : {w().SenWordLabel.UBound(), w().OrderLabel.UBound(), w().BackLine.UBound(),
                       w().ShowClickLabel.UBound(), app().Form15().Label1.UBound()})
        EXPECT_EQ(ubound, 21);
}
