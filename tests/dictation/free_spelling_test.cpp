#include <algorithm>
#include <initializer_list>
#include <string>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPointF>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "wordcard/word_card.h"
#include "support/typing_keys.h"

// Free spelling on lesson 1 of course "英语口语句型速成", typed into its typing box.
class FreeSpellingTest : public DictationTest
{
protected:
    void OpenSpelling(const QStringList& records) { OpenIn(SentenceTypingMode, records, 0); }
    void Type(const QString& keys)
    {
        for (QChar c : keys)
            TypeChar(w().WriteText.Widget(), c);
    }
    bool Done() { return w().Picture7(kTypingDoneTip).Visible(); }
    QStringList Lesson() const
    {
        return {Sen(QStringLiteral("Hello world."), QStringLiteral("你好世界。")),
                Sen(QStringLiteral("It's 5 o'clock."), QStringLiteral("五点了。"))};
    }
};

// Only letters count, case-folded and in order: a wrong check selects the first wrong letter
// (or leaves the caret at the end when letters are missing); a right one shows the banner and
// counts a sentence.
TEST_F(FreeSpellingTest, EnterChecksTheTypedLetters)
{
    const struct {
        const char* typed;
        bool right;
        int selStart, selLength;
    } cases[] = {
        {"hello, WORLD", true, 12, 0},
        {"Hello worl", false, 10, 0},
        {"Hello worldx", false, 11, 1},
        {"Hellp world", false, 4, 1},
    };
    for (const auto& c : cases) {
        OpenSpelling(Lesson());
        const double sentences = w().WriteSenCount;
        Type(QString::fromUtf8(c.typed));
        Type(QStringLiteral("\r"));
        EXPECT_EQ(Done(), c.right) << c.typed;
        EXPECT_EQ(w().WriteSenCount, sentences + (c.right ? 1 : 0)) << c.typed;
        if (!c.right) {
            EXPECT_EQ(w().WriteText.SelStart(), c.selStart) << c.typed;
            EXPECT_EQ(w().WriteText.SelLength(), c.selLength) << c.typed;
        }
        EXPECT_EQ(w().WriteText.Text(), QString::fromUtf8(c.typed)) << "Enter is no text";
    }
}

// With the banner up Enter goes on without a check; each separator typed counts a word.
TEST_F(FreeSpellingTest, EnterOnTheBannerGoesOnAndSeparatorsCountWords)
{
    OpenSpelling(Lesson());
    const double words = w().WriteWordCount;
    Type(QStringLiteral("hello world.\r"));
    ASSERT_TRUE(Done());
    EXPECT_EQ(w().WriteWordCount, words + 2);
    Type(QStringLiteral("\r"));
    EXPECT_EQ(w().f, 2);
    EXPECT_FALSE(Done());
    EXPECT_EQ(w().WriteText.Text(), QString());
}

// The sentence box masks every letter and keeps every other character in its place, for the
// sentence opened and for the next one the key goes on to.
TEST_F(FreeSpellingTest, TheMaskHidesLettersOnly)
{
    OpenSpelling(Lesson());
    ASSERT_EQ(w().WriteEnglishCheck, 0) << "a first start hides the English";
    EXPECT_EQ(w().RichTextBox2.Text(), QStringLiteral("_____ _____."));
    Press(platform::vbKeyDown);
    EXPECT_EQ(w().f, 2);
    EXPECT_EQ(w().RichTextBox2.Text(), QStringLiteral("__'_ 5 _'_____."));
}

// F8 fills one character of the sentence at a time and shows the banner at the end; F7 takes the
// last one back and the banner down.
TEST_F(FreeSpellingTest, FillAndDeleteWorkCharacterByCharacter)
{
    OpenSpelling(Lesson());
    const QString sentence = QStringLiteral("Hello world.");
    for (int n = 1; n <= sentence.size(); ++n) {
        Press(platform::vbKeyF8);
        EXPECT_EQ(w().WriteText.Text(), sentence.left(n));
    }
    EXPECT_TRUE(Done());
    Press(platform::vbKeyF7);
    EXPECT_EQ(w().WriteText.Text(), sentence.left(sentence.size() - 1));
    EXPECT_FALSE(Done());
    OpenSpelling(Lesson());
    Type(QStringLiteral("Helloworld"));
    ASSERT_EQ(w().WriteText.SelStart(), 10);
    Press(platform::vbKeyF8);
    EXPECT_EQ(w().WriteText.Text(), sentence.left(11)) << "the fill counts characters, not letters";
}

