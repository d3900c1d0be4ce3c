#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "app/app.h"
#include "catalog/catalogue.h"
#include "layout/controls.h"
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

// The tag over a two-sentence lesson, its option on by its menu item; the window restored by its
// button to its first size, centred on the screen, so that it stands away from the screen's corner.
class CountTagTest : public CountingTest
{
protected:
    void SetUp() override
    {
        CountingTest::SetUp();
        WriteLesson(2, {Sen("Good morning.", "早上好。", "1", "2", {{14, "3"}}), Sen("Thank you.", "谢谢。")});
        WriteLesson(1, {Sen("Hi.", "嗨。")}, QStringLiteral("走遍美国"));
        Open(2);
        if (w().NormalCommand.Visible())
            ClickControl(w(), w().NormalCommand);
        ASSERT_GT(w().Left(), 0);
        ASSERT_GT(w().Top(), 0);
        SetOption(true);
    }
    Form2& menus() { return a().Form2(); }
    Form32& tag() { return a().Form32(); }
    // 显示句子学习次数 or 隐藏句子学习次数 chosen, as the item offers it, until the option is on or off.
    void SetOption(bool on)
    {
        if ((menus().ShowNumForm.Caption == kOn) != on)
            menus().ShowNumForm.Click();
        ASSERT_EQ(menus().ShowNumForm.Caption, on ? kOn : kOff);
    }
    void Place(int mode, int lesson = 2)
    {
        OpenLessonFor(mode, lesson);
        EnterMode(w(), mode);
        EnterMode(w(), mode);
    }
    // The video mode is entered on a lesson of a video course, every other mode on the lesson given.
    void OpenLessonFor(int mode, int lesson = 2)
    {
        const bool video = w().lesson.IsVideoLesson(w().CurrentBook, w().LessonIndex);
        if (mode == VideoMode && !video)
            Open(1, 1, QStringLiteral("走遍美国"));
        if (mode != VideoMode && (video || w().LessonIndex != lesson || w().CurrentBook != QStringLiteral("英语口语句型速成")))
            Open(lesson);
    }
    // Word browse hides the tag where it stands, so that the next mode's placing shows.
    void HideInWordBrowse(int lesson = 2)
    {
        Place(WordBrowseMode, lesson);
        ASSERT_FALSE(tag().Visible());
    }
};

