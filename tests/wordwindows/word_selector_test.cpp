#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPointer>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "list_clicks.h"
#include "menus/menu_holder.h"
#include "modes/modes.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "video/video_form.h"
#include "wordcard/word_tip.h"
#include "wordwindows/word_selector.h"

namespace {
// The settings file's field of the selector's order: "0" by frequency stars, else by exam levels.
constexpr int kSelectorOrderField = 150;

// Lesson 1 of the course, two sentences; "go" is a new word on its second token, "now" on none.
const QStringList kLesson = {LessonTest::Sen(QStringLiteral("Go home, *go now."), QStringLiteral("回家。")),
                             LessonTest::Sen(QStringLiteral("Books are new."), QStringLiteral("书是新的。"))};

class WordSelectorTest : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        // Five stars "home", three stars "go" and "home", one star "new"; 初中 "now", 高中 "go" and,
    // as every five-star word, "home".
        const std::pair<const char*, const char*> lists[] = {{"5.dat", "$home$"}, {"3.dat", "$go$home$"},
                                                             {"1.dat", "$new$"},  {"S1.dat", "$now$"},
                                                             {"S2.dat", "$GO$"}};
        for (const auto& [file, words] : lists)
            WriteProgramFile(QStringLiteral("SETTING/Level/") + QLatin1String(file), QByteArray(words));
        WriteProgramFile(QStringLiteral("SETTING/lib.dll"),
                         QStringLiteral("$Book[bʊk]n. 书$go[ɡəʊ]v. 去$").toUtf8());
        a().Form4.Unload();
        WriteCourse(1, kLesson);
        OpenCourseLesson(1);
        a().Form4();
        EnterMode(w(), FullTextMode);
    }
    // The program started again on a settings file whose selector order (TM40) is the given one,
    // lesson 1 opened from the tree and shown as the full text.
    void StartOnOrder(const QString& order)
    {
        RestartWithSettings({{kSelectorOrderField, order}});
        OpenCourseLesson(1);
        EnterMode(w(), FullTextMode);
    }
    // F1 in the full text, then the list built 10 ms later.
    Form18& OpenByF1()
    {
        int key = platform::vbKeyF1;
        w().KeyDown(key, 0);
        int up = platform::vbKeyF1;
        w().KeyUp(up, 0);
        EXPECT_TRUE(a().Form18.Loaded());
        Advance(20);
        return a().Form18();
    }
    static QStringList Rows(const Form18& f)
    {
        QStringList rows;
        const auto* list = qobject_cast<const QListWidget*>(f.List2.Widget());
        for (int i = 0; i < f.List2.ListCount(); ++i)
            rows << f.List2.List(i) + (list->item(i)->checkState() == Qt::Checked ? QStringLiteral(" ✓") : QString());
        return rows;
    }
    // A click on a row's check box, and on its text.
    static void Tick(Form18& f, int row) { ClickListRow(f.List2, row, 8); }
    static void ClickWord(Form18& f, int row) { ClickListRow(f.List2, row, 120); }
    int RowOf(const Form18& f, const QString& text)
    {
        for (int i = 0; i < f.List2.ListCount(); ++i)
            if (f.List2.List(i) == text)
                return i;
        ADD_FAILURE() << text.toStdString();
        return 0;
    }
    QString LessonFile() const { return ProgramText(QStringLiteral("Book/%1/1.dat").arg(Course())); }
    // "Go home." and a key sentence of the given English, shown as "只显示重点句" shows them, and
    // the selector opened over them in frequency order.
    Form18& OpenInKeyView(const QString& keyEnglish)
    {
        WriteCourse(1, {Sen(QStringLiteral("Go home."), QStringLiteral("回家。")),
                        Sen(keyEnglish, QStringLiteral("走。")) + QStringLiteral("@#")});
        StartOnOrder(QStringLiteral("0"));
        app().Form2().ShowTextMode(1).Click();
        EXPECT_EQ(w().ShowLessonMode, 1);
        return OpenByF1();
    }
};

