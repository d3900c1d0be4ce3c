#include <gtest/gtest.h>

#include <cmath>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/records.h"
#include "menus/menu_holder.h"
#include "platform/screen.h"
#include "text_fixture.h"

using platform::BottomOf;
using platform::RightOf;

namespace {
// A picture of 60 by 45 pixels, as a course brings it.
const char kPicture[] =
    "\x47\x49\x46\x38\x39\x61\x3c\x00\x2d\x00\xf0\x00\x00\x87\xce\xeb\x00\x00\x00\x21\xf9\x04\x00\x00\x00\x00\x00"
    "\x2c\x00\x00\x00\x00\x3c\x00\x2d\x00\x00\x02\x35\x84\x8f\xa9\xcb\xed\x0f\xa3\x9c\xb4\xda\x8b\xb3\xde\xbc\xfb"
    "\x0f\x86\xe2\x48\x96\xe6\x89\xa6\xea\xca\xb6\xee\x0b\xc7\xf2\x4c\xd7\xf6\x8d\xe7\xfa\xce\xf7\xfe\x0f\x0c\x0a"
    "\x87\xc4\xa2\xf1\x88\x4c\x2a\x97\x4c\x66\x01\x00\x3b";

// The words before the label a case looks at, as in the full text's own cases.
const char* const kLead = "The learner reads this sentence aloud until every word in it comes easily ";
}  // namespace

// A lesson of a prose course opened from the course tree in the full text, its Chinese lines off
// by 英文模式, so that it is laid out as prose; the marks of a record after its sixteen fields, as
// the courses bring them.
class ProseLayout : public TextViewTest
{
protected:
    void OpenProse(const QStringList& records, int row, int lesson = 1)
    {
        OpenWith(records, ProseBook(row), lesson);
        ChineseLines(false);
    }
    static QString Marked(const QString& record, const QString& marks)
    {
        return marks.isEmpty() ? record : record + marks + u'#';
    }
    // "One two", "Three", "Four" and "Five"; the first record carries firstMarks, the third lastMarks.
    static QStringList ThreeSentences(const QString& firstMarks, const QString& lastMarks = QString())
    {
        return {Marked(Sen(QStringLiteral("One two"), QStringLiteral("一二")), firstMarks), Sen(QStringLiteral("Three"), QStringLiteral("三")),
                Marked(Sen(QStringLiteral("Four"), QStringLiteral("四")), lastMarks), Sen(QStringLiteral("Five"), QStringLiteral("五"))};
    }
    double W0() { return w().AllWordTextLabel(0).Width(); }
    double LineHeight() { return Unit(1, 1).Height(); }
};

// Plain prose: paragraphs start at 855 + the template's width, continuation lines at 360, and
// sentences of one paragraph run on in the same line; the sentences' numbers, icons, Chinese lines
// and the number items are off, and the sentence layout with Chinese lines brings the items back.
TEST_F(ProseLayout, PlainProseRunsOnWithinAParagraph)
{
    OpenProse(ThreeSentences(QStringLiteral("|")), 14);
    ASSERT_EQ(ProseBook(14), QStringLiteral("背诵为王第二册"));
    const double first = 855 * r() + W0();
    EXPECT_EQ(Unit(1, 1).Left(), first);
    EXPECT_EQ(Unit(2, 1).Left(), first);
    EXPECT_EQ(Unit(2, 1).Top(), Unit(1, 1).Top() + LineHeight() + 60 * r());
    EXPECT_EQ(Unit(3, 1).Left(), RightOf(Unit(2, 1)));
    EXPECT_EQ(Unit(3, 1).Top(), Unit(2, 1).Top());
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(w().SenNumLabel(n).Visible());
        EXPECT_FALSE(w().AllVoiceImage(n).Visible());
        EXPECT_FALSE(w().AllChineseLabel(n).Visible());
        EXPECT_FALSE(Closing(n).Visible());
    }
    EXPECT_FALSE(a().Form2().ShowIndex.Enabled);
    ChineseLines(true);
    EXPECT_TRUE(a().Form2().ShowIndex.Enabled);
}

