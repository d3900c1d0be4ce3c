#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "menus/menu_holder.h"
#include "platform/screen.h"
#include "text_fixture.h"

namespace {
// The words before the label a case looks at: long enough that the label ends where the margin
// of a window between its smallest and the screen's width can stand.
const char* const kLead = "The learner reads this sentence aloud until every word in it comes easily ";

// A record whose English field is the markup given.
QString Marked(const QString& markup, const QString& chinese = QStringLiteral("中文"))
{
    QString record = LessonTest::Sen(QStringLiteral("x"), chinese);
    SetRecordField(record, 1, u'#', markup);
    return record;
}
}  // namespace

using platform::BottomOf;
using platform::RightOf;

class TextLayout : public TextViewTest
{
protected:
    double X() { return Unit(1, 1).Left(); }
};

// A label that begins with a letter a to z (an empty one counts) goes to the next line when it
// ends past the margin, by a twip or by most of its width; every other label stays on its line,
// however far it runs. Each case is the last label of a sentence, the margin put by the window's
// width at the label's end as the program measured it, and a twip and most of the label before.
TEST_F(TextLayout, WhichLineAWordGoesTo)
{
    const struct { const char* tokens; const char* caption; bool wraps; } cases[] = {
        {"word$word$$$$$", "word", true}, {"Word$word$$$$$", "Word", true}, {",^", "", true},
        {",", ",", false}, {".", ".", false}, {"7", "7", false}, {"\"", "\"", false},
        {"élan$élan$$$$$", "élan", false},
    };
    QStringList records;
    for (const auto& c : cases)
        records << Marked(Markup(QString::fromLatin1(kLead)) + QString::fromUtf8(c.tokens) + u'^');
    OpenWith(records);
    for (bool chinese : {true, false}) {
        ChineseLines(chinese);
        for (int s = 1; s <= int(std::size(cases)); ++s) {
            const auto& c = cases[s - 1];
            const int last = UnitCount(s);
            ASSERT_EQ(Unit(s, last).Caption(), QString::fromUtf8(c.caption));
            ASSERT_TRUE(Widest());
            const double right = RightOf(Unit(s, last)), width = Unit(s, last).Width();
            ASSERT_EQ(Unit(s, last).Top(), Unit(s, 1).Top()) << "sentence " << s << " stands on one line";
            for (double past : {0.0, 1.0, std::max(1.0, width - 1)}) {
                ASSERT_TRUE(PutWrapMarginAt(right - past)) << c.caption;
                const platform::Label &label = Unit(s, last), &prev = Unit(s, last - 1);
                const bool wraps = c.wraps && past > 0;
                ASSERT_EQ(prev.Top(), Unit(s, 1).Top()) << c.caption << " the words before stay on the line";
                EXPECT_EQ(label.Left(), wraps ? X() : RightOf(prev)) << c.caption << " " << past << " " << chinese;
                EXPECT_EQ(label.Top(), wraps ? BottomOf(prev) : prev.Top()) << c.caption << " " << past << " " << chinese;
            }
        }
    }
}

TEST_F(TextLayout, SentencesFollowEachOtherUnderTheirChineseLines)
{
    OpenWith({Sen(QStringLiteral("One two."), QStringLiteral("一二。")), Sen(QStringLiteral("Three four."), QStringLiteral("三四。")),
              Sen(QStringLiteral("Five."), QStringLiteral("五。"))});
    ASSERT_EQ(w().AllChineseCheck, 1);
    const double x = Unit(1, 1).Left(), lineHeight = Unit(1, 1).Height();
    const platform::Label& chinese1 = w().AllChineseLabel(1);
    EXPECT_EQ(chinese1.Left(), x);
    EXPECT_EQ(chinese1.Top(), Unit(1, 1).Top() + lineHeight + 60 * r());
    EXPECT_TRUE(chinese1.Visible());
    // Sentence 2 starts after the moved closing label: 30 to the right of the text's left edge.
    EXPECT_EQ(Unit(2, 1).Left(), x + 30 * r());
    EXPECT_EQ(Unit(2, 1).Top(), chinese1.Top() + chinese1.Height() + 60 * r());
    EXPECT_EQ(Unit(3, 1).Top(), w().AllChineseLabel(2).Top() + w().AllChineseLabel(2).Height() + 60 * r());
    EXPECT_FALSE(w().AllWordTextLabel(w().AllWordCount).Visible());

    ChineseLines(false);
    EXPECT_FALSE(w().AllChineseLabel(1).Visible());
    EXPECT_EQ(Unit(2, 1).Left(), x);
    EXPECT_EQ(Unit(2, 1).Top(), Unit(1, 1).Top() + lineHeight + 165 * r());
    EXPECT_EQ(Unit(3, 1).Top(), Unit(2, 1).Top() + lineHeight + 165 * r());
}

