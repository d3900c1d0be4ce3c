#pragma once

class Form1;

// Exercise and word-screen options: word browse's advance and scores, word fill-in's hints,
// practice or test and filling, ordering's word pool and pass mark, sentence recall's word repeat
// and levels, text recall's cover, reverse dictation's word read and levels, and word dictation's
// filling. Each takes effect at the screen's next use of the option.
class ExerciseOptions
{
public:
    explicit ExerciseOptions(Form1& w) : w(w) {}
    void connect();              // gives the items to the handlers below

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
    Form1& w;
};
