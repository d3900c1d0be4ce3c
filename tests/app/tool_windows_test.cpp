#include <QWidget>

#include <functional>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/introduction_window.h"
#include "editing/phrase_adder.h"
#include "editing/sentence_editor.h"
#include "editing/sentence_splitter.h"
#include "exercises/controls.h"
#include "notebook/favourites_window.h"
#include "notebook/key_sentence_selector.h"
#include "notebook/lesson_note_window.h"
#include "platform/inert_writes.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/tool_window.h"
#include "platform/windowless.h"
#include "playback/chinese_speech.h"
#include "playback/english_speech.h"
#include "playback/volume_window.h"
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
#include "support/study_fixture.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"
#include "wordwindows/word_progress.h"
#include "wordwindows/word_selector.h"

// Every tool window, opened as the learner opens it from the screen that offers it, then clicked
// on each of its captions and pictures that answer a click: none of that writes to a missing
// element of the window's arrays or the main window's. Each window, in the program's one frame,
// is dragged by its title band and closed by its close button.

namespace {
// The writes the program makes to elements no design makes, each with the reason (the screen
// walk's list: start-up's two pointer pictures).
const std::vector<StudyTest::AllowedWrite> kAllowed = {
    {"IconImage", 31, "start-up loads the pointer picture into it; no screen places or shows it"},
    {"IconImage", 14, "start-up loads the second pointer picture into it; no screen places or shows it"},
};

// What the close button does with its window.
enum class Closing { Unloads, Hides, Parks };

// The step after the menu item for a window that another window opens: 批量添加 in 添加句子, its
// 示例文本 after that, 复习进度 in 课程复习, 查看成绩 in the exam centre; or, with no item, the
// word menu's 添加词组 from the word card of a word right-clicked in the full text.
enum class Then { Nothing, BatchAdd, SampleText, ReviewProgress, ExamScores, PhraseAdder };

// A tool window: the menu item that opens it and the settings icon of the panel whose menu holds
// the item, the step after it, the window once open, what its close button does, and whether its
// item waits for a lesson of a self-built textbook to be open.
struct ToolWindow
{
    const char* name;
    int mode;
    int settingsIcon;
    const char* item;
    std::function<platform::Form*()> window;
    Closing closing;
    Then then = Then::Nothing;
    bool selfBuilt = false;
};
}  // namespace

class ToolWindows : public StudyTest, public testing::WithParamInterface<ToolWindow>
{
protected:
    // The tab's screen, on a lesson of the first self-built textbook where the window wants one,
    // opened from the course tree.
    void EnterScreen(const ToolWindow& t)
    {
        if (t.selfBuilt) {
            WriteLesson(1, {Sen(QStringLiteral("My own sentence."), QStringLiteral("我自己的句子。"))},
                        QStringLiteral("[自建]课本1"));
            Open(1, 1, QStringLiteral("[自建]课本1"));
        }
        ClickTab(t.mode);
        Advance(1000);
    }
    // Opens the window as the learner does on the tab's screen: its menu item, the step after it.
    void OpenWindow(const ToolWindow& t)
    {
        if (t.item)
            RunItem(t.settingsIcon, QString::fromUtf8(t.item));
        Advance(500);
        TakeStep(t.then);
        Advance(500);
    }
    void TakeStep(Then then)
    {
        switch (then) {
        case Then::Nothing: return;
        case Then::BatchAdd: Click(a().Form8(), a().Form8().Command2); return;
        case Then::SampleText:
            Click(a().Form8(), a().Form8().Command2);
            Click(a().Form10(), a().Form10().Label7);
            return;
        case Then::ReviewProgress: Click(a().Form24(), a().Form24().Command2); return;
        case Then::ExamScores: Click(w(), w().Command12(kExamScoresButton)); return;
        case Then::PhraseAdder:
            RightClick(w(), w().AllWordTextLabel(1));
            Advance(500);
            platform::Menu::ClearLastPopup();
            Click(a().WordPictureForm(), a().WordPictureForm().WordMoreImage);
            ASSERT_TRUE(RunPopupItem(QStringLiteral("添加词组")));
            return;
        }
    }
    // Opens the panel's settings menu and runs its item of that caption.
    void RunItem(int icon, const QString& caption)
    {
        platform::Menu::ClearLastPopup();
        Click(w(), w().Image10(icon));
        ASSERT_TRUE(RunPopupItem(caption)) << caption.toStdString();
    }
    // Clicks the window's own captions and pictures that take a click, while it stays open.
    void ClickItems(platform::Form& form, const std::function<platform::Form*()>& window)
    {
        const std::vector<platform::Windowless*> items = form.Items();
        for (platform::Windowless* item : items) {
            if (window() != &form || !form.Visible())
                return;
            if (item->Visible() && item->Enabled() && item->Click)
                item->Click();
            Advance(200);
        }
    }
};

