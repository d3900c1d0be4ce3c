#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QWidget>

#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"
#include "menus/menu_holder.h"
#include "platform/menu.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "support/catalogue_lists.h"
#include "support/lesson_fixture.h"
#include "support/lesson_opener.h"
#include "support/window_fixture.h"

namespace {
struct Size
{
    int width, height, dpi;
};

std::ostream& operator<<(std::ostream& os, const Size& s)
{
    return os << s.width << "x" << s.height << "@" << s.dpi;
}

// What each study panel carries: its frame, its bar's icon and hint, how far above the panel's
// bottom the hint stands (twips at 96 dpi), its settings icon and the menu that icon opens.
struct PanelBar
{
    int mode, frame, icon, hint;
    double hintAboveBottom;
    int settings;
    platform::Menu Form2::*menu;
};

const PanelBar kBars[] = {
    {FullTextMode, kFullTextFrame, kFullTextBarIcon, kFullTextHint, 370, kFullTextSettingsIcon, &Form2::AllModeSet},
    {SentenceStudyMode, kSentenceFrame, kSentenceBarIcon, kSentenceHint, 370, kSentenceSettingsIcon, &Form2::SenModeSet},
    {TextRecallMode, kTextPageFrame, kTextPageBarIcon, kTextPageHint, 360, -1, nullptr},
    {WordBrowseMode, kWordBrowseFrame, kWordBrowseBarIcon, kCurrentWordCaption, 365, kWordBrowseSettingsIcon,
     &Form2::RecordSet},
    {WordDictationMode, kDictationFrame, kDictationBarIcon, kDictationKeysHint, 370, kDictationSettingsIcon,
     &Form2::WriteSet},
    {SentenceRecallMode, kRecallFrame, kRecallBarIcon, kRecallHint, 370, kRecallSettingsIcon, &Form2::ClickSet},
    {WordFillInMode, kFillInFrame, kFillInBarIcon, kFillInKeysHint, 370, kFillInSettingsIcon,
     &Form2::CurrentWordModeSet},
    {OrderingMode, kOrderingFrame, kOrderingBarIcon, kOrderingHint, 370, kOrderingSettingsIcon, &Form2::OrderSet},
    {ReverseDictationMode, kReverseFrame, kReverseBarIcon, kReverseHint, 370, kReverseSettingsIcon, &Form2::BackSet},
    {SentenceTypingMode, kTypingFrame, kTypingBarIcon, kTypingHint, 370, kTypingSettingsIcon, &Form2::PenModeSet},
};

// A windowless control is on screen when it is shown on its panel, lies inside it, and no shown
// windowed control of the panel covers any of it.
void ExpectOnScreen(const platform::Control& c, platform::PictureBox& panel, const char* what)
{
    ASSERT_TRUE(c.Visible()) << what;
    EXPECT_GE(c.Left(), 0) << what;
    EXPECT_GE(c.Top(), 0) << what;
    EXPECT_LE(c.Left() + c.Width(), panel.Width() + 0.001) << what;
    EXPECT_LE(c.Top() + c.Height(), panel.Height() + 0.001) << what;
    const QRect rect(platform::Screen::ToPixelsX(c.Left()), platform::Screen::ToPixelsY(c.Top()),
                     platform::Screen::ToPixelsX(c.Width()), platform::Screen::ToPixelsY(c.Height()));
    for (const QObject* o : panel.SurfaceWidget()->children())
        if (const auto* child = qobject_cast<const QWidget*>(o); child && !child->isHidden()) {
            EXPECT_FALSE(child->geometry().intersects(rect)) << what << " is covered by " << child->metaObject()->className()
                                                             << " at " << child->geometry().x() << "," << child->geometry().y();
        }
}
}  // namespace