// The count sits between the brackets, "0" for a sentence never counted, and the window widens
// with the number's digits: three sentences whose records hold no count, 7 and 1234, each shown
// by the sentence key before its study is counted.
TEST_F(CountTagTest, TheTagShowsTheCountAndWidensWithItsDigits)
{
    const struct {
        const char* field;
        const char* shown;
    } cases[] = {{"", "0"}, {"7", "7"}, {"1234", "1234"}};
    QStringList records;
    for (const auto& c : cases)
        records << Sen("Hi.", "嗨。", "1", "2", {{14, c.field}});
    WriteLesson(3, records);
    Place(SentenceStudyMode, 3);
    double last = 0;
    for (int f = 1; f <= 3; ++f) {
        GoToSentence(w(), f);
        const auto& c = cases[f - 1];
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

// With the option off the tag is hidden in every mode, also where the mode showed it before the
// item was chosen; choosing the item again places it at once.
TEST_F(CountTagTest, OptionOffHidesTheTagInEveryModeAndOnPlacesItAtOnce)
{
    for (int mode = 1; mode <= 12; ++mode) {
        SetOption(true);
        Place(mode);
        SetOption(false);
        EXPECT_FALSE(tag().Visible()) << "mode " << mode;
        Place(mode);
        EXPECT_FALSE(tag().Visible()) << "mode " << mode;
    }
    Place(SentenceStudyMode);
    ASSERT_FALSE(tag().Visible());
    SetOption(true);
    EXPECT_TRUE(tag().Visible());
}

// The sentence-study panel's modes put the tag after the sentence's last word, at its middle; a
// last word that ends with a blank (". " of lesson 3) has the tag start 60 twips left of its
// right edge.
TEST_F(CountTagTest, SentencePanelModesPlaceTheTagAfterTheLastWord)
{
    WriteLesson(3, {Sen("Good morning. ", "早上好。")});
    for (int mode : {SentenceStudyMode, WordDictationMode, SentenceRecallMode, WordFillInMode, OrderingMode,
                     ReverseDictationMode}) {
        for (bool blank : {false, true}) {
            const int lesson = blank ? 3 : 2;
            HideInWordBrowse(lesson);
            Place(mode, lesson);
            const platform::Label& A = w().SenWordLabel(w().SenWordCount);
            ASSERT_EQ(A.Caption(), blank ? QStringLiteral(". ") : QStringLiteral(".")) << "mode " << mode;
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
    HideInWordBrowse();
    Place(SentenceTypingMode);
    const platform::RichTextBox& B = w().RichTextBox2;
    EXPECT_EQ(tag().Left(), w().Left() + w().SenModePicture.Left() + B.Left() + B.Width() + 45);
    EXPECT_EQ(tag().Top(), w().Top() + w().SenModePicture.Top() + B.Top() + 60);
    EXPECT_TRUE(tag().Visible());
}

// Video, word browse, the mini window and the full text's prose layout hide the tag where the
// sentence study before them showed it. The prose layout is a prose course's full text in
// 英文模式, whose option item is then disabled.
TEST_F(CountTagTest, ModesWithoutASentenceAnchorHideTheTagWhereItStands)
{
    const QString prose = ProseBook(14);
    WriteLesson(1, {Sen("Hi.", "嗨。")}, prose);
    AddLessonTitles(1, prose);
    SetOption(true);
    const struct {
        int mode;
        bool proseLayout;
    } cases[] = {{VideoMode, false}, {WordBrowseMode, false}, {MiniMode, false}, {FullTextMode, true}};
    for (const auto& c : cases) {
        if (c.proseLayout) {
            Open(1, 1, prose);
            EnterMode(w(), FullTextMode);
            menus().TextStyle(1).Click();    // 英文模式
            ASSERT_FALSE(menus().ShowNumForm.Enabled);
            EnterMode(w(), SentenceStudyMode);
        } else {
            OpenLessonFor(c.mode);
            EnterMode(w(), SentenceStudyMode);
        }
        ASSERT_TRUE(tag().Visible()) << "mode " << c.mode;
        const double left = tag().Left(), top = tag().Top();
        EnterMode(w(), c.mode);
        EnterMode(w(), c.mode);
        EXPECT_FALSE(tag().Visible()) << "mode " << c.mode;
        EXPECT_EQ(tag().Left(), left) << "mode " << c.mode;
        EXPECT_EQ(tag().Top(), top) << "mode " << c.mode;
        if (c.mode == MiniMode)
            ClickControl(w(), w().Command12(kMiniCloseButton));
    }
}

// The full text places the tag after the note icon, further right when the icon shows: the
// current sentence of lesson 3 has a note, that of lesson 2 none.
TEST_F(CountTagTest, TheFullTextTagFollowsTheNoteIcon)
{
    WriteLesson(3, {Sen("Good morning.", "早上好。", "1", "2", {{5, QStringLiteral("笔记")}})});
    for (bool icon : {false, true}) {
        Place(FullTextMode, icon ? 3 : 2);
        const platform::Image& C = w().NoteImage(w().f);
        ASSERT_EQ(C.Visible(), icon);
        EXPECT_EQ(tag().Left(), w().Left() + w().AllWordModePicture.Left() + C.Left() + (icon ? 210 : 105)) << icon;
        EXPECT_TRUE(tag().Visible()) << icon;
    }
}

// A step of the full text's or the recall page's down button that takes the current sentence's
// row out of the visible text above hides the tag; the up button that brings it back shows it
// again, each time at the row's place.
TEST_F(CountTagTest, TheTagLeavesWithTheRowScrolledOutAndComesBackWithIt)
{
    WriteLesson(3, Numbered(40));
    for (int mode : {FullTextMode, TextRecallMode}) {
        Place(mode, 3);
        const bool full = mode == FullTextMode;
        platform::CommandButton& down = full ? w().AllWordDownCommand : w().DownCommand;
        platform::CommandButton& up = full ? w().AllWordUpCommand : w().UpCommand;
        const platform::PictureBox& page = full ? w().AllWordMainPicture : w().MainPicture;
        ASSERT_EQ(page.Top(), 0) << mode;
        ASSERT_TRUE(tag().Visible()) << mode;
        const double top = tag().Top();
        ClickControl(w(), down);
        ASSERT_LT(page.Top(), 0) << mode;
        EXPECT_FALSE(tag().Visible()) << mode;
        EXPECT_EQ(tag().Top(), top + page.Top()) << mode;
        ClickControl(w(), up);
        ASSERT_EQ(page.Top(), 0) << mode;
        EXPECT_TRUE(tag().Visible()) << mode;
        EXPECT_EQ(tag().Top(), top) << mode;
    }
}

// The tag shows only while it lies wholly inside the visible text; a scroll that moves the row
// out, even by part of the tag's height, hides it. No step of the pages' buttons, keys or thumb
// stands the page at these places to the twip, so the page's place is put in by hand here.
TEST_F(CountTagTest, TheFullTextTagShowsOnlyInsideTheVisibleText)
{
    Place(FullTextMode);
    platform::Image& C = w().NoteImage(w().f);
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

// The same edge on the recall page, its page's place put in by hand for the same reason.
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
                   [this] { ClickControl(w(), w().Command12(kExamCentreClose)); }},
                  {"timing editor", [this] { menus().HelpTool(1).Click(); },
                   [this] { ClickControl(w(), w().Command12(kTimingCloseButton)); }}};
    for (const auto& p : panels) {
        Place(SentenceStudyMode);
        ASSERT_TRUE(tag().Visible()) << p.panel;
        p.open();
        EXPECT_FALSE(tag().Visible()) << p.panel;
        ClickControl(w(), w().SenNextCommand);
        EXPECT_EQ(w().f, 2) << p.panel;
        EXPECT_FALSE(tag().Visible()) << p.panel << " after the next sentence";
        p.close();
        EXPECT_TRUE(tag().Visible()) << p.panel << " closed";
        ClickControl(w(), w().SenBackCommand);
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