TEST_F(TextLayout, NumbersOrSpeakerIconsLeadTheSentences)
{
    OpenWith(QStringList(101, Sen(QStringLiteral("Hi."), QStringLiteral("嗨。"))));
    ChineseLines(false);
    const double x = Unit(1, 1).Left();
    const double numberLeft = w().SenNumLabel(0).Left();
    Form2& menus = a().Form2();
    ASSERT_EQ(menus.ShowIndex.Caption, QStringLiteral("显示句子序号"));
    menus.ShowIndex.Click();
    EXPECT_EQ(w().SenIndexCheck, 1);
    EXPECT_EQ(Unit(1, 1).Left(), x + 60 * r());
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
    EXPECT_EQ(Unit(1, 1).Left(), x);
    EXPECT_FALSE(w().SenNumLabel(7).Visible());
    EXPECT_TRUE(w().AllVoiceImage(7).Visible());
    // The icon is centred 15 above the middle of its sentence's first line, the number 15 above it.
    const platform::Image& icon = w().AllVoiceImage(2);
    EXPECT_EQ(icon.Top(), Unit(2, 1).Top() + Unit(2, 1).Height() / 2 - icon.Height() / 2 - 15 * r());
    EXPECT_EQ(w().SenNumLabel(2).Top(), icon.Top() - 15 * r());
}

// The note icon follows a sentence's last word, 30 after it or 45 back over a blank it ends in; a
// key sentence's key icon stands 180 after the note icon when the sentence has a note, 60 after
// its place when not. No key icon while 重点句高亮显示 colours the key sentences, nor while only
// the key sentences are shown.
TEST_F(TextLayout, NoteAndKeyIconsFollowTheLastWord)
{
    OpenWith({Sen(QStringLiteral("Good night"), QStringLiteral("晚安")),
              Sen(QStringLiteral("Sleep well "), QStringLiteral("睡好"), QStringLiteral("1"), QStringLiteral("2"),
                  {{5, QStringLiteral("a note")}}) + QStringLiteral("@#"),
              Sen(QStringLiteral("Rest"), QStringLiteral("休息")) + QStringLiteral("@#")});
    Form2& menus = a().Form2();
    ASSERT_TRUE(menus.ShowKeySen.Checked) << "a first start colours the key sentences";
    EXPECT_FALSE(w().KeyImage(2).Visible());
    EXPECT_FALSE(w().KeyImage(3).Visible());
    menus.ShowKeySen.Click();
    ASSERT_FALSE(menus.ShowKeySen.Checked);
    ASSERT_FALSE(w().NoteImage(1).Visible());
    ASSERT_TRUE(w().NoteImage(2).Visible()) << "the note shows its icon";
    ASSERT_FALSE(w().NoteImage(3).Visible());
    for (bool chinese : {true, false}) {
        ChineseLines(chinese);
        const platform::Label &night = Unit(1, 3), &blank = Unit(2, 4), &rest = Unit(3, 1);
        ASSERT_EQ(blank.Caption(), QStringLiteral(" "));
        EXPECT_EQ(w().NoteImage(1).Left(), RightOf(night) + 30 * r()) << chinese;
        EXPECT_EQ(w().NoteImage(2).Left(), RightOf(blank) - 45 * r()) << chinese;
        EXPECT_EQ(w().NoteImage(3).Left(), RightOf(rest) + 30 * r()) << chinese;
        EXPECT_FALSE(w().KeyImage(1).Visible());
        EXPECT_TRUE(w().KeyImage(2).Visible());
        EXPECT_TRUE(w().KeyImage(3).Visible());
        EXPECT_EQ(w().KeyImage(2).Left(), w().NoteImage(2).Left() + 180 * r()) << chinese;
        EXPECT_EQ(w().KeyImage(3).Left(), w().NoteImage(3).Left() + 60 * r()) << chinese;
    }
    menus.ShowKeySen.Click();
    ASSERT_TRUE(menus.ShowKeySen.Checked);
    EXPECT_FALSE(w().KeyImage(2).Visible());
    EXPECT_FALSE(w().KeyImage(3).Visible());
    menus.ShowKeySen.Click();
    ASSERT_TRUE(w().KeyImage(2).Visible());
    menus.ShowTextMode(1).Click();  // 只显示重点句
    ASSERT_EQ(w().AllSenCount, 2);
    EXPECT_FALSE(w().KeyImage(1).Visible());
    EXPECT_FALSE(w().KeyImage(2).Visible());
}