// Every English hint costs 10 of the sentence score, never below 0.
TEST_F(FreeSpellingTest, EnglishHintsChargeDownToZero)
{
    OpenSpelling(Lesson());
    for (int i = 0; i < 11; ++i)
        Press(platform::vbKeyF10);
    EXPECT_EQ(w().SenFractionLabel.Caption(), QStringLiteral("0"));
    EXPECT_EQ(w().WordCueCountLabel.Caption(), QStringLiteral("11"));
    EXPECT_EQ(w().RichTextBox2.Text(), QStringLiteral("Hello world."));
}

// The sentence hints are buttons of the bar, clicked where they stand: 中文提示 shows the Chinese
// for nothing, 英文提示 the English for 10 of the score, as F11 and F10 do.
TEST_F(FreeSpellingTest, HintButtonsShowTheSentences)
{
    OpenSpelling(Lesson());
    Click(w(), w().ChineseCheckImage);   // the Chinese hidden by its tick
    ASSERT_NE(w().WriteSenChineseLabel.Caption(), QStringLiteral("你好世界。"));
    // A left press and release at the middle of the button, as the learner clicks it.
    const auto click = [](platform::CommandButton& b) {
        QWidget* widget = b.Widget();
        ASSERT_NE(widget, nullptr);
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &e);
        }
    };
    EXPECT_EQ(w().CueChineseCommand.Caption(), QStringLiteral("中文提示"));
    EXPECT_EQ(w().CueEnglishCommand.Caption(), QStringLiteral("英文提示"));
    click(w().CueChineseCommand);
    EXPECT_EQ(w().WriteSenChineseLabel.Caption(), QStringLiteral("你好世界。"));
    EXPECT_EQ(w().SenFractionLabel.Caption(), QStringLiteral("100"));
    click(w().CueEnglishCommand);
    EXPECT_EQ(w().RichTextBox2.Text(), QStringLiteral("Hello world."));
    EXPECT_EQ(w().SenFractionLabel.Caption(), QStringLiteral("90"));
    EXPECT_EQ(w().WordCueCountLabel.Caption(), QStringLiteral("1"));
}

// The sentence box shows the whole of its text, masked or plain, after the mask, a hint, a new
// sentence and a relayout: it is as high as its document within its frame, its text stands where
// the sentence label's does, and the typing box stands under the box's left edge.
TEST_F(FreeSpellingTest, TheSentenceBoxCutsNoLine)
{
    w().Show();
    OpenSpelling(Lesson());
    const auto* edit = qobject_cast<const QTextEdit*>(w().RichTextBox2.Widget());
    ASSERT_NE(edit, nullptr);
    const char* const steps[] = {"shown", "mask", "hint", "next sentence", "previous sentence", "relayout"};
    for (const char* step : steps) {
        const std::string name = step;
        if (name == "shown" || name == "mask")
            Click(w(), w().EnglishCheckImage);
        else if (name == "hint")
            Press(platform::vbKeyF10);
        else if (name == "next sentence")
            Press(platform::vbKeyDown);
        else if (name == "previous sentence")
            Press(platform::vbKeyUp);
        else
            Click(w(), w().MaxCommand.Visible() ? w().MaxCommand : w().NormalCommand);
        ASSERT_EQ(w().WriteEnglishCheck, name == "shown" ? 1 : 0) << step;
        ASSERT_TRUE(w().RichTextBox2.Visible());
        ProcessEvents();
        const double needed = edit->document()->size().height() + 2 * edit->frameWidth();
        EXPECT_GE(edit->height(), needed) << step;
        const double labelMiddle = w().WriteSenEnglishLabel.Top() + w().WriteSenEnglishLabel.Height() / 2;
        const double boxMiddle = w().RichTextBox2.Top() + w().RichTextBox2.Height() / 2;
        EXPECT_NEAR(boxMiddle, labelMiddle, platform::Screen::TwipsPerPixelY()) << "within a pixel " << step;
        EXPECT_DOUBLE_EQ(w().WriteText.Left(), w().RichTextBox2.Left()) << step;
    }
}

// The first place of the bar shows a captioned button at every sentence: the look-alike at the
// first one, the working button after it; the second place likewise at the last sentence.
TEST_F(FreeSpellingTest, EveryBarPlaceShowsItsCaption)
{
    OpenSpelling(Lesson());
    const auto shownIn = [this](std::initializer_list<platform::CommandButton*> place) {
        for (platform::CommandButton* b : place)
            if (b->Visible())
                return b->Caption();
        return QString();
    };
    for (int f : {1, 2}) {
        EXPECT_EQ(w().f, f);
        EXPECT_EQ(shownIn({&w().WriteSenBackCommand, &w().WriteModeCommand(2)}), QStringLiteral("上一句")) << f;
        EXPECT_FALSE(shownIn({&w().WriteSenNextCommand, &w().WriteModeCommand(3)}).isEmpty()) << f;
        Press(platform::vbKeyDown);
    }
}

