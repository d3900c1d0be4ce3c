#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "platform/text_controls.h"
#include "support/app_test.h"

using namespace platform;

namespace {
void Type(QWidget* w, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}
}  // namespace

class TextBoxTest : public AppTest, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        box.SetMultiLine(GetParam());
        box.Change = [this] { changes.push_back(box.Text()); };
    }
    TextBox box;
    QStringList changes;
};

TEST_P(TextBoxTest, PositionsCountTheCharactersOfAChineseText)
{
    box.SetText("你好，世界!");
    EXPECT_EQ(box.SelStart(), 0);
    box.SetSelStart(3);
    box.SetSelLength(2);
    EXPECT_EQ(box.SelText(), "世界");
    box.SetSelText("朋友们");
    EXPECT_EQ(box.Text(), "你好，朋友们!");
    EXPECT_EQ(box.SelStart(), 6);
    EXPECT_EQ(box.SelLength(), 0);
    box.SetSelStart(99);
    EXPECT_EQ(box.SelStart(), 7);
    box.SetSelStart(2);
    box.SetSelLength(99);
    EXPECT_EQ(box.SelText(), "，朋友们!");
    EXPECT_EQ(changes, QStringList({"你好，世界!", "你好，朋友们!"}));
}

TEST_P(TextBoxTest, TypingFiresChangeUnlessTheKeyIsSwallowed)
{
    box.KeyPress = [](int& ascii) {
        if (ascii == '-')
            ascii = 0;
    };
    box.SetText("ab");
    box.SetSelStart(2);
    Type(box.Widget(), Qt::Key_C, "c");
    Type(box.Widget(), Qt::Key_Minus, "-");
    EXPECT_EQ(box.Text(), "abc");
    EXPECT_EQ(changes, QStringList({"ab", "abc"}));
}

TEST_P(TextBoxTest, MaxLengthLimitsTypingOnly)
{
    box.SetMaxLength(3);
    box.SetText("abcd");
    box.SetSelStart(4);
    Type(box.Widget(), Qt::Key_E, "e");
    EXPECT_EQ(box.Text(), "abcd");
    EXPECT_EQ(box.SelStart(), 4);
    EXPECT_EQ(changes, QStringList({"abcd"}));
}

// In the phonetic font the box shows the symbols of the digits it holds, typed digits included;
// its text keeps the digits, and another font shows them as digits again.
TEST_P(TextBoxTest, APhoneticFontShowsTheSymbolsOfTheDigits)
{
    const auto shown = [this] {
        return GetParam() ? static_cast<QPlainTextEdit*>(box.Widget())->toPlainText()
                          : static_cast<QLineEdit*>(box.Widget())->text();
    };
    box.SetFontName("pron");
    box.SetText("5f1s");
    EXPECT_EQ(shown(), QStringLiteral("ɔfˈs"));
    box.SetSelStart(4);
    Type(box.Widget(), Qt::Key_2, "2");
    EXPECT_EQ(box.Text(), "5f1s2");
    EXPECT_EQ(shown(), QStringLiteral("ɔfˈsə"));
    EXPECT_EQ(box.SelStart(), 5);
    box.SetSelStart(1);
    box.SetSelLength(2);
    EXPECT_EQ(box.SelText(), "f1");
    EXPECT_EQ(changes, QStringList({"5f1s", "5f1s2"}));
    box.SetFontName("Arial");
    EXPECT_EQ(shown(), "5f1s2");
}

INSTANTIATE_TEST_SUITE_P(OneAndMultiLine, TextBoxTest, testing::Bool());

using MultiLineTextBoxTest = AppTest;

TEST_F(MultiLineTextBoxTest, ALineBreakCountsAsTwoCharacters)
{
    TextBox box;
    box.SetMultiLine(true);
    box.SetText("第一行\r\n第二行");
    box.SetSelStart(5);
    box.SetSelLength(3);
    EXPECT_EQ(box.SelText(), "第二行");
    box.SetSelStart(3);
    Type(box.Widget(), Qt::Key_Return, "\r");
    EXPECT_EQ(box.Text(), "第一行\r\n\r\n第二行");
    EXPECT_EQ(box.SelStart(), 5);
}

