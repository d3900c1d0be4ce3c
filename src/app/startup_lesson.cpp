#include "app/startup.h"

#include <algorithm>

#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "editing/sentence_editor.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "playback/recorder_window.h"
#include "records/overview_panel.h"
#include "wordcard/word_card.h"

namespace {
// How long the lesson waits for the first paint when the next start is to open it after the
// paint; -1 when the next start opens it at once.
int g_lessonWaitMs = -1;

// Runs a step once: right after the first paint of a window has finished, or after the longest
// wait when no paint comes (a hidden window). It belongs to the window, so a window that closes
// first takes the step with it.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget* window, int maxWaitMs, std::function<void()> step)
        : QObject(window), step_(std::move(step))
    {
        window->installEventFilter(this);
        QTimer::singleShot(maxWaitMs, this, [this] { RunStep(); });
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { RunStep(); });
        }
        return false;
    }

private:
    void RunStep()
    {
        if (!step_)
            return;
        const std::function<void()> step = std::move(step_);
        step_ = nullptr;
        deleteLater();
        step();
    }

    std::function<void()> step_;
};

bool LessonFileExists(const QString& course, int lesson)
{
    if (!IsSafeName(course))
        return false;
    const QString path = ProgramPath(QStringLiteral("\\Book\\") + course + QStringLiteral("\\") + CStr(lesson) +
                                     QStringLiteral(".dat"));
    return !path.isEmpty() && QFileInfo::exists(path);
}

// Entries between "^" marks that start with a dictation mark, one per lesson of the course.
int MarkedEntries(const QString& results)
{
    int count = 0;
    int p = 1;
    const int length = Len(results);
    while (p <= length) {
        const int q = InStr(p + 1, results, QStringLiteral("^"));
        if (q == 0)
            break;
        const QString mark = Mid(results, p + 1, 1);
        if (q > p + 1 && (mark == QStringLiteral("★") || mark == QStringLiteral("☆")))
            ++count;
        if (q >= length)
            break;
        p = q;
    }
    return count;
}
}  // namespace

// Field 40: the key-sentence colour on the full-text template, which every word label copies;
// fields 63 and 64: the new-word list's study view and whether the list is hidden.
void StartUp::KeySentenceAndWordList()
{
    double colour = 0;
    if (Number(40, colour) && colour >= -2147483648.0 && colour <= 2147483647.0)
        w.SenColor = long(CLng(colour));
    platform::Label& templ = w.AllWordTextLabel(0);
    templ.SetBackStyle(platform::vbOpaque);
    templ.SetBackColor(w.TM25 == QStringLiteral("0") ? w.AllWordTextPicture.BackColor() : w.SenColor);
    templ.SetBackStyle(platform::vbTransparent);
    Form2& m = app().Form2();
    NumberInto(63, w.WordStudyIndex);
    for (MenuArray* views : {&m.WordPoint, &m.ClickListWord}) {
        for (int i = 0; i <= 3; ++i)
            (*views)(i).Checked = false;
        if (w.WordStudyIndex >= 0 && w.WordStudyIndex <= 3)
            (*views)(w.WordStudyIndex).Checked = true;
    }
    NumberInto(64, w.CloseWord);
    const bool hidden = w.CloseWord == 1;
    m.CloseWordList.Caption = hidden ? QStringLiteral("显示生词列表") : QStringLiteral("隐藏生词列表");
    m.WordStudyMode.Enabled = !hidden;
}

// The whole catalogue, the course and lesson of the saved node, and that node selected. Every
// node is black on a white ground: the tree's own colours, which its nodes show unless given
// colours of their own.
void StartUp::CourseTree()
{
    w.catalog.dmn();
    w.catalog.TreeToNum();
    w.TreeView1.Nodes(w.NodeIndex).SetSelected(true);
    w.TreeView1.SetBackColor(platform::vbWhite);
    w.TreeView1.SetForeColor(platform::vbBlack);
}

