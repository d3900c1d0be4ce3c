#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "app/app.h"
#include "menus/menu_holder.h"
#include "records/count_tag.h"
#include "platform/screen.h"
#include "records/counting_fixture.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

namespace {
const QString kOn = QStringLiteral("隐藏句子学习次数");
const QString kOff = QStringLiteral("显示句子学习次数");
}  // namespace

// The tag over a two-sentence lesson, its option on; the window stands somewhere on the screen.
class CountTagTest : public CountingTest
{
protected:
    void SetUp() override
    {
        CountingTest::SetUp();
        WriteLesson(2, {Sen("Good morning.", "早上好。", "1", "2", {{14, "3"}}), Sen("Thank you.", "谢谢。")});
        WriteLesson(1, {Sen("Hi.", "嗨。")}, QStringLiteral("走遍美国"));
        Open(2);
        w().Move(1500, 900, w().Width(), w().Height());
        menus().ShowNumForm.Caption = kOn;
        menus().ShowNumForm.Enabled = true;
    }
    Form2& menus() { return a().Form2(); }
    Form32& tag() { return a().Form32(); }
    void Place(int mode)
    {
        OpenLessonFor(mode);
        EnterMode(w(), mode);
    }
    // The video mode is entered on a lesson of a video course, every other mode on lesson 2.
    void OpenLessonFor(int mode)
    {
        const bool video = w().lesson.IsVideoLesson(w().CurrentBook, w().LessonIndex);
        if (mode == VideoMode && !video)
            Open(1, 1, QStringLiteral("走遍美国"));
        if (mode != VideoMode && video)
            Open(2);
    }
    void Park()
    {
        tag().Move(-5000, -2999);
        tag().SetVisible(false);
    }
};

// The count sits between the brackets, "0" for a sentence never counted, and the window widens
// with the number's digits.
TEST_F(CountTagTest, TheTagShowsTheCountAndWidensWithItsDigits)
{
    const struct {
        const char* field;
        const char* shown;
    } cases[] = {{"", "0"}, {"7", "7"}, {"1234", "1234"}};
    double last = 0;
    for (const auto& c : cases) {
        w().records.RefreshStudyCountTag(Sen("Hi.", "嗨。", "1", "2", {{14, c.field}}));
        EXPECT_EQ(tag().Label2.Caption(), QString::fromUtf8(c.shown));
        EXPECT_EQ(tag().Label1(Form32::kCloseBracket).Left(), tag().Label2.Left() + tag().Label2.Width() + 30);
        EXPECT_EQ(tag().Width(),
                  tag().Label1(Form32::kCloseBracket).Left() + tag().Label1(Form32::kCloseBracket).Width() + 30);
        EXPECT_GE(tag().Width(), last);
        last = tag().Width();
    }
    EXPECT_GT(last, tag().Label1(Form32::kCloseBracket).Width() * 3);
    EXPECT_EQ(tag().Height(), 240);
}

TEST_F(CountTagTest, OptionOffHidesTheTagInEveryModeAndOnPlacesItAtOnce)
{
    menus().ShowNumForm.Caption = kOff;
    for (int mode = 1; mode <= 12; ++mode) {
        tag().SetVisible(true);
        Place(mode);
        EXPECT_FALSE(tag().Visible()) << "mode " << mode;
    }
    menus().ShowNumForm.Caption = kOn;
    Place(SentenceStudyMode);
    EXPECT_TRUE(tag().Visible());
}

// The sentence-study panel's modes put the tag after the sentence's last word, at its middle; a
// last word that ends with a blank has the tag start 60 twips left of its right edge.
TEST_F(CountTagTest, SentencePanelModesPlaceTheTagAfterTheLastWord)
{
    for (int mode : {SentenceStudyMode, WordDictationMode, SentenceRecallMode, WordFillInMode, OrderingMode,
                     ReverseDictationMode}) {
        for (bool blank : {false, true}) {
            Park();
            platform::Label& A = w().SenWordLabel(w().SenWordCount);
            A.SetCaption(blank ? QStringLiteral("morning ") : QStringLiteral("morning"));
            Place(mode);
            const double right = w().Left() + w().SenModePicture.Left() + A.Left() + A.Width();
            EXPECT_EQ(tag().Left(), right + (blank ? -60 : 90)) << "mode " << mode;
            EXPECT_EQ(tag().Top(), w().Top() + w().SenModePicture.Top() + A.Top() + A.Height() / 2 - 120 - 15)
                << "mode " << mode;
            EXPECT_TRUE(tag().Visible()) << "mode " << mode;
        }
    }
}

// The tag is a window over the panel: it starts just past the sentence box's frame line, which
// it would otherwise cut.
TEST_F(CountTagTest, SentenceTypingPlacesTheTagPastTheSentenceBoxCorner)
{
    Park();
    Place(SentenceTypingMode);
    const platform::RichTextBox& B = w().RichTextBox2;
    EXPECT_EQ(tag().Left(), w().Left() + w().SenModePicture.Left() + B.Left() + B.Width() + 45);
    EXPECT_EQ(tag().Top(), w().Top() + w().SenModePicture.Top() + B.Top() + 60);
    EXPECT_TRUE(tag().Visible());
}

// Video, word browse, the mini window and the full text's prose layout hide the tag where it
// stands.
TEST_F(CountTagTest, ModesWithoutASentenceAnchorHideTheTagWhereItStands)
{
    const struct {
        int mode;
        bool proseLayout;
    } cases[] = {{VideoMode, false}, {WordBrowseMode, false}, {MiniMode, false}, {FullTextMode, true}};
    for (const auto& c : cases) {
        OpenLessonFor(c.mode);
        Park();
        tag().SetVisible(true);
        menus().ShowNumForm.Enabled = !c.proseLayout;
        Place(c.mode);
        EXPECT_FALSE(tag().Visible()) << "mode " << c.mode;
        EXPECT_EQ(tag().Left(), -5000) << "mode " << c.mode;
        EXPECT_EQ(tag().Top(), -2999) << "mode " << c.mode;
    }
}

