#include <gtest/gtest.h>

#include <cmath>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "text_fixture.h"

namespace {
// With speaker icons the text starts at 510; the wrap margin of a 10300-wide view is 9700.
constexpr double X = 510;
constexpr double kMargin = 9700;
}  // namespace

class TextLayout : public TextViewTest
{
protected:
    platform::Label& label(int s, int u) { return w().AllWordTextLabel(LabelOf(s, u)); }
    void Lay(bool chinese) { chinese ? w().textview.ShowEnglishChinese() : w().textview.OnlyShowEnglish(); }
};

// A word that begins with a letter goes to the next line when it ends past the margin; every other
// label stays on its line, however far it runs.
TEST_F(TextLayout, WhichLineAWordGoesTo)
{
    const struct { const char* caption; double width; bool wraps; } cases[] = {
        {"word", 190, false}, {"word", 191, true}, {"Word", 191, true}, {"", 191, true},
        {",", 191, false}, {".", 900, false}, {"7", 191, false}, {"\"", 191, false}, {"élan", 191, false},
    };
    for (bool chinese : {true, false})
        for (const auto& c : cases) {
            MadeSentence s;
            s.units = {{QStringLiteral("w"), kMargin - X - 190}, {QString::fromUtf8(c.caption), c.width}};
            MakeLesson({s});
            Lay(chinese);
            const platform::Label& first = label(1, 1);
            const platform::Label& second = label(1, 2);
            EXPECT_EQ(first.Left(), X);
            EXPECT_EQ(first.Top(), 140);
            EXPECT_EQ(second.Left(), c.wraps ? X : X + first.Width()) << c.caption << " " << c.width;
            EXPECT_EQ(second.Top(), c.wraps ? 140 + kLineHeight : 140) << c.caption << " " << c.width;
        }
}

// A lesson of the course opened from the course tree in the full text entered by its tab, laid
// out as the program measures its words; the views switched by their menu items.
class FullTextLines : public CourseTest
{
protected:
    void OpenWith(const QStringList& records)
    {
        WriteCourse(1, records);
        OpenCourseLessonIn(1, FullTextMode);
    }
    // The full-text label of the first word of sentence s: the one after the sentence's opening
    // closing mark of the sentence before.
    platform::Label& FirstWord(int s)
    {
        int sentence = 1;
        for (int k = 1; k <= w().AllWordCount; ++k) {
            const QString caption = w().AllWordTextLabel(k).Caption();
            if (sentence == s && !caption.startsWith(u'#'))
                return w().AllWordTextLabel(k);
            if (caption.startsWith(u'#'))
                ++sentence;
        }
        ADD_FAILURE() << "no sentence " << s;
        return w().AllWordTextLabel(0);
    }
    double r() { return w().DpiRatio; }
};

TEST_F(FullTextLines, SentencesFollowEachOtherUnderTheirChineseLines)
{
    OpenWith({Sen(QStringLiteral("One two."), QStringLiteral("一二。")), Sen(QStringLiteral("Three four."), QStringLiteral("三四。")),
              Sen(QStringLiteral("Five."), QStringLiteral("五。"))});
    ASSERT_EQ(w().AllChineseCheck, 1);
    const double x = FirstWord(1).Left(), lineHeight = FirstWord(1).Height();
    const platform::Label& chinese1 = w().AllChineseLabel(1);
    EXPECT_EQ(chinese1.Left(), x);
    EXPECT_EQ(chinese1.Top(), FirstWord(1).Top() + lineHeight + 60 * r());
    EXPECT_TRUE(chinese1.Visible());
    // Sentence 2 starts after the moved closing label: 30 to the right of the text's left edge.
    EXPECT_EQ(FirstWord(2).Left(), x + 30 * r());
    EXPECT_EQ(FirstWord(2).Top(), chinese1.Top() + chinese1.Height() + 60 * r());
    EXPECT_EQ(FirstWord(3).Top(), w().AllChineseLabel(2).Top() + w().AllChineseLabel(2).Height() + 60 * r());
    EXPECT_FALSE(w().AllWordTextLabel(w().AllWordCount).Visible());

    a().Form2().TextStyle(1).Click();  // 英文模式
    EXPECT_FALSE(w().AllChineseLabel(1).Visible());
    EXPECT_EQ(FirstWord(2).Left(), x);
    EXPECT_EQ(FirstWord(2).Top(), FirstWord(1).Top() + lineHeight + 165 * r());
    EXPECT_EQ(FirstWord(3).Top(), FirstWord(2).Top() + lineHeight + 165 * r());
}