// Fields 7, 6, 41 and 106: what the lesson loader reads while it builds the screens.
void StartUp::LessonViewOptions()
{
    QString text;
    if (Field(7, text) && IsNumeric(text))
        w.AllChineseCheck = CInt(Val(text));
    Field(6, w.WindowsMode);
    NumberInto(41, w.ShowLessonMode);
    Form2& m = app().Form2();
    const bool whole = w.ShowLessonMode == 0;
    m.ShowTextMode(whole ? 0 : 1).Checked = true;
    m.ShowKeySen.Visible = whole;
    m.SetSenColor.Visible = whole && w.TM25 == QStringLiteral("1");
    // A damaged preset is brought into the menu's 1 to 4, so that its two steps stay bounded.
    if (NumberInto(106, w.VideoSizeIndex)) {
        w.VideoSizeIndex = std::clamp(w.VideoSizeIndex, 1, 4);
        w.CurrentVideoSize = w.VideoSizeIndex;
    }
}

// The saved lesson when its file is there, otherwise lesson 1 of the default course.
void StartUp::ChooseLesson()
{
    if (!LessonFileExists(w.CurrentBook, w.LessonIndex))
        ChooseDefaultLesson();
}

// Lesson 1 of the default course, whose node then becomes the selected one: the loader takes the
// lesson's title from that node.
void StartUp::ChooseDefaultLesson()
{
    w.LessonIndex = 1;
    w.CurrentBook = DefaultCourse();
    for (int i = 1; i <= w.TreeView1.Nodes.Count(); ++i) {
        if (w.TreeView1.Nodes(i).Text() == w.CurrentBook) {
            w.NodeIndex = i + 1;
            break;
        }
    }
    w.TreeView1.Nodes(w.NodeIndex).SetSelected(true);
    w.catalog.DownLoadBook();
}

void StartUp::OpenLessonAfterFirstPaint(int maxWaitMs)
{
    g_lessonWaitMs = maxWaitMs;
}

bool StartUp::LessonOpensAfterPaint()
{
    return g_lessonWaitMs >= 0;
}

// Whether the lesson was left to open after the first paint.
bool StartUp::OpenLessonLater()
{
    const int wait = g_lessonWaitMs;
    g_lessonWaitMs = -1;
    QWidget* window = w.Window();
    if (wait < 0 || !window)
        return false;
    app().Form4().ReadWordLibraryAhead();
    PlaceWindow();
    new AfterFirstPaint(window, wait, [this] { OpenLesson(); });
    return true;
}

// The window takes its stored size and place, or the work area when it was left maximised,
// before it first shows: the lesson that opens after the first paint finds it there, instead of
// moving and resizing a window already on the screen. The mini strip places itself.
void StartUp::PlaceWindow()
{
    if (w.ModeIndex == MiniMode)
        return;
    if (w.WindowsMode == QStringLiteral("1"))
        w.layout.SizeMaximised();
    else
        w.layout.SizeNormal();
    w.layout.LayFirstScreen();
}

void StartUp::OpenLesson()
{
    if (std::exchange(countTagHeld_, false))
        ParkCountTag();
    if (std::exchange(cardLayoutHeld_, false))
        w.wordcard.stb();
    // The default engine's media-player window, which the engine choice leaves unloaded so that
    // the media libraries never delay the first paint, is there before the lesson lays it out.
    if (w.PlaybackEngine == QStringLiteral("2"))
        w.playback.LoadMediaPlayerWindow();
    app().Form4().ReadWordLibrary(w);    // the word data, before any look-up
    const bool defaultLesson = w.CurrentBook == DefaultCourse() && w.LessonIndex == 1;
    w.lesson.LoadData();
    // A saved lesson whose file the loader refused (its box told why) leaves no lesson open: the
    // start goes on with the default lesson from its first sentence, as for a missing file, and
    // the settings then keep that lesson, so that the next start does not refuse the file again.
    if (w.PrevBook.isEmpty() && !defaultLesson) {
        ChooseDefaultLesson();
        w.ShownSentenceNumber = 1;
        w.lesson.LoadData();
    }
    AfterLesson();
}

