#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QtMath>
#include <QKeyEvent>

#include <random>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "menus/menu_holder.h"
#include "scorewindows/wrong_words_window.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "scorewindows/score_windows.h"
#include "support/lesson_fixture.h"
#include "support/lesson_opener.h"
#include "support/typing_keys.h"
#include "wordcard/level_tip.h"

using platform::MsgBox;

namespace {
const QString kCourseResults = QStringLiteral("SETTING/Results/英语口语句型速成.dat");

// The columns [from, from + count) of a picture, inside its one-pixel border, stand in another
// picture of the same height from a column at or after its border on.
bool HoldsColumns(const QImage& in, const QImage& picture, int from, int count)
{
    for (int at = 1; at + count <= in.width(); ++at) {
        bool same = true;
        for (int x = 0; x < count && same; ++x)
            for (int y = 1; y + 1 < picture.height() && same; ++y)
                same = in.pixel(at + x, y) == picture.pixel(from + x, y);
        if (same)
            return true;
    }
    return false;
}

// The first column inside the border with a dark pixel: where the text begins.
int FirstInk(const QImage& picture)
{
    for (int x = 1; x + 1 < picture.width(); ++x)
        for (int y = 1; y + 1 < picture.height(); ++y)
            if (qGray(picture.pixel(x, y)) < 128)
                return x;
    return -1;
}
}  // namespace

// Word dictation on a lesson of course "英语口语句型速成", typed through the typing box.
class WordDictationTest : public DictationTest
{
protected:
    // Lesson 1 of the course, in practice (0) or test (1), shown in word dictation by its tab.
    void OpenDictation(const QStringList& records, int testMode = 0) { OpenIn(WordDictationMode, records, testMode); }
    // Keys typed into the typing box, or where the keyboard focus is at each key.
    void Type(const QString& keys, bool whereFocused = false)
    {
        for (QChar c : keys) {
            QWidget* target = whereFocused ? QApplication::focusWidget() : w().WriteWordText.Widget();
            ASSERT_NE(target, nullptr);
            TypeChar(target, c);
        }
    }
    bool IsBlank(int k) { return w().WriteWordLine(k).Visible(); }
    QString Score() { return w().SenFractionLabel.Caption(); }
    QString Banner() { return w().Label1(kDictationDoneText).Caption(); }
    bool BannerShown() { return w().Picture7(kDictationDoneBanner).Visible(); }
    void WriteResultsList(const QString& list) { WriteProgramFile(kCourseResults, PlainTextToRtf(list)); }
    // The score window of a dictated lesson holds the keys until a Space closes it.
    void CloseScoreWindow()
    {
        ASSERT_TRUE(app().Form25.Loaded());
        TypeChar(app().Form25().Combo4.Widget(), u' ');
        ASSERT_FALSE(app().Form25.Loaded());
    }
};

// Typing each word and a space fills its blank and moves the box on; the last one completes the
// sentence: the banner, the box hidden, the fill button off, and one typed sentence counted.
TEST_F(WordDictationTest, TypedWordsFillTheBlanksUntilTheSentenceIsDone)
{
    OpenDictation({Sen(QStringLiteral("I like green apples."), QStringLiteral("我喜欢青苹果。")),
                   Sen(QStringLiteral("Go home."), QStringLiteral("回家。"))});
    ASSERT_EQ(w().WriteWordIndex, 1) << "the box starts on the first blank";
    const double words = w().WriteWordCount, sentences = w().WriteSenCount;
    Type(QStringLiteral("i "));
    EXPECT_FALSE(IsBlank(1));
    EXPECT_EQ(w().WriteWordLabel(1).ForeColor(), platform::vbBlack);
    EXPECT_EQ(w().WriteWordIndex, 3) << "the space between the words is no blank";
    EXPECT_EQ(w().WriteWordText.Text(), QString());
    Type(QStringLiteral("LIKE green apples "));
    EXPECT_TRUE(BannerShown());
    EXPECT_FALSE(w().WriteWordText.Visible());
    EXPECT_FALSE(w().WriteCommand(5).Enabled());
    EXPECT_EQ(Banner(), QStringLiteral("句子拼写完成，请按空格键进入下一句，或按F12键重做"));
    EXPECT_EQ(w().WriteWordCount, words + 4);
    EXPECT_EQ(w().WriteSenCount, sentences + 1);
    EXPECT_EQ(Score(), QStringLiteral("100"));
    Press(platform::vbKeySpace);
    EXPECT_EQ(w().f, 2) << "space on the banner goes to the next sentence";
}

