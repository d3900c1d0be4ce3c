#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "desktop_session.h"
#include "main_window_places.h"
#include "program_run.h"

using desktop::Desktop;
using desktop::ProgramRun;
using desktop::WindowInfo;

namespace {
#define SKIP_WITHOUT(d)                                                                            \
    if (!(d).Ready())                                                                              \
    GTEST_SKIP() << (d).Error().toStdString()

// Where the learner clicks, from the main window's top left corner (a first start, 980 x 680).
namespace spots {
constexpr QPoint kSentenceNoteBox{320, 218};     // 句子学习's "[点此添加注释]"
constexpr QPoint kRecallTab{330, 98};            // 课文回想
constexpr QPoint kCloseButton{958, 10};          // the window's own ×
constexpr QPoint kMorning{370, 153};             // "morning" of the full text's first sentence
constexpr QPoint kEmptyPage{900, 240};           // the full text's page right of its lines
const QRect kFullTextPage{230, 125, 730, 465};   // the full text's lines
// On the word card of "morning", from its top left corner: the meaning line and the menu arrow.
constexpr QPoint kCardMeaning{60, 62};
constexpr QPoint kCardMenuArrow{88, 17};
}  // namespace spots

// A box the learner types into, the way there (which gives the window the box is in, none when
// the way failed) and the file that keeps what was typed.
struct TypedBox
{
    const char* name;
    std::function<WindowInfo(Desktop&, const WindowInfo& main)> open;
    const char* typed;        // lower-case letters
    const char* file;
    const char* kept;         // what the file holds once the typed text is kept
    const char* changes;      // files beside the usual ones that keeping it changes
    bool stopsTheReading = false;  // the note follows the sentence read: every reading stops first
};

// Waits until the program shows a window it did not show before; the newest one.
WindowInfo NewWindow(const Desktop& d, const QList<WindowInfo>& before)
{
    for (int i = 0; i < 100; ++i) {
        for (const WindowInfo& w : d.Windows()) {
            bool known = false;
            for (const WindowInfo& b : before)
                known = known || b.id == w.id;
            if (!known && w.frame.width() > 40)
                return w;
        }
        desktop::Wait(100);
    }
    return {};
}

// The full text's note panel opens under the current sentence: its light yellow ground, found on
// the screen.
QRect NotePanel(const QImage& shot, const QRect& within)
{
    QRect found;
    for (int y = within.top(); y <= within.bottom(); y += 2)
        for (int x = within.left(); x <= within.right(); x += 2)
            if (shot.pixel(x, y) == qRgb(255, 255, 225))
                found |= QRect(x, y, 1, 1);
    return found;
}

// A click on the empty page stops the reading. The learner sees it stopped: the page stands
// still for stillMs. A click that came before the first reading began stopped nothing, and the
// learner clicks again, as the first reading started later on a program that shares a busy
// machine.
void StopTheReading(Desktop& d, const WindowInfo& main, int stillMs)
{
    constexpr int kLookEveryMs = 500;
    const QRect page = spots::kFullTextPage.translated(main.frame.topLeft());
    for (int click = 0; click < 4; ++click) {
        d.Click(main, spots::kEmptyPage);
        d.Settle();
        const QImage before = d.Screenshot().copy(page);
        bool still = true;
        for (int waited = 0; still && waited < stillMs; waited += kLookEveryMs) {
            desktop::Wait(kLookEveryMs);
            still = d.Screenshot().copy(page) == before;
        }
        if (still)
            return;
    }
}

// The reading stops first: the boxes belong to the sentence shown, and the next sentence would
// take them (and the panel would move to it) while the note is typed. The page stands still for
// longer than a sentence's Chinese line and the pause after it take: a click that lands while the
// Chinese line is spoken pauses the recording only, the line goes on to its end and the reading
// to the next sentence.
WindowInfo OpenFullTextNote(Desktop& d, const WindowInfo& main)
{
    StopTheReading(d, main, 7000);
    d.Key(QStringLiteral("F3"));
    desktop::Wait(800);
    const QRect panel = NotePanel(d.Screenshot(), main.frame);
    if (panel.width() < 100)
        return {};
    d.ClickAt(panel.center() + QPoint(0, 15));
    return main;
}

WindowInfo OpenSentenceNote(Desktop& d, const WindowInfo& main)
{
    d.Click(main, places::kSentenceStudyTab);
    d.Settle();
    d.Click(main, spots::kSentenceNoteBox);
    return main;
}

// F4 and F6 open a note window over the main window; its box fills the window's middle.
std::function<WindowInfo(Desktop&, const WindowInfo&)> OpenNoteWindow(const char* key)
{
    return [key](Desktop& d, const WindowInfo& main) {
        const QList<WindowInfo> before = d.Windows();
        d.Activate(main);
        d.Key(QString::fromLatin1(key));
        const WindowInfo window = NewWindow(d, before);
        if (!window.Valid())
            return window;
        d.Settle();
        d.ClickAt(window.frame.center());
        return window;
    };
}

// The reading stops, then a right click on "morning" brings its card.
WindowInfo OpenCard(Desktop& d, const WindowInfo& main)
{
    StopTheReading(d, main, 1500);
    const QList<WindowInfo> before = d.Windows();
    d.Click(main, spots::kMorning, 3);
    const WindowInfo card = NewWindow(d, before);
    d.Settle();
    return card;
}

WindowInfo OpenCardMeaning(Desktop& d, const WindowInfo& main)
{
    const WindowInfo card = OpenCard(d, main);
    if (card.Valid())
        d.Click(card, spots::kCardMeaning);
    return card;
}

// The card's menu, 编辑当前单词, then the item `down` places below its first, 修改词义.
std::function<WindowInfo(Desktop&, const WindowInfo&)> OpenCardEdit(int down, bool warned)
{
    return [down, warned](Desktop& d, const WindowInfo& main) {
        const WindowInfo card = OpenCard(d, main);
        if (!card.Valid())
            return card;
        d.Click(card, spots::kCardMenuArrow);
        desktop::Wait(600);
        for (int i = 0; i < 5; ++i)
            d.Key(QStringLiteral("Down"));
        d.Key(QStringLiteral("Right"));
        desktop::Wait(300);
        for (int i = 0; i < down; ++i)
            d.Key(QStringLiteral("Down"));
        d.Key(QStringLiteral("Return"));
        if (warned) {
            // Only the card's word changes, the learner is told first.
            const WindowInfo box = d.WaitForWindow(QStringLiteral("提示"));
            if (!box.Valid())
                return box;
            d.Activate(box);
            d.Key(QStringLiteral("Return"));
        }
        desktop::Wait(600);
        return card;
    };
}

const char kLesson[] = "Book/日常英语口语句库/1.dat";
const char kLibrary[] = "SETTING/lib.dll";
const char kLibraryChanges[] = "^SETTING/lib\\.dll$";
const TypedBox kBoxes[] = {
    {"FullTextNote", OpenFullTextNote, "keptnote", kLesson, "#keptnote#", "", true},
    {"SentenceNote", OpenSentenceNote, "keptnote", kLesson, "#keptnote#", ""},
    {"LessonNotes", OpenNoteWindow("F4"), "keptnotes", "Book/日常英语口语句库/1.rtf", "keptnotes", ""},
    {"CourseIntroduction", OpenNoteWindow("F6"), "keptintro", "Book/日常英语口语句库/Book.rtf", "keptintro", ""},
    {"CardMeaning", OpenCardMeaning, "keptmeaning", kLibrary, "]keptmeaning$", kLibraryChanges},
    {"CardPhonetic", OpenCardEdit(1, false), "keptsound", kLibrary, "$morning[keptsound]", kLibraryChanges},
    {"CardHeadword", OpenCardEdit(2, true), "keptword", kLesson, "$keptword$", kLibraryChanges},
};

// The ways out of the program, and the changes of screen that take the box away.
enum class Way { WindowManager, CloseButton, Term, Interrupt, HangUp, ModeChange, LessonChange };
const Way kWays[] = {Way::WindowManager, Way::CloseButton, Way::Term, Way::Interrupt, Way::HangUp, Way::ModeChange,
                     Way::LessonChange};

const char* WayName(Way way)
{
    switch (way) {
    case Way::WindowManager: return "the window manager's close";
    case Way::CloseButton: return "the window's own ×";
    case Way::Term: return "SIGTERM";
    case Way::Interrupt: return "SIGINT";
    case Way::HangUp: return "SIGHUP";
    case Way::ModeChange: return "a mode change, then a close";
    case Way::LessonChange: return "a lesson change, then a close";
    }
    return "";
}

// A tool window moves aside, as the learner drags it, before a click on the main window.
void Leave(Desktop& d, ProgramRun& run, Way way, const WindowInfo& boxWindow, const QRegularExpression& changes)
{
    if ((way == Way::ModeChange || way == Way::LessonChange) && boxWindow.id != run.Main().id)
        d.Run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(boxWindow.id),
                                          QString::number(1280 - boxWindow.frame.width()),
                                          QString::number(1024 - boxWindow.frame.height())});
    switch (way) {
    case Way::WindowManager: run.CloseAndCheck({}, changes); return;
    case Way::CloseButton:
        d.Click(run.Main(), spots::kCloseButton);
        run.CheckEnd(changes);
        return;
    case Way::Term: run.CloseAndCheck({SIGTERM}, changes); return;
    case Way::Interrupt: run.CloseAndCheck({SIGINT}, changes); return;
    case Way::HangUp: run.CloseAndCheck({SIGHUP}, changes); return;
    case Way::ModeChange:
        d.Click(run.Main(), spots::kRecallTab);
        d.Settle();
        run.CloseAndCheck({}, changes);
        return;
    case Way::LessonChange:
        d.Click(run.Main(), places::kSecondLessonRow);
        d.Settle();
        run.CloseAndCheck({}, changes);
        return;
    }
}

