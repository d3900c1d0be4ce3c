#pragma once

#include <QString>

class Form1;

// The sentence-recall screen: what the pointer does on the hidden words of the sentence (press,
// release, double click, hover) in the sub-modes "0" listen and uncover and "1" uncover with
// hints, the panel's buttons and Chinese line, the page clicks that move on, and "全显". Its state
// lives on the main window, so a handler object holds none and is made for each event.
class RecallScreen
{
public:
    explicit RecallScreen(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers below

    void ClickWordLabel_MouseDown(int Index, int Button);
    void ClickWordLabel_MouseUp(int Index, int Button);
    void ClickWordLabel_DblClick(int Index);
    void ClickWordLabel_MouseMove(int Index);
    void ClickWordModePicture_MouseDown(int Button);
    void ClickWordModePicture_MouseMove();
    void ClickWordModePicture_Click();
    // The bar: 0 "朗读", 1 the first sentence's "上一句", 2 "全显", 3 "中文", 4 "重置"; and the
    // previous, next and last-sentence buttons.
    void ClickWordModeCommand_Click(int Index);
    void ClickWordModeCommand_MouseDown(int Index, int Button);
    void WordBackCommand_Click();
    void WordNextCommand_Click();
    void WordBegainCommand_Click();
    void WordBegainCommand_MouseMove();
    void ClickWordChineseLabel_Click();

    // Every token shown: text black on the page colour, underlines and word frame hidden.
    void ShowAllWords();
    // The tip box under the Chinese line shows `text`, sized to it.
    void ShowTip(const QString& text);
    // The all-shown test: true when no letter word lies under the mask; then the tip box shows
    // `tip`, else it is hidden. RecallAllShown keeps the answer.
    bool AllShownTest(const QString& tip);

private:
    // A letter word: the pointer of its sentence label is the hand.
    bool IsLetterWord(int i) const;
    bool IsListenChoiceUp() const;
    // Word i hidden under the mask with its underline and frame, or shown without them.
    void CoverWord(int i);
    void UncoverWord(int i);
    // The tests of the release and double click (text colour equals back colour).
    bool WordHidden(int i) const;
    // The frame drawn around word i, in front.
    void FrameWord(int i);
    // Word i looked up: read, its card shown, the word buttons set.
    void LookUp(int i);
    // Word i taken as the current word and read (the hover and the right-click reading).
    void TakeAndRead(int i, bool read);
    // The hint panel under word i: moved (left-button releases) or opened afresh (right click).
    void MoveHintPanelUnder(int i);
    void OpenHintPanelUnder(int i);
    void LeftRelease(int i);
    void RightRelease(int i);
    void HoverOnHiddenWord(int i);
    void HideOtherScreenTips();
    void ShowAll_Click();
    // To the next sentence, or at the last one to the first sentence or the next lesson.
    void MoveOn();
    void StopWordLoop();

    Form1& w;
};
