/*
 * Checks how a plain sentence is cut into words, phrases and separators and written as markup, and
 * how a word finds its base form. In the expected strings a word is its typed text, "$", its base
 * form and "$$$$$", between "^" signs; blanks, punctuation and digits stand bare. The libraries
 * are small texts, so an expected base form can be traced to a headword or to its absence.
 */
#include <QString>

#include <gtest/gtest.h>

#include "editing/markup_builder.h"
#include "support/qt_printers.h"
#include "wordcard/word_library.h"

namespace {
// A library text of headwords, each entry "$" + headword + "[]", closed by a last "$".
QString Library(std::initializer_list<const char*> headwords)
{
    // {"look", "look at"} gives "$look[]x$look at[]x$"; an empty list gives a lone "$".
    QString text;
    for (const char* h : headwords)
        text += u'$' + QString::fromUtf8(h) + QStringLiteral("[]x");
    return text + u'$';
}

QString Build(const QString& text, const QString& words, const QString& phrases)
{
    WordLibraryIndex wordIndex, phraseIndex;
    return BuildSentenceMarkup(text, {words, wordIndex}, {phrases, phraseIndex});
}

QString Build(const QString& text, const QString& library)
{
    return Build(text, library, library);
}
}  // namespace

TEST(BuildSentenceMarkup, WordsSeparatorsAndPhrases)
{
    // "looked at" joins although only "look at" is listed, since "looked" reduces to "look". The
    // apostrophe and the "é" act as separators, and "don", which is not listed, keeps its own text
    // as base form.
    const QString lib = Library({"hello", "world", "hi", "apple", "this", "look", "look at"});
    const struct
    {
        const char* text;
        const char* field;
    } cases[] = {
        {"", "^"},
        {"...", "^...^"},
        {"Hello, world.", "^Hello$hello$$$$$^, ^world$world$$$$$^.^"},
        {" Hi", "^ ^Hi$hi$$$$$^"},
        {"Hi.", "^Hi$hi$$$$$^.^"},
        {"3 apples", "^3 ^apples$apple$$$$$^"},
        {"Look at this", "^Look at$look at$$$$$^ ^this$this$$$$$^"},
        {"looked at", "^looked at$look at$$$$$^"},
        {"look  at", "^look$look$$$$$^  ^at$at$$$$$^"},            // two blanks: no phrase
        {"don't", "^don$don$$$$$^'^t$t$$$$$^"},
        {"café", "^caf$caf$$$$$^é^"},
        {"hi\r\nhi", "^hi$hi$$$$$^\r\n^hi$hi$$$$$^"},
        {"HELLO", "^HELLO$hello$$$$$^"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Build(QString::fromUtf8(c.text), lib), QString::fromUtf8(c.field)) << c.text;
}

TEST(BuildSentenceMarkup, JoinsThreeWordPhrasesThroughTwoWordOnes)
{
    const QString lib = Library({"as well", "as well as", "well-known"});
    EXPECT_EQ(Build(QStringLiteral("as well as"), lib), QStringLiteral("^as well as$as well as$$$$$^"));
    EXPECT_EQ(Build(QStringLiteral("well-known"), lib), QStringLiteral("^well-known$well-known$$$$$^"));
    EXPECT_EQ(Build(QStringLiteral("well-known"), Library({"well"})),
              QStringLiteral("^well$well$$$$$^-^known$known$$$$$^"));
}

// The add-sentence window takes its phrases from the phrase library and its base forms from the
// word library.
TEST(BuildSentenceMarkup, PhrasesFromTheirOwnLibrary)
{
    // With no word library "Look at" keeps its capital in the base form too. In the last row the
    // phrase stands only in the word library, so nothing is joined.
    const struct
    {
        const char* text;
        QString words, phrases;
        const char* field;
    } cases[] = {
        {"Hello world.", QString(), QString(), "^Hello$Hello$$$$$^ ^world$world$$$$$^.^"},
        {"Look at me", QString(), Library({"look at"}), "^Look at$Look at$$$$$^ ^me$me$$$$$^"},
        {"looked at", Library({"look"}), Library({"look at"}), "^looked at$look at$$$$$^"},
        {"look at", Library({"look at"}), QString(), "^look$look$$$$$^ ^at$at$$$$$^"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Build(QString::fromUtf8(c.text), c.words, c.phrases), QString::fromUtf8(c.field)) << c.text;
}

TEST(FindBaseForm, StripsLowerCaseEndingsInOrder)
{
    const QString lib = Library({"run", "make", "study", "happy", "stop", "play", "box", "city", "s"});
    // One index serves three library texts in this test, so answers must follow the text passed
    // in, not entries indexed earlier.
    WordLibraryIndex index;
    // "biggest" stays because "big" is not listed, and "RUNNING" because its ending is in
    // capitals; "Run" still matches, as the lookup ignores case. "ed" is not stripped down to
    // nothing.
    const struct
    {
        const char* word;
        const char* base;
    } cases[] = {{"running", "run"},  {"making", "make"}, {"studies", "study"}, {"happier", "happy"},
                 {"stopped", "stop"}, {"played", "play"}, {"boxes", "box"},     {"cities", "city"},
                 {"biggest", "biggest"}, {"RUNNING", "RUNNING"}, {"Run", "run"}, {"s", "s"},
                 {"ed", "ed"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(FindBaseForm(QString::fromUtf8(c.word), {lib, index}), QString::fromUtf8(c.base)) << c.word;
    EXPECT_EQ(FindBaseForm(QStringLiteral("its"), {Library({"it"}), index}), QStringLiteral("it"));
    EXPECT_EQ(FindBaseForm(QStringLiteral("running"), {QString(), index}), QStringLiteral("running"));
}

// The first entry of a headword answers, spelled as the library spells it.
TEST(TryHeadword, TakesTheFirstEntrysSpelling)
{
    const QString lib = QStringLiteral("$Apple[]a$apple[]b$");
    WordLibraryIndex index;
    // The word is also the output: a hit overwrites it, a miss must leave it alone.
    QString word = QStringLiteral("APPLE");
    EXPECT_TRUE(TryHeadword(word, {lib, index}));
    EXPECT_EQ(word, QStringLiteral("Apple"));
    QString missing = QStringLiteral("pear");
    EXPECT_FALSE(TryHeadword(missing, {lib, index}));
    EXPECT_EQ(missing, QStringLiteral("pear"));
}