TEST_P(ToolWindows, OpenAndClickedWriteNoMissingElement)
{
    const ToolWindow& t = GetParam();
    EnterScreen(t);
    platform::ClearInertWrites();
    OpenWindow(t);
    platform::Form* form = t.window();
    ASSERT_NE(form, nullptr) << t.name;
    EXPECT_TRUE(form->Visible()) << t.name;
    ClickItems(*form, t.window);
    EXPECT_EQ(InertWritesBut(kAllowed), QStringList()) << t.name;
}

// The window has no border of the window system. A fast drag with the left button from the band
// between the title and the close button, under a window manager that lags behind the moves asked
// for and under one that keeps up: the window follows the pointer, the pressed point staying under
// it; a move with the right button leaves it. The close button then takes the window off the screen.
TEST_P(ToolWindows, DraggedByItsBandAndClosedByItsCloseButton)
{
    const ToolWindow& t = GetParam();
    EnterScreen(t);
    OpenWindow(t);
    auto* form = dynamic_cast<platform::ToolWindow*>(t.window());
    ASSERT_NE(form, nullptr) << t.name;
    const Qt::WindowFlags flags = form->Window()->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint)) << t.name << ": no border of the window system";
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool) << t.name << ": a tool window of its owner";
    const double x = form->ExitCommand.Left() - 300, y = 60;
    const QPointF step(600, 300);
    const struct { const char* manager; bool lags; } drags[] = {{"lags behind", true}, {"keeps up", false}};
    for (const auto& d : drags) {
        const double left = form->Left(), top = form->Top();
        DragFast(*form, {x, y}, step, 3, d.lags);
        EXPECT_DOUBLE_EQ(form->Left(), left + 3 * step.x()) << t.name << ", the window manager " << d.manager;
        EXPECT_DOUBLE_EQ(form->Top(), top + 3 * step.y()) << t.name << ", the window manager " << d.manager;
    }
    const double left = form->Left();
    Press(*form, x, y, platform::vbRightButton);
    MoveTo(*form, x + 600, y + 300, platform::vbRightButton);
    Release(*form, x + 600, y + 300, platform::vbRightButton);
    EXPECT_DOUBLE_EQ(form->Left(), left) << t.name << ": the right button does not drag";

    Click(*form, form->ExitCommand);
    Advance(500);
    platform::Form* after = t.window();
    switch (t.closing) {
    case Closing::Unloads: EXPECT_EQ(after, nullptr) << t.name; break;
    case Closing::Hides:
        ASSERT_EQ(after, form) << t.name;
        EXPECT_FALSE(form->Visible()) << t.name;
        break;
    case Closing::Parks:
        ASSERT_EQ(after, form) << t.name;
        EXPECT_LT(form->Top() + form->Height(), 0) << t.name << ": parked above the screen";
        EXPECT_FALSE(form->Window()->isVisible())
            << t.name << ": no window is left mapped for a window manager to pull back into reach";
        break;
    }
}