// In prose only a word that ends in a small letter goes to a continuation line when it ends past
// the margin; a capital, a digit or a mark at its end keeps it on its line, however far it runs.
// Each case is the last label of a paragraph, the margin put by the window's width at the label's
// end as the program measured it, and a twip and most of the label before.
TEST_F(ProseLayout, OnlyWordsEndingInASmallLetterWrap)
{
    const struct { const char* token; const char* caption; bool wraps; } cases[] = {
        {"word$word$$$$$", "word", true}, {"I$i$$$$$", "I", false}, {"NASA$nasa$$$$$", "NASA", false},
        {"1999", "1999", false}, {"word,$word$$$$$", "word,", false}, {"Word$word$$$$$", "Word", true}};
    QStringList records;
    for (const auto& c : cases) {
        QString record = Sen(QStringLiteral("x"), QStringLiteral("中文"));
        SetRecordField(record, 1, u'#', Markup(QString::fromLatin1(kLead)) + QString::fromUtf8(c.token) + u'^');
        records << Marked(record, QStringLiteral("|"));
    }
    OpenProse(records, 14);
    for (int s = 1; s <= int(std::size(cases)); ++s) {
        const auto& c = cases[s - 1];
        const int last = UnitCount(s);
        ASSERT_EQ(Unit(s, last).Caption(), QString::fromUtf8(c.caption));
        ASSERT_TRUE(Widest());
        ASSERT_EQ(Unit(s, last).Top(), Unit(s, 1).Top()) << "paragraph " << s << " stands on one line";
        const double right = RightOf(Unit(s, last)), width = Unit(s, last).Width();
        for (double past : {0.0, 1.0, width - 1}) {
            ASSERT_TRUE(PutWrapMarginAt(right - past)) << c.caption;
            const platform::Label &label = Unit(s, last), &prev = Unit(s, last - 1);
            const bool wraps = c.wraps && past > 0;
            ASSERT_EQ(prev.Top(), Unit(s, 1).Top()) << c.caption << " the words before stay on the line";
            EXPECT_EQ(label.Left(), wraps ? 360 * r() : RightOf(prev)) << c.caption << " " << past;
            EXPECT_EQ(label.Top(), wraps ? prev.Top() + label.Height() + 60 * r() : prev.Top()) << c.caption << " " << past;
        }
    }
}

// The picture layout reads the pictures of the lesson's folder in text order; a paragraph without a
// picture gets a gap, wider after a heading. The speaker labels stand on their sentences' lines.
TEST_F(ProseLayout, PicturesStandBetweenParagraphs)
{
    WriteProgramFile(QStringLiteral("Picture/1/1.gif"), QByteArray(kPicture, sizeof kPicture - 1));
    OpenProse(ThreeSentences(QStringLiteral("|{"), QStringLiteral("`|")), 1);
    EXPECT_EQ(w().PictureFileNum, 1);
    EXPECT_EQ(w().LessonImageIndex, 3);
    const platform::Image& picture = w().LessonImage(1);
    EXPECT_TRUE(picture.Visible());
    EXPECT_EQ(picture.Width(), platform::Screen::ToTwipsX(60));
    EXPECT_EQ(Unit(2, 1).Top(), BottomOf(picture) + 60 * r());
    EXPECT_FALSE(w().LessonImage(2).Visible());
    EXPECT_EQ(Unit(4, 1).Top(), Closing(3).Top() + LineHeight() + 150 * r());
    EXPECT_FALSE(w().LessonImage(3).Visible());
    EXPECT_TRUE(w().CharLabel(1).Visible());
    EXPECT_EQ(w().CharLabelIndex, 4);
}

TEST_F(ProseLayout, AMissingPictureLeavesAGap)
{
    OpenProse(ThreeSentences(QStringLiteral("|{")), 2, 2);
    EXPECT_FALSE(w().LessonImage(1).Visible());
    EXPECT_EQ(Unit(2, 1).Top(), Closing(1).Top() + LineHeight() + 90 * r());
}

// A first sentence marked as heading stands bold and centred over the text, by its width as laid
// out before it turned bold; the next layout of the sentence view takes the title back.
TEST_F(ProseLayout, AHeadingBecomesACentredBoldTitle)
{
    for (int row : {1, 14}) {
        OpenWith(ThreeSentences(QStringLiteral("`|")), ProseBook(row));
        ChineseLines(true);
        // Laid out, the closing label stands 15 back over the title's last word.
        double title = -15 * r();
        for (int u = 1; u <= UnitCount(1); ++u)
            title += Unit(1, u).Width();
        ChineseLines(false);
        const double shift = row == 1 ? 5 : 3;
        const platform::Label& templ = w().AllWordTextLabel(0);
        EXPECT_TRUE(Unit(1, 1).FontBold());
        EXPECT_FALSE(Unit(2, 1).FontBold());
        EXPECT_NEAR(templ.Left(), std::floor(w().AllWordMainPicture.Width() / 2) - std::floor(title / 2) - W0() - shift * W0(), 1)
            << row;
        EXPECT_EQ(Unit(1, 1).Left(), RightOf(templ));
        ChineseLines(true);
        EXPECT_FALSE(Unit(1, 1).FontBold());
    }
}

TEST_F(ProseLayout, EvenLessonsOfOneCourseStartSentenceTwoAtTheSpeakerColumn)
{
    for (int lesson : {2, 3}) {
        OpenProse(ThreeSentences(QString()), 22, lesson);
        EXPECT_EQ(Unit(2, 1).Left() == w().CharLabel(1).Left(), lesson == 2) << lesson;
    }
}