// The full text places the tag after the note icon (further right when the icon shows) and shows
// it only while it lies wholly inside the visible text; a scroll that moves the row out, even by
// part of the tag's height, hides it, and one that brings it back shows it again.
TEST_F(CountTagTest, TheFullTextTagFollowsTheNoteIconInsideTheVisibleText)
{
    platform::Image& C = w().NoteImage(w().f);
    for (bool icon : {false, true}) {
        C.SetVisible(icon);
        Place(FullTextMode);
        EXPECT_EQ(tag().Left(), w().Left() + w().AllWordModePicture.Left() + C.Left() + (icon ? 210 : 105));
    }
    const double viewTop = w().Top() + w().AllWordModePicture.Top() + w().AllWordTextPicture.Top();
    const double rowTop = C.Top() + w().AllWordTextLabel(1).Height() / 2 - 120 - 15;
    const struct {
        double pageTop;     // where the scrolled page stands in its frame
        bool shown;
    } cases[] = {{-rowTop, true},      {-rowTop + 1, true},  {-rowTop - 1, false},
                 {-rowTop - 5000, false}, {0, rowTop >= 0}};
    for (const auto& c : cases) {
        w().AllWordMainPicture.SetTop(c.pageTop);
        Place(FullTextMode);
        EXPECT_EQ(tag().Top(), viewTop + c.pageTop + rowTop) << c.pageTop;
        EXPECT_EQ(tag().Visible(), c.shown) << c.pageTop;
    }
    w().AllWordMainPicture.SetTop(-rowTop + w().AllWordTextPicture.Height() - 240);
    Place(FullTextMode);
    EXPECT_TRUE(tag().Visible()) << "bottom edge";
    w().AllWordMainPicture.SetTop(w().AllWordMainPicture.Top() + 1);
    Place(FullTextMode);
    EXPECT_FALSE(tag().Visible()) << "past the bottom edge";
}

TEST_F(CountTagTest, TheRecallPageTagFollowsTheSentenceBoxInsideTheVisiblePage)
{
    const platform::EditLine& D = w().Text2(w().f);
    const double viewTop = w().Top() + w().AllWordModePicture.Top() + w().TextPicture.Top();
    for (const auto& [pageTop, shown] : {std::pair{-D.Top() - 30, true}, std::pair{-D.Top() - 31, false}}) {
        w().MainPicture.SetTop(pageTop);
        Place(TextRecallMode);
        EXPECT_EQ(tag().Left(), w().Left() + w().AllWordModePicture.Left() + D.Left() + D.Width() + 60);
        EXPECT_EQ(tag().Top(), viewTop + pageTop + D.Top() + 30);
        EXPECT_EQ(tag().Visible(), shown) << pageTop;
    }
}

// The tag is a window of its own and would stand over the exam centre and the timing editor:
// while either is open it stays hidden, also when another sentence is shown, and closing the
// panel brings it back.
TEST_F(CountTagTest, TheTagStaysHiddenWhileAFloatingPanelIsOpen)
{
    const struct {
        const char* panel;
        std::function<void()> open, close;
    } panels[] = {{"exam centre", [this] { menus().LessonFace(3).Click(); },
                   [this] { w().Command12(kExamCentreClose).Click(); }},
                  {"timing editor", [this] { menus().HelpTool(1).Click(); },
                   [this] { w().Command12(kTimingCloseButton).Click(); }}};
    for (const auto& p : panels) {
        Place(SentenceStudyMode);
        ASSERT_TRUE(tag().Visible()) << p.panel;
        p.open();
        EXPECT_FALSE(tag().Visible()) << p.panel;
        w().SenNextCommand.Click();
        EXPECT_EQ(w().f, 2) << p.panel;
        EXPECT_FALSE(tag().Visible()) << p.panel << " after the next sentence";
        p.close();
        EXPECT_TRUE(tag().Visible()) << p.panel << " closed";
        w().SenBackCommand.Click();
    }
}

// Word dictation's hint-button tip stands under the bar, over the sentence's first line, where
// the tag, a window above the main window, covered its text: while the tip shows the tag gives way,
// and once the pointer moves on over the panel, which hides the tip, the tag is back beside the
// last word.
TEST_F(CountTagTest, TheTagGivesWayToTheHintButtonTipOfWordDictation)
{
    Place(WordDictationMode);
    ASSERT_TRUE(tag().Visible());
    const double left = tag().Left(), top = tag().Top();
    const platform::PictureBox& tip = w().Picture7(kDictationOrderTip);
    ClickControl(w(), w().WriteCommand(7));
    ASSERT_TRUE(tip.Visible());
    EXPECT_FALSE(tag().Visible());

    platform::PictureBox& panel = w().WriteWordModePicture;
    const QPoint inPanel(platform::Screen::ToPixelsX(panel.Width() / 2), platform::Screen::ToPixelsY(panel.Height() - 600));
    QMouseEvent move(QEvent::MouseMove, inPanel, panel.Widget()->mapToGlobal(inPanel), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(panel.Widget(), &move);
    EXPECT_FALSE(tip.Visible());
    EXPECT_TRUE(tag().Visible());
    EXPECT_DOUBLE_EQ(tag().Left(), left);
    EXPECT_DOUBLE_EQ(tag().Top(), top);
}
