#include "app/form1.h"

#include <QApplication>

#include "modes/panel_bars.h"
#include "platform/events.h"
#include "records/overview_panel.h"

Form1::Form1()
{
    Design();
    Connect();
    DesignPanelBars(*this);
}

// The main window goes at the program's end only: no handler runs from here on, while its parts
// and the windows it owns go in turn (a box that goes or hides still raises its focus-out).
Form1::~Form1()
{
    platform::StopEventHandlers();
}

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
    DesignEditingControls();
    DesignNotebookControls();
    DesignExercisesControls();
    DesignCatalogControls();
    DesignTextViewControls();
    DesignLessonControls();
    DesignLessonPanels();
    DesignSentenceControls();
    DesignSentencePanels();
    DesignPlaybackControls();
    DesignWordsControls();
    DesignWordCardControls();
    DesignStudyOverview(*this);
    DesignExercisePanels(*this);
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
    startup.Run();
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