// The box grows with the word typed into it and shows it whole: the first letter, as the box draws
// it while it has room to spare, stands whole in it once the word fills it.
TEST_F(WordDictationTest, TheTypedWordShowsWholeInTheBox)
{
    OpenDictation({Sen(QStringLiteral("Good morning."), QStringLiteral("早上好。")),
                   Sen(QStringLiteral("Go home."), QStringLiteral("回家。"))});
    platform::TextBox& box = w().WriteWordText;
    Type(QStringLiteral("Goo"));
    const QImage roomy = box.Widget()->grab().toImage();
    Type(QStringLiteral("d"));
    ASSERT_EQ(box.Text(), QStringLiteral("Good"));
    const QImage full = box.Widget()->grab().toImage();
    const QFontMetricsF shown(box.Widget()->font());
    const double typed = platform::Screen::ToTwipsX(shown.horizontalAdvance(box.Text()));
    EXPECT_GE(box.Width(), typed - platform::Screen::ToTwipsX(0.5)) << "the box is as wide as the word in its own font";
    const platform::PictureBox& done = w().Picture7(kDictationWordDone);
    EXPECT_TRUE(done.Visible());
    EXPECT_GE(done.Left(), box.Left() + typed) << "the done marker stands after the word, not over its end";
    const int first = FirstInk(roomy);
    ASSERT_GT(first, 0);
    EXPECT_TRUE(HoldsColumns(full, roomy, first, qCeil(shown.horizontalAdvance(QStringLiteral("G")))))
        << "the first letter is cut";
}

// In the shown window the dictation tab gives the typing box the keys; the last word hides the
// box, and a Space typed where the keys then go moves on to the next sentence's first blank.
TEST_F(WordDictationTest, TheKeysFollowTheTypingBoxAndGoOnOnceItHides)
{
    w().Show();
    QApplication::setActiveWindow(w().Window());
    OpenDictation({Sen(QStringLiteral("Go home."), QStringLiteral("回家。")),
                   Sen(QStringLiteral("Big red bus."), QStringLiteral("红色大巴。"))});
    ASSERT_TRUE(w().WriteWordText.HasFocus());
    Type(QStringLiteral("go home "), true);
    ASSERT_TRUE(BannerShown());
    ASSERT_FALSE(w().WriteWordText.HasFocus());
    Type(QStringLiteral(" "), true);
    EXPECT_EQ(w().f, 2);
    EXPECT_TRUE(w().WriteWordText.HasFocus());
    Type(QStringLiteral("big "), true);
    EXPECT_EQ(w().WriteWordIndex, 3);
}