TEST_F(FullTextLines, NumbersOrSpeakerIconsLeadTheSentences)
{
    OpenWith(QStringList(101, Sen(QStringLiteral("Hi."), QStringLiteral("嗨。"))));
    a().Form2().TextStyle(1).Click();  // 英文模式
    const double x = FirstWord(1).Left();
    const double numberLeft = w().SenNumLabel(0).Left();
    Form2& menus = a().Form2();
    ASSERT_EQ(menus.ShowIndex.Caption, QStringLiteral("显示句子序号"));
    menus.ShowIndex.Click();
    EXPECT_EQ(w().SenIndexCheck, 1);
    EXPECT_EQ(FirstWord(1).Left(), x + 60 * r());
    const struct { int s; const char* caption; double shift; } numbers[] = {
        {7, "07.", 75}, {12, "12.", 75}, {99, "99.", 75}, {100, "100.", 165}, {101, "101.", 165}};
    for (const auto& n : numbers) {
        EXPECT_EQ(w().SenNumLabel(n.s).Caption(), QString::fromUtf8(n.caption));
        EXPECT_EQ(w().SenNumLabel(n.s).Left(), numberLeft - n.shift * r()) << n.s;
        EXPECT_TRUE(w().SenNumLabel(n.s).Visible());
        EXPECT_FALSE(w().AllVoiceImage(n.s).Visible());
    }
    menus.ShowIndex.Click();
    EXPECT_EQ(w().SenIndexCheck, 0);
    EXPECT_EQ(FirstWord(1).Left(), x);
    EXPECT_FALSE(w().SenNumLabel(7).Visible());
    EXPECT_TRUE(w().AllVoiceImage(7).Visible());
    // The icon is centred 15 above the middle of its sentence's first line, the number 15 above it.
    const platform::Image& icon = w().AllVoiceImage(2);
    EXPECT_EQ(icon.Top(), FirstWord(2).Top() + FirstWord(2).Height() / 2 - icon.Height() / 2 - 15 * r());
    EXPECT_EQ(w().SenNumLabel(2).Top(), icon.Top() - 15 * r());
}

TEST_F(TextLayout, NoteAndKeyIconsFollowTheLastWord)
{
    MadeSentence plain = Words({"Good", " ", "night"});
    MadeSentence key = Words({"Sleep", " ", "well "});
    key.tail = QStringLiteral("0#1#a note#@#");
    a().Form2().ShowKeySen.Checked = false;
    MakeLesson({plain, key});
    w().NoteImage(2).SetVisible(true);
    Lay(true);
    EXPECT_EQ(w().NoteImage(1).Left(), label(1, 3).Left() + label(1, 3).Width() + 30);
    EXPECT_EQ(w().NoteImage(2).Left(), label(2, 3).Left() + label(2, 3).Width() - 45);
    EXPECT_FALSE(w().KeyImage(1).Visible());
    EXPECT_TRUE(w().KeyImage(2).Visible());
    EXPECT_EQ(w().KeyImage(2).Left(), w().NoteImage(2).Left() + 180);
    w().NoteImage(2).SetVisible(false);
    w().textview.SetKeyImage();
    EXPECT_EQ(w().KeyImage(2).Left(), w().NoteImage(2).Left() + 60);
    // No key icon while key sentences are highlighted, nor while the text is filtered.
    a().Form2().ShowKeySen.Checked = true;
    w().textview.SetKeyImage();
    EXPECT_FALSE(w().KeyImage(2).Visible());
    a().Form2().ShowKeySen.Checked = false;
    w().ShowLessonMode = 1;
    w().textview.SetKeyImage();
    EXPECT_FALSE(w().KeyImage(2).Visible());
}

