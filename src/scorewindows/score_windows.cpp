/*
 * Sets up the two score windows and appends new scores to the study list. Each constructor lays
 * out the frame and table; each Form_Load sets ResultsMode before ListLoad, which reads it to
 * choose the history. Form25 changes the mode through its tabs, while Form35 stays on mode 0. The
 * score writers all end in WriteScore, which works on the main window's list and not on the
 * table's own copy.
 */
#include "scorewindows/score_windows.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/strings.h"
#include "lesson/formats.h"
#include "platform/place_controls.h"
#include "scorewindows/score_history.h"

namespace {
// The values follow the member order of FrameSpec. The combo box top of 10140 lies below the
// window height of 9225, which keeps the box out of sight.
constexpr ListWindow::FrameSpec kSingleExerciseFrame{
    "单项测试成绩", 7080, 9225, 420, 165, 90, 135, 120, 830, 6795, 7980, 0, 6525, 8205, 6538, 0, 255, 7740,
    7335, 10140, 6435};
// Without a row of tabs the viewport starts at 570 instead of 830; the constructors pass the same
// numbers to DesignTable as the header's top, so the two must change together.
constexpr ListWindow::FrameSpec kExamFrame{
    "考试成绩", 7080, 9000, 420, 165, 90, 135, 120, 570, 6795, 7980, 0, 6525, 8205, 6538, 0, 255, 7740,
    7260, 10140, 6435};

// The tabs from left to right: index, caption, the ResultsMode a click gives, image and label left.
struct Tab
{
    // The control array index, not the position: the third tab from the left has index 4.
    int index;
    const char* caption;
    int mode;
    double imageLeft, labelLeft;
};
constexpr Tab kTabs[] = {{1, "词义选择", 6, 105, 240},
                         {2, "句子填空", 9, 1050, 1185},
                         {4, "听译练习", 8, 1995, 2130},
                         {0, "句子排序", 10, 2940, 3090},
                         {3, "听写测试", 4, 3885, 4035}};

// Mode 11 shares the dictation tab with mode 4; a mode without a tab falls back to tab 0.
int TabOfMode(int mode)
{
    for (const Tab& t : kTabs)
        if (t.mode == mode)
            return t.index;
    return mode == 11 ? 3 : 0;
}

// Tab 3 gives mode 4 and not 11, which makes no difference to the table since both read field 6.
int ModeOfTab(int index)
{
    for (const Tab& t : kTabs)
        if (t.index == index)
            return t.mode;
    return 10;
}

QString TabPicture(bool selected)
{
    return ProgramPath(selected ? QStringLiteral("\\Bitmap\\t.bmp") : QStringLiteral("\\Bitmap\\o.bmp"));
}
}  // namespace

// The writers start from the study list the main window holds, its one copy, so no save of the
// main window or of the other score window is lost; the list reaches the main window's copy only
// once it is saved.
void ScoreWindow::WriteScore(int k, const QString& score)
{
    Form1& w = app().Form1();
    const QString title = w.Label1(kLessonTitle).Caption();
    QString record = TitledRecord(w.StudyListData, title);
    // A result of 0 means the record has too few separators to hold field k.
    if (record.isEmpty() || NthSeparator(record, u'#', k + 1) == 0)
        return;
    const QString history = AppendScore(StudyField(record, k), score);
    if (!SetStudyField(record, k, history))
        return;
    // SaveStudyList takes no text, so the new list goes into StudyListData first; this copy puts
    // the old one back if the save fails.
    const QString before = w.StudyListData;
    if (!ReplaceTitledRecord(w.StudyListData, title, record))
        return;
    if (!w.lesson.SaveStudyList()) {
        w.StudyListData = before;
        return;
    }
    StudyListText = w.StudyListData;
    Label3(w.LessonIndex).SetCaption(ScoreHistoryDisplay(history));
}

Form25::Form25()
{
    DesignFrame(kSingleExerciseFrame);
    DesignTable(QStringLiteral("遍"), 830, 8940);
    Image3(0).SetContainer(this);
    Label9(0).SetContainer(this);
    for (const Tab& t : kTabs) {
        Image3.Load(t.index);
        Label9.Load(t.index);
        Image3(t.index).SetStretch(true);
        Image3(t.index).Move(t.imageLeft, 510, 960, 300);
        Image3(t.index).SetVisible(true);
        platform::PlaceLabel(Label9(t.index), *this, QString::fromUtf8(t.caption), t.labelLeft, 615);
        Label9(t.index).SetForeColor(platform::vbBlack);
    }
    Image3.Click = [this](int i) { Image3_Click(i); };
    Label9.Click = [this](int i) { Label9_Click(i); };
    CloseOnSpace();
}

void Form25::Form_Load()
{
    LoadListFrame(QStringLiteral("face11.jpg"));
    Form1& w = app().Form1();
    CentreOver(w);
    ResultsMode = w.ModeIndex;
    for (int k = 0; k < kTabCount; ++k)
        Image3(k).LoadPicture(TabPicture(false));
    const int k = TabOfMode(ResultsMode);
    Image3(k).LoadPicture(TabPicture(true));
    // The picture is raised first and the caption after it, or the picture would cover its
    // caption.
    Image3(k).ZOrder(0);
    Label9(k).ZOrder(0);
    ListLoad();
    for (int i = 0; i < 5; ++i)
        Picture4(i).SetTop(Picture3.Top());
}

void Form25::SelectTab(int k)
{
    for (int i = 0; i < kTabCount; ++i)
        Image3(i).LoadPicture(TabPicture(i == k));
    Image3(k).ZOrder(0);
    Label9(k).ZOrder(0);
}

void Form25::Image3_Click(int Index)
{
    if (Index < 0 || Index >= kTabCount)
        return;
    SelectTab(Index);
    ResultsMode = ModeOfTab(Index);
    // Rebuilding takes the main window's list afresh, so scores saved since the last build appear
    // too.
    ListLoad();
}

// The dictation average of the lesson, in three digits, is the caption the dictation left.
void Form25::wd2()
{
    WriteScore(6, app().Form1().Label1(kDictationAverageDigits).Caption());
}

void Form25::ExitCommand_Click()
{
    app().Form25.Unload();
}

Form35::Form35()
{
    DesignFrame(kExamFrame);
    DesignTable(QStringLiteral("次"), 570, 8700);
    CloseOnSpace();
}

void Form35::Form_Load()
{
    LoadListFrame(QStringLiteral("face08.jpg"));
    CentreOnScreen();
    ResultsMode = 0;
    ListLoad();
}

void Form35::ExitCommand_Click()
{
    app().Form35.Unload();
}
