#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>

#include <functional>

#include <gtest/gtest.h>

#include <cmath>

#include "platform/screen.h"
#include "platform/vb.h"
#include "platform/windowed.h"
#include "platform/windowless.h"
#include "support/app_test.h"

using namespace platform;

namespace {
void Send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton b = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : b;
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Records every event of a control as text.
void Record(Control& c, std::vector<QString>& log, const QString& name)
{
    c.MouseDown = [&log, name](int b, int, double x, double y) {
        log.push_back(name + QStringLiteral(" down %1 %2,%3").arg(b).arg(x).arg(y));
    };
    c.MouseUp = [&log, name](int b, int, double, double) { log.push_back(name + QStringLiteral(" up %1").arg(b)); };
    c.MouseMove = [&log, name](int b, int, double, double) { log.push_back(name + QStringLiteral(" move %1").arg(b)); };
    c.Click = [&log, name] { log.push_back(name + QStringLiteral(" click")); };
    c.DblClick = [&log, name] { log.push_back(name + QStringLiteral(" dblclick")); };
}
}  // namespace

class MouseTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        box.Move(0, 0, 6000, 3000);
        word.SetContainer(&box);
        word.Move(1500, 1500, 1500, 450);    // pixels 100,100 to 200,130
        Record(word, log, QStringLiteral("word"));
        Record(box, log, QStringLiteral("box"));
    }
    PictureBox box;
    Label word;
    std::vector<QString> log;
};

TEST_F(MouseTest, ClickOnAWindowlessLabelGoesToTheLabelInTheOldOrder)
{
    Send(box.Widget(), QEvent::MouseButtonPress, {110, 105});
    Send(box.Widget(), QEvent::MouseButtonRelease, {110, 105});
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("word down 1 150,75"), QStringLiteral("word up 1"),
                                         QStringLiteral("word click")}));
}

TEST_F(MouseTest, DoubleClickRaisesClickThenDblClickAndNoSecondClick)
{
    Send(box.Widget(), QEvent::MouseButtonPress, {110, 105});
    Send(box.Widget(), QEvent::MouseButtonRelease, {110, 105});
    Send(box.Widget(), QEvent::MouseButtonDblClick, {110, 105});
    Send(box.Widget(), QEvent::MouseButtonRelease, {110, 105});
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("word down 1 150,75"), QStringLiteral("word up 1"),
                                         QStringLiteral("word click"), QStringLiteral("word dblclick"),
                                         QStringLiteral("word up 1")}));
}

TEST_F(MouseTest, ReleaseGoesToTheControlThatTookThePressAndClicksOnlyOverIt)
{
    Send(box.Widget(), QEvent::MouseButtonPress, {110, 105});
    Send(box.Widget(), QEvent::MouseButtonRelease, {300, 150});
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("word down 1 150,75"), QStringLiteral("word up 1")}));
}

// A press whose handler opens a popup menu never sees its release, which the menu takes; the next
// press still goes to what lies under the pointer, the label, not to the box of the lost press.
TEST_F(MouseTest, APressWhoseReleaseWasLostDoesNotHoldTheNextPress)
{
    Send(box.Widget(), QEvent::MouseButtonPress, {300, 150}, Qt::RightButton);
    log.clear();
    Send(box.Widget(), QEvent::MouseButtonPress, {110, 105}, Qt::RightButton);
    Send(box.Widget(), QEvent::MouseButtonRelease, {110, 105}, Qt::RightButton);
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("word down 2 150,75"), QStringLiteral("word up 2")}));
}

TEST_F(MouseTest, HoverMovesWithoutAButtonAndRightClicksRaiseNoClick)
{
    Send(box.Widget(), QEvent::MouseMove, {120, 110});
    Send(box.Widget(), QEvent::MouseMove, {300, 150});
    Send(box.Widget(), QEvent::MouseButtonPress, {110, 105}, Qt::RightButton);
    Send(box.Widget(), QEvent::MouseButtonRelease, {110, 105}, Qt::RightButton);
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("word move 0"), QStringLiteral("box move 0"),
                                         QStringLiteral("word down 2 150,75"), QStringLiteral("word up 2")}));
}

TEST_F(MouseTest, HiddenLabelsAndLinesLetTheMouseThrough)
{
    Line rule;
    rule.SetContainer(&box);
    rule.SetEnds(0, 1600, 6000, 1600);
    word.SetVisible(false);
    Send(box.Widget(), QEvent::MouseButtonPress, {110, 106});
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(log.front().startsWith(QStringLiteral("box down")));
}