namespace {
template <class T>
std::function<platform::Form*()> Open(FormSlot<T> App::*slot)
{
    return [slot] { return static_cast<platform::Form*>((app().*slot).IfLoaded()); };
}

const ToolWindow kWindows[] = {
    {"WordSelector", FullTextMode, kFullTextSettingsIcon, "生词选择器", Open(&App::Form18), Closing::Unloads},
    {"Favourites", FullTextMode, kFullTextSettingsIcon, "打开收藏夹", Open(&App::Form34), Closing::Unloads},
    {"LessonNote", FullTextMode, kFullTextSettingsIcon, "查看/添加当前课程笔记", Open(&App::Form28), Closing::Unloads},
    {"LessonStatistics", FullTextMode, kFullTextSettingsIcon, "查看课文统计", Open(&App::Form29), Closing::Unloads},
    {"CourseIntroduction", FullTextMode, kFullTextSettingsIcon, "查看教材简介", Open(&App::Form30), Closing::Unloads},
    {"LessonProgress", FullTextMode, kFullTextSettingsIcon, "课文学习进度", Open(&App::Form3), Closing::Unloads},
    {"WordProgress", FullTextMode, kFullTextSettingsIcon, "生词学习进度", Open(&App::Form21), Closing::Unloads},
    {"DailyPoints", FullTextMode, kFullTextSettingsIcon, "每日积分", Open(&App::Form23), Closing::Unloads},
    {"CourseReview", FullTextMode, kFullTextSettingsIcon, "课程复习", Open(&App::Form24), Closing::Unloads},
    {"Volume", FullTextMode, kFullTextSettingsIcon, "音量调节", Open(&App::Form17), Closing::Unloads},
    {"SentenceEditor", FullTextMode, kFullTextSettingsIcon, "修改句子", Open(&App::Form6), Closing::Parks},
    {"SentenceSplitter", FullTextMode, kFullTextSettingsIcon, "拆分句子", Open(&App::Form12), Closing::Unloads},
    {"PhoneticChart", FullTextMode, kFullTextSettingsIcon, "音标教程", Open(&App::Form19), Closing::Unloads},
    {"Grammar", FullTextMode, kFullTextSettingsIcon, "语法教程", Open(&App::Form5), Closing::Unloads},
    {"EnglishSpeech", FullTextMode, kFullTextSettingsIcon, "设置电子语音", Open(&App::Form7), Closing::Hides},
    {"ChineseSpeech", FullTextMode, kFullTextSettingsIcon, "中文朗读设置", Open(&App::Form16), Closing::Hides},
    {"KeySentenceSelector", FullTextMode, kFullTextSettingsIcon, "重点句选择器", Open(&App::Form20), Closing::Unloads},
    {"WrongWords", WordDictationMode, kDictationSettingsIcon, "错词统计", Open(&App::Form31), Closing::Hides},
    {"OrderingScores", OrderingMode, kOrderingSettingsIcon, "查看成绩", Open(&App::Form25), Closing::Unloads},
    {"AddSentence", FullTextMode, kFullTextSettingsIcon, "添加句子", Open(&App::Form8), Closing::Unloads},
    {"BatchAdd", FullTextMode, kFullTextSettingsIcon, "添加句子", Open(&App::Form10), Closing::Unloads, Then::BatchAdd},
    {"TextViewer", FullTextMode, kFullTextSettingsIcon, "添加句子", Open(&App::Form11), Closing::Unloads, Then::SampleText},
    {"VoiceMaker", FullTextMode, kFullTextSettingsIcon, "添加真人语音", Open(&App::Form9), Closing::Unloads, Then::Nothing,
     true},
    {"CourseEdit", FullTextMode, kFullTextSettingsIcon, "课程编辑", Open(&App::Form14), Closing::Unloads, Then::Nothing,
     true},
    {"ReviewProgress", FullTextMode, kFullTextSettingsIcon, "课程复习", Open(&App::Form33), Closing::Unloads,
     Then::ReviewProgress},
    {"ExamScores", FullTextMode, kFullTextSettingsIcon, "考试中心", Open(&App::Form35), Closing::Unloads, Then::ExamScores},
    {"PhraseAdder", FullTextMode, 0, nullptr, Open(&App::Form13), Closing::Unloads, Then::PhraseAdder},
};

std::string WindowName(const testing::TestParamInfo<ToolWindow>& info)
{
    return info.param.name;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Windows, ToolWindows, testing::ValuesIn(kWindows), WindowName);

using ToolWindowPlaces = StudyTest;

// The Chinese reading settings open in the middle of the screen; dragged and closed, they open
// again where the learner left them.
TEST_F(ToolWindowPlaces, ChineseSpeechSettingsOpenInTheMiddleOfTheScreen)
{
    const auto open = [this] {
        platform::Menu::ClearLastPopup();
        Click(w(), w().Image10(kFullTextSettingsIcon));
        return RunPopupItem(QStringLiteral("中文朗读设置"));
    };
    ASSERT_TRUE(open());
    Form16& window = app().Form16();
    ASSERT_TRUE(window.Visible());
    EXPECT_NEAR(window.Left() + window.Width() / 2, platform::Screen::Width() / 2, 15);
    EXPECT_NEAR(window.Top() + window.Height() / 2, platform::Screen::Height() / 2, 15);
    const double x = window.ExitCommand.Left() - 300, y = 60;
    const double left = window.Left();
    DragFast(window, {x, y}, {-600, 300}, 1, true);
    ASSERT_DOUBLE_EQ(window.Left(), left - 600);
    Click(window, window.ExitCommand);
    EXPECT_FALSE(window.Visible());
    ASSERT_TRUE(open());
    EXPECT_TRUE(window.Visible());
    EXPECT_DOUBLE_EQ(window.Left(), left - 600);
}
