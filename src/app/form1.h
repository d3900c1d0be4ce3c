#pragma once

#include "app/controls.h"
#include "app/startup.h"
#include "app/state.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "platform/windowed.h"
#include "platform/windowless.h"
#include "lesson/lesson.h"
#include "lesson/controls.h"
#include "lesson/state.h"
#include "sentence/sentence.h"
#include "sentence/controls.h"
#include "sentence/state.h"
#include "playback/playback.h"
#include "playback/controls.h"
#include "playback/state.h"
#include "settings/settings.h"
#include "settings/controls.h"
#include "settings/state.h"
#include "modes/modes.h"
#include "modes/controls.h"
#include "modes/state.h"
#include "dispatch/dispatch.h"
#include "dispatch/state.h"
#include "dispatch/controls.h"
#include "layout/layout.h"
#include "layout/controls.h"
#include "layout/state.h"
#include "textview/textview.h"
#include "textview/controls.h"
#include "textview/state.h"
#include "catalog/catalog.h"
#include "catalog/controls.h"
#include "catalog/state.h"
#include "words/words.h"
#include "words/controls.h"
#include "words/state.h"
#include "wordcard/wordcard.h"
#include "wordcard/state.h"
#include "wordcard/controls.h"
#include "wordwindows/wordwindows.h"
#include "wordwindows/state.h"
#include "exercises/exercises.h"
#include "exercises/controls.h"
#include "exercises/state.h"
#include "dictation/dictation.h"
#include "dictation/controls.h"
#include "dictation/state.h"
#include "records/records.h"
#include "records/state.h"
#include "records/overview_state.h"
#include "records/controls.h"
#include "scorewindows/scorewindows.h"
#include "scorewindows/state.h"
#include "review/review.h"
#include "review/state.h"
#include "notebook/notebook.h"
#include "notebook/controls.h"
#include "notebook/state.h"
#include "video/video.h"
#include "video/controls.h"
#include "video/state.h"
#include "display/display.h"
#include "display/state.h"
#include "menus/menus.h"
#include "menus/state.h"
#include "editing/editing.h"
#include "editing/state.h"
#include "editing/controls.h"
#include "selfbooks/selfbooks.h"
#include "selfbooks/state.h"
#include "reference/reference.h"
#include "reference/state.h"

// The main window: it owns the program's shared state (every subsystem's variables under their
// own names) and one object per subsystem, whose procedures act on that state.
class Form1 : public platform::Form,
              public AppState,
              public AppControls,
              public LessonState,
              public LessonControls,
              public SentenceState,
              public SentenceControls,
              public PlaybackState,
              public PlaybackControls,
              public SettingsState,
              public SettingsControls,
              public ModesState,
              public ModesControls,
              public DispatchState,
              public LayoutState,
              public LayoutControls,
              public TextViewState,
              public TextViewControls,
              public CatalogState,
              public CatalogControls,
              public WordsState,
              public WordsControls,
              public WordCardState,
              public WordWindowsState,
              public ExercisesState,
              public ExercisesControls,
              public DictationState,
              public DictationControls,
              public RecordsState,
              public StudyOverviewState,
              public RecordsControls,
              public ScoreWindowsState,
              public ReviewState,
              public NotebookState,
              public NotebookControls,
              public VideoState,
              public VideoControls,
              public DisplayState,
              public MenusState,
              public EditingState,
              public SelfBooksState,
              public ReferenceState
{
public:
    Form1();
    ~Form1() override;

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Resize() override;

    Lesson lesson{*this};
    Sentence sentence{*this};
    Playback playback{*this};
    Settings settings{*this};
    Modes modes{*this};
    Dispatch dispatch{*this};
    Layout layout{*this};
    TextView textview{*this};
    Catalog catalog{*this};
    Words words{*this};
    WordCard wordcard{*this};
    WordWindows wordwindows{*this};
    Exercises exercises{*this};
    Dictation dictation{*this};
    Records records{*this};
    ScoreWindows scorewindows{*this};
    Review review{*this};
    Notebook notebook{*this};
    Video video{*this};
    DisplaySettings display{*this};
    Menus menus{*this};
    Editing editing{*this};
    SelfBooks selfbooks{*this};
    Reference reference{*this};
    StartUp startup{*this};

    // Names the start-up steps use for variables that other subsystems keep under their own
    // names: program starts (field 47), the sentence the lesson opens at (field 2), the film
    // courses, and the held Ctrl key.
    int& StartCount = UseNum;
    int& SavedSenIndex = ShownSentenceNumber;
    QString& VideoCourseTitles = FilmCourseList;
    bool& CtrlKeyDown = CtrlHeld;

private:
    void Design();
    void DesignAppControls();
    void DesignLayoutControls();
    void DesignPanelPlaces();
    void DesignEdgeStrips();
    void DesignWindowButtons();
    void DesignToolbarAndStatus();
    void DesignMiniStrip();
    void DesignModesControls();
    void DesignDispatchControls();
    void DesignEditingControls();
    void DesignNotebookControls();
    void DesignExercisesControls();
    void DesignCatalogControls();
    void DesignTextViewControls();
    void DesignTextViewTemplates();
    void DesignTextViewTips();
    void DesignLessonControls();
    void DesignLessonPanels();
    void DesignSentenceControls();
    void DesignSentencePanels();
    void DesignPlaybackControls();
    void DesignWordsControls();
    void DesignWordList();
    void DesignWordBrowse();
    void DesignWordCardControls();
    void Connect();
};
