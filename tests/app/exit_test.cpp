#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "app/form_slot_impl.h"
#include "catalog/download_window.h"
#include "catalog/introduction_window.h"
#include "editing/phrase_adder.h"
#include "editing/sentence_editor.h"
#include "editing/sentence_splitter.h"
#include "menus/menu_holder.h"
#include "notebook/favourites_window.h"
#include "notebook/key_sentence_selector.h"
#include "notebook/lesson_note_window.h"
#include "platform/vb.h"
#include "platform/window_support.h"
#include "platform/windowed.h"
#include "playback/recorder_window.h"
#include "playback/speech_windows.h"
#include "records/count_tag.h"
#include "records/study_pass_window.h"
#include "reference/grammar_window.h"
#include "reference/phonetic_chart.h"
#include "reference/text_viewer.h"
#include "review/course_review.h"
#include "review/lesson_statistics.h"
#include "review/review_progress.h"
#include "scorewindows/daily_points.h"
#include "scorewindows/lesson_progress.h"
#include "scorewindows/score_windows.h"
#include "scorewindows/wrong_words_window.h"
#include "selfbooks/add_sentence_window.h"
#include "selfbooks/batch_add_window.h"
#include "selfbooks/course_edit_window.h"
#include "selfbooks/voice_maker.h"
#include "support/startup_fixture.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"
#include "wordcard/word_tip.h"
#include "wordwindows/word_progress.h"
#include "wordwindows/word_selector.h"

