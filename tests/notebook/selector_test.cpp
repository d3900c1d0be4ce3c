#include <gtest/gtest.h>

#include "notebook/key_sentence_selector.h"
#include "notebook_fixture.h"

namespace {
// The seven exam lists: 初中 "$cat$dog$", 高中 with a five-star word, 四级 "$cat$big$", the rest empty.
QStringList Lists()
{
    return {QStringLiteral("$cat$dog$"), QStringLiteral("$star$"), QStringLiteral("$Cat$big$"), QString(), QString(),
            QString(), QString()};
}

QString Key(const QStringList& records, int sentence)
{
    for (const SentenceDifficulty& row : RankByDifficulty(records, Lists()))
        if (row.sentence == sentence)
            return row.key;
    return QString();
}
}  // namespace

TEST(SelectorDifficulty, PointsByLevelAndNewWords)
{
    using L = LessonTest;
    const struct { QString english; const char* key; } cases[] = {
        {QStringLiteral("cat dog cat dog cat"), "095"},       // five 初中 words: the first list wins for cat
        {QStringLiteral("*big big big"), "061"},               // one new 四级 word three times: 3 x (3 + 10)
        {QStringLiteral("star"), "098"},                       // a five-star word counts as 高中
        {QStringLiteral("zebra"), "099"},                      // on no list: 1
        {QStringLiteral("!?"), "100"},                         // no word
        {QStringLiteral("*big *big *big *big *big *big *big *big"), "000"},   // capped at 100
    };
    for (const auto& c : cases)
        EXPECT_EQ(Key({L::Sen(c.english, QStringLiteral("中"))}, 1), QString::fromUtf8(c.key)) << c.english.toStdString();
    // Only the base form's first token decides whether it is new.
    EXPECT_EQ(Key({L::Sen(QStringLiteral("zebra"), QStringLiteral("中")), L::Sen(QStringLiteral("*zebra"), QStringLiteral("中"))}, 2),
              QStringLiteral("099"));
}

TEST(SelectorDifficulty, HardestFirstThenByTextWithoutCase)
{
    using L = LessonTest;
    const QStringList records = {L::Sen(QStringLiteral("Bee"), QStringLiteral("一")), L::Sen(QStringLiteral("!"), QStringLiteral("二")),
                                 L::Sen(QStringLiteral("*big"), QStringLiteral("三")), L::Sen(QStringLiteral("ant"), QStringLiteral("四"))};
    std::vector<int> order;
    for (const SentenceDifficulty& row : RankByDifficulty(records, Lists()))
        order.push_back(row.sentence);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 1, 2}));
}

class Selector : public NotebookTest
{
protected:
    // The lesson opened, the selector opened from the key-sentence menu in the order it keeps ("0"
    // lesson order, "1" difficulty), the order's option clicked with the mouse where the other one
    // shows, and its list built.
    Form20& OpenSelector(const QStringList& records, const char* order)
    {
        OpenLesson(records);
        Menus().ymk(0).Click();
        Advance(10);
        Form20& selector = a().Form20();
        const bool lessonOrder = QString::fromUtf8(order) == QStringLiteral("0");
        if (selector.Option1.Value() != lessonOrder) {
            ClickControl(selector, lessonOrder ? selector.Option1 : selector.Option2);
            Advance(10);
        }
        EXPECT_EQ(selector.Option1.Value(), lessonOrder);
        return selector;
    }
    static platform::ListBox& ShownList(Form20& selector)
    {
        return selector.Option1.Value() ? selector.List1 : selector.List3;
    }
};