// The typed sentence starts at the top of the tall typing box, beside its caption "拼写：", and a
// long one wraps inside the box instead of running out of it.
TEST_F(FreeSpellingTest, TypedTextStandsBesideItsCaption)
{
    w().Show();
    OpenSpelling(Lesson());
    QWidget* box = w().WriteText.Widget();
    ASSERT_NE(box, nullptr);
    Type(QString(60, QLatin1Char('w')));
    const auto caretAt = [&](int position) {
        w().WriteText.SetSelStart(position);
        ProcessEvents();
        return box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    };
    const double ty = platform::Screen::TwipsPerPixelY(), tx = platform::Screen::TwipsPerPixelX();
    const platform::Label& caption = w().Label1(kTypingBoxCaption);
    const QRect first = caretAt(0);
    EXPECT_LT(w().WriteText.Top() + first.top() * ty, caption.Top() + caption.Height());
    EXPECT_GT(w().WriteText.Top() + first.bottom() * ty, caption.Top());
    const QRect last = caretAt(60);
    EXPECT_GE(last.top(), first.bottom()) << "the long sentence goes on on a second line";
    EXPECT_LE(last.right() * tx, w().WriteText.Width());
}

namespace {
// The point of the sentence box's window (twips) over character `pos` of its text.
QPointF CharPoint(Form1& w, int pos)
{
    auto* edit = qobject_cast<QTextEdit*>(w.RichTextBox2.Widget());
    if (!edit)
        return {};
    QTextCursor at(edit->document());
    at.setPosition(pos);
    const QRect before = edit->cursorRect(at);
    at.setPosition(pos + 1);
    const QRect after = edit->cursorRect(at);
    const QPoint mid((before.left() + after.left()) / 2, before.center().y());
    const QPoint inWindow = edit->viewport()->mapTo(w.Window(), mid);
    return {inWindow.x() * platform::Screen::TwipsPerPixelX(), inWindow.y() * platform::Screen::TwipsPerPixelY()};
}
}  // namespace

// The sentence wraps only at a chunk that ends in a letter and passes the right limit, measured
// in the sentence-study word font: after the same lead that nearly fills the line, a last word
// (ending in a capital too) starts a second line; a word ending in "-", a run of marks or of
// digits stays on the line past the limit; a short sentence is one line.
TEST_F(FreeSpellingTest, OnlyAChunkEndingInALetterWraps)
{
    w().Show();
    OpenSpelling(Lesson());
    const QFontMetricsF metrics(w().SenWordLabel(0).Font().ToQFont());
    const double tx = platform::Screen::TwipsPerPixelX();
    const double lineHeight = metrics.height() * platform::Screen::TwipsPerPixelY();
    const auto width = [&](const QStringList& chunks) {
        double sum = 0;
        for (const QString& c : chunks)
            sum += metrics.horizontalAdvance(c) * tx;
        return sum;
    };
    const double room = w().TextPicture.Width() - 760 * w().DpiRatio - w().WriteSenEnglishLabel.Left();
    // The lead: words and spaces while a tail of "WWWW" more would still fit.
    QStringList lead;
    while (width(lead) + width({QStringLiteral("abc"), QStringLiteral(" "), QStringLiteral("WWWW")}) < room)
        lead << QStringLiteral("abc") << QStringLiteral(" ");
    ASSERT_GT(lead.size(), 2);
    const struct {
        const char* tail;
        QStringList chunks;
        int lines;
    } cases[] = {
        {"WWWWWWWWWWWW", {QStringLiteral("WWWWWWWWWWWW")}, 2},
        {"wwwwwwwwUSA", {QStringLiteral("wwwwwwwwUSA")}, 2},
        {"wwwwwwwwww-", {QStringLiteral("wwwwwwwwww-")}, 1},
        {"????????????????", {QStringLiteral("????????????????")}, 1},
        {"0000000000000000", {QStringLiteral("0000000000000000")}, 1},
    };
    QStringList records;
    for (const auto& c : cases)
        records << Sen(lead.join(QString()) + QString::fromUtf8(c.tail), QStringLiteral("长句。"));
    records << Sen(QStringLiteral("Go home."), QStringLiteral("回家。"));
    OpenSpelling(records);
    for (const auto& c : cases) {
        const double leadWidth = width(lead);
        const double tailWidth = width(c.chunks);
        ASSERT_GT(leadWidth + tailWidth, room) << c.tail << ": the tail passes the limit";
        const double expectedWidth = c.lines == 2 ? std::max(leadWidth, tailWidth) : leadWidth + tailWidth;
        EXPECT_NEAR(w().WriteSenEnglishLabel.Height(), c.lines * lineHeight, 0.5) << c.tail;
        EXPECT_NEAR(w().WriteSenEnglishLabel.Width(), expectedWidth, 0.5) << c.tail;
        Press(platform::vbKeyDown);
    }
    EXPECT_NEAR(w().WriteSenEnglishLabel.Height(), lineHeight, 0.5) << "a short sentence is one line";
    EXPECT_NEAR(w().WriteSenEnglishLabel.Width(),
                width({QStringLiteral("Go"), QStringLiteral(" "), QStringLiteral("home"), QStringLiteral(".")}), 0.5);
}

