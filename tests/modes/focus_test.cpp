#include <QApplication>
#include <QKeyEvent>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "wordcard/level_tip.h"
#include "support/lesson_opener.h"
#include "support/window_fixture.h"
#include "platform/keyboard.h"

namespace {
// The main window shown and active, with the key preview of the running program.
void ActivateWindow(Form1& f)
{
    platform::InstallKeyPreview();
    f.Show();
    QApplication::setActiveWindow(f.Window());
}

// A key typed where the keyboard focus is.
void TypeKey(int key, const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void ClickButton(platform::CommandButton& b)
{
    const QPointF at(b.Widget()->width() / 2.0, b.Widget()->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, b.Widget()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(b.Widget(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, b.Widget()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(b.Widget(), &release);
}
}  // namespace

// Sentence study holds the keys on its panel. Word dictation and word fill-in give them to a
// typing box that a shown sentence puts on its first word: with no lesson open there is none and
// the keys stay with the main window. Reverse dictation's input box always stands. A Space typed
// where the keys are never presses a button of the window's frame.
TEST_F(WindowTest, SpaceAfterEnteringADictationModeLeavesTheProgramOpen)
{
    ActivateWindow(w());
    for (int mode : {WordDictationMode, WordFillInMode, ReverseDictationMode}) {
        const QPointF study = CentreOf(w().TabImage(SentenceStudyMode));
        ClickWindow(study.x(), study.y());
        ASSERT_TRUE(w().SenModePicture.HasFocus());
        EnterMode(w(), mode);
        ASSERT_EQ(w().ModeIndex, mode);
        if (mode == ReverseDictationMode)
            EXPECT_TRUE(w().BackText.HasFocus()) << "reverse dictation's input box stands without a sentence";
        else
            EXPECT_EQ(QApplication::focusWidget(), w().Window()) << mode;
        TypeKey(Qt::Key_Space, QStringLiteral(" "));
        ASSERT_TRUE(a().Form1.Loaded()) << mode;
    }
}

// The buttons of the window's frame are pressed with the mouse only: a click leaves the keys with
// the mode's control, and Tab never lands on them.
TEST_F(WindowTest, TheWindowFrameButtonsNeverTakeTheKeys)
{
    ActivateWindow(w());
    EnterMode(w(), SentenceStudyMode);
    for (platform::CommandButton* b : {&w().MaxCommand, &w().NormalCommand}) {
        ClickButton(*b);
        EXPECT_TRUE(w().SenModePicture.HasFocus()) << b->Caption().toStdString();
    }
    std::vector<platform::CommandButton*> frame = {&w().ExitCommand,
                                                   &w().MaxCommand,
                                                   &w().NormalCommand,
                                                   &w().MiniCommand,
                                                   &w().Command12(kMiniCloseButton),
                                                   &w().Command12(kMiniMinimiseButton)};
    for (int k = 0; k < 200; ++k) {
        TypeKey(Qt::Key_Tab, QStringLiteral("\t"));
        for (platform::CommandButton* b : frame)
            ASSERT_FALSE(b->HasFocus()) << b->Caption().toStdString() << " after " << k + 1 << " tabs";
    }
}

// The word-level tip is framed light grey in sentence recall and reverse dictation, and takes the
// page colour elsewhere; it is recoloured even while it is hidden or the window is minimised.
TEST_F(WindowTest, LevelTipColoursFollowTheMode)
{
    w().AllWordTextPicture.SetBackColor(platform::RGB(250, 240, 220));
    Form26& tip = a().Form26();
    for (int mode : {SentenceRecallMode, ReverseDictationMode, WordDictationMode, FullTextMode, MiniMode}) {
        const bool framed = mode == SentenceRecallMode || mode == ReverseDictationMode;
        EnterMode(w(), mode);
        EXPECT_EQ(tip.Shape1.Visible(), framed) << mode;
        EXPECT_EQ(tip.BackColor(), framed ? platform::RGB(245, 245, 245) : platform::RGB(250, 240, 220)) << mode;
        const platform::VbColor text = framed ? platform::RGB(60, 60, 60) : platform::RGB(110, 110, 110);
        EXPECT_EQ(tip.Label2.ForeColor(), text);
        for (int k : {Form26::kExamText, Form26::kNewWordMark, Form26::kMasteredTick, Form26::kStudyCount})
            EXPECT_EQ(tip.Label1(k).ForeColor(), text) << k;
        for (int k : {Form26::kExamBox, Form26::kLabelsHolder})
            EXPECT_EQ(tip.Picture7(k).BackColor(), tip.BackColor()) << k;
    }
    EnterMode(w(), WordDictationMode);
    w().SetWindowState(platform::vbMinimized);
    app().Form2().LookWriteModeSet(1).Click();
    EXPECT_EQ(w().ModeIndex, ReverseDictationMode);
    EXPECT_TRUE(tip.Shape1.Visible());
}
