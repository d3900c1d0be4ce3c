#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "exercises/controls.h"
#include "notebook/controls.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "platform/windowed.h"
#include "records/overview_panel.h"
#include "sentence/controls.h"
#include "support/screen_faults.h"
#include "support/study_fixture.h"
#include "records/count_tag.h"
#include "video/subtitle_bar.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"
#include "words/controls.h"

// Every study screen and tool window, reached as the learner reaches them on the bundled program
// folder (its default course's first lesson with new words, key sentences and a note), in a
// window of 980 × 680 and one maximised on a screen of 800 × 600: at every step, every caption
// shows whole, inside what shows of its container, and no other control covers it, but where a
// screen's layout stands one control over another on purpose.

class ScreenCheck;

namespace {
// Key codes of the window system.
enum : int {
    kEnter = 13, kSpace = 32, kPageUp = 33, kPageDown = 34, kLeft = 37, kRight = 39, kDown = 40,
    kF1 = 112, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12
};

// A screen: how the learner gets there and what the learner does there; the screen is looked at
// when reached and after each step.
struct Screen
{
    const char* name;
    std::function<void(ScreenCheck&)> walk;
};

// The window's size, pixels: the first start's, or maximised on a small screen.
struct Size
{
    const char* name;
    int width, height;
};
}  // namespace

class ScreenCheck : public StudyTest, public testing::WithParamInterface<std::tuple<Screen, Size>>
{
public:
    using StudyTest::Advance;
    using StudyTest::Click;
    using StudyTest::Key;
    using StudyTest::Open;
    using StudyTest::RightClick;
    using StudyTest::Type;
    using StudyTest::w;

    void SetUp() override
    {
        StudyTest::SetUp();
        platform::InstallKeyPreview();
        const Size& size = std::get<1>(GetParam());
        if (size.width == 980)
            return;
        platform::Screen::SetTestScreen(QRectF(0, 0, size.width, size.height), QRectF(0, 0, size.width, size.height));
        RestartApp();
        Advance(3000);
        ProcessEvents();
        Click(w(), w().MaxCommand);
        Advance(1000);
        ProcessEvents();
    }

    // Looks at every window that shows; a fault seen at several steps is told once, with the
    // first step that showed it.
    void Look(const QString& step)
    {
        Advance(600);
        ProcessEvents();
        for (const QString& fault : ShownWindowsFaults(w(), Rules())) {
            if (seen_.contains(fault))
                continue;
            seen_ << fault;
            faults_ << step + QStringLiteral(": ") + fault;
        }
    }
    void Look(const char* step) { Look(QString::fromUtf8(step)); }
    QStringList Faults() const { return faults_; }

    void Tab(int mode)
    {
        ClickTab(mode);
        Advance(1000);
        Look(QStringLiteral("tab %1").arg(mode));
    }
    // Opens the settings menu of a panel and runs the one item of that caption.
    void RunItem(int icon, const char* caption)
    {
        platform::Menu::ClearLastPopup();
        Click(w(), w().Image10(icon));
        ASSERT_TRUE(RunPopupItem(QString::fromUtf8(caption))) << caption;
        Look(caption);
    }
    void Dictation(const char* way)
    {
        Tab(WordDictationMode);
        RunItem(kDictationSettingsIcon, way);
    }
    void Keys(const std::vector<int>& keys)
    {
        for (int k : keys) {
            Key(k);
            Look(QStringLiteral("key %1").arg(k));
        }
    }

    // A left click near the start of a label, where a learner clicks a long line that runs past
    // what shows.
    void ClickStartOf(const platform::Label& label)
    {
        const QPointF centre = CentreOf(label);
        const QPointF at(centre.x() - label.Width() / 2 + 150, centre.y());
        Press(w(), at.x(), at.y());
        Release(w(), at.x(), at.y());
    }
    // A left click on a panel's own background, near its lower left corner, where the pointer
    // finds the panel itself.
    void ClickPanel(const platform::PictureBox& panel)
    {
        QWidget* surface = panel.Widget();
        ASSERT_NE(surface, nullptr);
        const QPointF at(6, surface->height() - 6);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, surface->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(surface, &e);
        }
        Advance(600);
    }
    // The exam from the full text's "考试中心", each of its five steps answered right to its end.
    void Exam()
    {
        Tab(FullTextMode);
        RunItem(kFullTextSettingsIcon, "考试中心");
        Click(w(), w().Command12(kExamStartButton));
        Advance(1000);
        ASSERT_TRUE(w().Picture7(kExamBanner).Visible());
        Look("the exam's first step");
        int lastMode = w().ModeIndex;
        for (int answers = 0; answers < 60 && w().Picture7(kExamBanner).Visible(); ++answers) {
            AnswerExamItem();
            Look(QStringLiteral("exam step in mode %1, answer %2").arg(w().ModeIndex).arg(answers + 1));
            if (w().ModeIndex != lastMode) {
                lastMode = w().ModeIndex;
                Look(QStringLiteral("the exam's step in mode %1").arg(lastMode));
            }
        }
        EXPECT_FALSE(w().Picture7(kExamBanner).Visible()) << "the exam ran to its end";
    }

