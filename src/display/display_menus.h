#pragma once

class Form1;

// The display settings' procedures: the font menus and font steps, the colour menus and the view
// switches of the full-text settings menu. They keep nothing of their own, so a caller makes one
// on the main window when it needs it; DisplaySettings::connect gives them the menu items.
class DisplayMenus
{
public:
    explicit DisplayMenus(Form1& w) : w(w) {}

    // Full-text fonts: 0 English font, 1 Chinese font, 3 the defaults.
    void AllFontSize_Click(int Index);
    // One font step of the full text, the sentence page and the new-word list (not bound to any
    // item, as the main window offered them).
    void AllSetFontBig();
    void AllSetFontSmall();
    // Sentence-screen fonts and mini-window fonts: 0 English, 1 Chinese, 3 the defaults.
    void SenSize_Click(int Index);
    void MiniSize_Click(int Index);
    // Derives the word-browse screen's fonts from the sentence fonts and stacks its rows.
    void ndm();
    // One font step of the sentence screens or of the mini window's font holders (unbound).
    void SenSetFontBig();
    void SenSetFontSmall();
    void MiniSetFontBig();
    void MiniSetFontSmall();

    // Colour themes and highlight colours: 0 to 2 fixed themes, 4 a colour of the learner's.
    void BackColorSet_Click(int Index);
    // Mask colours: 0 English, 1 Chinese.
    void FaceColor_Click(int Index);
    void SetSenColor_Click();
    void WordToolColor_Click();

    // View switches of the full-text settings menu: 0 with Chinese lines, 1 English only.
    void TextStyle_Click(int Index);
    void ShowIndex_Click();
    void ShowNumForm_Click();

private:
    void StepAllFonts(double step, double phoneticStep);
    void StepSenFonts(double step, double infoStep);
    void StepMiniFonts(double step);
    Form1& w;
};