// The text page: each English line as wide as its sentence's widest full-text line and one line
// high per full-text line, the picking box 30 wider over it, the Chinese line and its cover under.
// The long words of sentence 2 start its second and third lines; the second is the widest.
TEST_F(TextLayout, TheTextPageFollowsTheFullTextLines)
{
    const QString word = QStringLiteral("pneumonoultramicroscopicsilicovolcanoconiosis"),
                  other = QStringLiteral("supercalifragilisticexpialidocious");
    OpenWith({Sen(QStringLiteral("Short"), QStringLiteral("短")),
              Sen(QStringLiteral("In the medical dictionary the word %1 is very long indeed %2").arg(word, other),
                  QStringLiteral("长"))});
    ChineseLines(false);
    ASSERT_TRUE(Widest());
    const auto unitOf = [this](const QString& caption) {
        int u = 1;
        while (u < UnitCount(2) && Unit(2, u).Caption() != caption)
            ++u;
        return u;
    };
    const int second = unitOf(word), third = unitOf(other);
    ASSERT_TRUE(PutWrapMarginAt(RightOf(Unit(2, second)) - 1));
    const double lineHeight = Unit(1, 1).Height(), x = Unit(1, 1).Left();
    ASSERT_EQ(Unit(2, second).Left(), x) << "the long word starts the second line";
    ASSERT_EQ(Unit(2, third).Left(), x) << "the other starts the third line";
    ASSERT_EQ(Unit(2, UnitCount(2)).Top(), Unit(2, third).Top());
    const double widest = RightOf(Unit(2, third - 1));
    ASSERT_GT(widest, RightOf(Unit(2, second - 1))) << "the second line is wider than the first";
    ASSERT_GT(widest, RightOf(Unit(2, UnitCount(2)))) << "and than the third";

    const platform::Label& english = w().EnglishTextLabel(2);
    EXPECT_EQ(english.Width(), widest - x);
    EXPECT_EQ(english.Height(), 3 * lineHeight);
    EXPECT_EQ(w().EnglishTextLabel(1).Width(), RightOf(Unit(1, 1)) - x);
    EXPECT_EQ(w().EnglishTextLabel(1).Height(), lineHeight);
    EXPECT_EQ(w().Text2(2).Width(), english.Width() + 30 * r());
    EXPECT_EQ(w().Text2(2).Top(), english.Top());
    const platform::Label& chinese = w().ChineseTextLabel(2);
    EXPECT_EQ(chinese.Top(), BottomOf(english) + 60 * r());
    EXPECT_EQ(w().ChinesePointLabel(2).Top(), chinese.Top() - 45 * r());
    EXPECT_EQ(w().ChinesePointLabel(2).Height(), chinese.Height() + 90 * r());
    EXPECT_EQ(english.Top(), BottomOf(w().ChineseTextLabel(1)) + 60 * r());
    EXPECT_EQ(w().MainPicture.Height(), BottomOf(chinese) + 180 * r());
    EXPECT_EQ(w().SenLine(2).Y1(), BottomOf(english));
}

