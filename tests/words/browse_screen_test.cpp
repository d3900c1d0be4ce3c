#include "words_fixture.h"

#include <QApplication>
#include <QMouseEvent>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "common/text_file.h"

#include "menus/menu_holder.h"
#include "platform/font.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/windowed.h"
#include "platform/vb.h"
#include "support/button_caption.h"
#include "textview/controls.h"
#include "wordcard/controls.h"
#include "wordcard/level_tip.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

namespace {
// Twelve entries a to l whose meanings are A义 to L义.
QString Library()
{
    QString library = QStringLiteral("$");
    for (char c = 'a'; c <= 'l'; ++c)
        library += QStringLiteral("%1[]%2义$").arg(QChar(c)).arg(QChar(c).toUpper());
    return library;
}
// A control's place in the main window's twips, through the containers it stands in.
QRectF RectInWindow(const platform::Control& c)
{
    QRectF r(c.Left(), c.Top(), c.Width(), c.Height());
    for (const platform::Container* in = c.Parent(); in;) {
        const auto* box = dynamic_cast<const platform::Control*>(in);
        if (!box || dynamic_cast<const platform::Form*>(box))
            break;
        r.translate(box->Left(), box->Top());
        in = box->Parent();
    }
    return r;
}
// The pointer moved, with no button held, to a point (twips) of a windowed container: the event
// goes to the widget of the main window under that point, as the mouse's does.
void MovePointerTo(platform::Form& form, const platform::Windowed& container, QPointF twips)
{
    QWidget* window = form.Window();
    const QPoint local(platform::Screen::ToPixelsX(twips.x()), platform::Screen::ToPixelsY(twips.y()));
    const QPoint p = container.Widget()->mapTo(window, local);
    QWidget* child = window->childAt(p);
    QWidget* target = child ? child : window;
    const QPointF at(target->mapFrom(window, p));
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}
}  // namespace

// The word's own meaning first, then the entries three, six and nine places after it, wrapping to
// the library's start and passing over the word's own entry and empty or repeated meanings.
TEST(MeaningOptions, OwnMeaningThenEveryThirdEntry)
{
    const struct {
        QString library;
        const char* word;
        QStringList options;
    } cases[] = {
        {Library(), "a", {"A义", "D义", "G义", "J义"}},
        {Library(), "A", {"A义", "D义", "G义", "J义"}},  // the look-up ignores letter case
        {Library(), "k", {"K义", "B义", "E义", "H义"}},  // past the end from the start again
        {Library(), "zz", {"", "C义", "F义", "I义"}},
        {QStringLiteral("$a[]A$b[]B$"), "a", {"A", "B"}},  // a small library gives what it has
        {QStringLiteral("$a[]A$b[]$c[]$d[]A$e[]E$f[]F$g[]G$h[]H$"), "a", {"A", "E", "H", "F"}},
        {QString(), "a", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Words::MeaningOptions(c.library, QString::fromUtf8(c.word)), c.options) << c.word;
}

class BrowseScreen : public WordsTest
{
protected:
    void SetUp() override
    {
        WordsTest::SetUp();
        WriteProgramFile(QStringLiteral("SETTING/lib.dll"), EncodeText(Library()));
        RestartApp();
    }
    QList<double> OptionTops()
    {
        QList<double> tops;
        for (int k = 1; k <= 4; ++k)
            tops << w().Label5(k).Top();
        return tops;
    }
};

// The options stand in one of the four orders, the right one (option 1) in the drawn row; the same
// seed draws the same order.
TEST_F(BrowseScreen, OptionsTakeADrawnOrder)
{
    OpenLesson({QStringLiteral("A *b c.")});
    const QList<QList<double>> orders = {
        {0, 400, 800, 1200}, {400, 0, 800, 1200}, {800, 1200, 0, 400}, {1200, 0, 400, 800}};
    QSet<int> seen;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        w().words.SeedOptionDraw(seed);
        w().words.WordView();
        const QList<double> tops = OptionTops();
        ASSERT_TRUE(orders.contains(tops)) << seed;
        seen.insert(int(orders.indexOf(tops)));
        w().words.SeedOptionDraw(seed);
        w().words.WordView();
        EXPECT_EQ(OptionTops(), tops) << seed;
    }
    EXPECT_EQ(seen.size(), 4);
    EXPECT_EQ(w().Label5(1).Caption(), QStringLiteral("B义"));
    EXPECT_EQ(w().Label5(2).Caption(), QStringLiteral("E义"));
}

