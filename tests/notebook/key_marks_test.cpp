#include <gtest/gtest.h>

#include "notebook/key_sentence_selector.h"
#include "notebook_fixture.h"

using KeyMarks = NotebookTest;

namespace {
QStringList ThreeSentences()
{
    return {LessonTest::Sen(QStringLiteral("One here."), QStringLiteral("一")),
            LessonTest::Sen(QStringLiteral("Two there."), QStringLiteral("二")),
            LessonTest::Sen(QStringLiteral("Three now."), QStringLiteral("三"), QStringLiteral("1"),
                            QStringLiteral("2"), {{5, QStringLiteral("note@")}})};
}
}  // namespace

// Ctrl and a left click mark the clicked sentence and a second one unmarks it, leaving the record
// exactly as it was; a note ending with "@" is no mark and stays.
TEST_F(KeyMarks, CtrlClickTogglesOnlyTheFinalMark)
{
    const QStringList records = ThreeSentences();
    OpenLesson(records);
    for (int s : {2, 3}) {
        CtrlClick(s);
        EXPECT_EQ(w().f, s);
        EXPECT_EQ(Stored(s), records[s - 1] + QStringLiteral("@#")) << s;
        EXPECT_EQ(w().AllWordTextLabel(FirstLabelOf(s)).BackStyle(), platform::vbOpaque);
        EXPECT_TRUE(w().IconImage(kKeySentenceIcon).Visible());
        CtrlClick(s);
        EXPECT_EQ(Stored(s), records[s - 1]) << s;
        EXPECT_EQ(w().AllWordTextLabel(FirstLabelOf(s)).BackStyle(), platform::vbTransparent);
    }
}

// Without Ctrl, or while only key sentences show, a click changes no mark.
TEST_F(KeyMarks, NoMarkWithoutCtrlOrInTheKeySentenceView)
{
    QStringList records = ThreeSentences();
    records[0] += QStringLiteral("@#");
    OpenLesson(records);
    ClickControl(w(), w().AllWordTextLabel(FirstLabelOf(2)));
    EXPECT_EQ(Stored(2), records[1]);
    Menus().ShowTextMode(1).Click();
    ASSERT_EQ(w().ShowLessonMode, 1);
    CtrlClick(1);
    Menus().SetKeySen.Click();
    EXPECT_EQ(Stored(1), records[0]);
}

// The rule passes change only qualifying sentences, never unmark by the first two, and reload.
TEST_F(KeyMarks, RulePassesMarkAndClearByRule)
{
    const QString plain = Sen(QStringLiteral("Plain."), QStringLiteral("平"));
    const QString withNew = Sen(QStringLiteral("A *word."), QStringLiteral("新"));
    const QString spacesNote = Sen(QStringLiteral("Blank."), QStringLiteral("空"), QStringLiteral("1"),
                                   QStringLiteral("2"), {{5, QStringLiteral("   ")}});
    const QString noted = Sen(QStringLiteral("Noted."), QStringLiteral("注"), QStringLiteral("1"),
                              QStringLiteral("2"), {{5, QStringLiteral("a note")}});
    const QString keyWithNew = Sen(QStringLiteral("Key *new."), QStringLiteral("重")) + QStringLiteral("@#");
    const QStringList records = {plain, withNew, spacesNote, noted, keyWithNew};
    const struct { int item; QStringList expected; } cases[] = {
        {2, {plain, withNew + "@#", spacesNote, noted, keyWithNew}},
        {3, {plain, withNew, spacesNote, noted + "@#", keyWithNew}},
        {4, {plain, withNew, spacesNote, noted, Left(keyWithNew, Len(keyWithNew) - 2)}},
    };
    for (const auto& c : cases) {
        OpenLesson(records, 2);
        Menus().ymk(c.item).Click();
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(Stored(k), c.expected[k - 1]) << "item " << c.item << ", sentence " << k;
        EXPECT_EQ(w().f, 2) << "the reload keeps the current sentence";
        EXPECT_TRUE(Prompts().isEmpty());
    }
}

// The menu commands tell the shortcut at the first use of a run only, by the caption shown.
TEST_F(KeyMarks, MenuCommandsTellTheShortcutOnceARun)
{
    OpenLesson(ThreeSentences());
    w().textview.OpenFullTextMenu();
    EXPECT_EQ(Menus().SetKeySen.Caption, QStringLiteral("将当前句设为重点句"));
    Menus().SetKeySen.Click();
    EXPECT_TRUE(IsKeySentence(Stored(1)));
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("已将当前句子设为重点句（快捷键：Ctrl+鼠标点击句子）")});
    Menus().WordSetSen.Click();
    Menus().SetKeySen.Click();
    EXPECT_EQ(Prompts().size(), 1);
    EXPECT_FALSE(w().AllSetWord);
}

// Highlighting, on as a first start shows it, turned off: key sentences look plain and show their
// key icon, which tells what it is; on again: the highlight colour and no icon.
TEST_F(KeyMarks, TheHighlightOptionSwapsColourAndKeyIcons)
{
    QStringList records = ThreeSentences();
    records[1] += QStringLiteral("@#");
    OpenLesson(records);
    ASSERT_TRUE(Menus().ShowKeySen.Checked);
    EXPECT_FALSE(w().KeyImage(2).Visible());
    Menus().ShowKeySen.Click();
    EXPECT_EQ(w().TM25, QStringLiteral("0"));
    EXPECT_FALSE(Menus().SetSenColor.Visible);
    EXPECT_TRUE(w().KeyImage(2).Visible());
    EXPECT_FALSE(w().KeyImage(1).Visible());
    EXPECT_EQ(w().AllWordTextLabel(FirstLabelOf(2)).BackColor(), w().AllWordTextPicture.BackColor());
    w().KeyImage.Click(2);
    EXPECT_EQ(Prompts(), QStringList{QStringLiteral("当前句为重点句")});
    Menus().ShowKeySen.Click();
    EXPECT_EQ(w().TM25, QStringLiteral("1"));
    EXPECT_FALSE(w().KeyImage(2).Visible());
    EXPECT_EQ(w().AllWordTextLabel(FirstLabelOf(2)).BackColor(), platform::VbColor(w().SenColor));
}

// Key sentences only, on a lesson without any: told, the selector opens, and 300 ms later the
// menu shows the whole text again; nothing is written.
TEST_F(KeyMarks, KeySentencesOnlyWithoutAnyReturnsToTheWholeText)
{
    OpenLesson(ThreeSentences());
    Advance(20);
    const QByteArray before = ReadProgramFile(QStringLiteral("Book/英语口语句型速成/1.dat"));
    Menus().ShowTextMode(1).Click();
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_TRUE(a().Form20.Loaded());
    EXPECT_TRUE(a().Form20().Visible());
    Advance(300);
    EXPECT_TRUE(Menus().ShowTextMode(0).Checked);
    EXPECT_FALSE(Menus().ShowTextMode(1).Checked);
    EXPECT_EQ(w().ShowLessonMode, 0);
    EXPECT_EQ(ReadProgramFile(QStringLiteral("Book/英语口语句型速成/1.dat")), before);
}