class RichTextBoxTest : public AppTest
{
protected:
    RichTextBox box;
};

TEST_F(RichTextBoxTest, SelectionFormatsLeaveTheTextAlone)
{
    int changes = 0;
    box.Change = [&] { ++changes; };
    box.SetText("I like tea.\r\n我喜欢茶。");
    box.SetSelStart(2);
    box.SetSelLength(4);
    box.SetSelColor(vbRed);
    box.SetSelBold(true);
    box.SetSelUnderline(true);
    box.SetSelFontName("Arial");
    box.SetSelStart(13);
    box.SetSelLength(3);
    EXPECT_EQ(box.SelText(), "我喜欢");
    box.SetSelFontSize(20);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.Text(), "I like tea.\r\n我喜欢茶。");

    const struct { int start; VbColor color; bool bold, underline; float size; } cases[] = {
        {2, vbRed, true, true, box.FontSize()}, {1, box.ForeColor(), false, false, box.FontSize()},
        {13, box.ForeColor(), false, false, 20},
    };
    for (const auto& c : cases) {
        box.SetSelStart(c.start);
        box.SetSelLength(1);
        EXPECT_EQ(box.SelColor(), c.color) << c.start;
        EXPECT_EQ(box.SelBold(), c.bold) << c.start;
        EXPECT_EQ(box.SelUnderline(), c.underline) << c.start;
        EXPECT_EQ(box.SelFontSize(), c.size) << c.start;
    }
    box.SetSelStart(2);
    box.SetSelLength(1);
    EXPECT_EQ(box.SelFontName(), "Arial");
}

// The box's font is the font of all its text: a new name reaches the text there and the text set
// after it, over a name a selection gave, while what the font did not change (a bold run) stays.
// A sentence revealed after its mask was drawn in the mask's serif face before.
TEST_F(RichTextBoxTest, TheBoxsFontReachesAllItsText)
{
    box.SetVisible(true);
    box.SetFontName("Times New Roman");
    box.SetText("____ _______.");
    box.SetSelStart(0);
    box.SetSelLength(13);
    box.SetSelFontName("Times New Roman");
    box.SetSelStart(5);
    box.SetSelLength(7);
    box.SetSelBold(true);
    box.SetFontName("Arial");
    box.SetSelStart(6);
    box.SetSelLength(1);
    EXPECT_EQ(box.SelFontName(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
    EXPECT_TRUE(box.SelBold());
    box.SetText("Good morning.");
    for (const int at : {1, 7}) {
        box.SetSelStart(at);
        box.SetSelLength(1);
        EXPECT_EQ(QFontInfo(QFont(box.SelFontName())).family(), QFontInfo(QFont(QStringLiteral("Arial"))).family()) << at;
    }
    box.SetFontSize(14);
    box.SetSelStart(3);
    box.SetSelLength(1);
    EXPECT_EQ(box.SelFontSize(), 14);
}

// A phonetic font given to a selection draws its digits as symbols; the text keeps the digits.
TEST_F(RichTextBoxTest, APhoneticSelectionShowsSymbols)
{
    box.SetText("tea [ti1] 2");
    box.SetSelStart(4);
    box.SetSelLength(5);
    box.SetSelFontName("Kingsoft Phonetic Plain");
    EXPECT_EQ(box.Text(), "tea [ti1] 2");
    const QString shown = static_cast<QTextEdit*>(box.Widget())->toPlainText();
    EXPECT_EQ(shown, QStringLiteral("tea [tiˈ] 2"));
    box.SetSelStart(7);
    box.SetSelLength(1);
    EXPECT_EQ(box.SelFontName(), "Kingsoft Phonetic Plain");
}

TEST_F(RichTextBoxTest, FilesLoadAndSaveThroughTheTextOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.dat");
    box.SetVisible(false);                 // a hidden holder, as the program's file holders are
    box.SetText("kept");
    EXPECT_FALSE(box.LoadFile(dir.filePath("missing.dat")));
    EXPECT_EQ(box.Text(), "kept");

    const QString text = "^第一课\r\n^Lesson\n2^";
    box.SetText(text);
    EXPECT_EQ(box.Text(), text);           // a lone line feed stays as it was
    ASSERT_TRUE(box.SaveFile(path));
    RichTextBox other;
    ASSERT_TRUE(other.LoadFile(path));
    EXPECT_EQ(other.Text(), text);
    EXPECT_EQ(other.FileName(), path);
}

// A holder that loads an RTF file before anything needs its editor makes none at the load, and
// its editor, made when the box is asked for its formats, shows the file's formatting under the
// font changes made since, as a box whose editor stood at the load shows it; a text set after
// the load takes the formatting with it, as it does where the editor stood.
TEST_F(RichTextBoxTest, AFileLoadedBeforeTheEditorIsMadeKeepsItsFormatting)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("SetFile.dat");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24 plain {\\b bold} {\\i tail}\\par}");
    }
    const auto editors = [] {
        const QWidgetList all = QApplication::allWidgets();
        return std::count_if(all.begin(), all.end(), [](QWidget* w) { return qobject_cast<QTextEdit*>(w) != nullptr; });
    };
    const auto formats = [](RichTextBox& b) {
        QStringList seen;
        for (const int at : {1, 7, 12}) {
            b.SetSelStart(at);
            b.SetSelLength(1);
            seen << QString("%1 %2 %3 %4").arg(b.SelFontName()).arg(b.SelBold()).arg(b.SelItalic()).arg(b.SelFontSize());
        }
        return seen;
    };
    RichTextBox atOnce;
    atOnce.Widget();
    const auto before = editors();
    ASSERT_TRUE(box.LoadFile(path));
    ASSERT_TRUE(atOnce.LoadFile(path));
    EXPECT_EQ(editors(), before) << "the load makes no editor";
    EXPECT_EQ(box.Text(), "plain bold tail");
    for (RichTextBox* b : {&box, &atOnce}) {
        b->SetFontSize(14);
        b->SetFontBold(false);
    }
    const QStringList shown = formats(atOnce);
    EXPECT_TRUE(shown[1].contains(" 1 0 14")) << shown.join(" | ").toStdString();
    EXPECT_EQ(formats(box), shown);

    RichTextBox reset;
    ASSERT_TRUE(reset.LoadFile(path));
    reset.SetText("plain bold tail!");
    reset.SetText("plain bold tail");
    EXPECT_FALSE(formats(reset)[1].contains(" 1 0 ")) << "the set text took the file's formatting with it";
}