// The text page: each English line as wide as its sentence's widest full-text line and one line
// high per full-text line, the picking box 30 wider over it, the Chinese line and its cover under.
TEST_F(TextLayout, TheTextPageFollowsTheFullTextLines)
{
    MadeSentence longOne;
    longOne.units = {{QStringLiteral("alpha"), 6000}, {QStringLiteral(" "), 60}, {QStringLiteral("beta"), 5000},
                     {QStringLiteral(" "), 60}, {QStringLiteral("gamma"), 2000}};
    MakeLesson({Words({"Short"}), longOne});
    Lay(false);
    const platform::Label& english = w().EnglishTextLabel(2);
    EXPECT_EQ(english.Width(), 7060);                           // its wider second line, from X
    EXPECT_EQ(english.Height(), 2 * kLineHeight);
    EXPECT_EQ(w().EnglishTextLabel(1).Height(), kLineHeight);
    EXPECT_EQ(w().Text2(2).Width(), english.Width() + 30);
    EXPECT_EQ(w().Text2(2).Top(), english.Top());
    const platform::Label& chinese = w().ChineseTextLabel(2);
    EXPECT_EQ(chinese.Top(), english.Top() + english.Height() + 60);
    EXPECT_EQ(w().ChinesePointLabel(2).Top(), chinese.Top() - 45);
    EXPECT_EQ(w().ChinesePointLabel(2).Height(), chinese.Height() + 90);
    EXPECT_EQ(english.Top(), w().ChineseTextLabel(1).Top() + w().ChineseTextLabel(1).Height() + 60);
    EXPECT_EQ(w().MainPicture.Height(), chinese.Top() + chinese.Height() + 180);
    EXPECT_EQ(w().SenLine(2).Y1(), english.Top() + english.Height());
}

// A Chinese line exactly as wide as the line width keeps one line; wider, it wraps into
// (width + 45) \ line width + 1 lines.
TEST_F(TextLayout, LongChineseLinesWrap)
{
    MadeSentence s = Words({"Hi"});
    s.chinese = QStringLiteral("这是一个比较长的中文句子，用来看它怎样折行。");
    MakeLesson({s});
    platform::Label& chinese = w().AllChineseLabel(1);
    chinese.SetAutoSize(true);
    const double natural = chinese.Width();
    const double left = w().EnglishTextLabel(0).Left();
    const struct { double lineWidth; double lines; } cases[] = {
        {natural, 1}, {natural - 1, 2}, {std::floor((natural + 45) / 2), 3}};
    for (const auto& c : cases) {
        w().MainPicture.SetWidth(c.lineWidth + left + 60);
        Lay(true);
        EXPECT_DOUBLE_EQ(w().ChineseLineWidth, c.lineWidth);
        const double lines = chinese.AutoSize() ? 1 : chinese.Height() / w().AllChineseLabel(0).Height();
        EXPECT_EQ(lines, c.lines) << c.lineWidth;
    }
}

TEST_F(TextLayout, TheLongestSentenceHasTheMostWordUnits)
{
    MakeLesson({Words({"a", "b", "c", "d", "e"}), Words({"a", "b", "c", "d", "e", "f", "g"}),
                Words({"a", "b", "c", "d", "e", "f", "g"})});
    w().textview.GetLonggestSen();
    EXPECT_EQ(w().LongestSenIndex, 2);
    EXPECT_EQ(w().LongestSenSize, 8);
    // The sets left over from a longer lesson are scanned too.
    MakeLesson({Words(QStringList()), Words(QStringList())});
    w().textview.GetLonggestSen();
    EXPECT_EQ(w().LongestSenIndex, 3);
    for (int n = 3; n <= w().EnglishTextLabel.UBound(); ++n)
        w().BasicLabel(n).SetCaption(QString());
    w().textview.GetLonggestSen();
    EXPECT_EQ(w().LongestSenIndex, 0);
    EXPECT_EQ(w().LongestSenSize, 0);
}

// The content is as tall as the text, so the scroll bar reaches the last line; the new-word list,
// when shown, stands under it.
TEST_F(TextLayout, TheContentHeightReachesTheLastLine)
{
    MakeLesson({Words({"One"}), Words({"Two"}), Words({"Three"})});
    for (int closed : {1, 0}) {
        w().CloseWord = closed;
        Lay(true);
        const platform::Label& last = w().AllChineseLabel(3);
        const double bottom = last.Top() + last.Height();
        EXPECT_EQ(w().AllWordMainPicture.Height(), bottom + 90 + (closed ? 0 : w().WordListPicture.Height()));
        if (!closed) {
            EXPECT_EQ(w().WordListPicture.Top(), bottom + 135);
        }
        Lay(false);
        const platform::Label& lastWord = w().AllWordTextLabel(w().AllWordCount);
        EXPECT_GE(w().AllWordMainPicture.Height(), lastWord.Top()) << closed;
    }
}
