#pragma once

class Form1;

// The one handler of each shared control array and of the deferred-action timers: each element
// or job is routed to its owner. Dispatch itself keeps the keyboard map, key help, tips and hold
// repeats.
class Dispatch
{
public:
    explicit Dispatch(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // The one handler of the 54 deferred-action timers: runs the job of the element that fired.
    void Timer25_Timer(int index);

    // Hold-to-repeat.
    void HoldRevealSentenceJob();
    void BackHoldRevealJob();
    void WordNextRepeatJob(int index);
    void TypingRevealRepeatJob(int index);
    void HoldRevealLettersJob(int index);
    // Tips.
    void HideEdgeTipJob();
    void HideHoverTipJob();
    void KeepHoverTip();
    void HideTipsOver(int label);

    // Pointer handlers of the icon, label and floating-panel arrays.
    void IconImage_MouseDown(int index, int Button, int Shift, double X, double Y);
    void IconImage_MouseMove(int index, int Button, int Shift, double X, double Y);
    void IconImage_MouseUp(int index, int Button, int Shift, double X, double Y);
    void IconImage_DblClick(int index);
    void Label1_MouseDown(int index, int Button, int Shift, double X, double Y);
    void Label1_MouseMove(int index, int Button, int Shift, double X, double Y);
    void Label1_MouseUp(int index, int Button, int Shift, double X, double Y);
    void Picture7_Click(int index);
    void Picture7_MouseDown(int index, int Button, int Shift, double X, double Y);
    void Picture7_MouseMove(int index, int Button, int Shift, double X, double Y);

    // The keyboard map of the main window: every key reaches it before the focused control,
    // which still receives the key afterwards.
    void Form_KeyDown(int& KeyCode, int Shift);
    // The shared buttons of the floating panels, the label links and the panels' settings icons.
    void Command12_Click(int index);
    void Label1_Click(int index);
    void Image10_Click(int index);
    // The typing boxes of the shared array.
    void Text1_Change(int index);
    void Text1_KeyPress(int index, int& KeyAscii);
    void Text1_MouseUp(int index, int Button, int Shift, double X, double Y);

private:
    bool RunPanelJob(int index);
    bool RunHoldJob(int index);
    bool RunWordJob(int index);

    // Keys: the frame's tail, the modifiers and Backspace.
    void KeyAction(int code);
    void KeyTail(int code);
    void CtrlKey();
    void AltKey();
    void BackspaceKey();
    // Navigation keys.
    void SpaceKey();
    void PageUpKey();
    void PageDownKey();
    void HomeKey();
    void LeftKey();
    void UpKey();
    void RightKey();
    void DownKey();
    // A press of → or F8 on a complete sentence of word dictation goes on to the next sentence:
    // one made after the key was let go, never a held key's repeat.
    bool FreshStepPress() const;
    // Function keys.
    void F1Key();
    void F2Key();
    void F3Key();
    void F4Key();
    void F5Key();
    void F6Key();
    void F7Key();
    void F8Key();
    void F9Key();
    void F10Key();
    void F11Key();
    void F12Key();
    // Key help.
    void ShowKeyHelp(int index);

    Form1& w;
};