// The main window with the panels' pictures in its program folder, laid out for a window size.
class PanelBars : public WindowTest, public testing::WithParamInterface<Size>
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        UseProgramFolder(QStringLiteral("empty"));
        QDir().mkpath(ProgramFolder() + QStringLiteral("/Bitmap"));
        for (const char* name : {"/Bitmap/Tip.gif", "/Bitmap/Set.gif", "/Bitmap/Point.gif"})
            QFile::copy(QStringLiteral(YV_DATA_DIR) + QLatin1String(name), ProgramFolder() + QLatin1String(name));
        // The catalogue's title lists and a lesson of the video course, for the tree to open it.
        WriteCatalogueTitleLists(3, 3);
        QDir().mkpath(ProgramFolder() + QStringLiteral("/Book/走遍美国"));
        QFile lesson(ProgramFolder() + QStringLiteral("/Book/走遍美国/1.dat"));
        ASSERT_TRUE(lesson.open(QIODevice::WriteOnly));
        lesson.write(PlainTextToRtf(LessonTest::LessonOf(LessonTest::Numbered(2))));
        lesson.close();
        platform::Screen::SetTestScreen(QRectF(0, 0, 2560, 1440), QRectF(0, 0, 2560, 1400));
        UseDpi(GetParam().dpi);
        SizeWindowPixels(GetParam().width, GetParam().height);
        w().layout.WinMax();
    }

    // Opens a mode as the learner does: its tab, or for the two other dictation screens the
    // dictation tab and the screen item of its settings menu.
    void Enter(int mode)
    {
        const int tab = (mode == SentenceTypingMode || mode == ReverseDictationMode) ? WordDictationMode : mode;
        const QPointF at = CentreOf(w().TabImage(tab));
        ClickWindow(at.x(), at.y());
        if (mode == ReverseDictationMode)
            app().Form2().LookWriteModeSet(1).Click();
        if (mode == SentenceTypingMode)
            app().Form2().LookWriteModeSet(2).Click();
    }

    // A left click on a control of a panel, sent to the widget that lies under it on screen.
    void ClickOn(const platform::Control& c, platform::PictureBox& panel)
    {
        QWidget* window = w().Window();
        const QPointF centre = CentreOf(c);
        const QPoint inPanel(platform::Screen::ToPixelsX(centre.x()), platform::Screen::ToPixelsY(centre.y()));
        const QPoint inWindow = panel.SurfaceWidget()->mapTo(window, inPanel);
        QWidget* target = window->childAt(inWindow);
        ASSERT_NE(target, nullptr);
        const QPointF local = target->mapFrom(window, inWindow);
        const QPointF global = target->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }
};

// After a tab switch each panel shows its frame at the sentence panel's size, its bar 370r above
// its bottom (365r in word browse, 360r on the sentence page) with the icon 45r higher, and its
// settings icon at the panel's top right, where a click opens the panel's options menu.
TEST_P(PanelBars, EachModeShowsItsBarFrameAndSettingsIcon)
{
    Form1& f = w();
    const double R = r();
    for (const PanelBar& b : kBars) {
        SCOPED_TRACE(b.mode);
        Enter(b.mode);
        ASSERT_EQ(f.ModeIndex, b.mode);
        platform::PictureBox& panel = f.ModePicture(b.mode);
        ASSERT_TRUE(panel.Visible());

        const platform::Shape& frame = f.ModeShape(b.frame);
        EXPECT_TRUE(frame.Visible());
        const bool textPage = b.mode == FullTextMode || b.mode == TextRecallMode;
        EXPECT_DOUBLE_EQ(frame.Width(), textPage ? f.TextPicture.Width() + 30 * R : f.SenModePicture.Width() - 90 * R);
        EXPECT_DOUBLE_EQ(frame.Height(), textPage ? f.TextPicture.Height() + 30 * R : f.SenModePicture.Height() - 960 * R);

        const platform::Label& hint = f.Label1(b.hint);
        const platform::Image& icon = f.IconImage(b.icon);
        ExpectOnScreen(hint, panel, "hint");
        ExpectOnScreen(icon, panel, "bar icon");
        EXPECT_FALSE(hint.Caption().isEmpty());
        EXPECT_FALSE(icon.Picture().isNull());
        EXPECT_DOUBLE_EQ(hint.Top(), panel.Height() - b.hintAboveBottom * R);
        EXPECT_DOUBLE_EQ(icon.Top(), hint.Top() - 45 * R);
        EXPECT_TRUE(icon.Left() + icon.Width() <= hint.Left() + 0.001 || hint.Left() + hint.Width() <= icon.Left() + 0.001)
            << "the icon stands beside its line";

        if (b.settings < 0)
            continue;
        const platform::Image& settings = f.Image10(b.settings);
        ExpectOnScreen(settings, panel, "settings icon");
        EXPECT_FALSE(settings.Picture().isNull());
        const double expected = b.settings == kFullTextSettingsIcon
                                    ? f.ModeShape(kTextPageFrame).Left() + f.ModeShape(kTextPageFrame).Width() - 685 * R
                                    : f.SenModePicture.Width() - 625 * R;
        EXPECT_DOUBLE_EQ(settings.Left(), expected);
        platform::Menu::ClearLastPopup();
        ClickOn(settings, panel);
        EXPECT_EQ(platform::Menu::LastPopup(), &(app().Form2().*b.menu));
    }
}

