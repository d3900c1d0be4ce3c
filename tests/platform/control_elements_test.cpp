#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/control_array.h"
#include "platform/inert_writes.h"
#include "platform/list_controls.h"
#include "platform/option_controls.h"
#include "platform/pictures_ahead.h"
#include "platform/windowless.h"
#include "platform/screen.h"
#include "platform/text_controls.h"
#include "platform/tree_view.h"
#include "support/app_test.h"

using namespace platform;

using ControlElementsTest = AppTest;

TEST_F(ControlElementsTest, LoadedElementsCopyTheTemplatesSettings)
{
    PictureBox box;
    ControlArray<TextBox> texts{"texts"};
    texts(0).SetContainer(&box);
    texts(0).SetMultiLine(true);
    texts(0).SetLocked(true);
    texts(0).SetText("模板");
    ControlArray<Slider> sliders{"sliders"};
    sliders(0).SetMax(100);
    sliders(0).SetValue(70);
    ControlArray<ComboBox> combos{"combos"};
    combos(0).SetStyle(vbComboDropdownList);

    ASSERT_TRUE(texts.Load(2) && sliders.Load(1) && combos.Load(4));
    EXPECT_TRUE(texts(2).MultiLine());
    EXPECT_TRUE(texts(2).Locked());
    EXPECT_EQ(texts(2).Text(), "模板");
    EXPECT_EQ(texts(2).Widget()->parentWidget(), box.Widget());
    EXPECT_FALSE(texts(2).Visible());
    EXPECT_EQ(sliders(1).Max(), 100);
    EXPECT_EQ(sliders(1).Value(), 70);
    EXPECT_EQ(combos(4).Style(), vbComboDropdownList);
}

TEST_F(ControlElementsTest, MissingElementsIgnoreEverySetter)
{
    ControlArray<TextBox> texts{"texts"};
    ControlArray<RichTextBox> riches{"riches"};
    ControlArray<ListBox> lists{"lists"};
    ControlArray<ComboBox> combos{"combos"};
    ControlArray<OptionButton> options{"options"};
    ControlArray<CheckBox> checks{"checks"};
    ControlArray<Slider> sliders{"sliders"};
    ControlArray<ProgressBar> bars{"bars"};
    ControlArray<TreeView> trees{"trees"};
    int events = 0;
    texts.Change = lists.Click = options.Click = checks.Click = [&](int) { ++events; };

    texts(3).SetText("x");
    texts(3).SetSelText("y");
    riches(3).SetText("x");
    riches(3).SetSelBold(true);
    lists(3).AddItem("x");
    lists(3).SetListIndex(0);
    combos(3).AddItem("x");
    combos(3).SetText("x");
    options(3).SetValue(true);
    checks(3).SetValue(vbChecked);
    sliders(3).SetValue(5);
    bars(3).SetValue(50);
    EXPECT_TRUE(trees(3).Nodes.Add({}, tvwLast, "k", "x").Inert());

    EXPECT_EQ(texts(3).Text(), QString());
    EXPECT_EQ(riches(3).Text(), QString());
    EXPECT_EQ(lists(3).ListCount(), 0);
    EXPECT_EQ(combos(3).ListCount(), 0);
    EXPECT_FALSE(options(3).Value());
    EXPECT_EQ(checks(3).Value(), vbUnchecked);
    EXPECT_EQ(sliders(3).Value(), 0);
    EXPECT_EQ(bars(3).Value(), 0);
    EXPECT_EQ(trees(3).Nodes.Count(), 0);
    EXPECT_EQ(events, 0);
    // Each write was counted under its array's name, the tree's nodes aside (they are no setter).
    int counted = 0;
    for (const InertWrite& w : InertWrites()) {
        EXPECT_EQ(w.index, 3) << w.array.toStdString();
        counted += w.count;
    }
    EXPECT_EQ(counted, 12);
}

namespace {
// What a windowed control's widget shows of the look set on the control.
struct WidgetLook
{
    QColor back, fore;
    QString family;
    bool enabled;
    bool operator==(const WidgetLook&) const = default;
};

WidgetLook LookOf(const Windowed& c)
{
    const QWidget* w = c.Widget();
    return {w->palette().color(QPalette::Window), w->palette().color(QPalette::WindowText), w->font().family(),
            w->isEnabled()};
}

template <class C>
void GiveLook(C& c, Container* panel)
{
    c.SetContainer(panel);
    c.Move(60, 60, 1500, 400);
    c.SetBackColor(RGB(200, 30, 40));
    c.SetForeColor(RGB(10, 120, 20));
    c.SetFont({QStringLiteral("DejaVu Serif"), 11});
    c.SetEnabled(false);
    c.SetVisible(true);
}
}  // namespace