// Confirming sets every sentence's mark from its row; cancelling changes and writes nothing.
TEST_F(Selector, ConfirmAppliesTheTicksOfEveryRow)
{
    const QStringList records = {Sen(QStringLiteral("One."), QStringLiteral("一")) + QStringLiteral("@#"),
                                 Sen(QStringLiteral("Two."), QStringLiteral("二")),
                                 Sen(QStringLiteral("Three."), QStringLiteral("三"))};
    for (const char* order : {"0", "1"}) {
        Form20& selector = OpenSelector(records, order);
        platform::ListBox& list = ShownList(selector);
        EXPECT_EQ(selector.Option1.Value(), w().TM41 == QStringLiteral("0"));
        ASSERT_EQ(list.ListCount(), 3);
        for (int row = 0; row < 3; ++row) {
            const int sentence = int(list.ItemData(row));
            EXPECT_EQ(list.Selected(row), sentence == 1) << order;
            list.SetSelected(row, sentence == 2);
        }
        selector.Command2.Click();
        EXPECT_FALSE(a().Form20.Loaded());
        EXPECT_EQ(Stored(1), records[0].left(records[0].size() - 2)) << order;
        EXPECT_EQ(Stored(2), records[1] + QStringLiteral("@#")) << order;
        EXPECT_EQ(Stored(3), records[2]) << order;
    }
}

TEST_F(Selector, CancelAndAnotherLessonChangeNothing)
{
    const QStringList records = {Sen(QStringLiteral("One."), QStringLiteral("一")), Sen(QStringLiteral("Two."), QStringLiteral("二"))};
    WriteLesson(2, records);
    OpenSelector(records, "0");
    a().Form20().List1.SetSelected(0, true);
    a().Form20().Command1.Click();
    EXPECT_EQ(Stored(1), records[0]);
    Menus().ymk(0).Click();
    Advance(10);
    ASSERT_TRUE(a().Form20().Option1.Value()) << "the selector opens again in the order chosen last";
    ASSERT_TRUE(a().Form20().List1.Visible());
    a().Form20().List1.SetSelected(0, true);
    Open(2);
    a().Form20().Command2.Click();
    EXPECT_FALSE(a().Form20.Loaded());
    EXPECT_EQ(Stored(1, QStringLiteral("英语口语句型速成"), 2), records[0]);
    EXPECT_EQ(Stored(1), records[0]);
}

// The difficulty order reads the exam lists of the program folder, as the word-data window loads
// them: a word of 初中 counts 1 even where GRE also holds it, a GRE word 4, any other word 1.
TEST_F(Selector, DifficultyOrderFollowsTheExamListsOfTheProgramFolder)
{
    WriteProgramFile(QStringLiteral("SETTING/Level/S1.dat"), QByteArray("$cat$"));
    WriteProgramFile(QStringLiteral("SETTING/Level/S7.dat"), QByteArray("$Cat$ubiquitous$"));
    a().Form4.Unload();
    Form20& selector = OpenSelector({Sen(QStringLiteral("Cat cat."), QStringLiteral("猫")),            // 1 + 1: "098"
                                     Sen(QStringLiteral("Zebra zebra zebra."), QStringLiteral("斑马")),  // 3 x 1: "097"
                                     Sen(QStringLiteral("Ubiquitous."), QStringLiteral("无处不在"))},  // 4: "096"
                                    "1");
    const platform::ListBox& list = selector.List3;
    ASSERT_TRUE(list.Visible());
    std::vector<int> order;
    for (int row = 0; row < list.ListCount(); ++row)
        order.push_back(int(list.ItemData(row)));
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

// Only the key mark "@#" that ends a record ticks its row, in both orders: an "@" in the text or
// a note ending in "@" is no mark, and confirming without a change leaves each record as it was.
TEST_F(Selector, OnlyTheMarkAtTheEndTicksARow)
{
    const QStringList records = {Sen(QStringLiteral("Mail me at home."), QStringLiteral("一"), QStringLiteral("1"),
                                     QStringLiteral("2"), {{5, QStringLiteral("a@b")}}),
                                 Sen(QStringLiteral("Two."), QStringLiteral("二"), QStringLiteral("2"),
                                     QStringLiteral("3"), {{5, QStringLiteral("note@")}}),
                                 Sen(QStringLiteral("Three."), QStringLiteral("三")) + QStringLiteral("@#")};
    for (const char* order : {"0", "1"}) {
        Form20& selector = OpenSelector(records, order);
        const platform::ListBox& list = ShownList(selector);
        ASSERT_EQ(list.ListCount(), 3) << order;
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(list.Selected(row), list.ItemData(row) == 3) << "order " << order << " sentence " << list.ItemData(row);
        selector.Command2.Click();
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(Stored(k), records[k - 1]) << "order " << order << " sentence " << k;
    }
}
