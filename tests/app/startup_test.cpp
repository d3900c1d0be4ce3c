#include <QDir>
#include <QEvent>
#include <QFile>

#include <initializer_list>
#include <ostream>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "layout/controls.h"
#include "menus/menu_holder.h"
#include "platform/screen.h"
#include "records/count_tag.h"
#include "records/overview_panel.h"
#include "platform/msgbox.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "support/startup_fixture.h"

namespace {
void WriteResults(const QString& course, const QString& text)
{
    SaveRichTextFile(ProgramPath(QStringLiteral("\\SETTING\\Results\\") + course + QStringLiteral(".dat")), text);
}
}  // namespace

TEST_F(StartUpTest, WithoutSettingsFileOpensTheDefaultCoursesFirstLesson)
{
    Form1& w = Start();
    EXPECT_EQ(w.CurrentBook, DefaultCourse());
    EXPECT_EQ(w.LessonIndex, 1);
    EXPECT_EQ(w.TreeView1.Nodes(w.NodeIndex - 1).Text(), DefaultCourse());
    EXPECT_TRUE(w.TreeView1.Nodes(w.NodeIndex).Selected());
    EXPECT_EQ(w.f, 1);
    EXPECT_GT(w.AllSenCount, 0);
    // The first day of use is today, so the study days count from it.
    EXPECT_EQ(w.FristDay, QStringLiteral("2026/3/2"));
    EXPECT_EQ(w.StudyDate, 1);
    EXPECT_EQ(w.StartCount, 1);
    EXPECT_EQ(w.TM99, QStringLiteral("1"));
    EXPECT_TRUE(w.WinTimer.Enabled());
    EXPECT_TRUE(w.SetFocusTimer.Enabled());
    EXPECT_FALSE(QFile::exists(ProgramPath(QStringLiteral("\\SETTING\\SetFile.dat"))));
}

TEST_F(StartUpTest, SecondStartReopensLessonSentenceAndMode)
{
    WriteResults(DefaultCourse(), QStringLiteral("^☆第1课^☆第2课^☆第3课^"));
    Form1& first = Start();
    first.catalog.IntoNextLesson();
    first.playback.SenNextCommand_Click();
    first.playback.SenNextCommand_Click();
    first.modes.TabImage_Click(SentenceStudyMode);
    ASSERT_EQ(first.LessonIndex, 2);
    ASSERT_EQ(first.f, 3);
    const int node = first.NodeIndex;
    first.settings.SetDat();

    Form1& w = Restart();
    EXPECT_EQ(w.CurrentBook, DefaultCourse());
    EXPECT_EQ(w.LessonIndex, 2);
    EXPECT_EQ(w.NodeIndex, node);
    EXPECT_TRUE(w.TreeView1.Nodes(node).Selected());
    EXPECT_EQ(w.f, 3);
    EXPECT_EQ(w.ModeIndex, SentenceStudyMode);
    EXPECT_TRUE(w.SenModePicture.Visible());
    EXPECT_EQ(w.StartCount, 2);
    EXPECT_EQ(w.BookLessonCountLabel.Caption(), QStringLiteral("3"));
}

// The saved dictation sub-mode decides the screen that the saved dictation mode opens on, and
// that screen alone is shown.
TEST_F(StartUpTest, SavedDictationModeOpensTheScreenOfTheSavedSubMode)
{
    const struct {
        const char* mode;
        const char* writeMode;
        int shown;
    } cases[] = {{"4", "5", ReverseDictationMode}, {"11", "1", SentenceTypingMode}, {"7", "2", WordDictationMode}};
    for (const auto& c : cases) {
        Form1& w = StartWithSettings({{3, QString::fromUtf8(c.mode)}, {33, QString::fromUtf8(c.writeMode)}});
        EXPECT_EQ(w.ModeIndex, c.shown) << "mode " << c.mode << ", sub-mode " << c.writeMode;
        EXPECT_EQ(w.BackModePicture.Visible(), c.shown == ReverseDictationMode) << c.mode;
        EXPECT_EQ(w.WriteModePicture.Visible(), c.shown == SentenceTypingMode) << c.mode;
        EXPECT_EQ(w.WriteWordModePicture.Visible(), c.shown == WordDictationMode) << c.mode;
    }
}

