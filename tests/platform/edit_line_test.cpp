#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

#include "platform/color.h"
#include "platform/control_array.h"
#include "platform/edit_line.h"
#include "platform/text_controls.h"
#include "support/app_test.h"

using namespace platform;

namespace {
void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    const bool move = type == QEvent::MouseMove;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(b) : Qt::NoButton;
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), move ? Qt::NoButton : b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The look both kinds of box are given.
struct Look
{
    int border;
    VbColor fore, back;
    int alignment;
    const char* text;
};

template <class Box>
void Give(Box& b, const Look& look)
{
    b.SetBorderStyle(look.border);
    b.SetFont({QStringLiteral("Arial"), 12});
    b.SetForeColor(look.fore);
    b.SetBackColor(look.back);
    b.SetAlignment(look.alignment);
    b.SetLocked(true);
    b.Move(300, 150, 3600, 420);
    b.SetText(QString::fromUtf8(look.text));
    b.SetVisible(true);
}
}  // namespace

class EditLineTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        box.Move(0, 0, 9000, 6000);
        box.Widget()->resize(600, 400);
        box.Widget()->show();   // the editor stands on a box the learner sees
        lines(0).SetContainer(&box);
        lines(0).SetBorderStyle(0);
        lines(0).SetLocked(true);
        for (int i = 1; i <= 3; ++i) {
            lines.Load(i);
            lines(i).Move(300, 600.0 * i, 4500, 420);
            lines(i).SetText(QStringLiteral("Sentence number %1.").arg(i));
            lines(i).SetVisible(true);
        }
        lines.MouseMove = [this](int i, int, int, double, double) { log.push_back(QStringLiteral("move %1").arg(i)); };
        lines.MouseDown = [this](int i, int b, int, double, double) { log.push_back(QStringLiteral("down %1 %2").arg(i).arg(b)); };
        lines.MouseUp = [this](int i, int b, int, double, double) { log.push_back(QStringLiteral("up %1 %2").arg(i).arg(b)); };
        lines.Click = [this](int i) { log.push_back(QStringLiteral("click %1").arg(i)); };
    }
    // The pixel point at the middle of line i.
    QPoint Middle(int i) const { return QPoint(100, 40 * i + 14); }
    // The one editor standing on the box, if any.
    QLineEdit* Editor() const
    {
        QLineEdit* shown = nullptr;
        for (QLineEdit* e : box.Widget()->findChildren<QLineEdit*>())
            if (e->isVisibleTo(box.Widget()))
                shown = e;
        return shown;
    }
    PictureBox box;
    ControlArray<EditLine> lines{"lines"};
    QStringList log;
};

// Unreached, an edit line looks exactly as a text box of the same settings does.
TEST_F(EditLineTest, LooksAsATextBoxOfTheSameSettings)
{
    const Look looks[] = {{0, vbBlack, vbWhite, 0, "Good morning, Tom."},
                          {1, RGB(0, 0, 160), RGB(250, 240, 200), 0, "你好，世界。"},
                          {0, RGB(200, 10, 10), RGB(200, 10, 10), 2, "covered"},
                          {1, vbBlack, vbWhite, 1, ""}};
    for (const Look& look : looks) {
        PictureBox a, b;
        for (PictureBox* p : {&a, &b})
            p->Move(0, 0, 6000, 1500);
        EditLine line;
        line.SetContainer(&a);
        Give(line, look);
        TextBox text;
        text.SetContainer(&b);
        Give(text, look);
        EXPECT_EQ(a.Widget()->grab().toImage(), b.Widget()->grab().toImage()) << look.text;
    }
}

