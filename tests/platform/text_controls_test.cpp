#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTemporaryDir>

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
