#include <algorithm>
#include <cstdlib>
#include <iterator>

#include <QColor>
#include <QImage>
#include <QWidget>

#include "app/app.h"
#include "app/form1.h"
#include "layout/layout.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "support/window_fixture.h"

TEST_F(WindowTest, ClickingATabSwitchesToItsMode)
{
    for (int mode : {SentenceStudyMode, TextRecallMode, WordBrowseMode, SentenceRecallMode, FullTextMode}) {
        const QPointF at = CentreOf(w().TabImage(mode));
        ClickWindow(at.x(), at.y());
        EXPECT_EQ(w().ModeIndex, mode);
        EXPECT_EQ(w().ReturnMode, mode);
        EXPECT_TRUE(w().ModePicture(mode).Visible()) << mode;
        EXPECT_DOUBLE_EQ(w().IconImage(kTabMarker).Left(), w().TabImage(mode).Left());
        EXPECT_DOUBLE_EQ(w().ModeShape(kTabMarkerOuter).Left(), w().TabImage(mode).Left() - 30 * r());
    }
}

namespace {
// Lesson 1 of the video course "走遍美国" opened from the course tree.
class VideoTab : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        WriteLesson(1, Numbered(2), QStringLiteral("走遍美国"));
        Open(1, 1, QStringLiteral("走遍美国"));
    }
};
}  // namespace

// A video course shows its video tab; a click anywhere on it, its caption included, opens video.
TEST_F(VideoTab, ACaptionClickReachesTheVideoMode)
{
    ASSERT_EQ(w().ModeIndex, FullTextMode);
    ASSERT_TRUE(w().TabImage(VideoMode).Visible());
    ASSERT_TRUE(w().Label1(kVideoTabCaption).Visible());
    Click(w(), w().Label1(kVideoTabCaption));
    EXPECT_EQ(w().ModeIndex, VideoMode);
    EXPECT_TRUE(w().VideoModePicture.Visible());
    EXPECT_DOUBLE_EQ(w().IconImage(kTabMarker).Left(), w().TabImage(VideoMode).Left());
}

// The video tab's caption is drawn in its own blue, as the pictures of the other tabs draw theirs:
// drawn as a disabled label's grey, it looked unavailable.
TEST_F(VideoTab, TheCaptionIsDrawnInItsColour)
{
    Click(w(), w().TabImage(VideoMode));
    ASSERT_EQ(w().ModeIndex, VideoMode);
    const platform::Label& caption = w().Label1(kVideoTabCaption);
    ASSERT_TRUE(caption.Visible());
    EXPECT_TRUE(caption.Enabled());
    EXPECT_EQ(caption.MousePointer(), platform::vbCustom);
    const QImage shown = w().Window()->grab(caption.PixelRect()).toImage();
    const QColor blue(0x1f, 0x4f, 0x8a);
    int bluish = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (std::abs(c.red() - blue.red()) + std::abs(c.green() - blue.green()) + std::abs(c.blue() - blue.blue()) < 60)
                ++bluish;
        }
    EXPECT_GT(bluish, 10) << "the caption's strokes are blue";
}

TEST_F(WindowTest, ExamCoverKeepsTheTabFromSwitching)
{
    w().Picture7(kExamBanner).SetVisible(true);
    w().Image1.SetVisible(true);
    w().Image1.ZOrder();
    w().modes.TabImage_Click(FullTextMode);
    const QPointF at = CentreOf(w().TabImage(SentenceStudyMode));
    ClickWindow(at.x(), at.y());
    EXPECT_EQ(w().ModeIndex, FullTextMode);
    EXPECT_EQ(platform::MsgBox::script().shown.size(), 1u);
}

// A tab click, also on the current tab, leaves the chosen mode on screen with nothing playing.
TEST_F(WindowTest, TabClickStopsEveryReadingTimer)
{
    for (int mode : {SentenceStudyMode, SentenceStudyMode}) {
        Form1& f = w();
        for (platform::Timer* t : {&f.ReadTimer, &f.VideoTimer, &f.Timer3, &f.Timer4, &f.Timer5, &f.Timer6,
                                   &f.Timer7, &f.Timer9, &f.Timer10, &f.Timer12}) {
            t->SetInterval(1000);
            t->SetEnabled(true);
        }
        f.CurrentReadCount = 3;
        f.VideoPauseCommand.SetVisible(true);
        ClickControl(f, f.TabImage(mode));
        for (platform::Timer* t : {&f.ReadTimer, &f.VideoTimer, &f.Timer3, &f.Timer4, &f.Timer5, &f.Timer6,
                                   &f.Timer7, &f.Timer9, &f.Timer10, &f.Timer12})
            EXPECT_FALSE(t->Enabled());
        EXPECT_EQ(f.CurrentReadCount, 0);
        EXPECT_TRUE(f.VideoReadCommand.Visible());
        EXPECT_FALSE(f.VideoPauseCommand.Visible());
    }
}

