#include <QApplication>
#include <QKeyEvent>

#include <functional>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "scorewindows/score_windows.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

namespace {
// A key pressed or released where the keyboard focus is, as the window system delivers it.
void KeyWhereFocused(QEvent::Type type, int key, const QString& text, bool repeat = false)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent e(type, key, Qt::NoModifier, text, repeat);
    QApplication::sendEvent(target, &e);
}

void TypeWhereFocused(const QString& keys)
{
    for (QChar c : keys) {
        const int key = c == u' ' ? Qt::Key_Space : Qt::Key_A + (c.toUpper().unicode() - u'A');
        KeyWhereFocused(QEvent::KeyPress, key, QString(c));
        KeyWhereFocused(QEvent::KeyRelease, key, QString(c));
    }
}
}  // namespace

// The main window shown and active with the key preview of the running program, a word library
// with the lesson's words, and 自动跳转下一课 ticked in its menu; every case writes lessons 1 and 2
// afresh, each "Go home." with "Go" a new word.
class CompletionKeysTest : public CourseTest
{
protected:
    void AddToProgramFolder() override
    {
        WriteProgramFile(QStringLiteral("SETTING/lib.dll"),
                         QStringLiteral("$go[gəʊ]v.去$home[həʊm]n.家$cat[kæt]n.猫$red[red]adj.红色的$bus[bʌs]n.公共汽车$").toUtf8());
    }
    void SetUp() override
    {
        CourseTest::SetUp();
        WriteCourse(2, Lesson());
        platform::InstallKeyPreview();
        w().Show();
        platform::Menu& next = app().Form2().AutoNextLesson;
        if (!next.Checked)
            next.Click();
        ASSERT_TRUE(next.Checked);
    }
    static QStringList Lesson() { return {Sen(QStringLiteral("*Go home."), QStringLiteral("回家。"))}; }
    void PickPoolWord(const QString& word)
    {
        for (int k = 1; k <= w().SenWriteWordCount; ++k)
            if (w().ShowClickLabel(k).Visible() && w().ShowClickLabel(k).Caption() == word)
                return Click(w(), w().ShowClickLabel(k));
        ADD_FAILURE() << "no pool word " << word.toStdString();
    }
};

// Every test that scores a lesson opens the score window the same way: it takes the keys at once,
// also those typed before the window system has made it active, and its title says that Space
// closes it. The Space after the last answer closes it and gives the keys back to the screen,
// which stays on its sentence, word and lesson; that Space held on, and its release, reach no
// screen.
TEST_F(CompletionKeysTest, SpaceAfterTheLastAnswerClosesTheScoreWindowOnly)
{
    const struct Case {
        const char* test;
        int mode;
        std::function<void()> start, answer;
    } cases[] = {
        {"word dictation", WordDictationMode, [] { app().Form2().PenStudySet(1).Click(); },
         [] { TypeWhereFocused(QStringLiteral("go home ")); }},
        {"scored dictation", ReverseDictationMode, [] { app().Form2().BackTestSet(1).Click(); },
         [] { TypeWhereFocused(QStringLiteral("go home ")); }},
        {"word fill-in", WordFillInMode, [] { app().Form2().SetTheMode(1).Click(); },
         [] { TypeWhereFocused(QStringLiteral("go")); }},
        {"sentence ordering", OrderingMode, [] {},
         [this] {
             PickPoolWord(QStringLiteral("Go"));
             PickPoolWord(QStringLiteral("home"));
         }},
        {"meaning choice", WordBrowseMode, [] {},
         [this] {
             app().Form2().WordLate(2).Click();
             Click(w(), w().Label5(1));
         }},
        {"listen-and-choose", SentenceRecallMode, [] {},
         [this] {
             app().Form2().ClickModeNum(2).Click();
             Advance(100);
             Click(w(), w().Label8(1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.test);
        QApplication::setActiveWindow(w().Window());
        for (int n : {1, 2})
            WriteLesson(n, Lesson(), Course());
        OpenCourseLesson(1);
        EnterMode(w(), c.mode);
        ASSERT_EQ(w().ModeIndex, c.mode);
        c.start();              // the test chosen in the screen's menu
        c.answer();
        ASSERT_TRUE(a().Form25.Loaded());
        Form25& scores = a().Form25();
        EXPECT_TRUE(scores.Visible());
        EXPECT_TRUE(scores.TitleLabel.Caption().endsWith(QStringLiteral("（空格关闭）")));
        const int f = w().f;
        const QString word = w().CurrentWordIndex.Caption();
        KeyWhereFocused(QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "));
        EXPECT_FALSE(a().Form25.Loaded()) << "the Space reached the score window";
        ProcessEvents();
        EXPECT_EQ(QApplication::activeWindow(), w().Window()) << "the keys are back with the screen";
        KeyWhereFocused(QEvent::KeyPress, Qt::Key_Space, QStringLiteral(" "), true);
        KeyWhereFocused(QEvent::KeyRelease, Qt::Key_Space, QStringLiteral(" "));
        EXPECT_EQ(w().f, f);
        EXPECT_EQ(w().LessonIndex, 1);
        EXPECT_EQ(w().ModeIndex, c.mode);
        EXPECT_EQ(w().CurrentWordIndex.Caption(), word);
        a().Form25.Unload();
    }
}