// The check images keep the English or the Chinese shown: turning the English on is an English
// hint (after a wrong check with its first missed letter marked), off masks it; the Chinese shows
// and hides at no charge; the menu items offer the opposite each time.
TEST_F(FreeSpellingTest, TheCheckImagesShowAndHideTheSentences)
{
    RestartWithSettings({{24, QStringLiteral("0")}});   // a run that hid the Chinese
    OpenSpelling(Lesson());
    ASSERT_EQ(w().WriteChineseCheck, 0);
    Form2& menus = app().Form2();
    ASSERT_EQ(w().RichTextBox2.Text(), QStringLiteral("_____ _____."));
    Type(QStringLiteral("Hellp\r"));
    Click(w(), w().EnglishCheckImage);
    EXPECT_EQ(w().WriteEnglishCheck, 1);
    EXPECT_TRUE(w().EnglishCheckImage.PicturePath().endsWith(QStringLiteral("check_1.jpg")));
    EXPECT_EQ(w().RichTextBox2.Text(), QStringLiteral("Hello world."));
    EXPECT_EQ(w().SenFractionLabel.Caption(), QStringLiteral("90"));
    EXPECT_EQ(w().WordCueCountLabel.Caption(), QStringLiteral("1"));
    EXPECT_EQ(menus.SetEnglishText.Caption, QStringLiteral("隐藏英文"));
    w().RichTextBox2.SetSelStart(4);
    w().RichTextBox2.SetSelLength(1);
    EXPECT_EQ(w().RichTextBox2.SelColor(), platform::VbColor(255)) << "the first missed letter is marked";
    Click(w(), w().EnglishCheckImage);
    EXPECT_EQ(w().WriteEnglishCheck, 0);
    EXPECT_TRUE(w().EnglishCheckImage.PicturePath().endsWith(QStringLiteral("check_0.jpg")));
    EXPECT_EQ(w().RichTextBox2.Text(), QStringLiteral("_____ _____."));
    EXPECT_EQ(menus.SetEnglishText.Caption, QStringLiteral("显示英文"));
    EXPECT_EQ(w().SenFractionLabel.Caption(), QStringLiteral("90")) << "masking costs nothing";

    const QString hidden = w().WriteSenChineseLabel.Caption();
    ASSERT_NE(hidden, QStringLiteral("你好世界。"));
    Click(w(), w().ChineseCheckImage);
    EXPECT_EQ(w().WriteChineseCheck, 1);
    EXPECT_EQ(w().WriteSenChineseLabel.Caption(), QStringLiteral("你好世界。"));
    EXPECT_EQ(w().WriteSenChineseLabel.ForeColor(), platform::vbBlack);
    EXPECT_EQ(menus.SetChineseText.Caption, QStringLiteral("隐藏中文"));
    Click(w(), w().ChineseCheckImage);
    EXPECT_EQ(w().WriteChineseCheck, 0);
    EXPECT_EQ(w().WriteSenChineseLabel.Caption(), hidden);
    EXPECT_EQ(menus.SetChineseText.Caption, QStringLiteral("显示中文"));
    Click(w(), w().WriteSenChineseLabel);
    EXPECT_EQ(w().WriteSenChineseLabel.Caption(), QStringLiteral("你好世界。")) << "a click on the line shows it";
    EXPECT_EQ(w().WriteChineseCheck, 0) << "for this sentence only";
    Press(platform::vbKeyDown);
    EXPECT_NE(w().WriteSenChineseLabel.Caption(), QStringLiteral("五点了。"));
    EXPECT_EQ(w().SenFractionLabel.Caption(), QStringLiteral("100"));
}