// The tag says why the word is current; a click on it explains the three kinds.
TEST_F(BrowseScreen, KindTagAndItsHelp)
{
    // The tag follows its caption "当前单词：", whatever it reads.
    const auto expectAfterCaption = [this] {
        EXPECT_GE(w().Label1(kUserChosenCaption).Left(), platform::RightOf(w().Label1(kCurrentWordCaption)))
            << w().Label1(kUserChosenCaption).Caption().toStdString();
    };
    OpenLesson({QStringLiteral("The *cat sat."), QStringLiteral("An elephant.")});
    EXPECT_EQ(w().Label1(kUserChosenCaption).Caption(), QStringLiteral("生词"));
    expectAfterCaption();
    PressSentenceWord(5, platform::vbLeftButton);
    EXPECT_EQ(w().Label1(kUserChosenCaption).Caption(), QStringLiteral("用户指定"));
    expectAfterCaption();
    GoToSentence(w(), 2);
    EXPECT_EQ(w().Label1(kUserChosenCaption).Caption(), QStringLiteral("系统指定"));
    expectAfterCaption();
    EXPECT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("elephant"));

    platform::MsgBox::script().Clear();
    w().Label1.Click(kUserChosenCaption);
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(platform::MsgBox::script().shown[0].title, QStringLiteral("说明"));
    EXPECT_TRUE(platform::MsgBox::script().shown[0].prompt.contains(QStringLiteral("【系统指定】")));
}

// The word-browse buttons, clicked with the mouse, step through the new words.
TEST_F(BrowseScreen, ButtonsStepTheWords)
{
    w().Show();
    OpenLesson({QStringLiteral("The *cat and the *dog."), QStringLiteral("A *bird sings.")});
    EnterMode(w(), WordBrowseMode);
    ClickControl(w(), w().VoiceModeCommand(kBrowseNextWord));
    EXPECT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("dog"));
    ClickControl(w(), w().VoiceModeCommand(kBrowseNextWord));
    EXPECT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("bird"));
    EXPECT_EQ(w().Label1(kWordBrowseProgress).Caption(), QStringLiteral("3 / 3"));
    ClickControl(w(), w().VoiceModeCommand(kBrowsePreviousWord));
    EXPECT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("dog"));
}

// At the last new word the button the learner meets where "下一词" stood is "首词" (自动跳转下一课
// off), drawn black, and a click there goes back to the first word; "上一词" beside it is black too.
TEST_F(BrowseScreen, AtTheLastWordTheFirstWordButtonStandsWhereNextWordWas)
{
    w().Show();
    if (a().Form2().AutoNextLesson.Checked)
        a().Form2().AutoNextLesson.Click();
    ASSERT_FALSE(a().Form2().AutoNextLesson.Checked);
    OpenLesson({QStringLiteral("The *cat and the *dog.")});
    EnterMode(w(), WordBrowseMode);
    platform::CommandButton& next = w().VoiceModeCommand(kBrowseNextWord);
    EXPECT_TRUE(CaptionDrawnIn(next, QColor(Qt::black))) << "enabled at the first word";
    ClickControl(w(), next);
    ASSERT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("dog"));
    // What stands at the centre of "下一词"'s place now.
    QWidget* window = w().Window();
    const QPoint centre = next.Widget()->mapTo(window, next.Widget()->rect().center());
    const platform::CommandButton& first = w().VoiceModeCommand(kBrowseFirstOrNextLesson);
    QWidget* seen = window->childAt(centre);
    ASSERT_TRUE(seen == first.Widget() || first.Widget()->isAncestorOf(seen)) << "the first-word button is not on top";
    EXPECT_EQ(first.Caption(), QStringLiteral("首词"));
    EXPECT_TRUE(CaptionDrawnIn(first, QColor(Qt::black)));
    EXPECT_TRUE(CaptionDrawnIn(w().VoiceModeCommand(kBrowsePreviousWord), QColor(Qt::black)));
    ClickControl(w(), next);
    EXPECT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("cat"));
}

