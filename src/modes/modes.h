#pragma once

class Form1;

// Study modes, the keyboard map and the dispatchers of the shared commands.
class Modes
{
public:
    explicit Modes(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // The study-mode switch: shows the panel of ModeIndex and sets the mode up. It may rewrite
    // ModeIndex (dictation sub-mode, video fallback) and never gives the focus.
    void ModeSelect();
    // Whether the open course has video lessons (CurrentBook, LessonIndex).
    bool IsVideoCourse() const;

    void TabImage_Click(int index);
    // Finishes a mode change: video window, relayout after the video mode, notebook video.
    void sck();
    void IntoWordMode();
    void IntoRecord();
    // Moves the tab marker to the tab of a mode.
    void MoveTabMarker(int mode);
    // Reads token WordTokenIndex of the current sentence into CurrentWord; false, with the word
    // left as it was, when the position lies outside the sentence.
    bool TakeCurrentWordToken();

    // Gives the keyboard focus to the input control of the current mode and colours the
    // word-level tip for it; harmless at any time.
    void SetFoc();

private:
    void ModeSelectGuarded();
    void SetVideoTab(bool video);
    void ShowModePanel();
    void SetUpBeforePanels();
    void SetUpAfterPanels();
    void ShowVideoWindowForMode(bool video);
    void PointBackupEngineDisplay(bool video);
    void ResetModeHints();
    void ShowScorePanel();
    void EnterWordScreens();
    void StopModeTimers();
    void CarryNoteBoxes(int index);
    void FocusModeControl();
    void ColourLevelTip();

    Form1& w;
};