// The list follows TM40: frequency stars from one to five, then the others; exam levels from
// GRE down to 初中, then the others. Each key once, ticked where the lesson marks it, both
// compared ignoring case against the lists.
TEST_F(WordSelectorTest, F1ListsEachKeyOnceInItsGroupInEitherOrder)
{
    const struct
    {
        const char* tm40;
        bool byFrequency;
        QStringList rows;
    } cases[] = {
        {"0", true,
         {"[一星级]new", "[三星级]go ✓", "[五星级]home", "[其他]are", "[其他]books", "[其他]now"}},
        {"1", false, {"[高中]go ✓", "[高中]home", "[初中]now", "[其他]are", "[其他]books", "[其他]new"}},
        {"", false, {"[高中]go ✓", "[高中]home", "[初中]now", "[其他]are", "[其他]books", "[其他]new"}},
    };
    for (const auto& c : cases) {
        StartOnOrder(QString::fromUtf8(c.tm40));
        Form18& f = OpenByF1();
        EXPECT_EQ(f.Option1.Value(), c.byFrequency) << c.tm40;
        EXPECT_FALSE(f.Picture1.Visible()) << "the busy banner goes once the list stands";
        EXPECT_EQ(Rows(f), c.rows) << c.tm40;
        EXPECT_EQ(f.List2.ListIndex(), -1);
        Click(f, f.Command1);    // 取消
        EXPECT_FALSE(a().Form18.Loaded());
    }
}

// Switching the order rebuilds from the lesson, dropping unconfirmed ticks, and is kept in TM40.
TEST_F(WordSelectorTest, TheOrderSwitchRebuildsAndIsRemembered)
{
    StartOnOrder(QStringLiteral("0"));
    Form18& f = OpenByF1();
    Tick(f, RowOf(f, QStringLiteral("[其他]now")));
    Click(f, f.Option2);
    EXPECT_EQ(w().TM40, QStringLiteral("1"));
    Advance(20);
    EXPECT_EQ(Rows(f).first(), QStringLiteral("[高中]go ✓"));
    EXPECT_FALSE(Rows(f).contains(QStringLiteral("[初中]now ✓")));
    Click(f, f.Option1);
    Advance(20);
    EXPECT_EQ(w().TM40, QStringLiteral("0"));
    EXPECT_EQ(Rows(f).first(), QStringLiteral("[一星级]new"));
}

// "确定" in the whole text: a ticked key marks its first unmarked token, an unticked key loses
// every mark; the lesson is saved, opened again and the window closes.
TEST_F(WordSelectorTest, ConfirmRewritesTheMarksInTheWholeText)
{
    StartOnOrder(QStringLiteral("0"));
    Form18& f = OpenByF1();
    Tick(f, RowOf(f, QStringLiteral("[其他]now")));
    Tick(f, RowOf(f, QStringLiteral("[三星级]go")));
    Click(f, f.Command2);
    EXPECT_FALSE(a().Form18.Loaded());
    const QString lesson = LessonFile();
    EXPECT_EQ(lesson.count(QStringLiteral("$now$◆$")), 1);
    EXPECT_EQ(lesson.count(QStringLiteral("$go$◆$")), 0);
    EXPECT_EQ(ListRecordCount(lesson), 2);
    EXPECT_TRUE(w().LessonData.contains(QStringLiteral("$now$◆$"))) << "the lesson is opened again";
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
}

// Confirming without a change gives each ticked key one more mark on its first unmarked token;
// "取消" and the close button write nothing.
TEST_F(WordSelectorTest, ConfirmAgainAddsAMarkAndCancelWritesNothing)
{
    StartOnOrder(QStringLiteral("0"));
    for (int button : {0, 1}) {
        Form18& f = OpenByF1();
        const QString before = LessonFile();
        Click(f, button == 0 ? f.Command1 : f.ExitCommand);
        EXPECT_FALSE(a().Form18.Loaded());
        EXPECT_EQ(LessonFile(), before);
    }
    Click(OpenByF1(), a().Form18().Command2);
    EXPECT_EQ(LessonFile().count(QStringLiteral("$go$◆$")), 2);
}

