#include <gtest/gtest.h>

#include "support/qt_printers.h"
#include "wordwindows/new_word_list.h"

namespace {
// A lesson of two sentences; "the" and "The" are two keys, "book" is marked twice, a token
// without its second "$" and one with an empty base form give no key.
const QString kLesson = QStringLiteral("*^The$The$$^ ^book$book$◆$^ ^is$be$$^ ^on$on$$^ ^the$the$$^ ^desk$desk$$^#书在桌上。#*"
                                       "^Books$book$◆$^ ^broken$^ ^x$$$^ ^ran$run$$^ ^quickly$quickly$$^#书。#*");

QStringList Texts(const std::vector<NewWordItem>& items)
{
    QStringList t;
    for (const NewWordItem& i : items)
        t << i.Text() + (i.ticked ? QStringLiteral(" ✓") : QString());
    return t;
}

TEST(LessonWordKeys, EachBaseFormOnceInTheOrderOfItsFirstToken)
{
    EXPECT_EQ(LessonWordKeys(kLesson),
              (QStringList{"The", "book", "be", "on", "the", "desk", "run", "quickly"}));
    const char* empty[] = {"", "*", "*no words#中文#*", "^", "*^$^", "^^^", "*^word^*"};
    for (const char* lesson : empty)
        EXPECT_TRUE(LessonWordKeys(QString::fromUtf8(lesson)).isEmpty()) << lesson;
    // The text after the last "^" is never examined, nor the first character.
    EXPECT_EQ(LessonWordKeys(QStringLiteral("$a$^b$b$$^c$c$$")), QStringList{"b"});
}

TEST(NewWordItems, GroupsByTheFirstListThatHoldsTheKeyInBothOrders)
{
    const QStringList keys = LessonWordKeys(kLesson);
    const QStringList stars = {"$the$be$", "$on$", "$book$desk$", "", "$run$the$"};   // 5 … 1 stars
    EXPECT_EQ(Texts(NewWordItems(kLesson, keys, FrequencyGroups(stars), QStringLiteral("[其他]"), QStringLiteral(":F"))),
              (QStringList{"[一星级]run", "[三星级]book ✓", "[三星级]desk", "[四星级]on", "[五星级]be", "[五星级]The",
                           "[五星级]the", "[其他]quickly"}));
    const QStringList exams = {"$on$", "$the$be$on$", "", "", "$run$on$", "", "$quickly$"};   // 初中 … GRE
    EXPECT_EQ(Texts(NewWordItems(kLesson, keys, LevelGroups(exams), QStringLiteral("[其他]"), QStringLiteral(":H"))),
              (QStringList{"[GRE]quickly", "[雅思]run", "[高中]be", "[高中]The", "[高中]the", "[初中]on",
                           "[其他]book ✓", "[其他]desk"}));
}

// A list word is the text between two "$": a list's text before its first "$" and after its last
// holds none.
TEST(NewWordItems, AListWordIsWhatTwoDollarsEnclose)
{
    const QString lesson = QStringLiteral("*^On$on$◆$^ ^desk$desk$$^#桌上。#*");
    const QStringList stars = {"on$desk", "", "", "", "$desk$"};
    EXPECT_EQ(Texts(NewWordItems(lesson, LessonWordKeys(lesson), FrequencyGroups(stars), QStringLiteral("[其他]"),
                                 QStringLiteral(":F"))),
              (QStringList{"[一星级]desk", "[其他]on ✓"}));
}

TEST(MarkNewWords, TicksMarkTheFirstUnmarkedTokenAndAnUntickClearsEveryMark)
{
    const struct
    {
        const char* name;
        NewWordItem item;
        const char* before;
        const char* after;
    } cases[] = {
        {"tick", {"", "on", true}, "^on$on$$^ ^on$on$$^", "^on$on$◆$^ ^on$on$$^"},
        {"tick again", {"", "on", true}, "^on$on$◆$^ ^on$on$$^", "^on$on$◆$^ ^on$on$◆$^"},
        {"tick, none left", {"", "on", true}, "^on$on$◆$^", "^on$on$◆$^"},
        {"untick clears all", {"", "on", false}, "^on$on$◆$^ ^On$on$◆$^ ^on$on$$^", "^on$on$$^ ^On$on$$^ ^on$on$$^"},
        {"case counts", {"", "the", true}, "^The$The$$^ ^the$the$$^", "^The$The$$^ ^the$the$◆$^"},
        {"empty key", {"", "", true}, "^x$$$^ ^y$$◆$^", "^x$$$^ ^y$$◆$^"},
        {"empty key untick", {"", "", false}, "^y$$◆$^", "^y$$◆$^"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkNewWords(QString::fromUtf8(c.before), {c.item}), QString::fromUtf8(c.after)) << c.name;
}
}  // namespace