TEST_F(MouseTest, ZOrderPicksTheTopmostWindowlessAndWindowedStayAbove)
{
    Label over;
    over.SetContainer(&box);
    over.Move(1500, 1500, 1500, 450);
    EXPECT_EQ(box.ItemAt(1600, 1600), &over);
    over.ZOrder(1);
    EXPECT_EQ(box.ItemAt(1600, 1600), &word);
    word.ZOrder(1);
    EXPECT_EQ(box.ItemAt(1600, 1600), &over);

    CommandButton button;
    button.SetContainer(&box);
    button.Move(1500, 1500, 600, 300);
    button.SetVisible(true);
    word.ZOrder(0);
    EXPECT_EQ(box.Widget()->childAt(110, 105), button.Widget());
}

// A button with neither caption nor picture lies over a mark its window's face draws: it shows
// its container's face untouched until the pointer is over it, then a light shade; a caption
// gives it its own face again.
TEST_F(MouseTest, AButtonWithoutCaptionOrPictureShowsItsContainersFace)
{
    box.SetBackColor(RGB(200, 40, 40));
    CommandButton button;
    button.SetContainer(&box);
    button.Move(1500, 300, 600, 300);    // pixels 100,20 to 140,40
    button.SetVisible(true);
    const auto pixel = [&] { return box.Widget()->grab().toImage().pixelColor(120, 30); };
    EXPECT_EQ(pixel(), QColor(200, 40, 40));
    QEnterEvent enter(QPointF(20, 10), QPointF(20, 10), QPointF(20, 10));
    QApplication::sendEvent(button.Widget(), &enter);
    button.Widget()->setAttribute(Qt::WA_UnderMouse, true);
    EXPECT_NE(pixel(), QColor(200, 40, 40));
    button.Widget()->setAttribute(Qt::WA_UnderMouse, false);
    button.SetCaption(QStringLiteral("确定"));
    EXPECT_NE(pixel(), QColor(200, 40, 40));
}

TEST(LabelAutoSize, WidthFollowsTheCaptionAtOnce)
{
    Screen::SetTestDpi(96);
    Label l;
    l.SetFont({QStringLiteral("Arial"), 12});
    l.SetAutoSize(true);
    const struct { const char* caption; } cases[] = {{"a"}, {"Good morning"}, {"你好，世界"}, {""}};
    for (const auto& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        l.SetCaption(caption);
        const QFontMetricsF fm(l.Font().ToQFont());
        EXPECT_DOUBLE_EQ(l.Width(), std::ceil(fm.horizontalAdvance(caption)) * 15) << c.caption;
        EXPECT_DOUBLE_EQ(l.Height(), std::ceil(fm.height()) * 15) << c.caption;
    }
    const double narrow = l.Width();
    l.SetFontSize(24);
    EXPECT_GE(l.Width(), narrow);
    Screen::ClearTestOverrides();
}

// Labels of two fonts measured by turns, as a lesson's words and lines are: each caption takes
// its own font's width, a caption of several lines its widest line's, one measured before in
// the other font or longer than the short words as well.
TEST(LabelAutoSize, LabelsOfTwoFontsByTurnsEachTakeTheirFontsWidth)
{
    Screen::SetTestDpi(96);
    const FontSpec fonts[] = {{QStringLiteral("Arial"), 12}, {QStringLiteral("Arial"), 20}};
    const QString longLine = QStringLiteral("Nice to meet you, Kate. ").repeated(4);
    const QString cases[] = {QStringLiteral("morning"), QStringLiteral("你好，世界。"), longLine,
                             QStringLiteral("Good\nmorning, Amy"), QStringLiteral("morning")};
    for (int round = 0; round < 2; ++round) {
        for (const QString& caption : cases) {
            for (const FontSpec& font : fonts) {
                Label l;
                l.SetFont(font);
                l.SetAutoSize(true);
                l.SetCaption(caption);
                const QFontMetricsF fm(font.ToQFont());
                double widest = 0;
                for (const QString& line : caption.split(u'\n'))
                    widest = std::max(widest, fm.horizontalAdvance(line));
                EXPECT_DOUBLE_EQ(l.Width(), std::ceil(widest) * 15) << caption.toStdString() << ' ' << font.Size;
                EXPECT_DOUBLE_EQ(l.Height(), std::ceil(fm.height() * double(caption.count(u'\n') + 1)) * 15)
                    << caption.toStdString() << ' ' << font.Size;
            }
        }
    }
    Screen::ClearTestOverrides();
}