// A word held down on the full text opens word browse for it with the return tip; a click on the
// page goes back to the full text.
TEST_F(BrowseScreen, LongPressOpensTheWordAndAPageClickReturns)
{
    w().Show();
    OpenLesson({QStringLiteral("The cat and the *dog.")});
    EnterMode(w(), FullTextMode);
    HoldControl(w(), w().AllWordTextLabel(3), 400);
    EXPECT_EQ(w().ModeIndex, WordBrowseMode);
    EXPECT_TRUE(w().Picture7(kBrowseReturnTip).Visible());
    EXPECT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("cat"));
    // The page's own background, half way across and low under its lines.
    const QRectF panel = RectInWindow(w().VoiceModePicture);
    const QPointF page(panel.center().x(), panel.bottom() - 120);
    const QPoint pixel(platform::Screen::ToPixelsX(page.x()), platform::Screen::ToPixelsY(page.y()));
    ASSERT_EQ(w().Window()->childAt(pixel), w().VoiceModePicture.Widget()) << "the page stands there";
    ClickFormAt(w(), page.x(), page.y());
    EXPECT_EQ(w().ModeIndex, FullTextMode);
}

// A dictionary entry whose word form is one word of 100 KB without a break shows in word browse
// with that word on one line cut at the box's edge, never broken letter by letter; the rest of
// the entry shows after it.
TEST_F(BrowseScreen, AHugeWordInTheEntryRunsOnOneLineCutAtTheEdge)
{
    const QString word(100 * 1024, u'm');
    const QString entry = QStringLiteral("<单词块>\n<单词><![CDATA[cat]]></单词>\n<单词原型><![CDATA[") + word
                          + QStringLiteral("]]></单词原型>\n<单词解释块>\n<单词项>\n<解释项><![CDATA[猫]]></解释项>\n</单词项>\n"
                                           "</单词解释块>\n</单词块>\n");
    WriteProgramFile(QStringLiteral("Dic/c/cat.txt"), EncodeText(entry));
    w().Show();
    OpenLesson({QStringLiteral("The *cat sat.")});
    a().Form2().WordLate(0).Click();    // "浏览模式"
    EnterMode(w(), WordBrowseMode);
    Advance(1000);
    ProcessEvents();
    auto* edit = qobject_cast<QTextEdit*>(w().RichTextBox5.Widget());
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isVisible());
    const QString shown = w().RichTextBox5.Text();
    ASSERT_TRUE(shown.contains(word));
    EXPECT_TRUE(shown.contains(QStringLiteral("猫")));
    const QTextBlock block = edit->document()->findBlock(int(shown.indexOf(word)));
    edit->document()->documentLayout()->documentSize();
    EXPECT_EQ(block.layout()->lineCount(), 1);
    EXPECT_GT(block.layout()->lineAt(0).naturalTextWidth(), edit->viewport()->width());
}

// The dictionary entry is read, never typed in: under the pointer it takes the focus without a
// caret.
TEST_F(BrowseScreen, TheEntryBoxTakesTheFocusWithoutACaret)
{
    OpenLesson({QStringLiteral("The *cat sat.")});
    EnterMode(w(), WordBrowseMode);
    const auto* entry = qobject_cast<const QTextEdit*>(w().RichTextBox5.Widget());
    ASSERT_NE(entry, nullptr);
    ASSERT_GT(entry->cursorWidth(), 0);
    w().RichTextBox5.MouseMove(0, 0, 100, 100);
    EXPECT_EQ(entry->cursorWidth(), 0);
}