// A left click on the masked sentence box peeks at the English for an English hint's charge and
// the next masks it again; after a peek a click on the panel goes on, unless it closes the card.
TEST_F(FreeSpellingTest, TheSentenceBoxPeeksAndMasks)
{
    w().Show();
    OpenSpelling(Lesson());
    const QString mask = QStringLiteral("_____ _____.");
    ASSERT_EQ(w().RichTextBox2.Text(), mask);
    const struct {
        const char* text;
        const char* score;
    } clicks[] = {{"Hello world.", "90"}, {"_____ _____.", "90"}, {"Hello world.", "80"}};
    for (const auto& c : clicks) {
        Click(w(), w().RichTextBox2);
        EXPECT_EQ(w().RichTextBox2.Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(w().SenFractionLabel.Caption(), QString::fromUtf8(c.score));
    }
    // Low on the panel, under the typing box.
    bool onPanel = false;
    const QPointF low = LowOnPanel(w(), w().WriteModePicture, onPanel);
    ASSERT_TRUE(onPanel) << "the point is on the panel itself";
    const double x = low.x(), y = low.y();
    const QPointF world = CharPoint(w(), 8);
    Press(w(), world.x(), world.y(), 2);
    Release(w(), world.x(), world.y(), 2);
    ASSERT_TRUE(w().wordcard.CardShown());
    Press(w(), x, y);
    Release(w(), x, y);
    EXPECT_FALSE(w().wordcard.CardShown());
    EXPECT_EQ(w().f, 1) << "the click only closed the card";
    Press(w(), x, y);
    Release(w(), x, y);
    EXPECT_EQ(w().f, 2) << "after a peek the panel click goes on";
    Press(w(), x, y);
    Release(w(), x, y);
    EXPECT_EQ(w().f, 2) << "with the English masked it does not";
}

// A right click on the shown English looks up the word under the pointer, or the word left of a
// space or mark, reads it and opens its card; on the masked box it looks nothing up.
TEST_F(FreeSpellingTest, ARightClickLooksUpTheWordUnderThePointer)
{
    w().Show();
    OpenSpelling({Sen(QStringLiteral("Hello big world."), QStringLiteral("你好大世界。"))});
    const QString sentence = QStringLiteral("Hello big world.");
    ASSERT_EQ(w().RichTextBox2.Text(), QStringLiteral("_____ ___ _____."));
    auto* edit = qobject_cast<QTextEdit*>(w().RichTextBox2.Widget());
    ASSERT_NE(edit, nullptr);
    const auto rightClickAt = [this, edit](int pos) {
        const QPointF p = CharPoint(w(), pos);
        platform::Menu::ClearLastPopup();
        Press(w(), p.x(), p.y(), 2);
        // The window system follows a right press with a context-menu request; a menu it opens
        // is closed at once and noted.
        bool menuShown = false;
        QTimer::singleShot(0, [&menuShown] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menuShown = true;
                popup->close();
            }
        });
        const QPoint at = edit->viewport()->mapFrom(w().Window(), QPoint(platform::Screen::ToPixelsX(p.x()),
                                                                         platform::Screen::ToPixelsY(p.y())));
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, edit->viewport()->mapToGlobal(at));
        QApplication::sendEvent(edit->viewport(), &request);
        ProcessEvents();
        Release(w(), p.x(), p.y(), 2);
        EXPECT_EQ(platform::Menu::LastPopup(), nullptr) << "the box's right press opens no menu of the panel";
        EXPECT_FALSE(menuShown) << "nor an edit menu of the box";
    };
    rightClickAt(1);
    EXPECT_FALSE(w().wordcard.CardShown()) << "a masked box has no word";
    Press(platform::vbKeyF10);
    ASSERT_EQ(w().RichTextBox2.Text(), sentence);
    const struct {
        int pos;
        const char* word;
        int label;
    } cases[] = {{1, "hello", 1}, {7, "big", 3}, {9, "big", 3}, {12, "world", 5}, {15, "world", 5}};
    for (const auto& c : cases) {
        // The pointer over the typing box closes the card.
        const QPointF box = CentreOf(w().WriteText);
        MoveTo(w(), box.x(), box.y(), 0);
        ASSERT_FALSE(w().wordcard.CardShown()) << "at " << c.pos;
        rightClickAt(c.pos);
        EXPECT_TRUE(w().wordcard.CardShown()) << "at " << c.pos;
        EXPECT_EQ(w().SenCurrentWord, c.label) << "at " << c.pos;
        EXPECT_EQ(w().CurrentWord, QString::fromUtf8(c.word)) << "at " << c.pos;
    }
}
