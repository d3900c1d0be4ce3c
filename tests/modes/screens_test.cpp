#include <functional>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "platform/inert_writes.h"
#include "platform/menu.h"
#include "support/study_fixture.h"

// Every study screen, reached as the learner reaches it on a lesson with new words, key sentences
// and a note, and walked through: its keys (each hint step where it has hints), its clicks, the
// items of its right-click menu and of its settings menu. A write to an element of a control
// array that no design made changes nothing on the screen, so none may happen but the few the
// list below allows.

class ScreenWalk;

namespace {
using Allowed = StudyTest::AllowedWrite;
const std::vector<Allowed> kAllowed = {
    {"IconImage", 31, "start-up loads the pointer picture into it; no screen places or shows it"},
    {"IconImage", 14, "start-up loads the second pointer picture into it; no screen places or shows it"},
};

// Key codes of the window system.
enum : int {
    kEnter = 13, kSpace = 32, kPageUp = 33, kPageDown = 34, kLeft = 37, kRight = 39,
    kF1 = 112, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12
};

// A study screen: how the learner gets there, the settings icon of its panel (-1: none), the keys
// it answers and what else the learner does on it.
struct Screen
{
    const char* name;
    int mode;    // the mode the way in reaches
    std::function<void(ScreenWalk&)> enter;
    int settingsIcon;
    std::vector<int> keys;
    std::function<void(ScreenWalk&)> steps;
};
}  // namespace

class ScreenWalk : public StudyTest, public testing::WithParamInterface<Screen>
{
public:
    // What the screens' steps below do, as the learner does it.
    using StudyTest::Advance;
    using StudyTest::Click;
    using StudyTest::Key;
    using StudyTest::Type;
    using StudyTest::RightClick;
    using StudyTest::w;
    void Tab(int mode) { ClickTab(mode); Advance(1000); }
    // The dictation tab, then the way of dictation its settings menu offers.
    void Dictation(const char* way)
    {
        Tab(WordDictationMode);
        RunItem(kDictationSettingsIcon, way);
    }
    // Opens the settings menu of a panel and runs the one item of that caption.
    void RunItem(int icon, const char* caption)
    {
        platform::Menu::ClearLastPopup();
        Click(w(), w().Image10(icon));
        ASSERT_TRUE(RunPopupItem(QString::fromUtf8(caption))) << caption;
    }
    void OpenVideoLesson() { Open(1, 1, QStringLiteral("实用英语情景会话")); Advance(1000); }
    void Keys(const std::vector<int>& keys)
    {
        for (int k : keys) {
            Key(k);
            Advance(400);
        }
    }
    // Runs the items of the popup the opener opens; gives their captions.
    QStringList Popup(const std::function<void()>& opener)
    {
        platform::Menu::ClearLastPopup();
        opener();
        const QStringList run = RunPopupItems(kLeftOut);
        Advance(1000);
        return run;
    }
    // A right press and release on the current mode's panel, near its top left corner, where no
    // control of the panel stands.
    void RightPressPanel()
    {
        const platform::PictureBox& panel = w().ModePicture(w().ModeIndex);
        const double x = panel.Left() + 30, y = panel.Top() + 30;
        Press(w(), x, y, 2);
        Release(w(), x, y, 2);
    }
    // Items that leave the program or wait for the world outside it.
    inline static const QStringList kLeftOut = {QStringLiteral("退出")};
};

TEST_P(ScreenWalk, WritesNoMissingElement)
{
    const Screen& s = GetParam();
    EXPECT_EQ(InertWritesBut(kAllowed), QStringList()) << "at start-up";
    platform::ClearInertWrites();
    s.enter(*this);
    ASSERT_EQ(w().ModeIndex, s.mode) << s.name;
    Keys(s.keys);
    if (s.steps)
        s.steps(*this);
    Popup([this] { RightPressPanel(); });
    if (s.settingsIcon >= 0) {
        s.enter(*this);
        EXPECT_FALSE(Popup([this, &s] { Click(w(), w().Image10(s.settingsIcon)); }).isEmpty()) << s.name;
    }
    EXPECT_EQ(InertWritesBut(kAllowed), QStringList()) << s.name;
}

