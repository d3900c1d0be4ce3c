#include <QApplication>
#include <QFileInfo>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTimer>

#include "words_fixture.h"

#include "support/typing_keys.h"

#include "platform/keyboard.h"
#include "platform/sounds.h"
#include "platform/vb.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

// Word browse on "cat", the first of the lesson's two new words.
class SpellingBox : public WordsTest
{
protected:
    void SetUp() override
    {
        WordsTest::SetUp();
        w().Show();
        for (const char* sound : {"type.wav", "Wrong.wav", "WordRight.wav"})
            WriteProgramFile(QStringLiteral("SETTING/Sound/") + QLatin1String(sound), QByteArray("RIFF"));
        OpenLesson({QStringLiteral("The *cat sat."), QStringLiteral("A *dog ran.")});
        EnterMode(w(), WordBrowseMode);
        platform::FeedbackSoundLog().clear();
    }
    platform::TextBox& Box() { return w().Text1(kWordBrowseBox); }
    void Type(const QString& keys)
    {
        for (QChar c : keys)
            TypeChar(Box().Widget(), c);
    }
    bool Right() { return w().Picture7(kWordBrowseSpellBanner).Visible(); }
    bool Played(const char* file)
    {
        for (const QString& path : platform::FeedbackSoundLog())
            if (path.endsWith(QLatin1String(file)))
                return true;
        return false;
    }
};

// The box judges the typing: the whole word (any letter case) is right and counts once; a word
// end after a longer text selects the spelling from its first wrong letter and sounds an error; a
// shorter text keeps its end character.
TEST_F(SpellingBox, JudgesTheTyping)
{
    const struct {
        const char* typed;
        const char* box;
        const char* selected;
        int wnt;
        bool right;
        int counted;
        bool wrongSound;
    } cases[] = {
        {"cat", "cat", "", 0, true, 1, false},   {"CAT", "CAT", "", 0, true, 1, false},
        {"cot ", "cot", "ot", 1, false, 0, true}, {"co ", "co ", "", 0, false, 0, false},
        {"cats.", "cats", "s", 3, false, 1, true}, {"cat,", "cat", "", 0, true, 1, false},
        {"cat!", "cat", "", 0, true, 1, false},   {"ca ", "ca ", "", 0, false, 0, false},
        {"cab ", "cab", "b", 2, false, 0, true},
    };
    for (const auto& c : cases) {
        Box().SetText(QString());
        w().wnt = 0;
        platform::FeedbackSoundLog().clear();
        const double before = w().WriteWordCount, today = w().TodayWordCount;
        Type(QString::fromUtf8(c.typed));
        EXPECT_EQ(Box().Text(), QString::fromUtf8(c.box)) << c.typed;
        EXPECT_EQ(Box().SelText(), QString::fromUtf8(c.selected)) << c.typed;
        EXPECT_EQ(w().wnt, c.wnt) << c.typed;
        EXPECT_EQ(Right(), c.right) << c.typed;
        EXPECT_EQ(w().WriteWordCount - before, c.counted) << c.typed;
        EXPECT_EQ(w().TodayWordCount - today, c.counted) << c.typed;
        EXPECT_EQ(Played("Wrong.wav"), c.wrongSound) << c.typed;
        EXPECT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("cat")) << c.typed;
    }
}

// Backslash and clicks reveal the word a letter at a time; once it is whole the next one goes on
// to the next word, as space does after a typed word.
TEST_F(SpellingBox, RevealsLetterByLetterThenGoesOn)
{
    Type(QStringLiteral("\\"));
    EXPECT_EQ(Box().Text(), QStringLiteral("c"));
    ClickControl(w(), Box());
    Type(QStringLiteral("\\"));
    EXPECT_EQ(Box().Text(), QStringLiteral("cat"));
    EXPECT_TRUE(Right());
    EXPECT_EQ(w().WriteWordCount, 1);
    EXPECT_EQ(w().Label1(kSpellingMessage).Caption(), QStringLiteral("拼写正确，请按空格继续，或按删除键重写"));
    ClickControl(w(), Box());
    EXPECT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("dog"));
    EXPECT_TRUE(Played("WordRight.wav"));
    EXPECT_TRUE(Box().Text().isEmpty());
    EXPECT_FALSE(Right());

    Type(QStringLiteral("dog "));
    EXPECT_EQ(Box().Text(), QString());
    EXPECT_EQ(w().WriteWordCount, 2);
}