private:
    // Answers the exam's current item right and goes on to the next.
    void AnswerExamItem()
    {
        Form1& f = w();
        // The step's last answer hands over to the next step: the click that goes on is only for
        // the items before it.
        const int mode = f.ModeIndex;
        switch (mode) {
        case WordBrowseMode:
            ClickStartOf(f.Label5(1));
            Look("the meaning chosen");
            if (f.ModeIndex == mode)
                ClickPanel(f.SelectModePicture);
            break;
        case WordFillInMode:
            Type(f.CurrentWordWriteText, f.WordTokenBase);
            Look("the word filled in");
            if (f.ModeIndex == mode)
                Type(f.CurrentWordWriteText, QStringLiteral(" "));
            break;
        case SentenceRecallMode:
            Advance(200);
            Click(f, f.Label8(1));
            Look("the translation chosen");
            if (f.ModeIndex == mode)
                ClickPanel(f.SoundChineseModePicture);
            break;
        case OrderingMode:
            for (int n = 0; n < f.SenWordCount && !f.Picture7(kOrderingDoneBanner).Visible(); ++n)
                for (int k = 1; k <= f.SenTestWordCount; ++k)
                    if (f.ShowClickLabel(k).Visible() &&
                        f.ShowClickLabel(k).Caption() == f.OrderLabel(f.OrderExpectIndex).Caption()) {
                        Click(f, f.ShowClickLabel(k));
                        break;
                    }
            Look("the sentence ordered");
            if (f.ModeIndex == mode)
                ClickPanel(f.OrderModePicture);
            break;
        default:
            WriteSentence();
            if (f.ModeIndex == mode)
                Key(kSpace);
            break;
        }
        Advance(600);
    }

public:
    // Word dictation: the sentence's words typed one after the other, the sentence done.
    void WriteSentence()
    {
        Form1& f = w();
        for (int n = 0; n < f.SenWordCount && f.WriteWordText.Visible(); ++n)
            Type(f.WriteWordText, f.SenWordLabel(f.WriteWordIndex).Caption() + QStringLiteral(" "));
        Look(QStringLiteral("sentence %1 written").arg(f.f));
    }
    // Every sentence of the lesson written, the next one reached by Space.
    void WriteSentences()
    {
        for (int n = 0; n < 8 && w().ModeIndex == WordDictationMode; ++n) {
            const int before = w().f;
            WriteSentence();
            Key(kSpace);
            Advance(600);
            if (w().f == before)
                break;
        }
    }

private:

    ScreenRules Rules();
    QStringList seen_, faults_;
};

namespace {
using Controls = ScreenRules::Controls;
Controls One(const platform::Control& c)
{
    return [&c](const platform::Control& other) { return &other == &c; };
}
// The buttons of those captions, on whichever bar.
Controls Captioned(std::initializer_list<const char*> captions)
{
    QStringList texts;
    for (const char* c : captions)
        texts << QString::fromUtf8(c);
    return [texts](const platform::Control& c) {
        return dynamic_cast<const platform::CommandButton*>(&c) && texts.contains(c.Caption());
    };
}
template <class T>
Controls AnyOf(platform::ControlArray<T>& array)
{
    return [&array](const platform::Control& other) {
        for (int k = 0; k <= array.UBound(); ++k)
            if (array.Exists(k) && &array(k) == &other)
                return true;
        return false;
    };
}
// Word dictation's bar: the last sentence's 下一课 over 下一句, the first sentence's 上一句 over the
// disabled one, and in test mode the hint button over the delete button and 重置 over the fill
// buttons.
constexpr int kWordBarPrevious = 1, kWordBarPreviousAtFirst = 9, kWordBarNext = 2, kWordBarNextLesson = 0;
constexpr int kWordBarDelete = 6, kWordBarFill = 5, kWordBarFillAgain = 4, kWordBarHint = 7, kWordBarReset = 8;
}  // namespace