// Controls of a panel not on the screen show the look set on them once the panel shows, and when
// drawn into a picture while it stays hidden; a text box's inactive selection takes its colours.
TEST_F(ControlElementsTest, HiddenControlsShowTheirLookWhenShownOrDrawn)
{
    const WidgetLook set{QColor(200, 30, 40), QColor(10, 120, 20), QStringLiteral("DejaVu Serif"), false};
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn while hidden" : "shown");
        PictureBox window, panel;
        window.Move(0, 0, 9000, 6000);
        panel.SetContainer(&window);
        panel.Move(0, 0, 6000, 4000);
        panel.SetVisible(false);
        CommandButton button;
        TextBox text;
        ComboBox combo;
        CheckBox check;
        GiveLook(button, &panel);
        GiveLook(text, &panel);
        text.SetHideSelection(true);
        GiveLook(combo, &panel);
        GiveLook(check, &panel);
        window.Widget()->show();
        for (Windowed* c : std::initializer_list<Windowed*>{&button, &text, &combo, &check}) {
            if (drawn)
                c->Widget()->grab();
            else
                panel.SetVisible(true);
            EXPECT_EQ(LookOf(*c), set);
        }
        const QPalette p = text.Widget()->palette();
        EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight), set.back);
        EXPECT_EQ(p.color(QPalette::Inactive, QPalette::HighlightedText), set.fore);
        if (drawn) {
            const QImage picture = button.Widget()->grab().toImage();
            EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, 2)), set.back);
        }
    }
}

// A picture drawn ahead on a thread reads back, draws and copies as one set at once; one set
// later wins, and an image that takes its picture's size has it at once.
TEST_F(ControlElementsTest, PicturesDrawnAheadReadBackAsSet)
{
    const auto drawn = [](QColor c, int w) {
        QImage image(w, 10, QImage::Format_RGB32);
        image.fill(c);
        return image;
    };
    const PicturesAhead pictures([&] { return std::vector<QImage>{drawn(Qt::red, 20), drawn(Qt::blue, 30)}; });
    PictureBox box;
    box.Move(0, 0, 3000, 3000);
    ControlArray<Image> images{"images"};
    for (int i = 0; i <= 2; ++i) {
        if (i > 0)
            images.Load(i);
        images(i).SetContainer(&box);
        images(i).SetStretch(true);
        images(i).Move(0, 300.0 * i, 600, 150);
        images(i).SetVisible(true);
    }
    images(0).SetPictureAhead(pictures, 0);
    images(1).SetPictureAhead(pictures, 1);
    images(2).SetPictureAhead(pictures, 1);
    images(2).SetPicture(QPixmap::fromImage(drawn(Qt::green, 5)));
    const QImage shown = box.Widget()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(5, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(5, 25)), QColor(Qt::blue));
    EXPECT_EQ(QColor(shown.pixel(5, 45)), QColor(Qt::green));
    EXPECT_EQ(images(1).Picture().width(), 30);

    Image copy;
    images(0).SetPictureAhead(pictures, 1);
    copy.CopyDesignFrom(images(0));
    EXPECT_EQ(copy.Picture().width(), 30);
    Image natural;
    natural.SetPictureAhead(pictures, 0);
    EXPECT_EQ(natural.Width(), 20 * Screen::TwipsPerPixelX());
    Image past;
    past.SetStretch(true);
    past.SetPictureAhead(pictures, 5);
    EXPECT_TRUE(past.Picture().isNull());
}

// The pictures of a window load in full while the readers of their kinds are made ready on a
// thread beside them, every kind at once.
TEST_F(ControlElementsTest, PicturesLoadWhileTheirReadersAreMadeReady)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage source(12, 7, QImage::Format_RGB32);
    source.fill(Qt::white);
    QStringList paths;
    for (const char* kind : {"jpg", "bmp", "png"}) {
        paths << dir.filePath(QStringLiteral("picture.") + QLatin1String(kind));
        ASSERT_TRUE(source.save(paths.last(), kind));
    }
    // One white pixel, as GIF files are kept.
    const char gif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                       ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
    paths << dir.filePath(QStringLiteral("pixel.gif"));
    QFile file(paths.last());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(gif, sizeof gif - 1);
    file.close();

    const PictureReadersAhead readers;
    ControlArray<Image> images{"images"};
    for (int i = 0; i < paths.size(); ++i) {
        if (i > 0)
            images.Load(i);
        images(i).LoadPicture(paths[i]);
    }
    for (int i = 0; i < paths.size(); ++i) {
        const bool pixel = paths[i].endsWith(QStringLiteral(".gif"));
        EXPECT_EQ(images(i).Picture().size(), pixel ? QSize(1, 1) : source.size()) << paths[i].toStdString();
        EXPECT_GT(QColor(images(i).Picture().toImage().pixel(0, 0)).lightness(), 240) << paths[i].toStdString();
    }
}