// In the key-sentence view a ticked key takes a mark in a shown sentence only when none of them
// marks it yet; an unticked key loses its marks in every sentence of the lesson.
TEST_F(WordSelectorTest, ConfirmInTheKeySentenceView)
{
    Form18& f = OpenInKeyView(QStringLiteral("Go *now, go."));
    // The list holds the keys of the whole lesson, which the lesson text holds once it was saved.
    ASSERT_EQ(Rows(f), QStringList({"[三星级]go", "[五星级]home", "[其他]now ✓"}));
    Tick(f, RowOf(f, QStringLiteral("[三星级]go")));
    Tick(f, RowOf(f, QStringLiteral("[其他]now")));
    Click(f, f.Command2);
    const QString lesson = LessonFile();
    ASSERT_EQ(ListRecordCount(lesson), 2) << lesson.toStdString();
    EXPECT_FALSE(RecordField(ListRecord(lesson, 1), 1).contains(QStringLiteral("$go$◆$")));
    EXPECT_EQ(RecordField(ListRecord(lesson, 2), 1).count(QStringLiteral("$go$◆$")), 1) << "the first go of the key sentence";
    EXPECT_FALSE(lesson.contains(QStringLiteral("$now$◆$")));
    EXPECT_EQ(w().ShowLessonMode, 1);
}

// In the key-sentence view a ticked key that the shown sentences already mark still marks the
// first unmarked occurrence in the first key sentence holding it, as "确定" in the whole text
// would; a key without a further occurrence changes nothing.
TEST_F(WordSelectorTest, ConfirmInTheKeySentenceViewMarksTheNextOccurrenceOfAMarkedKey)
{
    Form18& f = OpenInKeyView(QStringLiteral("Go *now, *go."));
    ASSERT_EQ(Rows(f), QStringList({"[三星级]go ✓", "[五星级]home", "[其他]now ✓"}));
    Click(f, f.Command2);
    const QString lesson = LessonFile();
    ASSERT_EQ(ListRecordCount(lesson), 2) << lesson.toStdString();
    EXPECT_EQ(RecordField(ListRecord(lesson, 2), 1).count(QStringLiteral("$go$◆$")), 2) << "its first go marked too";
    EXPECT_EQ(RecordField(ListRecord(lesson, 2), 1).count(QStringLiteral("$now$◆$")), 1) << "no second now to mark";
    EXPECT_FALSE(RecordField(ListRecord(lesson, 1), 1).contains(QStringLiteral("◆"))) << "the sentence not shown";
    EXPECT_EQ(w().ShowLessonMode, 1);
}

// A lesson file that cannot be written: each "确定" is told once, naming the file, the window
// comes back with its ticks and the lesson in memory keeps its marks.
TEST_F(WordSelectorTest, AFailedSaveIsToldOnceEachTimeAndKeepsTheTicks)
{
    StartOnOrder(QStringLiteral("0"));
    const QString path = ProgramFolder() + QStringLiteral("/Book/%1/1.dat").arg(Course());
    Form18& f = OpenByF1();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/in-the-way")));
    const QString data = w().LessonData;
    Tick(f, RowOf(f, QStringLiteral("[其他]now")));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        platform::MsgBox::script().Clear();
        Click(f, f.Command2);
        ASSERT_TRUE(a().Form18.Loaded());
        EXPECT_TRUE(f.Visible());
        EXPECT_TRUE(Rows(f).contains(QStringLiteral("[其他]now ✓")));
        EXPECT_EQ(w().LessonData, data);
        ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u) << "attempt " << attempt;
        EXPECT_TRUE(platform::MsgBox::script().shown[0].prompt.contains(QStringLiteral("1.dat")));
    }
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// A click on a word's text looks it up (through its suffix steps) and plays the headword found;
// a click on the check box and a click below the last row show and play nothing.
TEST_F(WordSelectorTest, AWordClickLooksUpAndPlaysTheWord)
{
    WriteProgramFile(QStringLiteral("Word/B/Book.wav"), QByteArrayLiteral("RIFF"));
    StartOnOrder(QStringLiteral("0"));
    Form18& f = OpenByF1();
    VideoForm& players = a().VideoForm();
    Tick(f, RowOf(f, QStringLiteral("[其他]books")));
    EXPECT_TRUE(players.WindowsMediaPlayer2.URL().isEmpty()) << "the check box only ticks";
    platform::Screen::SetTestCursor(QPointF(400, 300));
    ClickWord(f, RowOf(f, QStringLiteral("[其他]books")));
    ASSERT_TRUE(a().Form22.Loaded());
    Form22& tip = a().Form22();
    EXPECT_TRUE(tip.Visible());
    EXPECT_EQ(tip.WordEnglishTextLabel.Caption(), QStringLiteral("Book"));
    EXPECT_EQ(tip.Left(), platform::Screen::ToTwipsX(400) + 150);
    EXPECT_FALSE(tip.Label1.Visible()) << "the selector shows no study count";
    EXPECT_EQ(f.Tip.headword, QStringLiteral("Book"));
    EXPECT_EQ(f.Tip.phonetic, QStringLiteral("[bʊk]"));
    EXPECT_TRUE(players.WindowsMediaPlayer2.URL().endsWith(QStringLiteral("/Word/B/Book.wav")))
        << players.WindowsMediaPlayer2.URL().toStdString();
    ClickWord(f, RowOf(f, QStringLiteral("[其他]now")));
    EXPECT_EQ(tip.WordEnglishTextLabel.Caption(), QStringLiteral("now"));
    EXPECT_EQ(tip.WordChineseTextLabel.Caption(), QStringLiteral("暂无解释")) << "a miss shows no earlier entry";
    // The tip stays while the pointer keeps the height of the click, and hides once it moves
    // more than two pixels up or down.
    platform::Screen::SetTestCursor(QPointF(600, 302));
    Advance(300);
    EXPECT_TRUE(tip.Visible());
    platform::Screen::SetTestCursor(QPointF(600, 303));
    Advance(300);
    EXPECT_FALSE(tip.Visible());
}

