#pragma once

class Form1;
class MenuArray;
namespace platform {
class Menu;
}

// The popup menus and the per-mode options.
class Menus
{
public:
    explicit Menus(Form1& w) : w(w) {}
    void connect();              // gives the menu items to their handlers

    // Read counts: how often each mode reads a sentence (0 not by itself), and how often word
    // browse reads a word. A choice counts from the reading loop's next decision.
    void ReadCountSet_Click(MenuArray& group, int Index);
    // Gaps: the mode's repeat timer gets the item's gap at once and the mode keeps its code.
    void ReadTimeSet_Click(MenuArray& group, int Index);
    void WordIntTimeSet_Click(int Index);
    // Speed: every speed menu of every mode, 0 normal or 1 slow.
    void SpeedSet_Click(MenuArray& group, int Index);
    // Applies the speed of SpeedChoice: refused with the backup engine; else every speed menu
    // ticks it, the sentence player takes its rate and the current sentence starts again.
    // True when applied.
    bool SetRateMenu();
    // Ctrl+F9: normal and slow speed change places in every speed menu and on the sentence player;
    // no engine test, and the reading loop and continuous video play run on.
    void ToggleSpeed();
    // Reading flow: the next-lesson switch (sentence study and its video twin), the end of
    // continuous full-text play, the mini strip's loop, sentence study's advance, the recording
    // engine, the voice options and the window openers of the full-text menu.
    void AutoNextLesson_Click();
    void htm_Click(int Index);
    void ReadEnd_Click(int Index);
    void LessonReturnSet_Click(int Index);
    void SenReadSet_Click(int Index);
    void SenRecSet_Click(int Index);
    void bjk_Click(int Index);
    void LessonFace_Click(int Index);
    void HelpTool_Click(int Index);
    // The items of "学习统计": the study overview and the daily points window.
    void OpenWin_Click(int Index);
    // Display switches: a mode's Chinese line under its cover, sentence study's Chinese with its
    // note, free typing's Chinese and English lines, and the word hints of word fill-in.
    void CoverSwitch_Click(platform::Menu& item);
    void SenModeChinese_Click();
    void SetChineseText_Click();
    void SetEnglishText_Click();
    void WordHint_Click(platform::Menu& item);
    void CurrentWordRead_Click();
    // The options menu of the mode panel whose settings icon Image10(index) was clicked.
    void PopupModeSettings(int index);
    // A press on a mode's panel: left pauses the voice, right pops up that mode's options.
    void PanelPress(int Button, platform::Menu& options);
    // The sentence current when a popup menu opens is the one its sentence actions act on: the
    // reading loop goes on while the menu stands open. An item chosen is let run (true) after
    // that sentence is current again; a sentence action whose lesson or view is no longer the
    // open one does nothing.
    void PinPopupSentence();
    bool ReturnToPopupSentence(platform::Menu& item);

    // Dictation: practice or test of reverse dictation and of word dictation with free spelling;
    // practice or test of each side (hst, wpt practice; hsk, wpk test) is also what the exam
    // switches with. The pass marks, the score items and the hidden spelling-way items.
    void BackTestSet_Click(int Index);
    void PenStudySet_Click(int Index);
    void hst();
    void wpt();
    void hsk();
    void wpk();
    // The practice and test items of the dictation menus, shown and enabled by WriteTestMode and
    // the automatic hints alone; every switch and start-up run it, so the menus never disagree.
    void ShowPracticeOrTestItems();
    void SetPass_Click(int Index);
    void SetBackPass_Click(int Index);
    void WordMode1_Click();
    void PenMode2_Click();

    // Exercise and word-screen options: word browse's advance and scores, word fill-in's hints,
    // practice or test and filling, ordering's word pool and pass mark, sentence recall's word
    // repeat and levels, text recall's cover, reverse dictation's word read and levels, and word
    // dictation's filling. Each takes effect at the screen's next use of the option.
    void RecordModeSet_Click(int Index);
    void SelectPlayMode_Click(int Index);
    void CurrentWordFrist_Click();
    void ReadAfterWrite_Click();
    void ReadWordSen_Click();
    void SetTheMode_Click(int Index);
    void SetTheFill_Click(int Index);
    void SetTheWord_Click(int Index);
    void WordOrderTab_Click(int Index);
    void RightNum_Click(int Index);
    void OrderRightSet_Click(int Index);
    void CueReadInt_Click(int Index);
    void CueWordLevel_Click();
    void CueWordPlay_Click();
    void CurrentClickMode_Click(int Index);
    void RSW_Click(int Index);
    void BackSetNum_Click(int Index);
    void FillWordMode_Click(int Index);

private:
    void ConnectReadingOptions();
    void ConnectReadingFlow();
    void ConnectDisplaySwitches();
    void ConnectDictationOptions();
    void ConnectExerciseOptions();
    void PracticeMode(bool reverse);
    void TestMode(bool reverse);
    void SpellingWay(int mode);
    void ToggleChineseReading();
    void ShowExamCentre();
    Form1& w;
};