namespace {
// A panel hidden in its window.
struct HiddenPanel
{
    HiddenPanel()
    {
        window.Move(0, 0, 9000, 6000);
        panel.SetContainer(&window);
        panel.Move(0, 0, 6000, 4000);
        panel.SetVisible(false);
    }
    PictureBox window, panel;
};

// The controls standing as widgets on a surface, bottom to top.
std::vector<const Control*> StackOf(const QWidget* surface)
{
    std::vector<const Control*> stack;
    for (const QObject* child : surface->children()) {
        if (auto* w = qobject_cast<const QWidget*>(child))
            stack.push_back(static_cast<const Control*>(w->property("yvControl").value<void*>()));
    }
    return stack;
}

// The controls whose widgets Tab reaches in a window, in its focus order.
std::vector<const Control*> TabOrderOf(PictureBox& window)
{
    std::vector<const Control*> order;
    for (QWidget* w = window.Widget()->nextInFocusChain(); w != window.Widget(); w = w->nextInFocusChain()) {
        if (const auto* c = static_cast<const Control*>(w->property("yvControl").value<void*>());
            c && w->focusPolicy() != Qt::NoFocus)
            order.push_back(c);
    }
    return order;
}
}  // namespace

// The buttons and text boxes of a panel hidden in its window make their widgets only when the
// panel first shows there (also while the window itself is not on the screen), or when it is
// drawn into a picture, and then stand in the stacking order the panel's widgets would have had
// had they been made at once: given later or raised stands higher, lowered stands lowest; a box
// made a multi-line box after it was given stands as given then. What was set before reads back.
TEST_F(ControlElementsTest, WidgetsOfAHiddenPanelAreMadeWhenItShowsInTheirStackingOrder)
{
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn while hidden" : "shown in its window");
        HiddenPanel hidden;
        PictureBox& panel = hidden.panel;
        CommandButton first, second;
        TextBox typed, lowered;
        ComboBox made;     // a control whose widget is made at once
        first.SetContainer(&panel);
        lowered.SetContainer(&panel);
        made.SetContainer(&panel);
        typed.SetContainer(&panel);
        second.SetContainer(&panel);
        typed.SetMultiLine(true);   // its new window stands above the button given before
        first.ZOrder(0);
        lowered.ZOrder(1);
        for (Windowed* c : std::initializer_list<Windowed*>{&first, &second, &typed, &lowered}) {
            c->Move(100, 100, 2000, 600);
            c->SetVisible(true);
        }
        first.SetCaption("一");
        typed.SetText("typed");
        second.SetTabStop(false);
        EXPECT_TRUE(panel.Widget()->findChildren<QPushButton*>().isEmpty());
        EXPECT_TRUE(panel.Widget()->findChildren<QPlainTextEdit*>().isEmpty());
        EXPECT_EQ(first.Caption(), "一");
        EXPECT_EQ(typed.Left(), 100);
        if (drawn)
            panel.Widget()->grab();
        else
            panel.SetVisible(true);
        const std::vector<const Control*> expected = {&lowered, &made, &second, &typed, &first};
        EXPECT_EQ(StackOf(panel.Widget()), expected);
        const auto* button = qobject_cast<QPushButton*>(first.Widget());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), "一");
        EXPECT_EQ(button->geometry(), QRect(Screen::ToPixelsX(100), Screen::ToPixelsY(100),
                                            Screen::ToPixelsX(2100) - Screen::ToPixelsX(100),
                                            Screen::ToPixelsY(700) - Screen::ToPixelsY(100)));
        EXPECT_EQ(second.Widget()->focusPolicy(), Qt::NoFocus) << "out of the tab order";
        const auto* edit = qobject_cast<QPlainTextEdit*>(typed.Widget());
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->toPlainText(), "typed");
        EXPECT_FALSE(typed.Widget()->isHidden());
    }
}

// A waiting control makes its widget as soon as it is needed: given to a panel that shows in
// its window (inside another panel shown later too), or asked for its selection or its focus. A
// button made late still clicks.
TEST_F(ControlElementsTest, AWaitingWidgetIsMadeWhenTheControlIsNeeded)
{
    PictureBox window, outer, inner;
    window.Move(0, 0, 9000, 6000);
    outer.SetContainer(&window);
    outer.SetVisible(false);
    inner.SetContainer(&outer);
    CommandButton onShown, onInner;
    onShown.SetContainer(&window);
    EXPECT_EQ(window.Widget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).size(), 1)
        << "a control given to a shown panel stands at once";
    onInner.SetContainer(&inner);
    int clicks = 0;
    onInner.Click = [&clicks] { ++clicks; };
    EXPECT_TRUE(inner.Widget()->findChildren<QPushButton*>().isEmpty());
    outer.SetVisible(true);
    ASSERT_EQ(inner.Widget()->findChildren<QPushButton*>().size(), 1) << "shown with the panel around its panel";
    static_cast<QPushButton*>(onInner.Widget())->click();
    EXPECT_EQ(clicks, 1);

    outer.SetVisible(false);
    TextBox box;
    box.SetContainer(&inner);
    box.SetText("hello");
    box.SetSelStart(1);
    box.SetSelLength(3);
    EXPECT_EQ(box.SelText(), "ell");
    window.Widget()->show();
    QApplication::setActiveWindow(window.Widget());
    outer.SetVisible(true);
    box.SetFocus();
    EXPECT_TRUE(box.HasFocus());
    EXPECT_EQ(box.SelText(), "ell");
}