// What the screens' layouts stand over other controls, or let reach past their container, on
// purpose.
ScreenRules ScreenCheck::Rules()
{
    Form1& f = w();
    ScreenRules rules;
    rules.overlaps = {
        {{}, One(f.Picture7(kNotePanel)), "the full text's F3 shows the sentence's note in a panel over the text"},
        {{}, One(f.Picture7(overview::kPanel)), "学习概况 opens its panel over the screen it is chosen on"},
        {{}, One(f.Picture7(kExamCentre)), "考试中心 opens its panel over the screen, right of the window's middle"},
        {{}, One(f.MiniModePicture), "迷你: the window shrinks to the mini strip, which stands over the rest of it"},
        {{}, One(f.WriteWordText), "word dictation's typing box stands on the blank of the word to type"},
        {{}, One(f.WordCuePicture), "the dictation hint panel opens under the typing box or the word clicked"},
        {{}, One(f.SelectModePicture), "word browse's 词义选择 lays its four meanings over the screen under the word"},
        {{}, One(f.Picture7(kEndTip)),
         "at a lesson's last sentence or new word the end tip shows for 1.5 s at the panel's left, under the bar"},
        {One(f.Label1(kEndTipText)), One(f.Label1(kEndTipLink)), "the end tip: 这里 stands in the gap of its text"},
        {One(f.VoiceModeCommand(kBrowsePreviousWord)), One(f.Command7(kBrowseFirstWordLookAlike)),
         "word browse at the first new word: the look-alike 上一词 stands over the disabled one"},
        {One(f.VoiceModeCommand(kBrowseNextWord)), One(f.VoiceModeCommand(kBrowseFirstOrNextLesson)),
         "word browse at the last new word: 下一课 (or 首词) stands over the disabled 下一词"},
        {One(f.Command9), One(f.Command7(kFillInHintButton)), "word fill-in in test mode: 提示 covers 填写"},
        {One(f.WriteCommand(kWordBarNext)), One(f.WriteCommand(kWordBarNextLesson)),
         "word dictation at the last sentence: 下一课 stands over 下一句"},
        {One(f.WriteCommand(kWordBarPrevious)), One(f.WriteCommand(kWordBarPreviousAtFirst)),
         "word dictation at the first sentence: the look-alike 上一句 stands over the disabled one"},
        {One(f.WriteCommand(kWordBarDelete)), One(f.WriteCommand(kWordBarHint)),
         "word dictation in test mode: 提示 covers 删除"},
        {One(f.WriteCommand(kWordBarFill)), One(f.WriteCommand(kWordBarReset)),
         "word dictation in test mode: 重置 covers the fill buttons"},
        {One(f.WriteCommand(kWordBarFillAgain)), One(f.WriteCommand(kWordBarReset)),
         "word dictation in test mode: 重置 covers the fill buttons"},
        {AnyOf(f.EnglishTextLabel), AnyOf(f.Text2),
         "课文回想: each sentence's box stands over its measuring label, as its cover"},
        {AnyOf(f.ChineseTextLabel), AnyOf(f.ChinesePointLabel), "课文回想: the cover block of a Chinese line"},
        {Captioned({"下一句", "下一词"}), Captioned({"下一课", "首句", "首词"}),
         "at a lesson's last sentence or new word each bar shows 下一课 (or 首句, 首词) over its disabled next button"},
        {{}, One(f.SoundChineseModePicture), "听译练习 lays its panel over the recall screen's Chinese line"},
        {One(f.Label1(kFillInChineseLine)), One(f.Picture7(kFillInDoneBanner)),
         "word fill-in: with no hint row shown, the done banner stands at the Chinese line's top"},
        {One(f.Label1(kFillInChineseLine)), One(f.Picture7(kFillInReturnTip)),
         "word fill-in: the return tip stands where the done banner does"},
    };
    rules.satellites = [](const platform::Form& form) {
        return dynamic_cast<const Form26*>(&form) || dynamic_cast<const Form32*>(&form) ||
               dynamic_cast<const Form15*>(&form) || dynamic_cast<const WordPictureForm*>(&form);
    };
    rules.windowsOver = {
        {[](const platform::Form& form) { return dynamic_cast<const WordPictureForm*>(&form) != nullptr; }, {},
         "the word card opens at the pointer, over the word the learner asked for and the text around it"},
    };
    rules.reaching = {
        {One(f.AllWordMainPicture), "the full text scrolls"},
        {One(f.WordListPicture),
         "the new-word list scrolls with the full text, its meaning cells as wide as its widest meaning"},
        {AnyOf(f.CurrentWordTextLabel), "word fill-in's hint rows stand on one line after the meaning"},
        {AnyOf(f.Label5), "word browse's four meanings stand 400 twips apart, one line each"},
        {One(f.WordCuePicture), "the dictation hint panel widens to its texts and is kept off the right edge only"},
        {One(f.Picture7(overview::kPanel)),
         "学习概况 stands 760 twips right of the window's middle, never left of the sentence panel"},
    };
    return rules;
}

