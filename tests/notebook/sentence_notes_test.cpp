#include <gtest/gtest.h>

#include "notebook_fixture.h"

using SentenceNotes = NotebookTest;

namespace {
QStringList Scored(int count)
{
    QStringList records;
    for (int i = 1; i <= count; ++i)
        records << LessonTest::Sen(QStringLiteral("Line."), QStringLiteral("第%1句").arg(i), QStringLiteral("0"),
                                   QStringLiteral("0"), {{6, QStringLiteral("80")}});
    return records;
}
}  // namespace

// A note leaves its box into field 5 of the current sentence with the score in field 6 and the
// record's separators in their full-width forms; the note icon follows the box.
TEST_F(SentenceNotes, LosingTheFocusWritesTheNote)
{
    const struct { const char* typed; const char* stored; bool icon; } cases[] = {
        {"plain words", "plain words", true},
        {"a#b*c~d@e", "a＃b＊c～d＠e", true},
        {"line one\nline two", "line one\nline two", true},
        {"", "", false},
    };
    for (const auto& c : cases) {
        OpenLesson(Scored(3), 2);
        w().SenNoteText.SetText(QString::fromUtf8(c.typed));
        w().SenNoteText.LostFocus();
        const QString record = Stored(2);
        EXPECT_EQ(RecordField(record, 5), QString::fromUtf8(c.stored)) << c.typed;
        EXPECT_EQ(RecordField(record, 6), QStringLiteral("80"));
        EXPECT_EQ(SeparatorCount(record, u'#'), 16);
        EXPECT_EQ(w().NoteImage(2).Visible(), c.icon) << c.typed;
    }
}

// Typing in one box shows the text in the other; the note panel's box writes the same way.
TEST_F(SentenceNotes, TheTwoBoxesMirrorEachOther)
{
    OpenLesson(Scored(2));
    int key = 'a';
    w().AllNoteText.SetText(QStringLiteral("from the panel"));
    w().AllNoteText.KeyUp(key, 0);
    EXPECT_EQ(w().SenNoteText.Text(), QStringLiteral("from the panel"));
    w().SenNoteText.SetText(QStringLiteral("from the sentence view"));
    w().SenNoteText.KeyUp(key, 0);
    EXPECT_EQ(w().AllNoteText.Text(), QStringLiteral("from the sentence view"));
    w().AllNoteText.LostFocus();
    EXPECT_EQ(RecordField(Stored(1), 5), QStringLiteral("from the sentence view"));
}

// A note typed while the reading loop moves on stays with the sentence it was typed for.
TEST_F(SentenceNotes, ANoteTypedDuringTheReadingLoopStaysWithItsSentence)
{
    OpenLesson(Scored(3), 1);
    w().SenNoteText.SetText(QStringLiteral("typed for one"));
    int key = 'e';
    w().SenNoteText.KeyUp(key, 0);
    Show(2);
    EXPECT_EQ(RecordField(Stored(1), 5), QStringLiteral("typed for one"));
    EXPECT_EQ(RecordField(Stored(2), 5), QString());
    EXPECT_EQ(w().SenNoteText.Text(), QString());
}

// In the key-sentence view the note reaches the sentence's own record of the whole lesson, also
// among untimed sentences that all read 0 and 0.
TEST_F(SentenceNotes, TheKeySentenceViewWritesTheSentencesOwnRecord)
{
    QStringList records = Scored(4);
    records[2] += QStringLiteral("@#");
    OpenLesson(records);
    Menus().ShowTextMode(1).Click();
    ASSERT_EQ(w().AllSenCount, 1);
    w().SenNoteText.SetText(QStringLiteral("key note"));
    w().SenNoteText.LostFocus();
    EXPECT_EQ(RecordField(Stored(3), 5), QStringLiteral("key note"));
    for (int k : {1, 2, 4})
        EXPECT_EQ(RecordField(Stored(k), 5), QString()) << k;
    Menus().ShowTextMode(0).Click();
    EXPECT_EQ(RecordField(w().BasicLabel(3).Caption(), 5), QStringLiteral("key note"));
}

// The word card's item centres the note panel inside the window.
TEST_F(SentenceNotes, TheWordCardItemCentresTheNotePanel)
{
    OpenLesson(Scored(2));
    w().Move(0, 0, 12000, 9000);
    Menus().WordSetAll.Click();
    const platform::PictureBox& panel = w().Picture7(kNotePanel);
    EXPECT_TRUE(panel.Visible());
    EXPECT_NEAR(panel.Left() + panel.Width() / 2, w().Width() / 2, 15);
    EXPECT_NEAR(panel.Top() + panel.Height() / 2, w().Height() / 2, 15);
}