// The size of an auto-sized label is the fit of the caption, font and border it had when the fit
// was asked for, whatever changes after that: turning auto-size off keeps it, a border set later
// does not count, a move keeps the measured size, a copy takes the template's measured size.
TEST(LabelAutoSize, KeepsTheSizeOfTheLastFitAskedFor)
{
    Screen::SetTestDpi(96);
    const FontSpec font{QStringLiteral("Arial"), 12};
    const QFontMetricsF fm(font.ToQFont());
    const auto widthOf = [&](const char* text) { return std::ceil(fm.horizontalAdvance(QString::fromUtf8(text))) * 15; };
    struct Step { const char* what; std::function<void(Label&)> then; double width; };
    const Step cases[] = {
        {"auto-size off, then a longer caption",
         [](Label& l) { l.SetAutoSize(false); l.SetCaption(QStringLiteral("Good morning, everyone")); }, widthOf("Good")},
        {"a border set after the caption", [](Label& l) { l.SetBorderStyle(1); }, widthOf("Good")},
        {"moved", [](Label& l) { l.Move(300, 450); }, widthOf("Good")},
        {"a second caption", [](Label& l) { l.SetCaption(QStringLiteral("Goodbye")); }, widthOf("Goodbye")},
        {"a font after the caption", [](Label& l) { l.SetFontSize(24); }, -1},
        {"moved to a size", [](Label& l) { l.Move(300, 450, 900, 600); }, 900},
        {"moved to a size, then auto-size off",
         [](Label& l) { l.Move(300, 450, 900, 600); l.SetAutoSize(false); }, 900},
        {"moved to a size, then a second caption",
         [](Label& l) { l.Move(300, 450, 900, 600); l.SetCaption(QStringLiteral("Goodbye")); }, widthOf("Goodbye")},
        {"a negative size refused", [](Label& l) { l.Move(300, 450, -1, 600); }, widthOf("Good")}};
    for (const Step& c : cases) {
        Label l;
        l.SetFont(font);
        l.SetAutoSize(true);
        l.SetCaption(QStringLiteral("Good"));
        c.then(l);
        if (c.width >= 0)
            EXPECT_DOUBLE_EQ(l.Width(), c.width) << c.what;
        else
            EXPECT_GT(l.Width(), widthOf("Good")) << c.what;
        Label copy;
        copy.CopyDesignFrom(l);
        EXPECT_DOUBLE_EQ(copy.Width(), l.Width()) << c.what;
    }
    Screen::ClearTestOverrides();
}

// A caption of millions of characters is measured and drawn only as far as a label can show:
// the label stops growing at 8192 pixels, and it paints the same as one holding only the start
// of the caption that already fills that much.
TEST(LabelAutoSize, AHugeCaptionStopsAtWhatALabelCanShow)
{
    Screen::SetTestDpi(96);
    QString huge;
    for (int i = 0; i < 400'000; ++i)
        huge += QStringLiteral("你好，世界。");
    const QString start = huge.first(60'000);
    PictureBox box;
    box.Move(0, 0, 9000, 9000);
    Label wrapped[2];
    for (Label& l : wrapped) {
        l.SetContainer(&box);
        l.Move(0, 0, 9000, 300);
        l.SetFont({QStringLiteral("Arial"), 12});
        l.SetWordWrap(true);
        l.SetAutoSize(true);
        l.SetVisible(true);
    }
    wrapped[0].SetCaption(huge);
    wrapped[1].SetCaption(start);
    EXPECT_DOUBLE_EQ(wrapped[0].Height(), 8192 * 15);
    EXPECT_DOUBLE_EQ(wrapped[1].Height(), 8192 * 15);
    QImage shown[2];
    for (int k : {0, 1}) {
        wrapped[1 - k].SetVisible(false);
        wrapped[k].SetVisible(true);
        shown[k] = box.Widget()->grab().toImage();
    }
    EXPECT_EQ(shown[0], shown[1]);

    Label line;
    line.SetFont({QStringLiteral("Arial"), 12});
    line.SetAutoSize(true);
    line.SetCaption(huge);
    EXPECT_DOUBLE_EQ(line.Width(), 8192 * 15);
    line.SetCaption(huge.first(4) + u'\n' + huge.first(4));
    const QFontMetricsF fm(line.Font().ToQFont());
    EXPECT_DOUBLE_EQ(line.Height(), std::ceil(2 * fm.height()) * 15);
    Screen::ClearTestOverrides();
}