namespace {
// Every window of App, by name: whether it is loaded, and its form when it is.
struct Slot
{
    const char* name;
    std::function<platform::Form*(App&)> form;
};

template <class T>
Slot Named(const char* name, FormSlot<T> App::*slot)
{
    return {name, [slot](App& a) -> platform::Form* { return (a.*slot).IfLoaded(); }};
}

const std::vector<Slot>& EverySlot()
{
    static const std::vector<Slot> all = {
        Named("Form1", &App::Form1),     Named("Form30", &App::Form30), Named("Form11", &App::Form11),
        Named("Form19", &App::Form19),   Named("Form5", &App::Form5),   Named("Form18", &App::Form18),
        Named("Form21", &App::Form21),   Named("DownLoadForm", &App::DownLoadForm),
        Named("VideoForm", &App::VideoForm), Named("Form2", &App::Form2), Named("Form4", &App::Form4),
        Named("Form15", &App::Form15),   Named("Form16", &App::Form16), Named("Form7", &App::Form7),
        Named("Form17", &App::Form17),   Named("Form23", &App::Form23), Named("Form3", &App::Form3),
        Named("Form25", &App::Form25),   Named("Form35", &App::Form35), Named("Form24", &App::Form24),
        Named("Form33", &App::Form33),   Named("Form29", &App::Form29), Named("Form22", &App::Form22),
        Named("Form26", &App::Form26),   Named("Form27", &App::Form27), Named("Form6", &App::Form6),
        Named("Form8", &App::Form8),     Named("Form10", &App::Form10), Named("Form9", &App::Form9),
        Named("Form14", &App::Form14),   Named("Form12", &App::Form12), Named("Form13", &App::Form13),
        Named("Form32", &App::Form32),   Named("Form31", &App::Form31), Named("Form20", &App::Form20),
        Named("Form28", &App::Form28),   Named("Form34", &App::Form34),
        Named("WordPictureForm", &App::WordPictureForm), Named("AudioRecorder", &App::AudioRecorder),
    };
    return all;
}

// A left click at the middle of a windowed control, as the mouse gives it.
void ClickButton(platform::Windowed& button)
{
    QWidget* target = button.Widget();
    const QPointF at = QRectF(target->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}
}  // namespace

// The program left with its windows open: the main window closed by the window manager runs the
// exit sequence, every window the learner opened is unloaded by its own slot, and each form's
// window lives until that form is deleted, whatever order the forms go in.
class ExitTest : public StartUpTest
{
protected:
    void Press(Form1& w, int key)
    {
        w.KeyDown(key, 0);
        Advance(30);
    }
    // F4 课文笔记, F5 课文统计, F6 教材简介, F7 课程复习, as the keys open them over the full text.
    void OpenTheFourKeyWindows(Form1& w)
    {
        for (int key : {platform::vbKeyF4, platform::vbKeyF5, platform::vbKeyF6, platform::vbKeyF7})
            Press(w, key);
        for (platform::Form* f : {static_cast<platform::Form*>(a().Form28.IfLoaded()),
                                  static_cast<platform::Form*>(a().Form29.IfLoaded()),
                                  static_cast<platform::Form*>(a().Form30.IfLoaded()),
                                  static_cast<platform::Form*>(a().Form24.IfLoaded())})
            ASSERT_TRUE(f && f->Visible());
    }
    // Every other window a learner reaches from the main window's keys and menus.
    void OpenTheMenuWindows(Form1& w)
    {
        Press(w, platform::vbKeyF1);                         // 生词选择
        Form2& m = a().Form2();
        for (int k : {0, 1, 3})
            m.OpenWin(k).Click();                            // 课文学习进度, 生词学习进度, 每日积分
        for (int k : {2, 3})
            m.HelpTool(k).Click();                           // 音标教程, 语法教程
        for (int k : {3, 4})
            m.SetBackPass(k).Click();                        // the score window and the wrong words
        m.irk(3).Click();                                    // 课文收藏夹
        w.wordcard.LookUpWord(QStringLiteral("morning"));    // the word card of a clicked word
        ClickButton(a().Form24().Command2);                  // 复习进度, over the course review
    }
    std::vector<std::pair<std::string, QPointer<QWidget>>> LoadedWindows()
    {
        std::vector<std::pair<std::string, QPointer<QWidget>>> windows;
        for (const Slot& s : EverySlot())
            if (platform::Form* f = s.form(a()))
                windows.emplace_back(s.name, f->Window());
        return windows;
    }
    void CloseFromTheWindowManager(Form1& w)
    {
        platform::ClearProgramEndRequest();
        w.Window()->close();
        EXPECT_TRUE(platform::ProgramEndRequested());
    }
    void ExpectEverySlotUnloaded()
    {
        for (const Slot& s : EverySlot()) {
            EXPECT_EQ(s.form(a()), nullptr) << s.name << " is still loaded";
        }
    }
    // The unloaded forms are deleted when the event loop is back, each with its own window.
    void ExpectEachWindowLivesUntilItsFormGoes(std::vector<std::pair<std::string, QPointer<QWidget>>>& windows)
    {
        for (auto& [name, window] : windows) {
            EXPECT_FALSE(window.isNull()) << name << "'s window went before its form";
        }
        FlushDeferredForms();
        for (auto& [name, window] : windows) {
            EXPECT_TRUE(window.isNull()) << name << "'s window outlived its form";
        }
    }
};

TEST_F(ExitTest, TheWindowManagersCloseUnloadsEveryWindowTheLearnerOpened)
{
    Form1& w = Start();
    OpenTheFourKeyWindows(w);
    OpenTheMenuWindows(w);
    auto windows = LoadedWindows();
    for (const char* opened : {"Form26", "Form28", "Form29", "Form30", "Form24", "Form33", "Form18", "Form3",
                               "Form21", "Form23", "Form19", "Form5", "Form25", "Form31", "Form34",
                               "WordPictureForm"}) {
        EXPECT_TRUE(std::any_of(windows.begin(), windows.end(), [opened](const auto& w) { return w.first == opened; }))
            << opened << " was not opened";
    }
    CloseFromTheWindowManager(w);
    ExpectEverySlotUnloaded();
    ExpectEachWindowLivesUntilItsFormGoes(windows);
}

// The review progress stands over the course review that opened it; the learner closes the course
// review first and goes on. The review progress keeps its window, and the exit unloads it.
TEST_F(ExitTest, AWindowWhoseOwnerWasClosedFirstStaysWholeToTheExit)
{
    Form1& w = Start();
    Press(w, platform::vbKeyF7);
    ClickButton(a().Form24().Command2);
    ASSERT_TRUE(a().Form33.Loaded());
    const QPointer<QWidget> progress = a().Form33().Window();
    ClickButton(a().Form24().ExitCommand);
    ASSERT_FALSE(a().Form24.Loaded());
    FlushDeferredForms();                                    // the event loop is back
    ASSERT_FALSE(progress.isNull()) << "the review progress lost its window with the course review's";
    EXPECT_TRUE(a().Form33.Loaded());
    auto windows = LoadedWindows();
    CloseFromTheWindowManager(w);
    ExpectEverySlotUnloaded();
    ExpectEachWindowLivesUntilItsFormGoes(windows);
}

// With the word-browse advance manual the recorder is open from the start, and its unload ends the
// program at once: the four key windows still open are left for the program's end, which must not
// wait on them, and go with it whole. The close comes while the event loop runs, as on the
// desktop, with the last window's close quitting nothing, as main() has it: the loop must end
// though four windows still stand and refuse a close of their own.
TEST_F(ExitTest, TheRecorderEndsTheProgramWithTheFourKeyWindowsOpen)
{
    Form1& w = StartWithSettings({{67, QStringLiteral("False")}});
    ASSERT_TRUE(a().AudioRecorder.Loaded());
    OpenTheFourKeyWindows(w);
    auto windows = LoadedWindows();
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    QTimer::singleShot(0, w.Window(), [this, &w] { CloseFromTheWindowManager(w); });
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillRunning.start(30'000);
    EXPECT_EQ(QApplication::exec(), 0) << "the event loop ran on after the program's end";
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
    EXPECT_FALSE(a().Form1.Loaded());
    EXPECT_FALSE(a().AudioRecorder.Loaded());
    RestartApp();
    for (auto& [name, window] : windows) {
        EXPECT_TRUE(window.isNull()) << name << "'s window outlived the program";
    }
}
