#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/edit_line.h"
#include "platform/list_controls.h"
#include "platform/text_controls.h"
#include "platform/windowed.h"
#include "support/app_test.h"

using namespace platform;

namespace {
void Key(QWidget* w, int key, Qt::KeyboardModifiers modifiers, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

void TypeAbc(QWidget* w)
{
    for (const char c : {'a', 'b', 'c'})
        Key(w, Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(QLatin1Char(c)));
}

// What another program's copy leaves on the clipboard: nothing at all, an owner that offers no
// data (the desktop's empty clipboard), text, rich text with its plain text, Markdown first, or a
// picture alone.
struct Clip
{
    const char* name;
    std::function<QMimeData*()> make;      // null for a clipboard with no data
    const char* pasted;                     // the plain text a paste puts in
};

QMimeData* WithText(const char* text)
{
    auto* m = new QMimeData;
    m->setText(QString::fromUtf8(text));
    return m;
}

const Clip kClips[] = {
    {"cleared", nullptr, ""},
    {"an owner offering nothing", [] { return new QMimeData; }, ""},
    {"text", [] { return WithText("xyz 你好"); }, "xyz 你好"},
    {"rich text",
     [] {
         QMimeData* m = WithText("bold");
         m->setHtml(QStringLiteral("<b>bold</b><img src=\"a.png\">"));
         return m;
     },
     "bold"},
    {"Markdown first",
     [] {
         auto* m = new QMimeData;
         m->setData(QStringLiteral("text/markdown"), "**bold**");
         m->setText(QStringLiteral("bold"));
         return m;
     },
     "bold"},
    {"rich text alone", [] { auto* m = new QMimeData; m->setHtml(QStringLiteral("<i>x</i>")); return m; }, ""},
    {"a picture",
     [] {
         auto* m = new QMimeData;
         QImage image(8, 8, QImage::Format_RGB32);
         image.fill(Qt::red);
         m->setImageData(image);
         return m;
     },
     ""},
};

void PutOnClipboard(const Clip& clip)
{
    QClipboard* c = QGuiApplication::clipboard();
    c->clear();
    if (clip.make)
        c->setMimeData(clip.make());
}

// One kind of typing box, made as the program makes it, with the editor that takes its keys.
struct Box
{
    virtual ~Box() = default;
    virtual QWidget* Keys() = 0;
    virtual QString Text() const = 0;
};

struct LineBox : Box
{
    LineBox(bool multiLine)
    {
        box.SetMultiLine(multiLine);
        box.SetNoContextMenu(true);
        box.SetNoInputMethod(true);
    }
    QWidget* Keys() override { return box.Widget(); }
    QString Text() const override { return box.Text(); }
    TextBox box;
};

struct RichBox : Box
{
    QWidget* Keys() override { return box.Widget(); }
    QString Text() const override { return box.Text(); }
    RichTextBox box;
};

// The shared editor that stands over a line the program gives the focus.
struct SharedLine : Box
{
    SharedLine()
    {
        surface.Move(0, 0, 6000, 1500);
        surface.Widget()->show();
        line.SetContainer(&surface);
        line.Move(150, 150, 4500, 420);
        line.SetVisible(true);
        line.SetFocus();
    }
    QWidget* Keys() override { return surface.Widget()->findChild<QLineEdit*>(); }
    QString Text() const override { return line.Text(); }
    PictureBox surface;
    EditLine line;
};

struct TypingCombo : Box
{
    TypingCombo()
    {
        combo.SetStyle(vbComboDropdown);
        combo.Widget()->show();
    }
    QWidget* Keys() override { return qobject_cast<QComboBox*>(combo.Widget())->lineEdit(); }
    QString Text() const override { return combo.Text(); }
    ComboBox combo;
};

struct BoxKind
{
    const char* name;
    std::function<std::unique_ptr<Box>()> make;
};

const BoxKind kBoxes[] = {
    {"one-line text box", [] { return std::make_unique<LineBox>(false); }},
    {"multi-line text box", [] { return std::make_unique<LineBox>(true); }},
    {"rich-text box", [] { return std::make_unique<RichBox>(); }},
    {"edit line", [] { return std::make_unique<SharedLine>(); }},
    {"typing combo box", [] { return std::make_unique<TypingCombo>(); }},
};

class PasteTest : public AppTest
{
protected:
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        AppTest::TearDown();
    }
};
}  // namespace

// Ctrl+V and Shift+Insert put the clipboard's plain text in at the caret of every kind of typing
// box and nothing else; a clipboard that offers no text leaves the typed text as it was.
TEST_F(PasteTest, EveryTypingBoxTakesThePlainTextOfAnyClipboard)
{
    for (const BoxKind& kind : kBoxes) {
        for (const Clip& clip : kClips) {
            for (const int key : {int(Qt::Key_V), int(Qt::Key_Insert)}) {
                const auto modifier = key == Qt::Key_V ? Qt::ControlModifier : Qt::ShiftModifier;
                const std::unique_ptr<Box> box = kind.make();
                QWidget* keys = box->Keys();
                ASSERT_NE(keys, nullptr) << kind.name;
                TypeAbc(keys);
                ASSERT_EQ(box->Text(), QStringLiteral("abc")) << kind.name;
                PutOnClipboard(clip);
                Key(keys, key, modifier);
                EXPECT_EQ(box->Text(), QStringLiteral("abc") + QString::fromUtf8(clip.pasted))
                    << kind.name << ", " << clip.name << (key == Qt::Key_V ? ", Ctrl+V" : ", Shift+Insert");
            }
        }
    }
}

// A paste into a rich-text box takes the format of the typing point, never the clipboard's own.
TEST_F(PasteTest, ARichTextBoxPastesNoFormatting)
{
    for (const Clip& clip : kClips) {
        if (!*clip.pasted)
            continue;
        RichTextBox box;
        TypeAbc(box.Widget());
        PutOnClipboard(clip);
        Key(box.Widget(), Qt::Key_V, Qt::ControlModifier);
        box.SetSelStart(3);
        box.SetSelLength(int(QString::fromUtf8(clip.pasted).size()));
        EXPECT_FALSE(box.SelBold()) << clip.name;
        EXPECT_EQ(box.SelFontName(), box.FontName()) << clip.name;
    }
}

// Line breaks of the pasted text are the box's own: CR LF in a multi-line box's Text.
TEST_F(PasteTest, AMultiLineBoxTakesThePastedLines)
{
    for (const bool rich : {false, true}) {
        TextBox text;
        text.SetMultiLine(true);
        RichTextBox richBox;
        QWidget* keys = rich ? richBox.Widget() : text.Widget();
        TypeAbc(keys);
        QGuiApplication::clipboard()->setText(QStringLiteral("one\r\ntwo\nthree"));
        Key(keys, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(rich ? richBox.Text() : text.Text(), QStringLiteral("abcone\r\ntwo\r\nthree")) << rich;
    }
}