// The reveal starts again from the first letter whenever the box is emptied for the learner: by
// the clear button after two letters, and by Backspace once the whole word was revealed. The next
// "\" then shows "c" again, and the word counts only when it is whole.
TEST_F(SpellingBox, EmptyingTheBoxStartsTheRevealAgain)
{
    platform::InstallKeyPreview();
    EnterMode(w(), WordBrowseMode);
    ASSERT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("cat"));
    Type(QStringLiteral("\\\\"));
    ASSERT_EQ(Box().Text(), QStringLiteral("ca"));
    ClickControl(w(), w().IconImage(kWordBrowseClear));
    EXPECT_EQ(Box().Text(), QString());
    Type(QStringLiteral("\\"));
    EXPECT_EQ(Box().Text(), QStringLiteral("c"));
    EXPECT_FALSE(Right());
    EXPECT_EQ(w().WriteWordCount, 0);

    Type(QStringLiteral("\\\\"));
    ASSERT_TRUE(Right());
    ASSERT_EQ(w().WriteWordCount, 1);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(Box().Widget(), &press);
    QApplication::sendEvent(Box().Widget(), &release);
    EXPECT_EQ(Box().Text(), QString());
    EXPECT_FALSE(Right());
    Type(QStringLiteral("\\"));
    EXPECT_EQ(Box().Text(), QStringLiteral("c"));
    EXPECT_FALSE(Right());
    EXPECT_EQ(w().WriteWordCount, 1);
    EXPECT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("cat"));
}

// The box grows with a long text and the right panel stays right of it.
TEST_F(SpellingBox, GrowsWithTheText)
{
    Type(QStringLiteral("c"));
    const double least = Box().Width();
    Type(QStringLiteral("atcatcatcatcatcatcatcat"));
    EXPECT_GT(Box().Width(), least);
    EXPECT_GT(w().Picture7(kWordBrowseSpellBanner).Left(), Box().Left() + Box().Width());
}

// Enter goes back to the screen word browse was entered from.
TEST_F(SpellingBox, EnterReturns)
{
    // Word browse opened from the full text by a word held down there.
    EnterMode(w(), FullTextMode);
    HoldControl(w(), w().AllWordTextLabel(3), 400);
    ASSERT_EQ(w().ModeIndex, WordBrowseMode);
    Type(QStringLiteral("\r"));
    EXPECT_EQ(w().ModeIndex, FullTextMode);
}

// A right press on the box is the page's: the box offers no edit menu of its own (a menu that did
// open is closed again, so that the test ends either way).
TEST_F(SpellingBox, OffersNoEditMenu)
{
    bool menuOpened = false;
    QTimer::singleShot(0, [&menuOpened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuOpened = true;
            popup->close();
        }
    });
    QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(Box().Widget(), &press);
    QCoreApplication::processEvents();
    EXPECT_FALSE(menuOpened);
}

// Without new words the right panel points to marking them.
TEST_F(WordsTest, SpellingWithoutNewWordsPointsToMarking)
{
    OpenLesson({QStringLiteral("The cat sat.")});
    EnterMode(w(), WordBrowseMode);
    for (QChar c : w().Label1(kHeadword).Caption())
        TypeChar(w().Text1(kWordBrowseBox).Widget(), c);
    EXPECT_TRUE(w().Picture7(kWordBrowseSpellBanner).Visible());
    EXPECT_TRUE(w().Label1(kSpellingMessage).Caption().contains(QStringLiteral("Ctrl+鼠标右键")));
}

// The pictures of the word-browse screen and the new-word list are in the program folder: the
// spelling box's clear button, the speakers at rest and pressed, the row icon and the bar pointer.
TEST(WordScreenPictures, AreInTheProgramFolder)
{
    for (const char* name : {"Clear.gif", "Read_0.gif", "Read_1.gif", "WordAdd.gif", "Point.gif"})
        EXPECT_TRUE(QFileInfo(QStringLiteral(YV_DATA_DIR "/Bitmap/") + QLatin1String(name)).isFile()) << name;
}
