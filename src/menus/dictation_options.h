#pragma once

class Form1;

// The practice/test, pass-mark, score and spelling-way items of the dictation menus. Practice or
// test of each side (hst, wpt practice; hsk, wpk test) is also what the exam switches with.
class DictationOptions
{
public:
    explicit DictationOptions(Form1& w) : w(w) {}
    void connect();              // gives the items to the handlers below

    void BackTestSet_Click(int Index);
    void PenStudySet_Click(int Index);
    void hst();
    void wpt();
    void hsk();
    void wpk();
    void SetPass_Click(int Index);
    void SetBackPass_Click(int Index);
    void WordMode1_Click();
    void PenMode2_Click();

private:
    void PracticeMode(bool reverse);
    void TestMode(bool reverse);
    void SpellingWay(int mode);
    Form1& w;
};