// A word the library lacks is looked up through the word tip's whole row of its ending, to the
// candidates that take every letter away: "fed" tries fe, f and then y, which the library holds.
TEST_F(WordSelectorTest, AShortWordTriesEveryCandidateOfItsEnding)
{
    WriteProgramFile(QStringLiteral("SETTING/lib.dll"),
                     QStringLiteral("$go[ɡəʊ]v. 去$Y[waɪ]n. 字母Y$").toUtf8());
    WriteCourse(1, {Sen(QStringLiteral("The cat was fed."), QStringLiteral("猫喂过了。"))});
    StartOnOrder(QStringLiteral("0"));
    Form18& f = OpenByF1();
    platform::Screen::SetTestCursor(QPointF(400, 300));
    ClickWord(f, RowOf(f, QStringLiteral("[其他]fed")));
    ASSERT_TRUE(a().Form22.Loaded());
    EXPECT_TRUE(a().Form22().Visible());
    EXPECT_EQ(a().Form22().WordEnglishTextLabel.Caption(), QStringLiteral("Y"));
    EXPECT_EQ(f.Tip.phonetic, QStringLiteral("[waɪ]"));
    EXPECT_EQ(f.Tip.meaning, QStringLiteral("n. 字母Y"));
}

// The tip shown over the selector outlives it: closing the selector, by 取消 or by 确定, hides
// the tip and keeps its window, so the progress window's next word click shows it again (its
// window went with the selector, and the next use of the tip crashed the program).
TEST_F(WordSelectorTest, TheTipOutlivesTheSelectorItStoodOver)
{
    StartOnOrder(QStringLiteral("0"));
    for (const bool confirm : {false, true}) {
        Form18& f = OpenByF1();
        platform::Screen::SetTestCursor(QPointF(400, 300));
        ClickWord(f, RowOf(f, QStringLiteral("[其他]books")));
        ASSERT_TRUE(a().Form22.Loaded());
        const QPointer<QWidget> tipWindow = a().Form22().Window();
        ASSERT_TRUE(a().Form22().Visible());
        (confirm ? f.Command2 : f.Command1).Click();
        ASSERT_FALSE(a().Form18.Loaded()) << confirm;
        EXPECT_FALSE(tipWindow.isNull()) << confirm;
        EXPECT_FALSE(a().Form22().Visible()) << confirm;
        a().Form22().Show(platform::vbModeless, &w());
        EXPECT_TRUE(a().Form22().Visible()) << confirm;
        a().Form22().Hide();
    }
}
}  // namespace