// A shown box fitted to its text before its editor is made is fitted as the box with its editor:
// the same document size unwrapped and at a width, the same margin and frame, and no editor made.
TEST_F(RichTextBoxTest, ABoxWhoseEditorWaitsLaysItsTextOutAsItsEditorWould)
{
    const struct { const char* font; float size; QString text; bool border; } cases[] = {
        {"Arial", 12, "Good morning, Amy.", true},
        {"Times New Roman", 16, "____ _______, ___.", true},
        {"Arial", 10.5f, "I'm fine, thanks. And you?\r\nNot bad. I just got back from a trip.", false},
        {"宋体", 12, QString("早上好，艾米。") + QString(5000, QChar('a')), true},
    };
    for (const auto& c : cases) {
        RichTextBox waiting, made;
        made.Widget();
        for (RichTextBox* b : {&waiting, &made}) {
            b->SetFontName(QString::fromUtf8(c.font));
            b->SetFontSize(c.size);
            b->SetBorderStyle(c.border ? 1 : 0);
            b->SetText(c.text);
        }
        const QWidgetList before = QApplication::allWidgets();
        const std::unique_ptr<QTextDocument> a = waiting.TextLayout(), b = made.TextLayout();
        EXPECT_EQ(QApplication::allWidgets().size(), before.size()) << "no editor made";
        ASSERT_TRUE(a && b);
        EXPECT_EQ(waiting.FrameWidth(), made.FrameWidth()) << c.font;
        EXPECT_EQ(a->documentMargin(), b->documentMargin());
        for (const double width : {-1.0, 120.0, 400.0}) {
            a->setTextWidth(width);
            b->setTextWidth(width);
            EXPECT_EQ(a->size(), b->size()) << c.font << " at " << width;
        }
    }
}
