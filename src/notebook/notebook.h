#pragma once

#include <QString>

class Form1;

// Notebooks, key sentences, notes and favourite lessons.
class Notebook
{
public:
    explicit Notebook(Form1& w) : w(w) {}
    void connect();              // gives the panel's events and the menu items to the handlers

    // Key sentences. SetAllKeySen toggles the current sentence's key mark, only while the whole
    // lesson shows and Ctrl is held (AllSetWord); the rule passes mark every sentence with a new
    // word or a note, or clear every mark, and reload the lesson.
    void SetAllKeySen();
    void AutoWordSen();
    void AutoNoteSen();
    void AutoDelSen();
    // The menu items: the current sentence's mark (told at the first use of a run), the
    // highlight, the whole text or key sentences only, the submenu "重点句设置".
    void SetKeySen_Click();
    void WordSetSen_Click();
    void ShowKeySen_Click();
    void ShowTextMode_Click(int Index);
    void ymk_Click(int Index);
    void KeyImage_Click(int Index);
    // Shows the key-sentence selector window "重点句选择器" over the main window.
    void ShowKeySenSelector();

    // The notebook: the current sentence or every key sentence of the lesson into the target
    // notebook, the current sentence out of the open notebook, the target notebook's choice.
    void SetNote();
    void smw();
    void ToDel();
    void CurrentNoteIndex_Click(int Index);
    void ToNote_Click();
    void WordSetNote_Click();
    void irk_Click(int Index);
    // The buttons of the notebook panels: open the notebook, close the note-added panel, the
    // sentence's note panel and the rename panel.
    void OpenNotebook();
    void CloseNoteAdded();
    void CloseSentenceNote();
    void CloseRenamePanel();
    // "确定" of the rename panel: the open notebook takes the typed name.
    void RenameNotebook();

    // Sentence notes: the two note boxes mirror each other; a box that loses the focus writes
    // its note into the current sentence's record. CommitNote writes a note still waiting in the
    // boxes into the sentence it belongs to, before another sentence is shown.
    void SenNoteText_Changed();
    void SenNoteText_MouseDown();
    void AllNoteText_Changed();
    void SenNoteText_LostFocus();
    void AllNoteText_LostFocus();
    void NoneNoteLabel_Click();
    void WordSetAll_Click();
    void CommitNote();
    // Both boxes show a sentence's note: a note longer than the boxes lay out at once is shown
    // cut, locked, and never written back from them.
    void ShowSentenceNote(const QString& note);
    // The sentence whose note the boxes hold, remembered as each sentence is shown.
    void NoteShown();

    // Opens the lesson-note window and the book-introduction window of the open lesson.
    void wsv();
    void wsf();

    // Favourites: the open lesson into \SETTING\lf.dll, and a stored favourite opened again.
    void LessonSave();
    bool EnterFavourite(const QString& record);

private:
    // Key sentences.
    void MarkCurrentSentence(bool mark);
    void ColourKeySentences();
    void KeySenMenuCommand(const QString& caption);
    void RunRulePass(bool (*qualifies)(Form1&, int), bool mark);
    // Notebook.
    bool SaveNotebookBuffer();
    bool SaveAddedEntries(const QString& before, const QString& tip);
    void ShowNotebookTip(const QString& text);
    void DeleteOnlyEntry();
    void OpenDefaultLesson();
    bool RefuseFilteredDelete();
    // Notes.
    void WriteNote(const QString& note);
    void ShowNewestNote();
    void RenameStudyListRecord(const QString& oldName, const QString& newName);
    void ConnectMenus();
    void LoadNotebookNames();

    Form1& w;
};