// A meaning longer than a line of the page wraps within the page: none of it runs past the page's
// edge, and the spelling box, the sentence and its Chinese follow under its last line.
TEST_F(BrowseScreen, ALongMeaningWrapsWithinThePage)
{
    const QString meaning = QStringLiteral("n. 后面；背部；靠背；足球等的后卫；书报等的末尾 v. 支持；后退；背书；下赌注 "
                                           "adv. 以前；向后地；来回地；上溯；回来；回原处 adj. 后面的；过去的；拖欠的");
    WriteProgramFile(QStringLiteral("SETTING/lib.dll"), EncodeText(QStringLiteral("$back[b3k]") + meaning + QStringLiteral("$")));
    RestartApp();
    OpenLesson({QStringLiteral("Not *back.")});
    a().Form2().WordLate(0).Click();    // "浏览模式"
    EnterMode(w(), WordBrowseMode);
    const platform::Label& line = w().Label1(kHeadwordMeaning);
    ASSERT_EQ(line.Caption(), meaning);
    const QRectF shown = RectInWindow(line), page = RectInWindow(w().VoiceModePicture);
    EXPECT_LE(shown.right(), page.right());
    EXPECT_GT(shown.height(), platform::CachedMetrics(line.Font()).height() * 15) << "more than one line";
    EXPECT_GE(RectInWindow(w().Picture7(kHeadwordBlock)).top(), shown.bottom());
    EXPECT_GE(RectInWindow(w().VoiceChineseTextLabel).top(), shown.bottom());
}

// The word screen's tips stand clear of what they explain: opened for a short word from the full
// text, the return tip stands beside the word's marks and over none of the word buttons; at the
// lesson's last new word the end tip stands over none of the word's own line.
TEST_F(BrowseScreen, TheTipsLeaveTheWordAndItsButtonsInSight)
{
    w().Show();
    OpenLesson({QStringLiteral("The *cat sat."), QStringLiteral("A *bird sings.")});
    a().Form2().WordLate(0).Click();    // "浏览模式"
    EnterMode(w(), FullTextMode);
    w().AllWordTextLabel.MouseDown(3, platform::vbLeftButton, 0, 0, 0);
    Advance(400);
    w().AllWordTextLabel.MouseUp(3, platform::vbLeftButton, 0, 0, 0);
    ProcessEvents();
    ASSERT_EQ(w().ModeIndex, WordBrowseMode);
    ASSERT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("cat"));
    const platform::PictureBox& back = w().Picture7(kBrowseReturnTip);
    ASSERT_TRUE(back.Visible());
    const QRectF backRect = RectInWindow(back);
    for (int k : {kBrowseReadSentence, kBrowsePreviousWord, kBrowseNextWord, kBrowseFirstOrNextLesson}) {
        const platform::CommandButton& b = w().VoiceModeCommand(k);
        if (b.Visible()) {
            EXPECT_FALSE(backRect.intersects(RectInWindow(b))) << b.Caption().toStdString();
        }
    }
    const platform::CommandButton& lookAlike = w().Command7(kBrowseFirstWordLookAlike);
    ASSERT_TRUE(lookAlike.Visible());
    EXPECT_FALSE(backRect.intersects(RectInWindow(lookAlike)));
    EXPECT_GE(back.Left(), platform::RightOf(w().IconImage(kBrowseStars)));

    w().VoiceModeCommand.Click(kBrowseNextWord);
    ASSERT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("bird"));
    const platform::PictureBox& end = w().Picture7(kEndTip);
    ASSERT_TRUE(end.Visible());
    const QRectF endRect = RectInWindow(end);
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{
             &w().Label1(kHeadword), &w().IconImage(kReadWordIcon), &w().IconImage(kBrowseStars)})
        EXPECT_FALSE(endRect.intersects(RectInWindow(*c)));
    for (int k : {kBrowseReadSentence, kBrowsePreviousWord, kBrowseNextWord, kBrowseFirstOrNextLesson})
        EXPECT_FALSE(endRect.intersects(RectInWindow(w().VoiceModeCommand(k)))) << k;
}

