#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <functional>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/text_file.h"
#include "editing/sentence_editor.h"
#include "menus/menu_holder.h"
#include "platform/menu.h"
#include "support/playback_fixture.h"

namespace {
// The action of a shown popup menu reached through the captions of its submenus.
QAction* ActionAt(QMenu* menu, const QStringList& path)
{
    QAction* found = nullptr;
    for (const QString& caption : path) {
        if (!menu)
            return nullptr;
        found = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == caption)
                found = a;
        if (!found)
            return nullptr;
        menu = found->menu();
    }
    return found;
}

// Real popup menus while alive: a popup shows and waits as in the running program.
struct RealPopups
{
    RealPopups() { platform::Menu::ShowInTestMode(true); }
    ~RealPopups() { platform::Menu::ShowInTestMode(false); }
};
}  // namespace

// Continuous full-text reading of lesson 1 ("Good morning", "How are you", "Fine thanks"); the
// full text's settings menu opened by a right press on the text's background, the reading loop
// moving on while it stands open, an item chosen from it.
class PopupSentenceTest : public PlaybackTest
{
protected:
    // Opens the menu; while it stands open, the clock moves on by `ms` and the item at `path`
    // is chosen.
    void ChooseWhileReading(int ms, const QStringList& path)
    {
        RealPopups popups;
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            Advance(ms);
            movedTo = w().f;
            QAction* item = ActionAt(menu, path);
            ASSERT_NE(item, nullptr) << path.join(u'>').toStdString();
            menu->close();
            item->trigger();
            chosen = true;
        });
        QWidget* page = w().AllWordTextPicture.Widget();
        const QPointF at(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, page->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(page, &press);
        EXPECT_TRUE(chosen);
    }
    // The capitalised words of each sentence of a lesson as stored: a sentence's first word, a
    // joined sentence's first words.
    QStringList FirstWords(int lesson)
    {
        const FileText file =
            LoadRichTextFile(ProgramFolder() + QStringLiteral("/Book/日常英语口语句库/%1.dat").arg(lesson));
        QStringList sentences;
        for (int i = 1; i <= ListRecordCount(file.text); ++i) {
            const QString english = RecordField(ListRecord(file.text, i), 1);
            QStringList words;
            for (int j = 1; j <= TokenCount(english); ++j) {
                const QString word = TokenText(Token(english, j));
                if (!word.isEmpty() && word.at(0).isUpper())
                    words << word;
            }
            sentences << words.join(u' ');
        }
        return sentences;
    }
    int movedTo = 0;
};

// A sentence action chosen from the menu acts on the sentence that was current when the menu
// opened, though the reading went on to the next one meanwhile.
TEST_F(PopupSentenceTest, ASentenceActionActsOnTheSentenceTheMenuOpenedOn)
{
    const struct {
        const char* action;
        int from;
        QStringList path;
        QStringList left;
    } cases[] = {
        {"删除句子", 1, {"辅助功能", "句子编辑", "删除句子"}, {"How", "Fine"}},
        {"将当前句与上一句合并", 2, {"辅助功能", "句子编辑", "合并句子", "将当前句与上一句合并"}, {"Good How", "Fine"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        TearDown();
        SetUp();
        Open(1, c.from, FullTextMode);
        ChooseWhileReading(2600, c.path);
        EXPECT_EQ(movedTo, c.from + 1) << "the reading moved on while the menu stood open";
        EXPECT_EQ(FirstWords(1), c.left);
    }
}

// When the reading went on into the next lesson while the menu stood open, the menu's sentence
// is no longer open: its sentence action changes no lesson.
TEST_F(PopupSentenceTest, ASentenceActionOfALessonLeftMeanwhileDoesNothing)
{
    for (int i = 0; i < 3; ++i)
        a().Form2().ReadEnd(i).Checked = i == 2;
    Open(1, 3, FullTextMode);
    ChooseWhileReading(1760 + 1000, {"辅助功能", "句子编辑", "删除句子"});
    ASSERT_EQ(w().LessonIndex, 2);
    EXPECT_EQ(FirstWords(1), QStringList({"Good", "How", "Fine"}));
    EXPECT_EQ(FirstWords(2), QStringList({"See", "Bye"}));
}

// An item that acts on no sentence leaves the reading on the sentence it went on to.
TEST_F(PopupSentenceTest, AnOptionLeavesTheReadingWhereItWent)
{
    Open(1, 1, FullTextMode);
    ChooseWhileReading(2600, {"语音选项", "朗读次数", "2次"});
    ASSERT_EQ(movedTo, 2);
    EXPECT_EQ(w().f, 2);
    EXPECT_TRUE(app().Form2().AllModeReadSet(2).Checked);
}

// "修改句子" chosen from the menu opens the editor on the menu's sentence, whether the reading
// went on to the next sentence while the menu stood open or was still reading the sentence; the
// reading then stops there, so the page keeps that sentence underlined while the learner edits.
TEST_F(PopupSentenceTest, TheSentenceEditorOpensOnTheMenusSentenceAndThePageStaysThere)
{
    const struct {
        int openFor;
        int movedTo;
    } cases[] = {{2600, 2}, {300, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openFor);
        TearDown();
        SetUp();
        Open(1, 1, FullTextMode);
        ChooseWhileReading(c.openFor, {"辅助功能", "句子编辑", "修改句子"});
        ASSERT_EQ(movedTo, c.movedTo);
        Form6& editor = app().Form6();
        ASSERT_TRUE(editor.Visible());
        EXPECT_EQ(editor.Text2.Text(), QStringLiteral("Good morning"));
        Advance(6000);
        EXPECT_EQ(w().f, 1) << "the page stays on the edited sentence";
        EXPECT_TRUE(w().AllWordLine(1).Visible());
        EXPECT_FALSE(w().AllWordLine(5).Visible()) << "the next sentence is not underlined";
        EXPECT_EQ(editor.Text2.Text(), QStringLiteral("Good morning"));
        EXPECT_FALSE(Playing());
    }
}