TEST_P(ScreenCheck, EveryCaptionShowsWhole)
{
    const auto& [screen, size] = GetParam();
    ASSERT_EQ(platform::Screen::ToPixelsX(w().Width()), size.width);
    ASSERT_EQ(platform::Screen::ToPixelsY(w().Height()), size.height);
    screen.walk(*this);
    EXPECT_EQ(Faults(), QStringList()) << screen.name << " at " << size.name;
}

namespace {
const std::vector<int> kHintKeys = {kF1, kF2, kF3, kF4, kF5, kF6, kF6, kF6, kF9};
const std::vector<int> kMoves = {kPageDown, kPageDown, kPageUp, kSpace, kEnter, kRight, kLeft};

void TabWithMoves(ScreenCheck& t, int mode)
{
    t.Tab(mode);
    t.Keys(kMoves);
}

// A full-text key that opens a window, and the window it opens.
Screen FullTextKey(const char* name, int key)
{
    return {name, [key](ScreenCheck& t) {
                t.Tab(FullTextMode);
                t.Keys({key});
            }};
}

const Screen kScreens[] = {
    {"FullText", [](ScreenCheck& t) {
         TabWithMoves(t, FullTextMode);
         for (int k : {1, 3, 7}) {
             ScreenCheck::RightClick(t.w(), t.w().AllWordTextLabel(k));
             t.Look("the word card");
         }
     }},
    FullTextKey("F1", kF1), FullTextKey("F2", kF2), FullTextKey("F3", kF3), FullTextKey("F4", kF4),
    FullTextKey("F5", kF5), FullTextKey("F6", kF6), FullTextKey("F7", kF7),
    {"SentenceStudy", [](ScreenCheck& t) { TabWithMoves(t, SentenceStudyMode); }},
    {"TextRecall", [](ScreenCheck& t) { TabWithMoves(t, TextRecallMode); }},
    {"WordDictation", [](ScreenCheck& t) {
         t.Tab(WordDictationMode);
         t.Keys(kHintKeys);
         t.Keys({kF7, kF8, kF12, kPageDown});
     }},
    // Word dictation in test mode, each sentence written to the lesson's end.
    {"WordDictationTest", [](ScreenCheck& t) {
         t.Tab(WordDictationMode);
         t.RunItem(kDictationSettingsIcon, "测试模式（计分/只能使用键盘输入）");
         t.WriteSentences();
     }},
    // Scored dictation in test mode, each sentence's words typed to the lesson's end.
    {"ScoredDictationTest", [](ScreenCheck& t) {
         t.Dictation("听出哪词写哪词");
         t.RunItem(kReverseSettingsIcon, "测试模式（计分/只能使用键盘输入）");
         for (int n = 0; n < 8; ++n) {
             Form1& f = t.w();
             const int before = f.f;
             for (int k = 1; k <= f.SenWordCount; ++k)
                 if (f.SenWordLabel(k).MousePointer() == platform::vbCustom)
                     ScreenCheck::Type(f.BackText, f.SenWordLabel(k).Caption() + QStringLiteral(" "));
             t.Look(QStringLiteral("sentence %1 written").arg(before));
             t.Key(kSpace);
             t.Advance(600);
             if (f.f == before)
                 break;
         }
     }},
    {"FreeSpelling", [](ScreenCheck& t) {
         t.Dictation("句子自由拼写");
         t.Keys({kF10, kF11, kF9, kEnter, kPageDown, kPageUp});
     }},
    {"ScoredDictation", [](ScreenCheck& t) {
         t.Dictation("听出哪词写哪词");
         t.Keys(kHintKeys);
         t.Keys({kF12, kPageDown});
         // A heard word typed whole waits for Space.
         t.Keys({kPageDown, kPageDown, kPageDown});
         ScreenCheck::Type(t.w().BackText, QStringLiteral("trip"));
         t.Look("trip typed");
     }},
    {"WordBrowse", [](ScreenCheck& t) {
         t.Tab(WordBrowseMode);
         Form1& f = t.w();
         for (int k = 1; k < 6; ++k) {
             ScreenCheck::Click(f, f.VoiceModeCommand(kBrowseNextWord));
             t.Look("下一词");
         }
         t.RunItem(kWordBrowseSettingsIcon, "词义选择");
         ScreenCheck::Click(f, f.Label5(1));
         t.Look("a meaning chosen");
     }},
    {"SentenceRecall", [](ScreenCheck& t) {
         TabWithMoves(t, SentenceRecallMode);
         for (int k = 1; k <= t.w().SenWordCount; ++k)
             ScreenCheck::Click(t.w(), t.w().ClickWordLabel(k));
         t.Look("the words clicked");
     }},
    {"WordFillIn", [](ScreenCheck& t) {
         t.Tab(WordFillInMode);
         t.Keys(kHintKeys);
         t.RunItem(kFillInSettingsIcon, "测试模式");
         t.Keys({kF1, kF2});
     }},
    {"Ordering", [](ScreenCheck& t) {
         t.Tab(OrderingMode);
         ScreenCheck::Click(t.w(), t.w().OrderModeCommand(6));
         t.Look("提示");
         for (int k = 1; k <= t.w().SenTestWordCount; ++k)
             ScreenCheck::Click(t.w(), t.w().ShowClickLabel(k));
         t.Look("the words clicked");
     }},
    {"Video", [](ScreenCheck& t) {
         t.Open(1, 1, QStringLiteral("实用英语情景会话"));
         t.Advance(1000);
         TabWithMoves(t, VideoMode);
     }},
    {"Mini", [](ScreenCheck& t) {
         ScreenCheck::Click(t.w(), t.w().MiniLabel);
         t.Look("迷你");
         t.Keys(kMoves);
     }},
    {"Exam", [](ScreenCheck& t) { t.Exam(); }},
};

// A window a settings menu opens: the mode, the settings icon of the panel whose menu holds it and
// the item.
Screen MenuWindow(const char* name, int mode, int icon, const char* item)
{
    return {name, [=](ScreenCheck& t) {
                t.Tab(mode);
                t.RunItem(icon, item);
            }};
}

const Screen kWindows[] = {
    MenuWindow("WordSelector", FullTextMode, kFullTextSettingsIcon, "生词选择器"),
    MenuWindow("Favourites", FullTextMode, kFullTextSettingsIcon, "打开收藏夹"),
    MenuWindow("LessonNote", FullTextMode, kFullTextSettingsIcon, "查看/添加当前课程笔记"),
    MenuWindow("LessonStatistics", FullTextMode, kFullTextSettingsIcon, "查看课文统计"),
    MenuWindow("CourseIntroduction", FullTextMode, kFullTextSettingsIcon, "查看教材简介"),
    MenuWindow("LessonProgress", FullTextMode, kFullTextSettingsIcon, "课文学习进度"),
    MenuWindow("WordProgress", FullTextMode, kFullTextSettingsIcon, "生词学习进度"),
    MenuWindow("DailyPoints", FullTextMode, kFullTextSettingsIcon, "每日积分"),
    MenuWindow("CourseReview", FullTextMode, kFullTextSettingsIcon, "课程复习"),
    MenuWindow("Volume", FullTextMode, kFullTextSettingsIcon, "音量调节"),
    MenuWindow("SentenceEditor", FullTextMode, kFullTextSettingsIcon, "修改句子"),
    MenuWindow("SentenceSplitter", FullTextMode, kFullTextSettingsIcon, "拆分句子"),
    MenuWindow("PhoneticChart", FullTextMode, kFullTextSettingsIcon, "音标教程"),
    MenuWindow("Grammar", FullTextMode, kFullTextSettingsIcon, "语法教程"),
    MenuWindow("EnglishSpeech", FullTextMode, kFullTextSettingsIcon, "设置电子语音"),
    MenuWindow("ChineseSpeech", FullTextMode, kFullTextSettingsIcon, "中文朗读设置"),
    MenuWindow("KeySentenceSelector", FullTextMode, kFullTextSettingsIcon, "重点句选择器"),
    MenuWindow("StudyOverview", FullTextMode, kFullTextSettingsIcon, "学习概况"),
    MenuWindow("ExamCentre", FullTextMode, kFullTextSettingsIcon, "考试中心"),
    MenuWindow("WrongWords", WordDictationMode, kDictationSettingsIcon, "错词统计"),
    MenuWindow("OrderingScores", OrderingMode, kOrderingSettingsIcon, "查看成绩"),
};

const Size kSizes[] = {{"980x680", 980, 680}, {"800x600", 800, 600}};

std::string Name(const testing::TestParamInfo<std::tuple<Screen, Size>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, ScreenCheck, testing::Combine(testing::ValuesIn(kScreens), testing::ValuesIn(kSizes)),
                         Name);
INSTANTIATE_TEST_SUITE_P(Windows, ScreenCheck, testing::Combine(testing::ValuesIn(kWindows), testing::ValuesIn(kSizes)),
                         Name);