// The level popup after a word is graded: with a star the tag box follows the star text, shrunk to
// a sliver when the word has no exam tag; without a star it starts 30·R from the left, reading
// "无分级" when there is no tag either. A word without the new-word mark keeps a sliver of a badge,
// so the popup ends 30·R after the tag box.
TEST_F(WordsTest, TheLevelPopupPlacesStarTagAndBadge)
{
    const std::pair<const char*, const char*> lists[] = {{"5.dat", "$apple$"}, {"3.dat", "$card$"}, {"S1.dat", "$apple$pear$"}};
    for (const auto& [file, words] : lists)
        WriteProgramFile(QStringLiteral("SETTING/Level/") + QLatin1String(file), QByteArray(words));
    a().Form4.Unload();
    a().Form4();
    Form26& tip = a().Form26();
    const double r = w().DpiRatio;
    const platform::PictureBox& box = tip.Picture7(Form26::kExamBox);
    const platform::PictureBox& badge = tip.Picture7(Form26::kLabelsHolder);
    const struct
    {
        const char* word;
        bool star;
        const char* tag;
    } cases[] = {{"apple", true, "/初中"}, {"card", true, ""}, {"pear", false, "初中"}, {"zzz", false, "无分级"}};
    for (const auto& c : cases) {
        w().bmf.clear();
        w().WordTokenBase = QString::fromUtf8(c.word);
        w().wordcard.SetWordLevel();
        EXPECT_EQ(tip.Label1(Form26::kExamText).Caption(), QString::fromUtf8(c.tag)) << c.word;
        if (!c.star)
            EXPECT_DOUBLE_EQ(box.Left(), 30 * r) << c.word;
        else if (*c.tag)
            EXPECT_DOUBLE_EQ(box.Left(), tip.Label2.Left() + tip.Label2.Width()) << c.word;
        else
            EXPECT_DOUBLE_EQ(box.Width(), 15 * r) << c.word;
        EXPECT_DOUBLE_EQ(badge.Width(), 15 * r) << c.word;
        EXPECT_DOUBLE_EQ(tip.Width(), badge.Left() + badge.Width() + 15 * r) << c.word;
        if (*c.tag)
            EXPECT_DOUBLE_EQ(badge.Left(), box.Left() + box.Width()) << c.word;
        else
            EXPECT_DOUBLE_EQ(badge.Left(), box.Left() + 15 * r) << c.word;
    }
}

// The tip under a word screen's stars names the word's frequency at the width it was designed
// with, which holds every star text with the same margin on both sides.
TEST_F(WordsTest, FrequencyTipsHoldEveryStarText)
{
    const char* const texts[] = {"一星级低频词", "二星级低频词", "三星级中频词", "四星级高频词", "五星级高频词"};
    const QStringList words = {QStringLiteral("ant"), QStringLiteral("bee"), QStringLiteral("cow"),
                               QStringLiteral("dog"), QStringLiteral("elk")};
    for (int n = 1; n <= 5; ++n)
        WriteProgramFile(QStringLiteral("SETTING/Level/%1.dat").arg(n), ("$" + words[n - 1] + "$").toUtf8());
    a().Form4.Unload();
    a().Form4();
    OpenLesson({QStringLiteral("*ant *bee *cow *dog *elk.")});
    // Word browse walks the words forward from the first, word fill-in back from the last.
    const struct { int mode, stars, tip, text; platform::CommandButton& step; } screens[] = {
        {WordBrowseMode, kBrowseStars, kBrowseFrequencyTip, kBrowseFrequencyTipText, w().Command1},
        {WordFillInMode, kFillInStars, kFillInFrequencyTip, kFillInFrequencyTipText, w().Command5}};
    for (const auto& s : screens) {
        EnterMode(w(), s.mode);
        const platform::PictureBox& tip = w().Picture7(s.tip);
        const platform::Label& text = w().Label1(s.text);
        const double width = tip.Width();
        QStringList seen;
        for (int n = 1; n <= 5; ++n) {
            SCOPED_TRACE(CurrentCaption().toStdString());
            seen << CurrentCaption();
            w().IconImage.MouseMove(s.stars, 0, 0, 0, 0);
            ASSERT_TRUE(tip.Visible());
            EXPECT_EQ(tip.Parent(), static_cast<platform::Container*>(&w().ModePicture(s.mode)));
            ASSERT_TRUE(words.contains(CurrentCaption()));
            EXPECT_EQ(text.Caption(), QString::fromUtf8(texts[words.indexOf(CurrentCaption())]));
            EXPECT_DOUBLE_EQ(tip.Width(), width);
            EXPECT_NEAR(tip.Width() - text.Left() - text.Width(), text.Left(), 1);
            s.step.Click();
        }
        seen.sort();
        EXPECT_EQ(seen, words);
    }
}