// A Chinese line exactly as wide as the line width keeps one line; a twip wider, it wraps into
// (width + 45) \ line width + 1 lines, as high as that many Chinese lines. The natural widths
// are read at a window wide enough for both lines, on a screen wide enough for it; the line width
// is put by the window's width.
TEST_F(TextLayout, LongChineseLinesWrap)
{
    platform::Screen::SetTestScreen(QRectF(0, 0, 1920, 1080), QRectF(0, 0, 1920, 1040));
    RestartApp();
    const QString chinese = QStringLiteral("这是一个比较长的中文句子，用来看它在全文里怎样折成几行，长度刚好够用。");
    OpenWith({Sen(QStringLiteral("Hi"), chinese), Sen(QStringLiteral("Hi"), chinese + chinese)});
    ASSERT_TRUE(Widest());
    ASSERT_TRUE(w().AllChineseLabel(2).AutoSize()) << "the longer line stands whole";
    const double natural[] = {w().AllChineseLabel(1).Width(), w().AllChineseLabel(2).Width()};
    const struct { int s; double lineWidth; double lines; } cases[] = {
        {1, natural[0], 1}, {1, natural[0] - 1, 2}, {2, natural[1] - 1, 2}, {2, std::floor((natural[1] + 45) / 2), 3}};
    for (const auto& c : cases) {
        ASSERT_TRUE(PutChineseLineWidth(c.lineWidth));
        const platform::Label& line = w().AllChineseLabel(c.s);
        const double lines = line.AutoSize() ? 1 : line.Height() / w().AllChineseLabel(0).Height();
        EXPECT_EQ(lines, c.lines) << c.s << " at " << c.lineWidth;
        if (!line.AutoSize()) {
            EXPECT_EQ(line.Width(), c.lineWidth) << c.s;
        }
    }
}

// The longest sentence is the one of the most word units, the first of equal ones; the sentence
// sets a longer lesson left above the open lesson's sentences count too.
TEST_F(TextLayout, TheLongestSentenceHasTheMostWordUnits)
{
    ASSERT_EQ(w().EnglishTextLabel.UBound(), 0) << "no lesson was open before";
    WriteLesson(2, {Sen(QStringLiteral("a b c"), QStringLiteral("一")), Sen(QStringLiteral("a b c d"), QStringLiteral("二")),
                    Sen(QStringLiteral("a b c d"), QStringLiteral("三"))}, Course());
    OpenWith({Sen(QString(), QStringLiteral("空")), Sen(QString(), QStringLiteral("空"))});
    EXPECT_EQ(w().LongestSenIndex, 0);
    EXPECT_EQ(w().LongestSenSize, 0);
    OpenCourseLesson(2);
    EXPECT_EQ(w().LongestSenIndex, 2);
    EXPECT_EQ(w().LongestSenSize, 8);
    OpenCourseLesson(1);
    ASSERT_EQ(w().AllSenCount, 2);
    EXPECT_EQ(w().LongestSenIndex, 3);
    EXPECT_EQ(w().LongestSenSize, 8);
}

// The content is as tall as the text, so the scroll bar reaches the last line: the last Chinese
// line, or the last line of words while the Chinese lines are off; the new-word list, when shown,
// stands under it. The list shown and hidden by its menu item, the lines by theirs.
TEST_F(TextLayout, TheContentHeightReachesTheLastLine)
{
    OpenWith({Sen(QStringLiteral("One"), QStringLiteral("一")), Sen(QStringLiteral("Two"), QStringLiteral("二")),
              Sen(QStringLiteral("Three"), QStringLiteral("三"))});
    Form2& menus = a().Form2();
    const auto expectContent = [&](const char* after) {
        const bool closed = w().CloseWord == 1, chinese = w().AllChineseCheck == 1;
        const double bottom = chinese ? BottomOf(w().AllChineseLabel(3))
                                      : w().AllWordTextLabel(w().AllWordCount).Top() + Unit(1, 1).Height();
        EXPECT_EQ(w().AllWordMainPicture.Height(), bottom + 90 * r() + (closed ? 0 : w().WordListPicture.Height()))
            << after << ": list closed " << closed << ", Chinese " << chinese;
        EXPECT_EQ(w().WordListPicture.Visible(), !closed) << after;
        if (!closed) {
            EXPECT_EQ(w().WordListPicture.Top(), bottom + 135 * r()) << after << ", Chinese " << chinese;
        }
    };
    for (int step = 0; step < 2; ++step) {
        menus.CloseWordList.Click();  // 隐藏生词列表 or 显示生词列表
        ASSERT_EQ(menus.CloseWordList.Caption, w().CloseWord == 1 ? QStringLiteral("显示生词列表") : QStringLiteral("隐藏生词列表"));
        expectContent("the list's item");
        for (bool chinese : {true, false}) {
            ChineseLines(!chinese);
            expectContent("the Chinese lines' item");
        }
    }
}