bool FileHolds(const QString& path, const char* text)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.readAll().contains(text);
}

class TypedText : public testing::TestWithParam<TypedBox>
{
};

void PrintTo(const TypedBox& box, std::ostream* os)
{
    *os << box.name;
}
}  // namespace

// What the learner typed into a box whose text the program keeps is in its file after every way
// out of the program, and after a change of mode or lesson: typed with real keys on a program
// started afresh for each way, all side by side.
TEST_P(TypedText, IsKeptOnEveryWayOut)
{
    const TypedBox& box = GetParam();
    std::vector<std::unique_ptr<Desktop>> desktops;
    std::vector<std::unique_ptr<ProgramRun>> runs;
    for (size_t i = 0; i < std::size(kWays); ++i) {
        desktops.push_back(std::make_unique<Desktop>());
        SKIP_WITHOUT(*desktops.back());
    }
    for (auto& d : desktops) {
        runs.push_back(std::make_unique<ProgramRun>(*d));
        ASSERT_TRUE(runs.back()->Started());
    }
    const QRegularExpression changes(QString::fromUtf8(box.changes));
    // The programs are taken one by one: each is stopped at once, so that the last is not minutes
    // into its reading (or the next lesson) when its turn comes.
    if (box.stopsTheReading)
        for (size_t i = 0; i < std::size(kWays); ++i)
            desktops[i]->Click(runs[i]->Main(), spots::kEmptyPage);
    for (size_t i = 0; i < std::size(kWays); ++i) {
        SCOPED_TRACE(WayName(kWays[i]));
        Desktop& d = *desktops[i];
        ProgramRun& run = *runs[i];
        const WindowInfo window = box.open(d, run.Main());
        ASSERT_TRUE(window.Valid()) << "the box did not open";
        desktop::Wait(300);
        d.Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
                                          QString::fromUtf8(box.typed)});
        desktop::Wait(300);
        d.SaveScreenshot(QStringLiteral("typed"));
        Leave(d, run, kWays[i], window, changes);
        EXPECT_TRUE(FileHolds(d.ProgramFolder() + u'/' + QString::fromUtf8(box.file), box.kept))
            << box.kept << " is not in " << box.file;
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, TypedText, testing::ValuesIn(kBoxes),
                         [](const testing::TestParamInfo<TypedBox>& info) { return std::string(info.param.name); });
