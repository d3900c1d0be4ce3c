/*
 * Puts known words on the star and exam lists, grades a word and checks what the card (labels,
 * star picture, tag box) and the level tip Form26 then show. SetUp writes the lists and pictures
 * before it loads the word data, because the lists are read at that load. Most checks go through
 * Grade, which needs no library entry; the phrase test looks a phrase up and presses one of its
 * parts instead.
 */
#include "wordcard_fixture.h"

#include "platform/msgbox.h"
#include "wordcard/level_tip.h"

class LevelsTest : public WordCardTest
{
protected:
    void SetUp() override
    {
        WordCardTest::SetUp();
        // Words on two lists show which list wins: apple is in 5.dat and 2.dat, kiwi in S3.dat and
        // S6.dat. S2.dat is not written; the 高中 list in memory also takes in the five-star words,
        // so apple still gets that tag.
        const struct { const char* file; const char* list; } lists[] = {
            {"5.dat", "$apple$"}, {"2.dat", "$apple$pear$"}, {"4.dat", "$Card$"}, {"3.dat", "$an$"},
            {"S1.dat", "$pear$"}, {"S3.dat", "$kiwi$"}, {"S6.dat", "$kiwi$plum$"}, {"S4.dat", "$fig$"},
            {"S7.dat", "$zeta$"}, {"1.dat", "$fig$"}};
        for (const auto& l : lists)
            WriteWordFile(QStringLiteral("SETTING/Level/") + QString::fromUtf8(l.file), QString::fromUtf8(l.list));
        WriteStarPictures();
        LoadWordData();
    }
    // Sets the base form and grades it directly, so the result depends on the lists and on the
    // marks set beforehand, not on an earlier look-up.
    void Grade(const QString& word)
    {
        w().WordTokenBase = word;
        w().wordcard.SetWordLevel();
    }
};

// The highest star list and the first exam list that hold the whole word, in any case; the tip
// reads the star and the level without brackets, "无分级" for neither.
TEST_F(LevelsTest, GradesTheWordOnTheCardAndTheTip)
{
    // "a" and "apples" guard the whole-word match: "$an$" begins with the one and "$apple$" is the
    // start of the other, yet neither may count. "CARD" against the stored "Card" checks the case.
    const struct { const char* word; const char* star; int stars; const char* tag; const char* tip; const char* tipText; } cases[] = {
        {"apple", "五星级高频词", 5, "(高中)", "5星", "/高中"},
        {"CARD", "四星级高频词", 4, "", "4星", ""},
        {"pear", "二星级低频词", 2, "(初中)", "2星", "/初中"},
        {"kiwi", "", 0, "(四级)", "", "四级"},
        {"fig", "一星级低频词", 1, "(六级)", "1星", "/六级"},
        {"zeta", "", 0, "(GRE)", "", "GRE"},
        {"a", "", 0, "", "", "无分级"},
        {"apples", "", 0, "", "", "无分级"},
    };
    Form26& tip = a().Form26();
    for (const auto& c : cases) {
        Grade(QString::fromUtf8(c.word));
        EXPECT_EQ(w().Label7(0).Caption(), QString::fromUtf8(c.star)) << c.word;
        const platform::Image& stars = Card().IconImage(WordPictureForm::kFrequencyStars);
        EXPECT_EQ(stars.Visible(), c.stars > 0) << c.word;
        EXPECT_EQ(stars.Picture().isNull(), c.stars == 0) << c.word;
        if (c.stars > 0) {
            // Each star picture is 4 pixels wide per star, so the width proves which file was
            // loaded: 20 for apple, 8 for pear.
            EXPECT_EQ(stars.Picture().width(), 4 * c.stars) << c.word;
        }
        EXPECT_EQ(Card().Label1(WordPictureForm::kExamLevelText).Caption(), QString::fromUtf8(c.tag)) << c.word;
        EXPECT_GE(Card().Picture7(WordPictureForm::kExamLevelTag).Width(),
                  Card().Label1(WordPictureForm::kExamLevelText).Width()) << c.word << ": the box holds the whole tag";
        EXPECT_EQ(tip.Label2.Caption(), QString::fromUtf8(c.tip)) << c.word;
        EXPECT_EQ(tip.Label1(Form26::kExamText).Caption(), QString::fromUtf8(c.tipText)) << c.word;
        if (c.stars == 0) {
            EXPECT_EQ(tip.Label2.Width(), 15) << c.word;
        }
    }
}

// The tip's study badge is as wide as a new word's count needs, and a sliver otherwise.
TEST_F(LevelsTest, TheTipsBadgeFollowsTheNewWordMark)
{
    Form26& tip = a().Form26();
    ASSERT_FALSE(tip.Label1(Form26::kMasteredTick).Visible()) << "no word is mastered on a first start";
    const struct { const char* mark; double width; } cases[] = {{"◆", 400}, {"", 15}};
    for (const auto& c : cases) {
        // The mark has to be set before grading, since the widths are checked straight after it.
        w().bmf = QString::fromUtf8(c.mark);
        Grade(QStringLiteral("apple"));
        EXPECT_DOUBLE_EQ(tip.Picture7(Form26::kLabelsHolder).Width(), c.width * r()) << c.mark;
        // The tip ends 15·r after the badge: with r = 1, 415 past the badge's left edge for a new
        // word and 30 otherwise.
        EXPECT_DOUBLE_EQ(tip.Width(), tip.Picture7(Form26::kLabelsHolder).Left() + c.width * r() + 15 * r()) << c.mark;
    }
}

// A pressed phrase part is graded on its own, its tag in brackets; a wide tag widens the card.
TEST_F(LevelsTest, APressedPartIsGradedOnItsOwn)
{
    // The phrase has an entry of its own but is on no level list, so its star text stays empty
    // until a part is pressed.
    UseLibrary(QStringLiteral("$kiwi apple[x]词组$kiwi[kiwi]猕猴桃$apple[3pl]苹果$"));
    LookUpClicked(QStringLiteral("kiwi apple"), QStringLiteral("kiwi apple"));
    EXPECT_TRUE(w().Label7(0).Caption().isEmpty());
    Card().Label1.MouseDown(WordPictureForm::kSecondPhrasePart, 1, 0, 0, 0);
    EXPECT_EQ(w().CurrentWordCut, QStringLiteral("apple"));
    EXPECT_EQ(w().Label7(2).Caption(), QStringLiteral("五星级高频词"));
    EXPECT_EQ(Card().Label1(WordPictureForm::kPartTag1 + 1).Caption(), QStringLiteral("(高中)"));
    EXPECT_TRUE(Card().IconImage(WordPictureForm::kPartStars1 + 1).Visible());
    EXPECT_TRUE(Card().Picture7(WordPictureForm::kPartTagBox1 + 1).Visible());
    // The first part was not pressed, so its stars must stay hidden.
    EXPECT_FALSE(Card().IconImage(WordPictureForm::kPartStars1).Visible());
    const platform::PictureBox& box = Card().Picture7(WordPictureForm::kPartTagBox1 + 1);
    EXPECT_GE(Card().Width(), box.Left() + box.Width() + 30 * r());
}

// A click on a star hides the card and explains the stars.
TEST_F(LevelsTest, AClickOnTheStarsExplainsThem)
{
    // Shown first, so that the check for a hidden card can fail.
    Card().Show();
    Card().IconImage.Click(WordPictureForm::kFrequencyStars);
    EXPECT_FALSE(Card().Visible());
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_TRUE(platform::MsgBox::script().shown[0].prompt.startsWith(QStringLiteral("软件根据权威的柯林斯英语词典")));
}
