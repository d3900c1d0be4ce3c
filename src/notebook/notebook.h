#pragma once

class Form1;

// Notebooks, key sentences, notes and favourite lessons.
class Notebook
{
public:
    explicit Notebook(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Toggles the current sentence's key mark while Ctrl is held.
    void SetAllKeySen();
    // Copies the current sentence into the notebook.
    void SetNote();
    // Removes the current sentence from the open notebook lesson.
    void ToDel();
    // Shows the key-sentence selector window "重点句选择器" over the main window.
    void ShowKeySenSelector();
    // The buttons of the notebook panels: open the notebook, close the note-added panel, the
    // sentence's note panel and the rename panel.
    void OpenNotebook();
    void CloseNoteAdded();
    void CloseSentenceNote();
    void CloseRenamePanel();

    // Opens the lesson-note window and the book-introduction window of the open lesson.
    void wsv() {}
    void wsf() {}

    // "确定" of the rename panel: the open notebook takes the typed name.
    void RenameNotebook();

private:
    void ShowNewestNote();

    Form1& w;
};
