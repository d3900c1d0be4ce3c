#include <QFile>
#include <QImage>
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
