#include <functional>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/introduction_window.h"
#include "editing/sentence_editor.h"
#include "editing/sentence_splitter.h"
#include "notebook/favourites_window.h"
#include "notebook/lesson_note_window.h"
#include "platform/inert_writes.h"
#include "platform/menu.h"
#include "platform/windowless.h"
#include "playback/english_speech.h"
#include "playback/volume_window.h"
#include "reference/grammar_window.h"
#include "reference/phonetic_chart.h"
#include "review/course_review.h"
#include "review/lesson_statistics.h"
#include "scorewindows/daily_points.h"
#include "scorewindows/lesson_progress.h"
#include "scorewindows/score_windows.h"
#include "scorewindows/wrong_words_window.h"
#include "support/study_fixture.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"
#include "wordwindows/word_progress.h"
#include "wordwindows/word_selector.h"

// Every tool window, opened as the learner opens it from the screen that offers it, then clicked
// on each of its captions and pictures that answer a click: none of that writes to a missing
// element of the window's arrays or the main window's.

namespace {
// The writes the program makes to elements no design makes, each with the reason (the screen
// walk's list: start-up's two pointer pictures).
const std::vector<StudyTest::AllowedWrite> kAllowed = {
    {"IconImage", 31, "start-up loads the pointer picture into it; no screen places or shows it"},
    {"IconImage", 14, "start-up loads the second pointer picture into it; no screen places or shows it"},
};

// A tool window: the menu item that opens it and the settings icon of the panel whose menu holds
// the item, and the window once open.
struct ToolWindow
{
    const char* name;
    int mode;
    int settingsIcon;
    const char* item;
    std::function<platform::Form*()> window;
};
}  // namespace

class ToolWindows : public StudyTest, public testing::WithParamInterface<ToolWindow>
{
protected:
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
    ClickTab(t.mode);
    Advance(1000);
    platform::ClearInertWrites();
    RunItem(t.settingsIcon, QString::fromUtf8(t.item));
    Advance(500);
    platform::Form* form = t.window();
    ASSERT_NE(form, nullptr) << t.name;
    EXPECT_TRUE(form->Visible()) << t.name;
    ClickItems(*form, t.window);
    EXPECT_EQ(InertWritesBut(kAllowed), QStringList()) << t.name;
}

namespace {
template <class T>
std::function<platform::Form*()> Open(FormSlot<T> App::*slot)
{
    return [slot] { return static_cast<platform::Form*>((app().*slot).IfLoaded()); };
}

const ToolWindow kWindows[] = {
    {"WordSelector", FullTextMode, kFullTextSettingsIcon, "生词选择器", Open(&App::Form18)},
    {"Favourites", FullTextMode, kFullTextSettingsIcon, "打开收藏夹", Open(&App::Form34)},
    {"LessonNote", FullTextMode, kFullTextSettingsIcon, "查看/添加当前课程笔记", Open(&App::Form28)},
    {"LessonStatistics", FullTextMode, kFullTextSettingsIcon, "查看课文统计", Open(&App::Form29)},
    {"CourseIntroduction", FullTextMode, kFullTextSettingsIcon, "查看教材简介", Open(&App::Form30)},
    {"LessonProgress", FullTextMode, kFullTextSettingsIcon, "课文学习进度", Open(&App::Form3)},
    {"WordProgress", FullTextMode, kFullTextSettingsIcon, "生词学习进度", Open(&App::Form21)},
    {"DailyPoints", FullTextMode, kFullTextSettingsIcon, "每日积分", Open(&App::Form23)},
    {"CourseReview", FullTextMode, kFullTextSettingsIcon, "课程复习", Open(&App::Form24)},
    {"Volume", FullTextMode, kFullTextSettingsIcon, "音量调节", Open(&App::Form17)},
    {"SentenceEditor", FullTextMode, kFullTextSettingsIcon, "修改句子", Open(&App::Form6)},
    {"SentenceSplitter", FullTextMode, kFullTextSettingsIcon, "拆分句子", Open(&App::Form12)},
    {"PhoneticChart", FullTextMode, kFullTextSettingsIcon, "音标教程", Open(&App::Form19)},
    {"Grammar", FullTextMode, kFullTextSettingsIcon, "语法教程", Open(&App::Form5)},
    {"EnglishSpeech", FullTextMode, kFullTextSettingsIcon, "设置电子语音", Open(&App::Form7)},
    {"WrongWords", WordDictationMode, kDictationSettingsIcon, "错词统计", Open(&App::Form31)},
    {"OrderingScores", OrderingMode, kOrderingSettingsIcon, "查看成绩", Open(&App::Form25)},
};

std::string WindowName(const testing::TestParamInfo<ToolWindow>& info)
{
    return info.param.name;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Windows, ToolWindows, testing::ValuesIn(kWindows), WindowName);