// A wrong letter is judged once the box is as long as the word: the wrong part is selected,
// the sentence's band is charged and the word counted in the lesson's wrong-word file.
TEST_F(WordDictationTest, AWrongWordCostsTheChargeOfItsBand)
{
    const struct {
        const char* english;
        const char* typed;
        const char* score;
        int selStart, selLength;
    } cases[] = {
        {"Apples are green.", "appxes", "90", 3, 3},
        {"Apples are red and green and blue too.", "appl", "100", 4, 0},
        {"Apples are red and green and blue too.", "applesx", "95", 6, 1},
        {"Apples are red and green and blue and pink and grey and white too.", "bpples", "97", 0, 6},
    };
    for (const auto& c : cases) {
        OpenDictation({Sen(QString::fromUtf8(c.english), QStringLiteral("苹果。"))});
        ASSERT_EQ(w().WriteTestMode, 0);
        Type(QString::fromUtf8(c.typed));
        EXPECT_EQ(Score(), QString::fromUtf8(c.score)) << c.english << " / " << c.typed;
        EXPECT_EQ(w().WriteWordText.SelStart(), c.selStart) << c.typed;
        EXPECT_EQ(w().WriteWordText.SelLength(), c.selLength) << c.typed;
        const bool wrong = QString::fromUtf8(c.score) != QStringLiteral("100");
        EXPECT_EQ(w().WrongCountLabel.Caption(), wrong ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(ProgramText(QStringLiteral("Book/英语口语句型速成/1.wro")),
                  wrong ? QStringLiteral("$[1]apples$") : QStringLiteral("$")) << c.typed;
        EXPECT_EQ(w().Label1(kDictationWrongWords).Caption(), wrong ? QStringLiteral("*1*") : QStringLiteral("*"));
    }
}

// Typing on replaces the selected wrong part; the word then goes through, and a word confirmed
// with "." is accepted without counting a typed word.
TEST_F(WordDictationTest, TypingOnReplacesTheWrongPartAndAPeriodConfirms)
{
    OpenDictation({Sen(QStringLiteral("Good dog."), QStringLiteral("好狗。"))});
    const double words = w().WriteWordCount;
    Type(QStringLiteral("gxxd"));
    ASSERT_EQ(w().WriteWordText.SelLength(), 3);
    Type(QStringLiteral("ood."));
    EXPECT_EQ(w().WriteWordIndex, 3);
    EXPECT_FALSE(IsBlank(1));
    EXPECT_EQ(w().WriteWordCount, words);
    EXPECT_EQ(ProgramText(QStringLiteral("Book/英语口语句型速成/1.wro")), QStringLiteral("$[1]good$"));
}

// The "=" key fills the whole word and a second "=" goes on; "\" adds a letter at a time; the
// "-" key goes back. None of them is entered into the box.
TEST_F(WordDictationTest, FillKeysWorkInPracticeOnly)
{
    OpenDictation({Sen(QStringLiteral("Big red bus."), QStringLiteral("红色大巴。"))});
    Type(QStringLiteral("="));
    EXPECT_EQ(w().WriteWordText.Text(), QStringLiteral("Big"));
    Type(QStringLiteral("="));
    EXPECT_EQ(w().WriteWordIndex, 3);
    Type(QStringLiteral("\\\\"));
    EXPECT_EQ(w().WriteWordText.Text(), QStringLiteral("re"));
    Type(QStringLiteral("-"));
    EXPECT_EQ(w().WriteWordText.Text(), QString()) << "the box is emptied first";
    Type(QStringLiteral("-"));
    EXPECT_EQ(w().WriteWordIndex, 1) << "then the box goes back a word";
    EXPECT_TRUE(IsBlank(1));

    OpenDictation({Sen(QStringLiteral("Big red bus."), QStringLiteral("红色大巴。"))}, 1);
    MsgBox::script().Clear();
    Type(QStringLiteral("="));
    EXPECT_EQ(w().WriteWordText.Text(), QString());
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(MsgBox::script().shown.front().prompt, QStringLiteral("测试模式下请使用键盘进行输入"));
}

// Right takes the word as written and Backspace on an empty box goes back to it; F12 restarts
// the sentence at the score 100 with every letter word a blank.
TEST_F(WordDictationTest, StepKeysAndRestart)
{
    OpenDictation({Sen(QStringLiteral("Big red bus."), QStringLiteral("红色大巴。"))});
    Press(platform::vbKeyRight);
    EXPECT_EQ(w().WriteWordIndex, 3);
    EXPECT_FALSE(IsBlank(1));
    Press(platform::vbKeyBack);
    EXPECT_EQ(w().WriteWordIndex, 1);
    EXPECT_TRUE(IsBlank(1));
    Type(QStringLiteral("bxg"));
    ASSERT_NE(Score(), QStringLiteral("100"));
    Press(platform::vbKeyRight);
    Press(platform::vbKeyRight);
    Press(platform::vbKeyRight);
    ASSERT_TRUE(BannerShown());
    EXPECT_EQ(Banner(), QStringLiteral("句子填写完成，当前句为最后一句，继续按右方向键将进入下一课，按住左方向键可以重做，按W键重写错词"));
    Press(platform::vbKeyF12);
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(Score(), QStringLiteral("100"));
    EXPECT_EQ(w().WrongCountLabel.Caption(), QStringLiteral("0"));
    EXPECT_EQ(w().WriteWordIndex, 1);
    for (int k : {1, 3, 5})
        EXPECT_TRUE(IsBlank(k)) << k;
}

// A step key held down fills the sentence word by word to its end and stops there, whatever the
// key's repeat rate, also when the repeats come as releases and presses that read as if the key
// had been let go and pressed again (as X delivers them to a busy program): only a fresh press
// after the sentence is done goes on to the next one.
TEST_F(WordDictationTest, AHeldStepKeyFillsToTheSentencesEndAndStopsThere)
{
    const struct { const char* name; Qt::Key key; } keys[] = {{"→", Qt::Key_Right}, {"F8", Qt::Key_F8}};
    for (const auto& k : keys) {
        for (int interval : {20, 33, 50, 100}) {
            for (bool pairs : {false, true}) {
                SCOPED_TRACE(testing::Message() << k.name << " every " << interval << " ms"
                                                << (pairs ? ", each repeat a release and a press" : ""));
                OpenDictation({Sen(QStringLiteral("Big red bus."), QStringLiteral("红色大巴。")),
                               Sen(QStringLiteral("Go home."), QStringLiteral("回家。"))});
                ASSERT_EQ(w().f, 1);
                // Where the focus is: the typing box while it shows, else the window. The events
                // carry the window system's time of the key.
                const auto send = [this](Qt::Key key, QEvent::Type type, bool repeat, quint64 at) {
                    QWidget* target = w().WriteWordText.Visible() ? w().WriteWordText.Widget() : w().Window();
                    QKeyEvent e(type, key, Qt::NoModifier, QString(), repeat);
                    e.setTimestamp(at);
                    QApplication::sendEvent(target, &e);
                };
                quint64 at = 5000;
                send(k.key, QEvent::KeyPress, false, at);
                // The X server repeats a held key as a release and a press of the same time; a
                // busy program reads the release before the press has come, unmarked as a repeat,
                // and the press after it unmarked as well.
                for (int held = interval; held <= 2500; held += interval) {
                    Advance(interval);
                    at += quint64(interval);
                    if (pairs)
                        send(k.key, QEvent::KeyRelease, false, at);
                    send(k.key, QEvent::KeyPress, !pairs, at);
                }
                EXPECT_EQ(w().f, 1) << "the hold stays on its sentence";
                EXPECT_TRUE(BannerShown()) << "and fills it to its end";
                send(k.key, QEvent::KeyRelease, false, at + 30);
                Advance(200);
                send(k.key, QEvent::KeyPress, false, at + 230);
                send(k.key, QEvent::KeyRelease, false, at + 300);
                EXPECT_EQ(w().f, 2) << "a fresh press goes on";
            }
        }
    }
}

// In test mode a complete sentence stores its score in field 6 of its record and the lesson
// file; the last one marks the lesson dictated in the course's results list.
TEST_F(WordDictationTest, TestModeStoresScoresAndMarksTheLessonDictated)
{
    WriteResultsList(QStringLiteral("^☆第一课^☆第二课^☆第三课^"));
    OpenDictation({Sen(QStringLiteral("Go now."), QStringLiteral("走。")), Sen(QStringLiteral("Run."), QStringLiteral("跑。"))},
                  1);
    ASSERT_EQ(w().WriteTestMode, 1);
    Type(QStringLiteral("gx"));
    Type(QStringLiteral("o now "));
    EXPECT_EQ(w().S4, QStringLiteral("90"));
    EXPECT_EQ(Banner(), QStringLiteral("您的本句得分为90分，您已完成本句听写，请按空格键进入下一句"));
    EXPECT_EQ(RecordField(ListRecord(ProgramText(QStringLiteral("Book/英语口语句型速成/1.dat")), 1), 6), QStringLiteral("90"));
    EXPECT_EQ(w().Label1(kDictationCount).Caption(), QStringLiteral("1 / 2"));
    EXPECT_FALSE(w().Label1(kDictationRetest).Visible());

    Press(platform::vbKeySpace);
    ASSERT_EQ(w().f, 2);
    Type(QStringLiteral("run "));
    EXPECT_EQ(Banner(), QStringLiteral("您的本句得分为100分，恭喜您已完成本课听写，如需重新测试请点击“再次测试”或按Ctrl键"));
    EXPECT_EQ(ProgramText(kCourseResults), QStringLiteral("^★第一课^☆第二课^☆第三课^"));
    EXPECT_EQ(w().Label1(kDictationAverageDigits).Caption(), QStringLiteral("095"));
    EXPECT_EQ(w().Label1(kDictationAverage).Caption(), QStringLiteral("95"));
    EXPECT_EQ(w().Label1(kDictationTotal).Caption(), QStringLiteral("190"));
    EXPECT_TRUE(w().Label1(kDictationRetest).Visible());
}

// Below the pass mark nothing is stored and the banner asks for the sentence again; a sentence
// scored before goes straight on and keeps its score.
TEST_F(WordDictationTest, PassMarkAndSentencesScoredBefore)
{
    OpenDictation({Sen(QStringLiteral("Go now."), QStringLiteral("走。"), QStringLiteral("1"), QStringLiteral("2")),
                   Sen(QStringLiteral("Run."), QStringLiteral("跑。"), QStringLiteral("3"), QStringLiteral("4"),
                       {{6, QStringLiteral("70")}}),
                   Sen(QStringLiteral("Stop."), QStringLiteral("停。"), QStringLiteral("5"), QStringLiteral("6"))},
                  1);
    a().Form2().WriteFraSet(4).Click();   // the pass mark 100
    Type(QStringLiteral("gx"));
    Type(QStringLiteral("o now "));
    EXPECT_EQ(Banner(), QStringLiteral("您的本句得分为90分，低于设定的过关分数100分，您未能过关，请按空格键重做当前句子"));
    EXPECT_TRUE(w().S4.isEmpty());
    EXPECT_EQ(RecordField(ListRecord(ProgramText(QStringLiteral("Book/英语口语句型速成/1.dat")), 1), 6), QString());
    Press(platform::vbKeySpace);
    EXPECT_EQ(w().f, 1) << "the space restarts a failed sentence";
    EXPECT_EQ(Score(), QStringLiteral("100"));

    Press(platform::vbKeyDown);
    ASSERT_EQ(w().f, 2);
    Type(QStringLiteral("run "));
    EXPECT_EQ(w().f, 3) << "a sentence scored before goes on to the next one";
    EXPECT_EQ(RecordField(ListRecord(ProgramText(QStringLiteral("Book/英语口语句型速成/1.dat")), 2), 6), QStringLiteral("70"));
}

// A course without a results file gets its own list when its lesson is first dictated; a list
// that cannot be read is never written over, and the learner is told, with the file, that the
// score was not recorded there; the score window follows.
TEST_F(WordDictationTest, ResultsListOfACourseWithoutOneOrUnreadable)
{
    QFile::remove(ProgramFolder() + u'/' + kCourseResults);
    OpenDictation({Sen(QStringLiteral("Run."), QStringLiteral("跑。"))}, 1);
    Type(QStringLiteral("run "));
    EXPECT_EQ(ProgramText(kCourseResults), QStringLiteral("^★第一课^"));
    CloseScoreWindow();

    QFile::remove(ProgramFolder() + u'/' + kCourseResults);
    ASSERT_TRUE(QDir().mkpath(ProgramFolder() + u'/' + kCourseResults));
    OpenDictation({Sen(QStringLiteral("Run."), QStringLiteral("跑。"))}, 1);
    MsgBox::script().Clear();
    Type(QStringLiteral("run "));
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    const QString told = MsgBox::script().shown[0].prompt;
    EXPECT_TRUE(told.startsWith(QStringLiteral("听写成绩无法记入成绩列表：\n") + ProgramFolder() + u'/' + kCourseResults))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("请检查该文件夹是否可以写入"))) << told.toStdString();
    EXPECT_TRUE(QFileInfo(ProgramFolder() + u'/' + kCourseResults).isDir());
    CloseScoreWindow();
}