// The steps that measure or adjust the screens the loader has built, then the closing steps.
void StartUp::AfterLesson()
{
    if (w.ModeIndex != FullTextMode && w.CurrentBook == NotebookCourse())
        w.ViewMode = 1;
    double top = 0;
    if (Number(4, top))
        w.MainPicture.SetTop(top);
    if (Number(5, top))
        w.MoveImage.SetTop(top);
    TypingLines();
    w.textview.SetVScroll();
    w.WinTimer.SetEnabled(true);
    WordPictureForm& card = app().WordPictureForm();
    card.ZOrder();
    card.WordEnglishTextLabel.SetFontName(QStringLiteral("Times New Roman"));
    w.textview.CenterTextSen();
    w.textview.AllSen();
    DictationPanels();
    w.layout.PlaceFirstSentenceIcons();
    PracticeOrTest();
    StudyTotals();
    w.CueWordIndex = 1;
    w.dictation.ApplyWriteMode();
    CountLessons();
    DictationState();
    w.SetFocusTimer.SetEnabled(true);
    if (w.ModeIndex == WordFillInMode)
        w.Timer11.SetEnabled(true);
    NumberInto(62, w.CueOrderMode);
    w.dictation.WriteCueOrder();
    w.layout.PlaceFirstSentenceIcons();
    WordBrowseOptions();
    ClosingSteps();
}

// The English and Chinese lines of free sentence typing, masked or shown.
void StartUp::TypingLines()
{
    if (w.WriteEnglishCheck == 0) {
        LoadPicture(w.EnglishCheckImage, QStringLiteral("\\Bitmap\\check_0.jpg"));
        w.dictation.SetWriteSenEnglishLabel();
    } else {
        LoadPicture(w.EnglishCheckImage, QStringLiteral("\\Bitmap\\check_1.jpg"));
        w.WriteSenEnglishLabel.SetCaption(w.SenEnglishTextLabel.Caption());
        w.WriteSenEnglishLabel.SetFontName(QStringLiteral("Arial"));
        w.RichTextBox2.SetText(w.SenEnglishTextLabel.Caption());
        w.RichTextBox2.SetFontName(QStringLiteral("Arial"));
    }
    if (w.WriteChineseCheck == 0) {
        LoadPicture(w.ChineseCheckImage, QStringLiteral("\\Bitmap\\check_0.jpg"));
        w.WriteSenChineseLabel.SetCaption(w.Label1(kSentenceChineseMask).Caption());
        w.WriteSenChineseLabel.SetForeColor(w.Label1(kSentenceChineseMask).ForeColor());
    } else {
        LoadPicture(w.ChineseCheckImage, QStringLiteral("\\Bitmap\\check_1.jpg"));
        w.WriteSenChineseLabel.SetCaption(w.ChineseTextLabel(w.f).Caption());
        w.WriteSenChineseLabel.SetForeColor(platform::vbBlack);
    }
}

// The panel of the dictation sub-mode; the fill-in player placed at the sentence and paused.
void StartUp::DictationPanels()
{
    if (w.ModeIndex == SentenceTypingMode) {
        w.WriteModePicture.SetVisible(true);
        w.WriteWordModePicture.SetVisible(false);
    } else if (w.ModeIndex == WordDictationMode) {
        w.WriteModePicture.SetVisible(false);
        w.WriteWordModePicture.SetVisible(true);
    }
    if (w.ModeIndex == WordFillInMode) {
        w.playback.VoiceSetPosition();
        w.playback.VoicePlay();
        w.playback.VoicePause();
    }
}

// Field 42: practice (0) or test (any other value) of the dictation views, with the menu items
// and score panels of each.
void StartUp::PracticeOrTest()
{
    double mode = 0;
    if (Number(42, mode))
        w.WriteTestMode = mode == 0 ? 0 : 1;
    const bool test = w.WriteTestMode != 0;
    w.menus.ShowPracticeOrTestItems();
    if (!test)
        w.Picture7(kDictationStrip).SetVisible(false);
    else if (w.ModeIndex == WordDictationMode)
        w.Picture7(kDictationStrip).SetVisible(true);
    w.Label1(kDictationProgress).SetVisible(true);
    const bool scored = test && !w.S4.isEmpty();
    w.Picture7(kScoredMark).SetVisible(scored);
    w.Picture7(kReverseScoreBadge).SetVisible(scored);
}

