#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "menus/menu_holder.h"
#include "text_fixture.h"

class ProseLayout : public TextViewTest
{
protected:
    void SetUp() override
    {
        TextViewTest::SetUp();
        w().AllChineseCheck = 0;
        w().LessonIndex = 1;
    }
    platform::Label& label(int s, int u) { return w().AllWordTextLabel(LabelOf(s, u)); }
    int closing(int s) { return s < w().AllSenCount ? LabelOf(s + 1, 1) - 1 : w().AllWordCount; }
    void Lay()
    {
        w().textview.ShowEnglishChinese();
        w().textview.ShowTextMode();
    }
    // Three sentences; the first one's record ends a paragraph, with the marks given.
    void ThreeSentences(const QString& firstMarks, const QString& lastMarks = QString())
    {
        MadeSentence one = Words({"One", " ", "two"}), two = Words({"Three"}), three = Words({"Four"});
        one.tail = QStringLiteral("0#1#") + firstMarks + u'#';
        three.tail = QStringLiteral("0#1#") + lastMarks + u'#';
        MakeLesson({one, two, three, Words({"Five"})});
    }
};

// Plain prose: paragraphs start at 855 + the template's width, continuation lines at 360, and
// sentences of one paragraph run on in the same line.
TEST_F(ProseLayout, PlainProseRunsOnWithinAParagraph)
{
    w().CurrentBook = QStringLiteral("背诵为王第二册");
    ThreeSentences(QStringLiteral("|"));
    Lay();
    const double first = 855 + kW0;
    EXPECT_EQ(label(1, 1).Left(), first);
    EXPECT_EQ(label(2, 1).Left(), first);
    EXPECT_EQ(label(2, 1).Top(), label(1, 1).Top() + kLineHeight + 60);
    EXPECT_EQ(label(3, 1).Left(), label(2, 1).Left() + label(2, 1).Width());
    EXPECT_EQ(label(3, 1).Top(), label(2, 1).Top());
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(w().SenNumLabel(n).Visible());
        EXPECT_FALSE(w().AllVoiceImage(n).Visible());
        EXPECT_FALSE(w().AllChineseLabel(n).Visible());
        EXPECT_FALSE(w().AllWordTextLabel(closing(n)).Visible());
    }
    EXPECT_FALSE(a().Form2().ShowIndex.Enabled);
    w().textview.OnlyShowEnglish();
    EXPECT_TRUE(a().Form2().ShowIndex.Enabled);
}

// In prose only a word that ends in a small letter wraps; a capital, a digit or a mark stays.
TEST_F(ProseLayout, OnlyWordsEndingInASmallLetterWrap)
{
    w().CurrentBook = QStringLiteral("背诵为王第二册");
    const struct { const char* caption; bool wraps; } cases[] = {
        {"word", true}, {"I", false}, {"NASA", false}, {"1999", false}, {"word,", false}, {"Word", true}};
    for (const auto& c : cases) {
        MadeSentence s;
        s.units = {{QStringLiteral("w"), 9700 - 855 - kW0}, {QString::fromUtf8(c.caption), 100}};
        MakeLesson({s});
        Lay();
        EXPECT_EQ(label(1, 2).Left() == 360, c.wraps) << c.caption;
        EXPECT_EQ(label(1, 2).Top(), c.wraps ? 140 + kLineHeight + 60 : 140) << c.caption;
    }
}

// The picture layout reads the pictures of the lesson's folder in text order; a paragraph without a
// picture gets a gap, wider after a heading.
TEST_F(ProseLayout, PicturesStandBetweenParagraphs)
{
    w().CurrentBook = ProseBook(1);
    ThreeSentences(QStringLiteral("|{"), QStringLiteral("`|"));
    Lay();
    EXPECT_EQ(w().PictureFileNum, 1);
    EXPECT_EQ(w().LessonImageIndex, 3);
    const platform::Image& picture = w().LessonImage(1);
    EXPECT_TRUE(picture.Visible());
    EXPECT_EQ(picture.Width(), 60 * 15);
    EXPECT_EQ(label(2, 1).Top(), picture.Top() + picture.Height() + 60);
    EXPECT_FALSE(w().LessonImage(2).Visible());
    EXPECT_EQ(label(4, 1).Top(), w().AllWordTextLabel(closing(3)).Top() + kLineHeight + 150);
    EXPECT_FALSE(w().LessonImage(3).Visible());
    // The speaker labels stand on the first line of their sentences.
    EXPECT_TRUE(w().CharLabel(1).Visible());
    EXPECT_EQ(w().CharLabelIndex, 4);
}

TEST_F(ProseLayout, AMissingPictureLeavesAGap)
{
    w().CurrentBook = ProseBook(2);
    w().LessonIndex = 2;
    ThreeSentences(QStringLiteral("|{"));
    Lay();
    EXPECT_FALSE(w().LessonImage(1).Visible());
    EXPECT_EQ(label(2, 1).Top(), w().AllWordTextLabel(closing(1)).Top() + kLineHeight + 90);
}

// A first sentence marked as heading stands bold and centred over the text; the next layout of
// the sentence view takes the title back.
TEST_F(ProseLayout, AHeadingBecomesACentredBoldTitle)
{
    for (int row : {1, 14}) {
        w().CurrentBook = ProseBook(row);
        ThreeSentences(QStringLiteral("`|"));
        Lay();
        // Laid out, the closing label stood 15 back over the title's last word.
        const double title = w().AllWordTextLabel(closing(1)).Left() - 15 - label(1, 1).Left();
        const double shift = row == 1 ? 5 : 3;
        EXPECT_TRUE(label(1, 1).FontBold());
        EXPECT_FALSE(label(2, 1).FontBold());
        EXPECT_NEAR(w().AllWordTextLabel(0).Left(),
                    std::floor(w().AllWordMainPicture.Width() / 2) - std::floor(title / 2) - kW0 - shift * kW0, 1);
        w().textview.OnlyShowEnglish();
        EXPECT_FALSE(label(1, 1).FontBold());
    }
}

TEST_F(ProseLayout, EvenLessonsOfOneCourseStartSentenceTwoAtTheSpeakerColumn)
{
    w().CurrentBook = ProseBook(22);
    for (int lesson : {2, 3}) {
        w().LessonIndex = lesson;
        ThreeSentences(QString());
        Lay();
        EXPECT_EQ(label(2, 1).Left() == w().CharLabel(1).Left(), lesson == 2) << lesson;
    }
}
