#include "app/app.h"
#include "records/count_tag.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"
#include "support/course_fixture.h"
#include "support/lesson_fixture.h"
#include "support/lesson_opener.h"
#include "support/window_fixture.h"
#include "platform/msgbox.h"

// A lesson whose sentences carry the given Chinese lines, opened from the course tree at one of
// them, sentence recall entered by its tab: the three other choices its job puts out 100 ms later.
class ListenChoice : public LessonTest
{
protected:
    void WriteLines(const QStringList& lines)
    {
        QStringList records;
        for (int k = 0; k < lines.size(); ++k)
            records << Sen(QStringLiteral("Line %1.").arg(k + 1), lines[k]);
        WriteLesson(2, records);
    }
    QStringList ChoicesAt(int sentence)
    {
        EnterMode(w(), FullTextMode);
        Open(2, sentence);
        EnterMode(w(), SentenceRecallMode);
        Advance(100);
        return {w().Label8(2).Caption(), w().Label8(3).Caption(), w().Label8(4).Caption()};
    }
};

// The wrong choices are the right answer's neighbours in the lesson's lines ordered by length,
// so about as long as it; the lesson holds them in another order.
TEST_F(ListenChoice, WrongChoicesAreTheNeighboursOfTheRightOne)
{
    const QStringList lines = {QStringLiteral("你好"), QStringLiteral("早上好"), QStringLiteral("谢谢你们"),
                               QStringLiteral("对不起打扰"), QStringLiteral("我们明天见吧")};
    WriteLines({lines[3], lines[0], lines[4], lines[2], lines[1]});
    // The sentence of each line in the lesson written.
    const int sentenceOf[] = {2, 5, 4, 1, 3};
    const struct { int right; int a, b, c; } cases[] = {{0, 1, 2, 3}, {1, 2, 3, 4}, {2, 1, 3, 4}, {3, 1, 2, 4}, {4, 1, 2, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(ChoicesAt(sentenceOf[c.right]), (QStringList{lines[c.a], lines[c.b], lines[c.c]})) << c.right;
}

TEST_F(ListenChoice, ALessonOfOneSentenceOffersItsOwnLineThreeTimes)
{
    WriteLines({QStringLiteral("只有一句")});
    EXPECT_EQ(ChoicesAt(1), QStringList(3, QStringLiteral("只有一句")));
}

// A lesson without sentences, opened from the tree in sentence recall after one with sentences,
// leaves the choices empty.
TEST_F(ListenChoice, ALessonWithoutSentencesLeavesTheChoicesEmpty)
{
    WriteLines({QStringLiteral("你好"), QStringLiteral("早上好"), QStringLiteral("谢谢你们"), QStringLiteral("对不起")});
    ASSERT_NE(ChoicesAt(1), QStringList(3, QString()));
    WriteLesson(2, {});
    Open(2);
    ASSERT_EQ(w().ModeIndex, SentenceRecallMode);
    Advance(100);
    EXPECT_EQ(QStringList({w().Label8(2).Caption(), w().Label8(3).Caption(), w().Label8(4).Caption()}),
              QStringList(3, QString()));
}

class WordCardBuild : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        UseDpi(120);
        WordPictureForm& card = a().WordPictureForm();
        card.Move(0, 0, 2400, 900);
        card.IconImage(WordPictureForm::kFrequencyStars).Move(1500, 60, 300, 200);
        card.Picture1.SetHeight(400);
        for (int k = 1; k <= 3; ++k) {
            card.Label5.Load(k);
            card.Label5(k).Move(200.0 * k, 500, 200, 240);
        }
        card.WordPronTextLabel.SetTop(280);
        w().MeaningLength = 3;
    }
    WordPictureForm& Card() { return a().WordPictureForm(); }
    void Build(const QString& headword, double tagWidth, const QString& mark)
    {
        Card().WordEnglishTextLabel.SetCaption(headword);
        Card().Picture7(WordPictureForm::kExamLevelTag).SetWidth(tagWidth);
        w().bmf = mark;
        w().Timer25(kBuildWordPopupJob).SetEnabled(true);
        Advance(1);
    }
};

TEST_F(WordCardBuild, ATagThatFitsLeavesTheCardAsItIs)
{
    const double need = 1500 + 300 + 120 * r();
    Build(QStringLiteral("apple"), 2400 - need, QString());
    EXPECT_DOUBLE_EQ(Card().Width(), 2400);
    EXPECT_DOUBLE_EQ(Card().Height(), 900);
    EXPECT_DOUBLE_EQ(Card().Label5(1).Top(), 500);
    EXPECT_FALSE(Card().Picture1.Visible());
}

// A single word with a one-line meaning: the card widens to the tag and its rows move down, the
// meaning by 45 twips at every density.
TEST_F(WordCardBuild, AWiderTagWidensTheCardAndMovesTheRowsDown)
{
    Card().WordChineseTextLabel.SetCaption(QStringLiteral("abc"));
    w().MeaningRightLimit = 100000;
    w().wordcard.bmr();                 // the meaning on one line, as the look-up lays it out
    const double pronTop = Card().WordPronTextLabel.Top();
    const double meaningTop = Card().Label5(1).Top();
    Build(QStringLiteral("apple"), 900, QString());
    const double need = 1500 + 300 + 120 * r() + 900;
    EXPECT_DOUBLE_EQ(Card().Width(), need);
    EXPECT_DOUBLE_EQ(w().MeaningRightLimit, need - 90 * r());
    EXPECT_DOUBLE_EQ(Card().WordPronTextLabel.Top(), pronTop + 30 * r());
    EXPECT_DOUBLE_EQ(Card().Label1(WordPictureForm::kOpenBracket).Top(), Card().WordPronTextLabel.Top() + 30 * r());
    for (int k = 1; k <= 3; ++k)
        EXPECT_DOUBLE_EQ(Card().Label5(k).Top(), meaningTop + 45) << k;
    EXPECT_DOUBLE_EQ(Card().Height(), meaningTop + 45 + Card().Label5(3).Height() + 180 * r());
    EXPECT_DOUBLE_EQ(Card().ModeShape(WordPictureForm::kBorder).Width(), Card().Width());
    EXPECT_DOUBLE_EQ(Card().ModeShape(WordPictureForm::kBorder).Height(), Card().Height());
}