namespace {
const std::vector<int> kHintKeys = {kF1, kF2, kF3, kF4, kF5, kF6, kF6, kF6, kF6, kF6, kF6, kF9};
const std::vector<int> kMoves = {kPageDown, kPageDown, kPageUp, kSpace, kEnter, kRight, kLeft};

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Screen kScreens[] = {
    {"FullText", FullTextMode, [](ScreenWalk& t) { t.Tab(FullTextMode); }, kFullTextSettingsIcon, kMoves,
     [](ScreenWalk& t) {
         // A click on a word reads its sentence, a right click looks the word up on the card.
         for (int k : {1, 3, 7}) {
             ScreenWalk::Click(t.w(), t.w().AllWordTextLabel(k));
             ScreenWalk::RightClick(t.w(), t.w().AllWordTextLabel(k));
             t.Advance(600);
         }
     }},
    {"SentenceStudy", SentenceStudyMode, [](ScreenWalk& t) { t.Tab(SentenceStudyMode); }, kSentenceSettingsIcon, kMoves, nullptr},
    {"TextRecall", TextRecallMode, [](ScreenWalk& t) { t.Tab(TextRecallMode); }, -1, kMoves, nullptr},
    {"WordDictation", WordDictationMode, [](ScreenWalk& t) { t.Tab(WordDictationMode); }, kDictationSettingsIcon,
     Join(kHintKeys, {kF7, kF8, kF12, kPageDown}),
     [](ScreenWalk& t) {
         // A wrong word, then the right one, typed.
         Form1& f = t.w();
         t.Key(kF12);
         ScreenWalk::Type(f.WriteWordText, QStringLiteral("zzzzzzz"));
         f.WriteWordText.SetText(QString());
         ScreenWalk::Type(f.WriteWordText, f.SenWordLabel(f.WriteWordIndex).Caption());
         t.Advance(600);
     }},
    {"FreeSpelling", SentenceTypingMode, [](ScreenWalk& t) { t.Dictation("句子自由拼写"); }, kTypingSettingsIcon,
     {kF10, kF11, kF9, kEnter, kPageDown, kPageUp}, nullptr},
    {"ScoredDictation", ReverseDictationMode, [](ScreenWalk& t) { t.Dictation("听出哪词写哪词"); }, kReverseSettingsIcon,
     Join(kHintKeys, {kF12, kPageDown}), nullptr},
    {"WordBrowse", WordBrowseMode, [](ScreenWalk& t) { t.Tab(WordBrowseMode); }, kWordBrowseSettingsIcon, kMoves,
     [](ScreenWalk& t) {
         Form1& f = t.w();
         for (int k : {kBrowseNextWord, kBrowseNextWord, kBrowsePreviousWord})
             ScreenWalk::Click(f, f.VoiceModeCommand(k));
         ScreenWalk::Click(f, f.Label1(kHeadwordMeaning));
         t.RunItem(kWordBrowseSettingsIcon, "词义选择");
         for (int k : {1, 2})
             ScreenWalk::Click(f, f.Label5(k));
     }},
    {"SentenceRecall", SentenceRecallMode, [](ScreenWalk& t) { t.Tab(SentenceRecallMode); }, kRecallSettingsIcon, kMoves,
     [](ScreenWalk& t) {
         for (int k = 1; k <= t.w().SenWordCount; ++k)
             ScreenWalk::Click(t.w(), t.w().ClickWordLabel(k));
     }},
    {"WordFillIn", WordFillInMode, [](ScreenWalk& t) { t.Tab(WordFillInMode); }, kFillInSettingsIcon,
     Join(kHintKeys, {kEnter, kSpace, kPageDown}), nullptr},
    {"Ordering", OrderingMode, [](ScreenWalk& t) { t.Tab(OrderingMode); }, kOrderingSettingsIcon, kMoves,
     [](ScreenWalk& t) {
         for (int k = 1; k <= t.w().SenTestWordCount; ++k)
             ScreenWalk::Click(t.w(), t.w().ShowClickLabel(k));
     }},
    // A video course's lesson, opened from the course tree, and its video tab.
    {"Video", VideoMode, [](ScreenWalk& t) { t.OpenVideoLesson(); t.Tab(VideoMode); }, kVideoSettingsIcon, kMoves, nullptr},
    // The mini strip from the toolbar's "迷你", with the menu of its strip.
    {"Mini", MiniMode, [](ScreenWalk& t) { ScreenWalk::Click(t.w(), t.w().MiniLabel); t.Advance(1000); }, -1, kMoves,
     [](ScreenWalk& t) { t.Popup([&t] { ScreenWalk::RightClick(t.w(), t.w().Image15); }); }},
    // The exam from the full text's "考试中心": its first test, meaning choice, answered.
    {"Exam", WordBrowseMode,
     [](ScreenWalk& t) {
         t.Tab(FullTextMode);
         t.RunItem(kFullTextSettingsIcon, "考试中心");
         ScreenWalk::Click(t.w(), t.w().Command12(kExamStartButton));
         t.Advance(1000);
     },
     -1, {kSpace, kEnter},
     [](ScreenWalk& t) {
         EXPECT_TRUE(t.w().Picture7(kExamBanner).Visible()) << "the exam runs";
         for (int k : {1, 2})
             ScreenWalk::Click(t.w(), t.w().Label5(k));
         t.Keys(Join(kHintKeys, {kEnter, kSpace}));
     }},
};

std::string ScreenName(const testing::TestParamInfo<Screen>& info)
{
    return info.param.name;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Modes, ScreenWalk, testing::ValuesIn(kScreens), ScreenName);
