#include <QApplication>
#include <QKeyEvent>

#include <functional>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/keyboard.h"
#include "platform/vb.h"
#include "support/lesson_fixture.h"
#include "support/lesson_opener.h"
#include "support/real_boxes.h"
#include "support/typing_keys.h"

namespace {
void SendKey(QWidget* target, QEvent::Type type, int key, const QString& text, bool repeat = false)
{
    QKeyEvent e(type, key, Qt::NoModifier, text, repeat);
    QApplication::sendEvent(target, &e);
}
}  // namespace

// The main window shown and active with the key preview of the running program; keys pressed
// where the keyboard focus is, message boxes shown for real and answered from the keyboard.
class BoxKeysTest : public LessonTest
{
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        platform::InstallKeyPreview();
        w().Show();
        QApplication::setActiveWindow(w().Window());
    }
    void OpenIn(int mode, const QStringList& records)
    {
        WriteLesson(1, records);
        Open(1);
        EnterMode(w(), mode);
        ASSERT_EQ(w().ModeIndex, mode);
    }
    // 练习模式 (0) or 测试模式 (1) in the open screen's settings menu: word fill-in's or the
    // dictation menu's.
    void ChooseTest(platform::Menu& item, bool test)
    {
        item.Click();
        ASSERT_EQ((w().ModeIndex == WordFillInMode ? w().TM48 == QStringLiteral("1") : w().WriteTestMode == 1), test);
    }
};

// Every key that opens a message box opens one, answered by Enter: the key goes on to its screen
// once, the Enter held past the box and released behind it reaches no window, and the same key
// pressed again reaches the screen and opens its box again.
TEST_F(BoxKeysTest, AKeyThatOpensABoxOpensOneAndEnterGoesNoFurther)
{
    const QStringList twoSentences = {Sen(QStringLiteral("Go home."), QStringLiteral("回家。")),
                                      Sen(QStringLiteral("Big bus."), QStringLiteral("大巴。"))};
    const auto fillInTest = [this] {
        OpenIn(WordFillInMode, {Sen(QStringLiteral("*Big *red bus."), QStringLiteral("红色大巴。"))});
        ChooseTest(app().Form2().SetTheMode(1), true);
    };
    const struct Case {
        const char* what;
        std::function<void()> open;
        int key;
        const char* text;
        int code;
        const char* prompt;
    } cases[] = {
        {"W on a dictated sentence without wrong words",
         [&] {
             OpenIn(WordDictationMode, twoSentences);
             ChooseTest(app().Form2().PenStudySet(0), false);
             for (QChar c : QStringLiteral("go home "))
                 TypeChar(w().WriteWordText.Widget(), c);
         },
         Qt::Key_W, "w", 'W', "本次拼写没有错词"},
        {"Right in the fill-in test",
         fillInTest,
         Qt::Key_Right, "", platform::vbKeyRight, "测试模式下请使用键盘进行输入"},
        {"F8 in the fill-in test",
         fillInTest,
         Qt::Key_F8, "", platform::vbKeyF8, "测试模式下请使用键盘进行输入"},
        {"F10 in the fill-in test",
         fillInTest,
         Qt::Key_F10, "", platform::vbKeyF10, "测试模式下请使用键盘进行输入"},
        {"= in the fill-in test's answer box",
         fillInTest,
         Qt::Key_Equal, "=", 187, "测试模式下请使用键盘进行输入"},
        {"= in the dictation test's typing box",
         [&] {
             OpenIn(WordDictationMode, twoSentences);
             ChooseTest(app().Form2().PenStudySet(1), true);
         },
         Qt::Key_Equal, "=", 187, "测试模式下请使用键盘进行输入"},
        {"F2 in the full text of key sentences",
         [&] {
             OpenIn(FullTextMode, {twoSentences[0] + QStringLiteral("@#"), twoSentences[1]});
             app().Form2().ShowTextMode(1).Click();
             ASSERT_EQ(w().ShowLessonMode, 1);
         },
         Qt::Key_F2, "", platform::vbKeyF2, "请在显示全文模式下使用重点句管理器"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QApplication::setActiveWindow(w().Window());     // the window system's, once a box is gone
        c.open();
        QWidget* screen = QApplication::focusWidget();
        ASSERT_NE(screen, nullptr);
        const QString text = QString::fromUtf8(c.text);
        RealMessageBoxes boxes(Qt::Key_Return, [&] {
            SendKey(QApplication::activeModalWidget(), QEvent::KeyRelease, c.key, text);
        });
        SendKey(screen, QEvent::KeyPress, c.key, text);
        EXPECT_EQ(boxes.prompts, QStringList({QString::fromUtf8(c.prompt)}));
        EXPECT_EQ(w().LastKeyCode, c.code);
        w().KeyReleased = 0;
        SendKey(screen, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"), true);
        SendKey(screen, QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(w().LastKeyCode, c.code) << "the Enter held past the box reaches no key map";
        EXPECT_EQ(w().KeyReleased, 0) << "nor does its release";
        SendKey(screen, QEvent::KeyPress, c.key, text);
        EXPECT_EQ(boxes.prompts.size(), 2) << "the key pressed again opens its box once more";
        SendKey(screen, QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"));
    }
}