// The video panel's settings icon stands 138r right of the others, above the video picture, and
// opens the video menu.
TEST_P(PanelBars, VideoSettingsIconOpensTheVideoMenu)
{
    Form1& f = w();
    ASSERT_TRUE(ClickLessonNode(f, QStringLiteral("走遍美国"), 1));
    Enter(FullTextMode);
    Enter(VideoMode);
    ASSERT_EQ(f.ModeIndex, VideoMode);
    const platform::Image& settings = f.Image10(kVideoSettingsIcon);
    ExpectOnScreen(settings, f.VideoModePicture, "video settings icon");
    EXPECT_DOUBLE_EQ(settings.Left(), f.Image10(kSentenceSettingsIcon).Left() + 138 * r());
    platform::Menu::ClearLastPopup();
    ClickOn(settings, f.VideoModePicture);
    EXPECT_EQ(platform::Menu::LastPopup(), &app().Form2().VideoModeSet);
}

// The sentence panel's Chinese toggle stands on its bar 1200r left of the panel's right edge, its
// caption 310r right of the box, unless the caption would run into the progress label: then it
// ends 90r before that label. A click on either switches the Chinese line.
TEST_P(PanelBars, SentencePanelChineseToggleStandsOnItsBar)
{
    Form1& f = w();
    Enter(SentenceStudyMode);
    const platform::Image& box = f.SenChineseCheckImage;
    const platform::Label& caption = f.SenShowChineseLabel;
    ExpectOnScreen(box, f.SenModePicture, "check box");
    ExpectOnScreen(caption, f.SenModePicture, "caption");
    const platform::Label& progress = f.Label1(kSentenceProgress);
    EXPECT_DOUBLE_EQ(box.Left(), std::min(f.SenModePicture.Width() - 1200 * r(),
                                          progress.Left() - 90 * r() - caption.Width() - 310 * r()));
    EXPECT_LE(caption.Left() + caption.Width(), progress.Left() - 90 * r() + 0.001);
    EXPECT_DOUBLE_EQ(box.Top(), f.IconImage(kSentenceBarIcon).Top() + 15 * r());
    EXPECT_DOUBLE_EQ(caption.Left(), box.Left() + 310 * r());
    EXPECT_EQ(caption.Caption(), QStringLiteral("中文"));
    const int before = f.SenChineseCheck;
    ClickOn(caption, f.SenModePicture);
    EXPECT_NE(f.SenChineseCheck, before);
    ClickOn(box, f.SenModePicture);
    EXPECT_EQ(f.SenChineseCheck, before);
}

// The five panels with key help carry their "更多" link on the hint line's row, after the line; a
// click on it shows the panel's key help.
TEST_P(PanelBars, KeyHelpLinksStandAfterTheirHintsAndOpenTheHelp)
{
    Form1& f = w();
    const struct { int mode, link, hint; const char* title; } links[] = {
        {FullTextMode, kFullTextKeyHelp, kFullTextHint, "快捷键 & 操作说明"},
        {WordDictationMode, kDictationKeyHelp, kDictationKeysHint, "操作说明 & 快捷键"},
        {WordFillInMode, kFillInKeyHelp, kFillInKeysHint, "操作说明 & 快捷键"},
        {ReverseDictationMode, kReverseKeyHelp, kReverseHint, "操作说明 & 快捷键"},
        {SentenceTypingMode, kTypingKeyHelp, kTypingHint, "操作说明 & 快捷键"}};
    for (const auto& l : links) {
        SCOPED_TRACE(l.mode);
        Enter(l.mode);
        ASSERT_EQ(f.ModeIndex, l.mode);
        platform::PictureBox& panel = f.ModePicture(l.mode);
        const platform::Label& link = f.Label1(l.link);
        const platform::Label& hint = f.Label1(l.hint);
        ExpectOnScreen(link, panel, "link");
        EXPECT_EQ(link.Caption(), QStringLiteral("更多"));
        EXPECT_DOUBLE_EQ(link.Top(), hint.Top());
        EXPECT_DOUBLE_EQ(link.Left(), hint.Left() + hint.Width() + 30 * r());
        platform::MsgBox::script().Clear();
        ClickOn(link, panel);
        ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
        EXPECT_EQ(platform::MsgBox::script().shown[0].title, QString::fromUtf8(l.title));
    }
}

