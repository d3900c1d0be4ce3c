#include "app/form1.h"

#include <QApplication>

#include "catalog/catalogue.h"
#include "platform/screen.h"

Form1::Form1()
{
    Design();
    Connect();
}

Form1::~Form1() = default;

void Form1::Design()
{
    SetBorderStyle(0);
    SetCaption(QStringLiteral("Yarvenly"));
    KeyPreview = true;
    SetBackColor(platform::vbWhite);
    DesignAppControls();
    DesignLayoutControls();
    DesignModesControls();
    DesignDispatchControls();
    DesignCatalogControls();
    DesignTextViewControls();
    DesignLessonControls();
    DesignLessonPanels();
    DesignSentenceControls();
    DesignSentencePanels();
    DesignPlaybackControls();
}

void Form1::Connect()
{
    lesson.connect();
    sentence.connect();
    playback.connect();
    settings.connect();
    modes.connect();
    dispatch.connect();
    layout.connect();
    textview.connect();
    catalog.connect();
    words.connect();
    wordcard.connect();
    wordwindows.connect();
    exercises.connect();
    dictation.connect();
    records.connect();
    scorewindows.connect();
    review.connect();
    notebook.connect();
    video.connect();
    display.connect();
    menus.connect();
    editing.connect();
    selfbooks.connect();
    reference.connect();
}

void Form1::Form_Load()
{
    const QRectF area = platform::Screen::WorkArea();
    const double w = 12255, h = 9115;
    Move(area.left() + std::max(0.0, (area.width() - w) / 2), area.top() + std::max(0.0, (area.height() - h) / 2), w, h);
    OpenFirstLesson();
}

// Until start-up reopens the learner's last lesson, the catalogue is built and the first lesson
// of the default course opens here; start-up takes this place over.
void Form1::OpenFirstLesson()
{
    catalog.dmn();
    CurrentBook = DefaultCourse();
    LessonIndex = 1;
    CurrentSenIndex = 1;
    for (int i = 1; i <= TreeView1.Nodes.Count(); ++i)
        if (TreeView1.Nodes(i).Text() == CurrentBook)
            NodeIndex = i + 1;
    lesson.LoadData();
}

// A close by the window manager or the end of the session runs the exit sequence, which saves
// the settings and study records and unloads every window itself.
void Form1::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (UnloadMode != platform::vbFormControlMenu && UnloadMode != platform::vbAppWindows)
        return;
    Cancel = 1;
    layout.ExitCommand_Click();
}

void Form1::Form_Resize()
{
    layout.Form_Resize();
}