TEST_F(StartUpTest, SavedLessonWhoseFileWasDeletedOpensTheDefaultCourse)
{
    Form1& first = Start();
    first.catalog.IntoNextLesson();
    first.settings.SetDat();
    QFile::remove(ProgramPath(QStringLiteral("\\Book\\") + DefaultCourse() + QStringLiteral("\\2.dat")));

    Form1& w = Restart();
    EXPECT_EQ(w.LessonIndex, 1);
    EXPECT_EQ(w.CurrentBook, DefaultCourse());
    EXPECT_EQ(w.TreeView1.Nodes(w.NodeIndex - 1).Text(), DefaultCourse());
    EXPECT_TRUE(w.TreeView1.Nodes(w.NodeIndex).Selected());
}

// A saved lesson whose file the loader refuses (its RTF declares two fallback characters per \uN
// and writes one) is told once, with its file, and the start goes on with the default course's
// first lesson, which the close saves: the next start opens that lesson without a box, and the
// refused file is kept as it was.
TEST_F(StartUpTest, SavedLessonWhoseFileIsRefusedOpensTheDefaultLessonFromThenOn)
{
    Form1& first = Start();
    ASSERT_TRUE(ClickLessonNode(first, DefaultCourse(), 2));
    ASSERT_EQ(first.LessonIndex, 2);
    ClickControl(first, first.ExitCommand);
    const QString path = ProgramPath(QStringLiteral("\\Book\\") + DefaultCourse() + QStringLiteral("\\2.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray damaged = file.readAll();
    ASSERT_TRUE(damaged.contains("\\uc1\\pard"));
    damaged.replace("\\uc1\\pard", "\\uc2\\pard");
    file.resize(0);
    file.write(damaged);
    file.close();

    platform::MsgBox::script().Clear();
    Form1& refused = Restart();
    ASSERT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_TRUE(platform::MsgBox::script().shown[0].prompt.contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(refused.CurrentBook, DefaultCourse());
    EXPECT_EQ(refused.LessonIndex, 1);
    EXPECT_EQ(refused.f, 1);
    EXPECT_GT(refused.AllSenCount, 0);
    EXPECT_TRUE(refused.TreeView1.Nodes(refused.NodeIndex).Selected());
    ClickControl(refused, refused.ExitCommand);

    platform::MsgBox::script().Clear();
    Form1& w = Restart();
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
    EXPECT_EQ(w.CurrentBook, DefaultCourse());
    EXPECT_EQ(w.LessonIndex, 1);
    EXPECT_GT(w.AllSenCount, 0);
    EXPECT_TRUE(ReadProgramFile(QStringLiteral("Book/") + DefaultCourse() + QStringLiteral("/2.dat")) == damaged);
}

// Saved nodes that name no lesson file: a course node itself, a category, nothing, past the tree.
TEST_F(StartUpTest, SavedNodeWithoutLessonFileOpensTheDefaultCourse)
{
    for (const QString& node : {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("999999"), QStringLiteral("x")}) {
        SCOPED_TRACE(node.toStdString());
        Form1& w = StartWithSettings({{1, node}});
        EXPECT_EQ(w.CurrentBook, DefaultCourse());
        EXPECT_EQ(w.LessonIndex, 1);
        EXPECT_EQ(w.TreeView1.Nodes(w.NodeIndex - 1).Text(), DefaultCourse());
        RestartApp();
    }
}

// A saved mode with a screen of its own opens on it; any other saved mode (0, a damaged field,
// past the tabs, the mini strip) opens the full text rather than a lesson with no study panel.
TEST_F(StartUpTest, SavedModeWithoutAScreenOpensTheFullText)
{
    const struct {
        const char* field;
        int shown;
    } cases[] = {{"8", SentenceRecallMode}, {"2.6", TextRecallMode}, {"0", FullTextMode},   {"x", FullTextMode},
                 {"", FullTextMode},        {"13", FullTextMode},    {"-1", FullTextMode},  {"12", FullTextMode},
                 {"1e9", FullTextMode}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Form1& w = StartWithSettings({{3, QString::fromUtf8(c.field)}});
        EXPECT_EQ(w.ModeIndex, c.shown);
        EXPECT_EQ(w.ReturnMode, c.shown);
        for (int mode = FullTextMode; mode <= ReverseDictationMode; ++mode)
            EXPECT_EQ(w.ModePicture(mode).Visible(), mode == c.shown) << "panel " << mode;
        RestartApp();
    }
}

TEST_F(StartUpTest, EverySlotZeroGivesTheSlotDefaults)
{
    QString line;
    for (int k = 1; k <= 208; ++k)
        line += QStringLiteral("0/");
    WriteSettings(line);
    Form1& w = Start();
    Form2& m = a().Form2();
    EXPECT_EQ(w.PickIndex, 1);
    EXPECT_EQ(w.PickBook, QStringLiteral("[自建]课本1"));
    EXPECT_EQ(w.NewBook1, QStringLiteral("[自建]课本1"));
    EXPECT_EQ(w.NewBook5, QStringLiteral("[自建]课本5"));
    EXPECT_TRUE(m.ReadEnd(0).Checked);
    EXPECT_EQ(m.bjk(2).Caption, QStringLiteral("开启中文朗读"));
    EXPECT_FALSE(m.bjk(5).Checked);
    EXPECT_FALSE(m.bjk(6).Enabled);
    EXPECT_EQ(w.OrderRightRes, 0);
    EXPECT_TRUE(m.ClickModeNum(0).Checked);
    EXPECT_TRUE(m.nlf(3).Checked);
    EXPECT_TRUE(m.nlf(4).Visible);
    EXPECT_FALSE(m.CueWordPlay.Checked);
    EXPECT_EQ(w.CurrentBook, DefaultCourse());
}

// The day's counters come back on the same day and start from zero on another; the stored date
// is compared as text, so another spelling of the same day counts as new.
TEST_F(StartUpTest, NewDayEmptiesTodaysCounters)
{
    struct Case
    {
        QString storedDate;
        bool sameDay;
    };
    for (const Case& c : {Case{QStringLiteral("2026-3-2"), true}, Case{QStringLiteral("2026-3-1"), false},
                          Case{QStringLiteral("2026-03-02"), false}}) {
        SCOPED_TRACE(c.storedDate.toStdString());
        Form1& w = StartWithSettings({{80, c.storedDate}, {81, QStringLiteral("7")}, {85, QStringLiteral("120")},
                                      {79, QStringLiteral("44")}, {153, QStringLiteral("5")}});
        EXPECT_EQ(w.Label1(overview::kNewSentences.today).Caption(),
                  c.sameDay ? QStringLiteral("7") : QStringLiteral("0"));
        EXPECT_EQ(w.TodayStudyTime, c.sameDay ? 120 : 0);
        EXPECT_EQ(w.TodayWordCount, c.sameDay ? 5 : 0);
        EXPECT_EQ(w.Label1(overview::kWordStudies.total).Caption(), QStringLiteral("44"));
        RestartApp();
    }
}

TEST_F(StartUpTest, StudyDaysCountFromTheFirstDayOfUse)
{
    struct Case
    {
        QString stored;
        int days;
    };
    for (const Case& c : {Case{QStringLiteral("2026-2-21"), 10}, Case{QStringLiteral("2026-3-3"), 0},
                          Case{QStringLiteral("0"), 1}, Case{QString(), 1}}) {
        SCOPED_TRACE(c.stored.toStdString());
        Form1& w = StartWithSettings({{87, c.stored}});
        EXPECT_EQ(w.StudyDate, c.days);
        RestartApp();
    }
}

TEST_F(StartUpTest, LessonCountComesFromTheMarkedEntriesOfTheResultsList)
{
    struct Case
    {
        QString results;
        int count;
    };
    for (const Case& c : {Case{QStringLiteral("^☆a^★b^☆c^"), 3}, Case{QStringLiteral("^★a^^☆c^"), 2},
                          Case{QStringLiteral("^a^☆b^"), 1}, Case{QStringLiteral("^☆a^☆b"), 1}, Case{QString(), 0}}) {
        SCOPED_TRACE(c.results.toStdString());
        WriteResults(DefaultCourse(), c.results);
        EXPECT_EQ(Start().BookLessonCountLabel.Caption(), QString::number(c.count));
        RestartApp();
    }
}

namespace {
// What a learner sees of the reopened lesson and what later steps read from it.
struct Reopened
{
    QString book;
    int lesson, node, sentence, sentences, words, mode;
    QString english, lessonCount, done;
    bool sentencePanel, winTimer;
    // The study-count tag beside the current sentence.
    bool tagShown;
    double tagLeft, tagTop;
    QString tagCount;
    platform::VbColor tagColour;
    bool operator==(const Reopened&) const = default;
};

void PrintTo(const Reopened& r, std::ostream* os)
{
    *os << r.book.toStdString() << " lesson " << r.lesson << " node " << r.node << " sentence " << r.sentence << "/"
        << r.sentences << " words " << r.words << " mode " << r.mode << " \"" << r.english.toStdString()
        << "\" lessons " << r.lessonCount.toStdString() << " done " << r.done.toStdString() << " panel "
        << r.sentencePanel << " timer " << r.winTimer << " tag " << r.tagShown << " at " << r.tagLeft << ","
        << r.tagTop << " \"" << r.tagCount.toStdString() << "\" colour " << r.tagColour;
}

Reopened Seen(Form1& w)
{
    Form32& tag = app().Form32();
    return {w.CurrentBook, w.LessonIndex, w.NodeIndex, w.f, w.AllSenCount, w.AllWordCount, w.ModeIndex,
            w.SenEnglishTextLabel.Caption(), w.BookLessonCountLabel.Caption(), w.TM99,
            w.SenModePicture.Visible(), w.WinTimer.Enabled(), tag.Visible(), tag.Left(), tag.Top(),
            tag.Label2.Caption(), tag.BackColor()};
}

// Where the frame, the left pane and the full-text panel stand: what the first screen shows.
std::vector<QRectF> FirstScreenPlaces(Form1& w)
{
    std::vector<QRectF> places;
    for (const platform::Control* c :
         std::initializer_list<const platform::Control*>{&w.TreeView1, &w.TextModePicture, &w.AllWordModePicture,
                                                         &w.TextPicture, &w.Label1(kVersionLabel), &w.mailLabel,
                                                         &w.Label1(kPaneDivider), &w.Image14(0), &w.Image9(1),
                                                         &w.Picture7(kToolbar), &w.ExitCommand,
                                                         &w.Command12(kNextLessonButton)})
        places.emplace_back(c->Left(), c->Top(), c->Width(), c->Height());
    return places;
}

// Notes, at the window's first paint, whether the window was shown and the lesson open, the window's
// place and size and the places of what its first screen shows.
class PaintSeen : public QObject
{
public:
    explicit PaintSeen(Form1& w) : w(w) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !painted) {
            painted = true;
            shown = w.Window()->isVisible();
            lessonOpen = w.AllSenCount > 0;
            treeFilled = w.TreeView1.Nodes.Count() > 0 && w.TreeView1.Nodes(w.NodeIndex).Selected();
            wordListsRead = !app().Form4().WordSort1.isEmpty();
            tagLoaded = app().Form32.Loaded();
            stripShown = w.Picture7(kDictationStrip).Visible();
            geometry = w.Window()->geometry();
            places = FirstScreenPlaces(w);
        }
        return false;
    }
    Form1& w;
    bool painted = false, shown = false, lessonOpen = false, treeFilled = false, wordListsRead = false,
         tagLoaded = false, stripShown = false;
    QRect geometry;
    std::vector<QRectF> places;
};
}  // namespace

// A program start that opens the lesson after the first paint shows the window in its stored place
// and size, or over the work area when it was left maximised, from that first paint, with its frame,
// left pane and full text laid out for that size: the lesson that opens after it leaves all of them
// where they are instead of moving a window on the screen.
TEST_F(StartUpTest, TheWindowShowsInItsStoredPlaceFromTheFirstPaint)
{
    const QRectF area = platform::Screen::WorkArea();
    const double tx = platform::Screen::TwipsPerPixelX(), ty = platform::Screen::TwipsPerPixelY();
    const QRect stored(40, 30, 900, 640);    // pixels, within the work area, not the design size
    for (const char* maximised : {"0", "1"}) {
        Start().settings.SetDat();
        PatchSettings({{6, QString::fromUtf8(maximised)},
                       {129, CStr(stored.x() * tx)}, {130, CStr(stored.y() * ty)},
                       {131, CStr(stored.width() * tx)}, {132, CStr(stored.height() * ty)}});
        Form1& w = RestartWithLessonAfterPaint();
        ASSERT_EQ(w.AllSenCount, 0);
        PaintSeen paint(w);
        ShowUntilLessonOpens(w, paint);
        ASSERT_TRUE(paint.painted) << maximised;
        ASSERT_GT(w.AllSenCount, 0) << maximised;
        const QRect expected = *maximised == '1'
                                   ? QRect(qRound(area.left() / tx), qRound(area.top() / ty),
                                           qRound(area.width() / tx), qRound(area.height() / ty))
                                   : stored;
        EXPECT_EQ(paint.geometry, expected) << "maximised " << maximised;
        EXPECT_EQ(w.Window()->geometry(), expected) << "maximised " << maximised;
        EXPECT_EQ(paint.places, FirstScreenPlaces(w)) << "maximised " << maximised;
    }
}

// The score strip of scored dictation stands only over a dictation started in test mode (and the
// window's first paint, before the lesson, does not draw it).
TEST_F(StartUpTest, TheScoreStripShowsOnlyOverAScoredDictation)
{
    const struct {
        const char* mode;
        const char* test;
        bool shown;
    } cases[] = {{"1", "1", false}, {"4", "1", true}, {"4", "0", false}, {"9", "1", false}, {"11", "1", true}};
    for (const auto& c : cases) {
        Form1& w = StartWithSettings({{3, QString::fromUtf8(c.mode)}, {42, QString::fromUtf8(c.test)}});
        EXPECT_EQ(w.Picture7(kDictationStrip).Visible(), c.shown) << "mode " << c.mode << ", test " << c.test;
    }
}

// The program's own start shows the window with the course tree first and reopens the lesson
// right after the first paint, ending where a start that opens it at once ends. The word lists
// are read after the paint too, before the lesson shows its first word.
TEST_F(StartUpTest, ProgramStartOpensTheLessonAfterTheFirstPaint)
{
    WriteResults(DefaultCourse(), QStringLiteral("^☆第1课^☆第2课^☆第3课^"));
    Form1& first = Start();
    first.catalog.IntoNextLesson();
    first.playback.SenNextCommand_Click();
    first.modes.TabImage_Click(SentenceStudyMode);
    app().Form2().BackColorSet(2).Click();   // a colour theme that the tag, loaded later, must take
    first.settings.SetDat();
    const Reopened atOnce = Seen(Restart());
    ASSERT_EQ(atOnce.lesson, 2);
    ASSERT_EQ(atOnce.sentence, 2);

    QDir().mkpath(ProgramFolder() + QStringLiteral("/SETTING/Level"));
    QFile list(ProgramFolder() + QStringLiteral("/SETTING/Level/S1.dat"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("$apple$");
    list.close();
    // The library is read and indexed ahead; its look-ups answer as a plain search would.
    const QByteArray library = "$apple[0]n. 苹果$banana[1]n. 香蕉$";
    QFile lib(ProgramFolder() + QStringLiteral("/SETTING/lib.dll"));
    ASSERT_TRUE(lib.open(QIODevice::WriteOnly));
    lib.write(library);
    lib.close();
    Form1& w = RestartWithLessonAfterPaint();
    EXPECT_EQ(w.AllSenCount, 0);
    PaintSeen paint(w);
    ShowUntilLessonOpens(w, paint);
    EXPECT_TRUE(paint.painted);
    EXPECT_TRUE(paint.shown);
    EXPECT_TRUE(paint.treeFilled);
    EXPECT_FALSE(paint.lessonOpen);
    EXPECT_FALSE(paint.wordListsRead);
    EXPECT_FALSE(paint.tagLoaded);
    EXPECT_FALSE(paint.stripShown);
    EXPECT_EQ(app().Form4().WordSort1, QStringLiteral("$apple$"));
    EXPECT_TRUE(w.WordData.startsWith(QString::fromUtf8(library)));
    EXPECT_EQ(w.wordcard.FindEntry(QStringLiteral("Banana")), int(QString::fromUtf8(library).indexOf(u"$banana")) + 1);
    EXPECT_EQ(w.wordcard.FindEntry(QStringLiteral("cherry")), 0);
    EXPECT_EQ(Seen(w), atOnce);
    EXPECT_TRUE(w.TreeView1.Nodes(w.NodeIndex).Selected());
}