// A widget made late joins its window's focus order (which Tab follows) where it would have
// joined had it been made at once: after the widgets given before it, and a box made a multi-line
// box after the others were given joins after them, as its new window did.
TEST_F(ControlElementsTest, AWidgetMadeLateKeepsItsPlaceInTheFocusOrder)
{
    HiddenPanel hidden;
    PictureBox &window = hidden.window, &panel = hidden.panel;
    CommandButton early;
    TextBox multi, shown;
    ComboBox made;     // its widget is made at once
    early.SetContainer(&panel);
    multi.SetContainer(&panel);
    made.SetContainer(&window);
    shown.SetContainer(&window);
    multi.SetMultiLine(true);
    panel.SetVisible(true);
    const std::vector<const Control*> expected = {&early, &made, &shown, &multi};
    EXPECT_EQ(TabOrderOf(window), expected);
}

// A box moved from one panel to another of the same window keeps its place in the window's
// focus order, as a widget made at once does (only a widget that joins a window goes last): made
// late in the panel it was moved to, it stands where it was first given, before the widgets given
// after that.
TEST_F(ControlElementsTest, AWidgetMovedWithinItsWindowKeepsItsPlaceInTheFocusOrder)
{
    HiddenPanel hidden;
    PictureBox &window = hidden.window, &panel = hidden.panel;
    PictureBox other;
    other.SetContainer(&window);
    other.SetVisible(false);
    TextBox moved;
    CommandButton after;
    ComboBox made;     // its widget is made at once
    moved.SetContainer(&panel);
    made.SetContainer(&window);
    after.SetContainer(&other);
    moved.SetContainer(&other);
    other.SetVisible(true);
    const std::vector<const Control*> expected = {&moved, &made, &after};
    EXPECT_EQ(TabOrderOf(window), expected);
}

// A list box waits with the other controls of a hidden panel, its sorting and its kind of
// choice kept and given when it is made; a hidden control given to a shown panel waits until it
// shows; entries written to a waiting list are kept, in the list made for them.
TEST_F(ControlElementsTest, AListOrAHiddenControlIsMadeWhenItFirstShowsAsWritten)
{
    HiddenPanel hidden;
    ListBox list;
    list.SetContainer(&hidden.panel);
    list.Move(0, 600, 3000, 900);
    list.SetSorted(true);
    list.SetMultiSelect(2);
    list.SetTopIndex(0);
    EXPECT_TRUE(hidden.panel.Widget()->findChildren<QListWidget*>().isEmpty()) << "a list on a hidden panel waits";
    EXPECT_EQ(list.MultiSelect(), 2);
    EXPECT_EQ(list.ListCount(), 0);

    CommandButton later;
    later.SetVisible(false);
    later.SetContainer(&hidden.window);
    EXPECT_TRUE(hidden.window.Widget()->findChildren<QPushButton*>().isEmpty()) << "hidden, it waits";
    later.SetVisible(true);
    EXPECT_EQ(hidden.window.Widget()->findChildren<QPushButton*>().size(), 1) << "shown, it stands";

    hidden.panel.SetVisible(true);
    const auto* shown = qobject_cast<QListWidget*>(list.Widget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parentWidget(), hidden.panel.Widget());
    EXPECT_FALSE(shown->isHidden());
    EXPECT_EQ(shown->selectionMode(), QAbstractItemView::ExtendedSelection) << "as set before it was made";
    list.AddItem(QStringLiteral("b"));
    list.AddItem(QStringLiteral("a"));
    EXPECT_EQ(list.List(0), "a") << "sorted as set before it was made";

    HiddenPanel other;
    ListBox filled;
    filled.SetContainer(&other.panel);
    filled.AddItem(QStringLiteral("一"));
    filled.SetListIndex(0);
    other.panel.SetVisible(true);
    EXPECT_EQ(filled.ListCount(), 1);
    EXPECT_EQ(filled.ListIndex(), 0);
    EXPECT_EQ(qobject_cast<QListWidget*>(filled.Widget())->currentRow(), 0);
}