TEST_F(WindowTest, NoteTravelsBetweenTheFullTextAndTheSentencePanel)
{
    EnterMode(w(), SentenceStudyMode);
    w().SenNoteText.SetText(QStringLiteral("a note"));
    EnterMode(w(), FullTextMode);
    EXPECT_EQ(w().AllNoteText.Text(), QStringLiteral("a note"));
    w().AllNoteText.SetText(QStringLiteral("edited"));
    EnterMode(w(), SentenceStudyMode);
    EXPECT_EQ(w().SenNoteText.Text(), QStringLiteral("edited"));
}

TEST_F(WindowTest, LeavingTheVideoLayoutRelaysTheWindowOutOnce)
{
    SizeWindowPixels(1000, 700);
    w().VideoLayoutMark = VideoMode;
    SizeWindowPixels(1200, 760);
    EnterMode(w(), SentenceStudyMode);
    EXPECT_EQ(w().VideoLayoutMark, 0);
    EXPECT_DOUBLE_EQ(w().SenModePicture.Left() + w().SenModePicture.Width(), w().Width() - 90 * r());
    SizeWindowPixels(1100, 700);
    EnterMode(w(), TextRecallMode);
    EXPECT_DOUBLE_EQ(w().SenModePicture.Left() + w().SenModePicture.Width(), 1200 * 15 - 90 * r());
}

TEST_F(WindowTest, SentenceRecallTabStartsTheListenChoice)
{
    EnterMode(w(), SentenceRecallMode);
    EXPECT_TRUE(w().Timer25(kListenChoiceJob).Enabled());
    Advance(100);
    EXPECT_FALSE(w().Timer25(kListenChoiceJob).Enabled());
}

TEST_F(WindowTest, WordScreenTabsHideTheirReturnTipAndClearTheReadGuard)
{
    for (const auto& [mode, tip] : {std::pair{WordFillInMode, 59}, std::pair{WordBrowseMode, 63}}) {
        w().ski = true;
        w().Picture7(tip).SetVisible(true);
        EnterMode(w(), mode);
        EXPECT_FALSE(w().ski);
        EXPECT_FALSE(w().Picture7(tip).Visible());
        EXPECT_EQ(w().NoteReadSen, mode != WordFillInMode);
    }
    EXPECT_TRUE(w().Timer25(kLookupWordJob).Enabled());
}

namespace {
// The pixels as dark as the tabs' lettering in the window as it is drawn, inside the rectangle of
// a control standing on the window: a tab drawn without its caption has none.
int LetteringPixels(Form1& w, const platform::Control& c)
{
    using platform::Screen;
    const QImage shot = w.Window()->grab().toImage();
    const QRect place = QRect(Screen::ToPixelsX(c.Left()), Screen::ToPixelsY(c.Top()), Screen::ToPixelsX(c.Width()),
                              Screen::ToPixelsY(c.Height()))
                            .intersected(shot.rect());
    int dark = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            dark += qGray(shot.pixel(x, y)) < 120 ? 1 : 0;
    return dark;
}
}  // namespace

// The dictation tab shows at every start, whatever way of dictation was chosen and whichever mode
// the program was left in, drawn with its caption: a click at its place opens the chosen screen,
// whose tab alone then stays shown.
TEST_F(WindowTest, TheDictationTabShowsAtEveryStart)
{
    UseBundledProgramFolder();
    RestartApp();
    w();
    const struct {
        int item;
        int screen;
    } ways[] = {{0, WordDictationMode}, {1, ReverseDictationMode}, {2, SentenceTypingMode}};
    const int tabs[] = {WordDictationMode, SentenceTypingMode, ReverseDictationMode};
    for (const auto& way : ways) {
        for (bool leftInDictation : {true, false}) {
            app().Form2().LookWriteModeSet(way.item).Click();
            ASSERT_EQ(w().ModeIndex, way.screen);
            if (!leftInDictation)
                EnterMode(w(), FullTextMode);
            ClickControl(w(), w().ExitCommand);
            RestartApp();
            w().Show();
            const QPointF at = CentreOf(w().TabImage(WordDictationMode));
            EXPECT_TRUE(std::any_of(std::begin(tabs), std::end(tabs), [this](int tab) {
                return w().TabImage(tab).Visible();
            })) << way.item << leftInDictation;
            EXPECT_GT(LetteringPixels(w(), w().TabImage(WordDictationMode)), 20)
                << "the dictation tab's place shows no caption: " << way.item << leftInDictation;
            ClickWindow(at.x(), at.y());
            EXPECT_EQ(w().ModeIndex, way.screen) << way.item << leftInDictation;
            for (int tab : tabs)
                EXPECT_EQ(w().TabImage(tab).Visible(), tab == way.screen) << way.item << leftInDictation << tab;
        }
    }
}