// Fields 74 to 76: study time, reading time and sentence studies of all days.
void StartUp::StudyTotals()
{
    NumberInto(74, w.StudyTime);
    NumberInto(75, w.SpokenTime);
    if (NumberInto(76, w.SpokenNum))
        w.Label1(overview::kSentenceStudies.total).SetCaption(CStr(w.SpokenNum));
}

// The course's lesson count, from the marked entries of its results list.
void StartUp::CountLessons()
{
    w.BookLessonCountLabel.SetCaption(QStringLiteral("0"));
    QString results;
    if (IsSafeName(w.CurrentBook)) {
        const FileText read = LoadRichTextFile(
            ProgramPath(QStringLiteral("\\SETTING\\Results\\") + w.CurrentBook + QStringLiteral(".dat")));
        if (read.status == ReadStatus::Ok)
            results = read.text;
    }
    w.LessonResultsData = results;
    w.BookLessonCountLabel.SetCaption(CStr(MarkedEntries(results)));
}

// Field 50: the recording engine; in word dictation the word under the typing box becomes the
// current word, then the button bars follow practice or test.
void StartUp::DictationState()
{
    NumberInto(50, w.RecordMode);
    if (w.ModeIndex == WordDictationMode) {
        w.CueWordIndex = w.WriteWordIndex;
        w.WordTokenIndex = w.CueWordIndex;
        w.words.GetWordToken();
        w.CurrentWord = w.WordTokenBase;
    }
    w.dictation.SetModeCommand();
}

// Fields 65 to 69: the word read back after typing, and how word browse reads the words.
void StartUp::WordBrowseOptions()
{
    Form2& m = app().Form2();
    Flag(65, m.WriteReadWord.Checked);
    Flag(66, m.BackSetNum(1).Checked);
    Flag(67, w.WordAutoMode);
    m.RecordModeSet(1).Checked = w.WordAutoMode;
    m.RecordModeSet(0).Checked = !w.WordAutoMode;
    if (!w.WordAutoMode)
        app().AudioRecorder();
    m.SenRecSet(0).Checked = w.RecordMode == 1;
    m.SenRecSet(1).Checked = w.RecordMode != 1;
    double count = 0;
    if (Number(68, count))
        w.WordReadCount = CInt(count);
    static const int kReadings[] = {1, 2, 3, 5, 8, 10, 20};
    for (int i = 0; i <= 6; ++i)
        m.WordReadNumSet(i).Checked = w.WordReadCount == kReadings[i];
    double pause = 0;
    if (Number(69, pause))             // a stored gap outside a timer's 10 to 65535 ms is held there
        w.Timer25(kWordLoopJob).SetInterval(int(CLng(std::clamp(pause, 10.0, 65535.0))));
    static const int kPauses[] = {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000};
    for (int i = 0; i <= 8; ++i)
        if (w.Timer25(kWordLoopJob).Interval() == kPauses[i])
            m.WordIntTimeSet(i).Checked = true;
}

void StartUp::ClosingSteps()
{
    w.video.tly();
    Form4& videoMenu = app().Form4();
    if (w.VideoSizeIndex == 1)
        videoMenu.VideoSize(1).Enabled = false;
    if (w.VideoSizeIndex == 4)
        videoMenu.VideoSize(0).Enabled = false;
    if (Form6* editor = app().Form6.IfLoaded())
        editor->SetTop(Form6::kParkedTop);
    platform::PictureBox& engines = w.Picture7(kEngineChoice);
    qint64 halfW = 0, halfPanelW = 0, halfH = 0, halfPanelH = 0;
    IntDiv(CLng(w.Width()), 2, halfW);
    IntDiv(CLng(engines.Width()), 2, halfPanelW);
    IntDiv(CLng(w.Height()), 2, halfH);
    IntDiv(CLng(engines.Height()), 2, halfPanelH);
    engines.Move(double(halfW - halfPanelW) + 760 * w.DpiRatio, double(halfH - halfPanelH));
    w.settings.GetTime();
    w.TM99 = QStringLiteral("1");
}