// The sentence panel's note box, with its placeholder on its top left corner, stands inside the
// panel's frame and covers none of the panel's captions.
TEST_P(PanelBars, SentenceNoteBoxStaysInsideTheFrame)
{
    Form1& f = w();
    Enter(SentenceStudyMode);
    const platform::TextBox& box = f.SenNoteText;
    const platform::Shape& frame = f.ModeShape(kSentenceFrame);
    ASSERT_TRUE(box.Visible());
    EXPECT_GE(box.Left(), frame.Left());
    EXPECT_LE(box.Left() + box.Width(), frame.Left() + frame.Width() + 0.001);
    EXPECT_LE(box.Top() + box.Height(), frame.Top() + frame.Height() + 0.001);
    EXPECT_DOUBLE_EQ(f.NoneNotePicture.Left(), box.Left());
    const QRectF area(box.Left(), box.Top(), box.Width(), box.Height());
    for (const platform::Windowless* item : f.SenModePicture.Items())
        if (item->Visible() && item != &frame) {
            EXPECT_FALSE(area.intersects(QRectF(item->Left(), item->Top(), item->Width(), item->Height())))
                << "the box covers a caption at " << item->Left() << "," << item->Top();
        }
}

// Word browse's meaning choice, chosen in its settings menu, stands inside the panel's frame.
TEST_P(PanelBars, MeaningChoiceStaysInsideTheWordBrowseFrame)
{
    Form1& f = w();
    Enter(WordBrowseMode);
    app().Form2().WordLate(2).Click();
    const platform::PictureBox& choice = f.SelectModePicture;
    const platform::Shape& frame = f.ModeShape(kWordBrowseFrame);
    ASSERT_TRUE(choice.Visible());
    EXPECT_GT(choice.Left(), frame.Left());
    EXPECT_LT(choice.Left() + choice.Width(), frame.Left() + frame.Width());
    EXPECT_LT(choice.Top() + choice.Height(), frame.Top() + frame.Height());
}

INSTANTIATE_TEST_SUITE_P(Windows, PanelBars,
                         testing::Values(Size{980, 680, 96}, Size{980, 680, 120}, Size{980, 680, 144},
                                         Size{1280, 800, 96}, Size{1920, 1040, 96}, Size{2400, 1400, 144}));

// Even in the smallest window the sentence panel's buttons end before its settings icon.
TEST_F(WindowTest, SentencePanelButtonsLeaveItsSettingsIconFreeInTheSmallestWindow)
{
    SizeWindowPixels(400, 300);
    w().layout.WinMax();
    const QPointF at = CentreOf(w().TabImage(SentenceStudyMode));
    ClickWindow(at.x(), at.y());
    ASSERT_TRUE(w().SenModePicture.Visible());
    ExpectOnScreen(w().Image10(kSentenceSettingsIcon), w().SenModePicture, "settings icon");
}

class ChineseToggleTest : public LessonTest
{
};

// With a lesson open the progress label fills the bar's right end, and the Chinese toggle's
// caption stays clear of it at every window width, for short and long lessons.
TEST_F(ChineseToggleTest, CaptionStaysClearOfTheProgressLabel)
{
    for (int sentences : {12, 120}) {
        WriteLesson(1, Numbered(sentences));
        Open(1, sentences);
        w().modes.TabImage_Click(SentenceStudyMode);
        for (double width : {12150.0, 14700.0, 28800.0}) {
            w().Move(0, 0, width, 10200);
            w().layout.WinMax();
            const platform::Label& progress = w().Label1(kSentenceProgress);
            const platform::Label& caption = w().SenShowChineseLabel;
            ASSERT_FALSE(progress.Caption().isEmpty());
            EXPECT_LE(caption.Left() + caption.Width(), progress.Left()) << sentences << " sentences, width " << width;
            EXPECT_GE(w().SenChineseCheckImage.Left(), 0);
        }
    }
}