// A results list that cannot take the lesson's mark is left byte for byte at the completion, and
// the learner is told, with the file and why, that the score was not recorded there: a list not
// read whole (cut short after the lesson's entry, random bytes, UTF-16 without its mark), one
// whose entries carry no mark (told so) or no "^", another course's titles. A list of 750,000
// entries gets its mark, and nothing is told.
TEST_F(WordDictationTest, AResultsListThatCannotTakeTheMarkIsLeftAndTold)
{
    const QString entries = QStringLiteral("^☆见面问候^☆第一课^☆问路指路^");
    QString many = QStringLiteral("^☆第一课^");
    for (int k = 2; k <= 40; ++k)
        many += QStringLiteral("☆第%1课^").arg(k);
    const QByteArray cut = PlainTextToRtf(many).chopped(PlainTextToRtf(many).size() * 4 / 10);
    ASSERT_TRUE(RtfToPlainText(cut).startsWith(QStringLiteral("^☆第一课^☆第2课^"))) << "the entry is before the cut";
    QByteArray random = PlainTextToRtf(QString()).chopped(9);
    std::mt19937 draw(14);
    for (int i = 0; i < 4096; ++i)
        random += char(draw() & 0xFF);
    QString huge = QStringLiteral("^");
    for (int k = 2; k <= 750'000; ++k)
        huge += QStringLiteral("☆第%1课^").arg(k);
    const QString unread = QStringLiteral("该文件的内容无法完整读取"), noEntry = QStringLiteral("没有本课“第一课”的条目");
    const QString noMark = QStringLiteral("本课“第一课”的条目缺少开头的听写标记（☆或★）");
    const struct {
        const char* what;
        QByteArray stored;
        QString cause;         // empty: marked and nothing told
        QString after;
    } cases[] = {
        {"cut at 60 %, after the lesson's entry", cut, unread, {}},
        {"random bytes", random, unread, {}},
        {"UTF-16 without its mark", Utf16Bytes(entries, false), unread, {}},
        {"no marks", PlainTextToRtf(QStringLiteral("^见面问候^第一课^问路指路^")), noMark, {}},
        {"no \"^\"", PlainTextToRtf(QStringLiteral("☆见面问候☆第一课☆问路指路")), noEntry, {}},
        {"another course's titles", PlainTextToRtf(QStringLiteral("^☆A^★B^")), noEntry, {}},
        {"750,000 entries", PlainTextToRtf(huge + QStringLiteral("☆第一课^")), {}, huge + QStringLiteral("★第一课^")},
    };
    for (const auto& c : cases) {
        WriteProgramFile(kCourseResults, c.stored);
        OpenDictation({Sen(QStringLiteral("Run."), QStringLiteral("跑。"))}, 1);
        MsgBox::script().Clear();
        Type(QStringLiteral("run "));
        EXPECT_EQ(Banner(), QStringLiteral("您的本句得分为100分，恭喜您已完成本课听写，如需重新测试请点击“再次测试”或按Ctrl键")) << c.what;
        if (c.cause.isEmpty()) {
            EXPECT_EQ(ProgramText(kCourseResults), c.after) << c.what;
            EXPECT_TRUE(MsgBox::script().shown.empty()) << c.what;
        } else {
            EXPECT_TRUE(ReadProgramFile(kCourseResults) == c.stored) << c.what << ": the list was written over";
            ASSERT_EQ(MsgBox::script().shown.size(), 1u) << c.what;
            const QString told = MsgBox::script().shown[0].prompt;
            EXPECT_TRUE(told.startsWith(QStringLiteral("听写成绩无法记入成绩列表："))) << c.what;
            EXPECT_TRUE(told.contains(kCourseResults)) << c.what;
            EXPECT_TRUE(told.contains(c.cause)) << c.what << ": " << told.toStdString();
        }
        CloseScoreWindow();
    }
}

// The tally of the stored scores as the lesson opens: whole-number average in three digits and
// plain; a lesson without sentences leaves the fill at the start.
TEST_F(WordDictationTest, RecountsTheTallyFromTheStoredScores)
{
    const struct {
        QStringList scores;
        const char* digits;
        const char* plain;
        const char* count;
    } cases[] = {
        {{"100", "95"}, "097", "97", "2 / 2"},
        {{"5", ""}, "005", "5", "1 / 2"},
        {{"abc", "100"}, "050", "50", "2 / 2"},
    };
    for (const auto& c : cases) {
        QStringList records;
        for (const QString& score : c.scores)
            records << Sen(QStringLiteral("Run."), QStringLiteral("跑。"), QStringLiteral("1"), QStringLiteral("2"),
                           {{6, score}});
        OpenDictation(records);
        EXPECT_EQ(w().Label1(kDictationAverageDigits).Caption(), QString::fromUtf8(c.digits));
        EXPECT_EQ(w().Label1(kDictationAverage).Caption(), QString::fromUtf8(c.plain));
        EXPECT_EQ(w().Label1(kDictationCount).Caption(), QString::fromUtf8(c.count));
    }
    // A lesson without sentences has all of its none scored: its retest recounts an empty fill.
    OpenDictation({});
    ASSERT_TRUE(w().Label1(kDictationRetest).Visible());
    Press(platform::vbKeyControl);
    EXPECT_EQ(w().WidthPicture.Left(), -w().WidthPicture.Width());
}

// Each hint request gives the next step of the hint order; small hints cost in test mode only,
// the whole word in both, and the request after the fifth hint takes the word in practice.
TEST_F(WordDictationTest, HintRequestsFollowTheHintOrder)
{
    const struct {
        int order;
        int test;
        std::vector<const char*> shownSlots;   // the slot each request fills, in order
        const char* scoreAfterFive;
    } cases[] = {
        {1, 0, {"meaning", "letters", "reading", "phonetic", "word"}, "85"},
        {2, 0, {"reading", "letters", "phonetic", "meaning", "word"}, "85"},
        {1, 1, {"meaning", "letters", "reading", "phonetic", "word"}, "73"},
    };
    for (const auto& c : cases) {
        OpenDictation({Sen(QStringLiteral("Big red bus."), QStringLiteral("红色大巴。"))}, c.test);
        a().Form2().CueOrderNum(c.order - 1).Click();
        for (const char* slot : c.shownSlots) {
            Press(platform::vbKeyF6);
            const std::map<std::string, platform::Label*> labels = {
                {"meaning", &w().CueChineseLabel}, {"letters", &w().CueFristLabel}, {"reading", &w().WordReadLabel},
                {"phonetic", &w().CuePronLabel}, {"word", &w().CueWordTextLabel}};
            EXPECT_FALSE(labels.at(slot)->Caption().startsWith(u'(')) << c.order << " " << slot;
        }
        EXPECT_EQ(Score(), QString::fromUtf8(c.scoreAfterFive)) << c.order << " test " << c.test;
        EXPECT_EQ(w().wnt, 1) << "the letters step asks for one leading letter";
        Press(platform::vbKeyF6);
        EXPECT_EQ(w().WriteWordIndex, c.test == 0 ? 3 : 1) << "the finishing request takes the word in practice";
    }
}

// A retest empties every score of the lesson, keeps the notes, and turns the lesson back to ☆.
TEST_F(WordDictationTest, ClearingTheScoresForARetest)
{
    WriteResultsList(QStringLiteral("^★第一课^★第二课^"));
    OpenDictation({Sen(QStringLiteral("Go."), QStringLiteral("走。"), QStringLiteral("1"), QStringLiteral("2"),
                       {{5, QStringLiteral("note")}, {6, QStringLiteral("90")}}),
                   Sen(QStringLiteral("Run."), QStringLiteral("跑。"), QStringLiteral("3"), QStringLiteral("4"),
                       {{6, QStringLiteral("80")}})},
                  1);
    ASSERT_TRUE(w().Label1(kDictationRetest).Visible()) << "a lesson scored whole offers the retest";
    Press(platform::vbKeyControl);
    const QString lesson = ProgramText(QStringLiteral("Book/英语口语句型速成/1.dat"));
    EXPECT_EQ(RecordField(ListRecord(lesson, 1), 6), QString());
    EXPECT_EQ(RecordField(ListRecord(lesson, 1), 5), QStringLiteral("note"));
    EXPECT_EQ(RecordField(ListRecord(lesson, 2), 6), QString());
    EXPECT_EQ(ProgramText(kCourseResults), QStringLiteral("^☆第一课^★第二课^"));
    EXPECT_EQ(w().Label1(kDictationCount).Caption(), QStringLiteral("0 / 2"));
    EXPECT_FALSE(w().Label1(kDictationRetest).Visible());
}

// With only the key sentences shown, a score goes to the shown sentence's own record of the whole
// lesson, also when every sentence has the same times; the retest then clears the whole lesson,
// turns it ☆ and recounts the strip.
TEST_F(WordDictationTest, KeySentenceViewScoresAndClearsTheSentencesOwnRecords)
{
    WriteResultsList(QStringLiteral("^☆第一课^☆第二课^"));
    const QString untimed = QStringLiteral("0");
    OpenDictation({Sen(QStringLiteral("Go."), QStringLiteral("走。"), untimed, untimed) + QStringLiteral("@#"),
                   Sen(QStringLiteral("Run."), QStringLiteral("跑。"), untimed, untimed),
                   Sen(QStringLiteral("Sit."), QStringLiteral("坐。"), untimed, untimed) + QStringLiteral("@#")},
                  1);
    app().Form2().ShowTextMode(1).Click();
    ASSERT_EQ(w().ShowLessonMode, 1);
    ASSERT_EQ(w().ModeIndex, WordDictationMode);
    const auto field6 = [this](int record) {
        return RecordField(ListRecord(ProgramText(QStringLiteral("Book/英语口语句型速成/1.dat")), record), 6);
    };
    Type(QStringLiteral("go "));
    EXPECT_EQ(field6(1), QStringLiteral("100"));
    Press(platform::vbKeySpace);
    ASSERT_EQ(w().f, 2);
    Type(QStringLiteral("sit "));
    EXPECT_EQ(field6(3), QStringLiteral("100")) << "the second key sentence's own record";
    EXPECT_EQ(field6(2), QString());
    EXPECT_EQ(ProgramText(kCourseResults), QStringLiteral("^★第一课^☆第二课^"));
    ASSERT_TRUE(w().Label1(kDictationRetest).Visible());
    Press(platform::vbKeyControl);
    for (int record = 1; record <= 3; ++record)
        EXPECT_EQ(field6(record), QString()) << record;
    EXPECT_EQ(ProgramText(kCourseResults), QStringLiteral("^☆第一课^☆第二课^"));
    EXPECT_EQ(w().Label1(kDictationCount).Caption(), QStringLiteral("0 / 2"));
    EXPECT_FALSE(w().Label1(kDictationRetest).Visible());
}

// Ctrl on a dictated lesson starts a new pass: every score cleared, the lesson ☆ again, the
// first sentence restarted and the pass label one past the passes recorded.
TEST_F(WordDictationTest, CtrlStartsANewPassOfADictatedLesson)
{
    WriteResultsList(QStringLiteral("^☆第一课^☆第二课^"));
    OpenDictation({Sen(QStringLiteral("Run."), QStringLiteral("跑。"))}, 1);
    Type(QStringLiteral("run "));
    ASSERT_EQ(ProgramText(kCourseResults), QStringLiteral("^★第一课^☆第二课^"));
    ASSERT_TRUE(w().Label1(kDictationRetest).Visible());
    CloseScoreWindow();
    Press(platform::vbKeyControl);
    EXPECT_EQ(ProgramText(kCourseResults), QStringLiteral("^☆第一课^☆第二课^"));
    EXPECT_EQ(RecordField(ListRecord(ProgramText(QStringLiteral("Book/英语口语句型速成/1.dat")), 1), 6), QString());
    EXPECT_FALSE(w().Label1(kDictationRetest).Visible());
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(w().WriteWordIndex, 1);
    EXPECT_EQ(w().Label1(kDictationPass).Caption(), QStringLiteral("[第2遍]")) << "the finished pass's score is recorded";
    Type(QStringLiteral("run "));
    EXPECT_EQ(w().S4, QStringLiteral("100")) << "the new pass scores again";
}

// The tip under the hint panel after a click on its whole-word row, for word after word: each
// word gets F6, then the click, then is typed. The tip stands in view for the first three clicks
// of the run, in practice and during the program's first four starts only.
class WordRowTipTest : public WordDictationTest
{
protected:
    // The program started on the settings file of a run that counted `startsBefore` starts and
    // chose practice or test.
    std::vector<bool> TipOverWords(int testMode, int startsBefore = 0)
    {
        const QStringList words = {QStringLiteral("One"), QStringLiteral("two"), QStringLiteral("three"),
                                   QStringLiteral("four"), QStringLiteral("five")};
        RestartWithSettings({{42, QString::number(testMode)}, {47, QString::number(startsBefore)}});
        EXPECT_EQ(w().UseNum, startsBefore + 1);
        OpenDictation({Sen(words.join(u' ') + u'.', QStringLiteral("一二三四五。"))}, testMode);
        std::vector<bool> shown;
        for (const QString& word : words) {
            Press(platform::vbKeyF6);
            Click(w(), w().WordCueImage(5));
            shown.push_back(w().Picture7(kFillInAgainTip).Visible());
            if (shown.back()) {
                const platform::PictureBox& panel = w().WordCuePicture;
                EXPECT_DOUBLE_EQ(w().Picture7(kFillInAgainTip).Top(), panel.Top() + panel.Height() + 45 * w().DpiRatio);
            }
            Type(word + u' ');
        }
        return shown;
    }
};

TEST_F(WordRowTipTest, ShowsForTheFirstThreeClicksInPractice)
{
    EXPECT_EQ(TipOverWords(0), (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(WordRowTipTest, NeverInTestMode)
{
    EXPECT_EQ(TipOverWords(1), (std::vector<bool>(5, false)));
}

TEST_F(WordRowTipTest, NeverFromTheFifthStartOn)
{
    EXPECT_EQ(TipOverWords(0, 3), (std::vector<bool>{true, true, true, false, false})) << "the fourth start";
    EXPECT_EQ(TipOverWords(0, 4), (std::vector<bool>(5, false))) << "the fifth start";
}

namespace {
// A wrong-word file the lesson cannot take: a folder in its place, bytes that do not decode, or a
// file the program may not read.
enum UnreadableKind { kFolder, kUndecodable, kNoPermission };
}  // namespace

class UnreadableWrongWords : public WordDictationTest, public testing::WithParamInterface<UnreadableKind>
{
};

// A lesson's wrong words go to its own file only: a file that cannot be read or decoded is left
// as it was, the wrong-word window lists no other lesson's words for it, and a mistake there
// stops no word: it is told as unsaved once the sentence is left. Opened again, a readable lesson
// counts on.
TEST_P(UnreadableWrongWords, AreNeverWrittenNorTakenFromAnotherLesson)
{
    const QStringList lesson = {Sen(QStringLiteral("Apples are green."), QStringLiteral("苹果是绿的。")),
                                Sen(QStringLiteral("Go home."), QStringLiteral("回家。"))};
    const QString first = QStringLiteral("Book/英语口语句型速成/1.wro"), second = QStringLiteral("Book/英语口语句型速成/2.wro");
    const QString secondPath = ProgramFolder() + u'/' + second;
    const QByteArray bytes = GetParam() == kUndecodable ? QByteArray("$[2]pear\xff\xfe$") : QByteArray("$[2]pear$");
    WriteLesson(1, lesson);
    WriteLesson(2, lesson);
    WriteProgramFile(first, QByteArray("$[3]apples$"));
    if (GetParam() == kFolder) {
        ASSERT_TRUE(QDir().mkpath(secondPath + QStringLiteral("/inside")));
    } else {
        WriteProgramFile(second, bytes);
    }
    if (GetParam() == kNoPermission) {
        QFile::setPermissions(secondPath, QFileDevice::Permissions());
        if (QFile probe(secondPath); probe.open(QIODevice::ReadOnly)) {
            QFile::setPermissions(secondPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            GTEST_SKIP() << "a user who reads every file cannot show this case";
        }
    }
    Open(1);
    EnterMode(w(), WordDictationMode);
    Open(2);
    ASSERT_EQ(w().ModeIndex, WordDictationMode);
    MsgBox::script().Clear();
    Type(QStringLiteral("appxes"));
    ASSERT_EQ(w().WrongCountLabel.Caption(), QStringLiteral("1"));
    EXPECT_TRUE(MsgBox::script().shown.empty()) << "no box inside the word";
    a().Form2().WriteSetList(2).Click();       // "错词统计"
    const platform::ListBox& listed = a().Form31().List2;
    for (int i = 0; i < listed.ListCount(); ++i)
        EXPECT_FALSE(listed.List(i).contains(QStringLiteral("apples"))) << listed.List(i).toStdString();
    a().Form31.Unload();
    Press(platform::vbKeyDown);
    ASSERT_EQ(w().f, 2);
    ASSERT_EQ(MsgBox::script().shown.size(), 1u) << "told once the sentence is left";
    EXPECT_TRUE(MsgBox::script().shown.front().prompt.contains(QStringLiteral("2.wro")));
    QFile::setPermissions(secondPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QFileInfo(secondPath).isDir(), GetParam() == kFolder);
    if (GetParam() != kFolder) {
        EXPECT_EQ(ReadProgramFile(second), bytes);
    }
    EXPECT_EQ(ProgramText(first), QStringLiteral("$[3]apples$"));
    Open(1);
    Type(QStringLiteral("appxes"));
    EXPECT_EQ(ProgramText(first), QStringLiteral("$[4]apples$"));
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableWrongWords, testing::Values(kFolder, kUndecodable, kNoPermission));

// A wrong-word file that cannot be saved stops no word: the learner types on without a box, the
// counts wait in the list for the next save, and leaving the sentence tells it once.
TEST_F(WordDictationTest, AFailedWrongWordSaveIsToldWhenTheSentenceIsLeft)
{
    OpenDictation({Sen(QStringLiteral("Apples are green."), QStringLiteral("苹果是绿的。")),
                   Sen(QStringLiteral("Go home."), QStringLiteral("回家。"))});
    const QString path = ProgramFolder() + QStringLiteral("/Book/英语口语句型速成/1.wro");
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));    // a folder the save cannot replace
    MsgBox::script().Clear();
    Type(QStringLiteral("appxes"));
    Type(QStringLiteral("les are grxen"));
    EXPECT_EQ(w().WrongCountLabel.Caption(), QStringLiteral("2"));
    EXPECT_TRUE(MsgBox::script().shown.empty()) << "no box inside the sentence";
    EXPECT_EQ(w().WrongWordData, QStringLiteral("$[1]apples$[1]green$"));
    Type(QStringLiteral("een "));
    ASSERT_TRUE(BannerShown());
    EXPECT_TRUE(MsgBox::script().shown.empty()) << "nor at its completion";
    Press(platform::vbKeySpace);
    ASSERT_EQ(w().f, 2);
    ASSERT_EQ(MsgBox::script().shown.size(), 1u);
    EXPECT_TRUE(MsgBox::script().shown.front().prompt.contains(QStringLiteral("无法保存文件")));
    QDir(path).removeRecursively();
    Type(QStringLiteral("gx"));
    EXPECT_EQ(ProgramText(QStringLiteral("Book/英语口语句型速成/1.wro")), QStringLiteral("$[1]apples$[1]green$[1]go$"))
        << "the next save writes the counts kept";
    Press(platform::vbKeyF12);
    EXPECT_EQ(MsgBox::script().shown.size(), 1u) << "told once";
}

// The word-level tip stands by the word to type while one waits; → pressed faster than the tip
// follows fills the sentence to its end, and no tip stays over the finished sentence.
TEST_F(WordDictationTest, NoLevelTipStaysOverASentenceFilledByAHeldKey)
{
    OpenDictation({Sen(QStringLiteral("Big red bus."), QStringLiteral("红色大巴。")),
                   Sen(QStringLiteral("Go home."), QStringLiteral("回家。"))});
    Advance(500);
    ASSERT_EQ(w().TM50, QStringLiteral("1"));
    EXPECT_TRUE(app().Form26().Visible()) << "a tip by the first word";
    for (int repeat = 0; repeat < 6; ++repeat) {
        Press(platform::vbKeyRight);
        Advance(20);
    }
    ASSERT_TRUE(BannerShown());
    Advance(500);
    EXPECT_FALSE(app().Form26().Visible()) << "the tip stays over the finished sentence";
}