TEST_F(WordCardBuild, TheNewWordBarGrowsTheCardByTheKindOfWord)
{
    // The bar's 400 twips, and a shift of the rows that scales with the density.
    const struct { const char* headword; bool note, manyLines; double scaled; } cases[] = {
        {"look after", false, false, 30}, {"apple", false, false, -90}, {"apple", false, true, -60}, {"apple", true, false, 0}};
    for (const auto& c : cases) {
        Card().Move(0, 0, 2400, 900);
        Card().Picture7(WordPictureForm::kInflectionNote).SetVisible(c.note);
        Card().Label5(3).SetTop(c.manyLines ? 800 : 500);
        Build(QString::fromUtf8(c.headword), 0, QStringLiteral("◆"));
        EXPECT_DOUBLE_EQ(Card().Height(), 900 + 400 + c.scaled * r()) << c.headword << c.note << c.manyLines;
        EXPECT_TRUE(Card().Picture1.Visible());
        EXPECT_DOUBLE_EQ(Card().Picture1.Top() + Card().Picture1.Height(), Card().Height() - 30 * r());
        EXPECT_DOUBLE_EQ(Card().Picture1.Width(), Card().Width() - 60 * r());
    }
}

TEST_F(WindowTest, ReverseDictationLevelTipLooksEachWordUpOnce)
{
    Form26& tip = a().Form26();
    w().SenWordCount = 3;
    w().TM51 = QStringLiteral("1");
    const struct { int word; bool looked; } steps[] = {{2, true}, {2, false}, {5, false}, {5, false}, {2, true}};
    for (const auto& s : steps) {
        tip.Hide();
        w().HintWordIndex = 0;
        w().BackWordIndex = s.word;
        w().Timer25(kReverseLevelTipJob).SetEnabled(true);
        Advance(10);
        EXPECT_EQ(w().HintWordIndex, s.looked ? s.word : 0) << s.word;
        EXPECT_EQ(tip.Visible(), s.looked) << s.word;
        EXPECT_EQ(w().LastLevelWord, s.word);
    }
    w().Timer25(kHideLevelTipJob).SetEnabled(true);
    tip.Show();
    Advance(30);
    EXPECT_FALSE(tip.Visible());
}

TEST_F(WindowTest, WordDictationLevelTipStandsBesideTheTypingBox)
{
    Form26& tip = a().Form26();
    tip.SetHeight(300);
    w().WriteWordText.Move(1000, 2000, 900, 400);
    w().WriteWordText.SetVisible(true);
    for (const char* setting : {"1", "0"}) {
        tip.Hide();
        w().TM50 = QString::fromUtf8(setting);
        w().WriteWordIndex = 2;
        w().Timer25(kDictationLevelTipJob).SetEnabled(true);
        Advance(50);
        EXPECT_EQ(w().HintWordIndex, 2);
        EXPECT_EQ(tip.Visible(), QString::fromUtf8(setting) == QStringLiteral("1"));
        EXPECT_DOUBLE_EQ(tip.Left(), w().Left() + w().SenModePicture.Left() + 1000 + 900 + 60 * r());
        EXPECT_DOUBLE_EQ(tip.Top() + tip.Height() / 2, w().Top() + w().SenModePicture.Top() + 2000 + 200);
    }
}

// A double click on a sentence's speaker icon on the text page tells the study count its tag
// shows: the count the lesson's record holds, with the reading its first click gave.
TEST_F(ListenChoice, TheSpeakerIconsDoubleClickTellsTheStudyCount)
{
    WriteLesson(2, {Sen("Hi.", "嗨。", "1", "2", {{14, "7"}})});
    Open(2);
    EnterMode(w(), TextRecallMode);
    ASSERT_EQ(a().Form32().Label2.Caption(), QStringLiteral("7"));
    platform::MsgBox::script().Clear();
    DoubleClickControl(w(), w().HornImage(1));
    Advance(150);
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(platform::MsgBox::script().shown[0].prompt, a().Form32().Label2.Caption());
}

TEST_F(WindowTest, WordTestsAnnounceTheirEnd)
{
    w().Label1(kFillInDoneText).SetAutoSize(true);
    w().Label1(kChoiceTipText).SetAutoSize(true);
    w().Label1(kChoiceRetest).Move(100, 1000, 600, 200);
    w().Timer25(kFillInTestDoneJob).SetEnabled(true);
    w().Timer25(kChoiceTestDoneJob).SetEnabled(true);
    Advance(100);
    EXPECT_TRUE(w().Label1(kFillInDoneText).Caption().startsWith(QStringLiteral("恭喜您已完成本课单词测试")));
    EXPECT_DOUBLE_EQ(w().Picture7(kFillInDoneBanner).Width(), w().Label1(kFillInDoneText).Width() + 180 * r());
    EXPECT_DOUBLE_EQ(w().ModeShape(kFillInDoneFrame).Width(), w().Picture7(kFillInDoneBanner).Width());
    EXPECT_FALSE(w().Picture7(kFillInDoneBanner).Visible());
    EXPECT_TRUE(w().Picture7(kChoiceTip).Visible());
    EXPECT_DOUBLE_EQ(w().Picture7(kChoiceTip).Top(), 1000 + 200 + 90 * r());
}
