#include <gtest/gtest.h>

#include "app/app.h"
#include "app/form1.h"
#include "platform/speech.h"
#include "support/course_fixture.h"
#include "wordcard/word_card.h"

namespace {
const char* const kNumbers[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
                                "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen"};
}  // namespace

// A first start (no settings file: the Chinese reading and continuous play are on) on a lesson of
// sixteen sentences "<Number> was studied.", each 0.8 seconds of a silent recording, read in the
// full text: each sentence, then its Chinese, then the next sentence.
class ReadingClicks : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        QStringList records;
        for (int n = 1; n <= 16; ++n)
            records << Sen(QStringLiteral("%1 was studied.").arg(QLatin1String(kNumbers[n - 1])),
                           QStringLiteral("第%1句").arg(n), QString::number(n), QString::number(n) + QStringLiteral(".8"));
        WriteCourse(1, records);
        OpenCourseLesson(1);
        if (w().ModeIndex != FullTextMode)
            Click(w(), w().TabImage(FullTextMode));
        platform::SpVoice::SpokenLog().clear();
    }
    // The full-text label of the word "studied" of sentence n.
    platform::Label& Studied(int n)
    {
        int seen = 0;
        for (int k = 1; k <= w().AllWordCount; ++k)
            if (w().AllWordTextLabel(k).Caption() == QStringLiteral("studied") && ++seen == n)
                return w().AllWordTextLabel(k);
        return w().AllWordTextLabel(0);
    }
    // Moves the clock until the Chinese of a sentence is spoken; false when it never is.
    bool UntilChineseSpoken(int n)
    {
        for (int ms = 0; ms < 5000; ms += 20) {
            if (platform::SpVoice::SpokenLog().contains(QStringLiteral("第%1句").arg(n)))
                return true;
            Advance(20);
        }
        return false;
    }
};

// The learner scrolls the full text while a sentence's Chinese is spoken and right-clicks a word
// further down: the word's sentence stays current and its card stays open, where the advance
// the Chinese reading had pending moved on to the next sentence and closed the card.
TEST_F(ReadingClicks, ARightClickDuringTheChineseReadingKeepsTheWordsCard)
{
    ASSERT_EQ(w().ModeIndex, FullTextMode);
    ASSERT_NE(w().TM14, QStringLiteral("0")) << "a first start reads the Chinese";
    Click(w(), Studied(2));
    ASSERT_EQ(w().f, 2);
    ASSERT_TRUE(UntilChineseSpoken(2));
    ASSERT_TRUE(w().AllWordDownCommand.Visible()) << "the page scrolls";
    Click(w(), w().AllWordDownCommand);
    ASSERT_LT(w().AllWordMainPicture.Top(), 0);

    Click(w(), Studied(6), 2);
    EXPECT_EQ(w().f, 6);
    EXPECT_TRUE(a().WordPictureForm().Visible());
    Advance(5000);
    EXPECT_EQ(w().f, 6) << "the sentence of the word stays current";
    EXPECT_TRUE(a().WordPictureForm().Visible()) << "the card stays open";
    EXPECT_TRUE(w().AllWordLine(w().SenTokenBase + 1).Visible());
}

// A left click on another sentence while the Chinese is spoken reads that sentence and its
// Chinese, and only then moves on.
TEST_F(ReadingClicks, ALeftClickDuringTheChineseReadingReadsTheClickedSentenceToItsEnd)
{
    Click(w(), Studied(2));
    ASSERT_TRUE(UntilChineseSpoken(2));
    Click(w(), Studied(5));
    ASSERT_EQ(w().f, 5);
    ASSERT_TRUE(UntilChineseSpoken(5)) << "the clicked sentence is read to its Chinese";
    EXPECT_EQ(w().f, 5);
}
