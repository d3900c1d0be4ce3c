#include "app/app.h"
#include "platform/vb.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

namespace {
// A sentence record: markup of the tokens, Chinese, start and end, and the rest of its fields.
QString Record(const QStringList& tokens, const QString& chinese)
{
    QString markup = QStringLiteral("^");
    for (const QString& t : tokens) {
        const bool word = !t.isEmpty() && t.at(0).isLetter();
        markup += word ? t + u'$' + t.toLower() + QStringLiteral("$$$$$^") : t + u'^';
    }
    return markup + u'#' + chinese + QStringLiteral("#0#1#") + QString(12, u'#');
}
}  // namespace

// A lesson of three sentences open in the full text: "Hello, Tom." / "\"Good day." / "42", the
// loader's labels 1 to 14, each sentence's tokens followed by its hidden end label.
class LongPressTest : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        WriteCourse(1, {Record({QStringLiteral("Hello"), QStringLiteral(","), QStringLiteral(" "), QStringLiteral("Tom"),
                                QStringLiteral(".")},
                               QStringLiteral("句子")),
                        Record({QStringLiteral("\""), QStringLiteral("Good"), QStringLiteral(" "), QStringLiteral("day"),
                                QStringLiteral(".")},
                               QStringLiteral("句子")),
                        Record({QStringLiteral("42")}, QStringLiteral("句子"))});
        OpenCourseLesson(1);
        ASSERT_EQ(w().ModeIndex, FullTextMode);
        ASSERT_EQ(w().AllWordCount, 14);
    }
    // The left button pressed on full-text label k and held for ms on the test clock; with Alt held
    // down over the press when told.
    void Hold(int k, int ms, bool alt = false)
    {
        int key = platform::vbKeyMenu;
        if (alt)
            w().KeyDown(key, 4);
        HoldControl(w(), w().AllWordTextLabel(k), ms);
        key = platform::vbKeyMenu;
        if (alt)
            w().KeyUp(key, 0);
    }
};

TEST_F(LongPressTest, AShortPressOpensNothing)
{
    Hold(4, 299);
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_FALSE(w().Timer25(kLongPressBrowseJob).Enabled());
}

// A held punctuation token opens its neighbour: the word before it, or after it when it opens a
// sentence.
TEST_F(LongPressTest, HeldTokenOpensTheWordScreenForItsWord)
{
    const struct { int pressed, word, sentence, scan; } cases[] = {
        {1, 1, 1, 0}, {2, 1, 1, 0}, {4, 4, 1, 0}, {7, 8, 2, 6}, {10, 10, 2, 6}};
    for (const auto& c : cases) {
        EnterMode(w(), FullTextMode);
        Hold(c.pressed, 300);
        EXPECT_EQ(w().ModeIndex, WordBrowseMode) << c.pressed;
        EXPECT_EQ(w().nzc, c.word) << c.pressed;
        EXPECT_EQ(w().AllCurrentWord, c.word) << c.pressed;
        EXPECT_EQ(w().f, c.sentence) << c.pressed;
        EXPECT_EQ(w().AllWordScan, c.scan) << c.pressed;
        EXPECT_EQ(w().ReturnMode, FullTextMode);
        EXPECT_TRUE(w().Picture7(kBrowseReturnTip).Visible());
        EXPECT_TRUE(w().VoiceModePicture.Visible());
    }
}

TEST_F(LongPressTest, AltOpensWordFillInWithItsReturnTip)
{
    Hold(4, 300, true);
    EXPECT_EQ(w().ModeIndex, WordFillInMode);
    EXPECT_TRUE(w().Picture7(kFillInReturnTip).Visible());
    EXPECT_DOUBLE_EQ(w().IconImage(kTabMarker).Left(), w().TabImage(WordFillInMode).Left());
}

// A sentence without a word: the job finds no word position and leaves the mode as it was.
TEST_F(LongPressTest, ASentenceWithoutAWordOpensNothing)
{
    Hold(13, 300);
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_FALSE(w().Timer25(kLongPressBrowseJob).Enabled());
}

// Back from the fill-in screen by a click on its result panel: to the full text it was opened from.
TEST_F(LongPressTest, ClickOnTheFillInPanelReturns)
{
    Hold(4, 300, true);
    ASSERT_EQ(w().ModeIndex, WordFillInMode);
    ClickControl(w(), w().Picture7(kFillInResults));
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_FALSE(w().VideoWrite);
    EXPECT_TRUE(w().AllWordModePicture.Visible());
}