// The pointer brings the one editor over the line it reaches, with that line's text; the
// editor's mouse events are the line's, with its index, in a text box's order (no Click).
TEST_F(EditLineTest, TheEditorComesToTheLineThePointerReachesAndRaisesItsEvents)
{
    EXPECT_EQ(Editor(), nullptr);
    Send(box.Widget(), QEvent::MouseMove, Middle(2));
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("Sentence number 2."));
    EXPECT_EQ(editor->geometry(), QRect(20, 80, 300, 28));
    const QPoint inside(30, 10);
    Send(editor, QEvent::MouseButtonPress, inside);
    Send(editor, QEvent::MouseButtonRelease, inside);
    Send(editor, QEvent::MouseButtonPress, inside, Qt::RightButton);
    Send(editor, QEvent::MouseButtonRelease, inside, Qt::RightButton);
    EXPECT_EQ(log, QStringList({"move 2", "down 2 1", "up 2 1", "down 2 2", "up 2 2"}));

    log.clear();
    Send(box.Widget(), QEvent::MouseMove, Middle(3));
    EXPECT_EQ(Editor(), editor);
    EXPECT_EQ(editor->text(), QStringLiteral("Sentence number 3."));
    EXPECT_EQ(editor->geometry().top(), 120);
    EXPECT_EQ(log, QStringList({"move 3"}));
    EXPECT_EQ(lines(2).Text(), QStringLiteral("Sentence number 2."));
    EXPECT_EQ(box.Widget()->findChildren<QLineEdit*>().size(), 1);
}

// What the program sets on the line the editor stands over shows in the editor at once; hiding
// the line hides the editor; what the learner types into an unlocked line is its text.
TEST_F(EditLineTest, TheEditorFollowsItsLineBothWays)
{
    std::vector<int> changed;
    lines.Change = [&](int i) { changed.push_back(i); };
    Send(box.Widget(), QEvent::MouseMove, Middle(1));
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    lines(1).SetText(QStringLiteral("Changed."));
    lines(1).SetForeColor(RGB(10, 20, 30));
    EXPECT_EQ(editor->text(), QStringLiteral("Changed."));
    EXPECT_EQ(editor->palette().color(QPalette::Text), QColor(10, 20, 30));
    EXPECT_TRUE(editor->isReadOnly());

    lines(1).SetLocked(false);
    editor->setFocus();
    editor->end(false);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(editor, &press);
    EXPECT_EQ(lines(1).Text(), QStringLiteral("Changed.a"));
    EXPECT_EQ(changed, (std::vector<int>{1, 1}));

    lines(1).SetVisible(false);
    EXPECT_EQ(Editor(), nullptr);
}

// A position under the pointer is found as a text box of the same text finds it.
TEST_F(EditLineTest, CharFromPosReadsTheLinesText)
{
    TextBox text;
    text.SetContainer(&box);
    text.SetBorderStyle(0);
    text.Move(300, 600, 4500, 420);
    text.SetText(QStringLiteral("Sentence number 1."));
    for (int x : {0, 13, 40, 77, 200, 299})
        EXPECT_EQ(lines(1).CharFromPos(x, 10), text.CharFromPos(x, 10)) << x;
}

// A label that a borderless line covers whole is hidden by it, as by a text box's window; what
// the line leaves uncovered of a label (past its edge, round its border, all of it once the line
// is hidden) still shows the label.
TEST_F(EditLineTest, ALabelShowsWhereNoLineCoversIt)
{
    const VbColor labelColour = RGB(200, 0, 0);
    // The label stands at pixels (20, 10) to (260, 38); its text ends well before x = 240.
    const struct
    {
        int border;
        double lineWidth;
        bool lineShown;
        QPoint probe;    // pixels of the picture box
        bool labelShows;
    } cases[] = {
        {0, 3630, true, QPoint(240, 20), false}, {0, 3630, true, QPoint(20, 10), false},
        {0, 3000, true, QPoint(240, 20), true},  {1, 3630, true, QPoint(20, 10), true},
        {0, 3630, false, QPoint(240, 20), true},
    };
    for (const auto& c : cases) {
        PictureBox picture;
        picture.Move(0, 0, 6000, 1500);
        Label label;
        label.SetContainer(&picture);
        label.SetBackStyle(vbOpaque);
        label.SetBackColor(labelColour);
        label.SetCaption(QStringLiteral("Good morning, Tom."));
        label.Move(300, 150, 3600, 420);
        label.SetVisible(true);
        EditLine line;
        line.SetContainer(&picture);
        Give(line, {c.border, vbBlack, vbWhite, 0, "Good morning, Tom."});
        line.Move(300, 150, c.lineWidth, 420);
        line.SetVisible(c.lineShown);
        const QColor shown = picture.Widget()->grab().toImage().pixelColor(c.probe);
        EXPECT_EQ(shown == ToQColor(labelColour), c.labelShows)
            << "border " << c.border << " width " << c.lineWidth << " shown " << c.lineShown << " at "
            << c.probe.x() << "," << c.probe.y();
    }
}