class FillInMarks : public LessonTest
{
};

// Word fill-in shows a new starred word's stars, exam tag and study badge on the hint line under
// the Chinese line, in that order and inside the panel's frame, clear of the sentence.
TEST_F(FillInMarks, StarsTagAndBadgeStandOnTheHintLine)
{
    WriteProgramFile(QStringLiteral("SETTING/Level/5.dat"), "$morning$");
    WriteProgramFile(QStringLiteral("SETTING/Level/S1.dat"), "$morning$");
    a().Form4.Unload();
    a().Form4();
    WriteLesson(1, {Sen(QStringLiteral("Good *morning, Amy."), QStringLiteral("早上好，艾米。"))});
    Open(1);
    EnterMode(w(), WordFillInMode);
    const platform::Image& stars = w().IconImage(kFillInStars);
    const platform::PictureBox& tag = w().Picture7(kFillInLevelTagBox);
    const platform::PictureBox& badge = w().Picture7(kFillInNewWordTag);
    const platform::Label& count = w().Label1(kFillInStudyCount);
    ASSERT_TRUE(stars.Visible());
    ASSERT_TRUE(tag.Visible());
    ASSERT_TRUE(badge.Visible());
    EXPECT_FALSE(count.Caption().isEmpty());
    EXPECT_EQ(count.Parent(), static_cast<const platform::Container*>(&badge));
    EXPECT_LE(count.Left() + count.Width(), badge.Width());
    EXPECT_LE(stars.Left() + stars.Width(), tag.Left());
    EXPECT_DOUBLE_EQ(badge.Left(), tag.Left() + tag.Width());
    const platform::Label& chinese = w().SenChineseLabel;
    const platform::Shape& frame = w().ModeShape(kFillInFrame);
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{&stars, &tag, &badge}) {
        EXPECT_GE(c->Top(), chinese.Top() + chinese.Height());
        EXPECT_GE(c->Left(), frame.Left());
        EXPECT_LE(c->Left() + c->Width(), frame.Left() + frame.Width());
        EXPECT_LE(c->Top() + c->Height(), frame.Top() + frame.Height());
    }
}

// The pointer brought onto the stars of word browse, as the mouse moves there: the frequency tip
// comes up under them and stays while the pointer rests on them.
TEST_F(WordsTest, APointerOnTheStarsShowsTheFrequencyTip)
{
    WriteProgramFile(QStringLiteral("SETTING/Level/5.dat"), QByteArray("$cat$"));
    UseBundledPictures({"word5.gif", "word5.bmp"});
    a().Form4.Unload();
    a().Form4();
    OpenLesson({QStringLiteral("The *cat sat.")});
    EnterMode(w(), WordBrowseMode);
    const platform::Image& stars = w().IconImage(kBrowseStars);
    ASSERT_TRUE(stars.Visible());
    ASSERT_EQ(stars.Parent(), static_cast<platform::Container*>(&w().VoiceModePicture));
    const QPointF p(stars.Left() + stars.Width() / 2, stars.Top() + stars.Height() / 2);
    for (const QPointF& at : {p - QPointF(stars.Width(), 3 * stars.Height()), p, p + QPointF(15, 0)})
        MovePointerTo(w(), w().VoiceModePicture, at);
    EXPECT_TRUE(w().Picture7(kBrowseFrequencyTip).Visible());
    EXPECT_EQ(w().Label1(kBrowseFrequencyTipText).Caption(), QStringLiteral("五星级高频词"));
}
