#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "platform/tool_window.h"
#include "platform/vb.h"

namespace {
// Key codes the window system gives W, "=" and "\".
constexpr int kKeyW = platform::vbKeyA + ('W' - 'A');
constexpr int kKeyEquals = 187;
constexpr int kKeyBackslash = 220;

bool IsWordStepKey(int code)
{
    return code == platform::vbKeyLeft || code == platform::vbKeyRight || code == platform::vbKeyF7 ||
           code == platform::vbKeyF8;
}
}  // namespace

// Every key pressed while the main window is active; the key code is never changed, so the
// focused typing box or combo box still gets the key.
void Dispatch::Form_KeyDown(int& KeyCode, int Shift)
{
    const int code = KeyCode;
    w.LastKeyCode = code;
    w.BackCueAtBox = 1;
    KeyAction(code);
    KeyTail(code);
}

void Dispatch::KeyAction(int code)
{
    switch (code) {
    case platform::vbKeyEscape:
        if (!w.video.LeaveFullScreenByKey())
            platform::ToolWindow::CloseShownLast();
        break;
    case platform::vbKeyBack: BackspaceKey(); break;
    case platform::vbKeyShift: w.ShiftHeld = true; break;
    case platform::vbKeyControl: CtrlKey(); break;
    case platform::vbKeyMenu: AltKey(); break;
    case platform::vbKeyPause: w.playback.VoicePause(); break;
    case platform::vbKeySpace: SpaceKey(); break;
    case platform::vbKeyPageUp: PageUpKey(); break;
    case platform::vbKeyPageDown: PageDownKey(); break;
    case platform::vbKeyHome: HomeKey(); break;
    case platform::vbKeyLeft: LeftKey(); break;
    case platform::vbKeyUp: UpKey(); break;
    case platform::vbKeyRight: RightKey(); break;
    case platform::vbKeyDown: DownKey(); break;
    case kKeyW: w.dictation.RetypeWrongWords(); break;
    case platform::vbKeyF1: F1Key(); break;
    case platform::vbKeyF2: F2Key(); break;
    case platform::vbKeyF3: F3Key(); break;
    case platform::vbKeyF4: F4Key(); break;
    case platform::vbKeyF5: F5Key(); break;
    case platform::vbKeyF6: F6Key(); break;
    case platform::vbKeyF7: F7Key(); break;
    case platform::vbKeyF8: F8Key(); break;
    case platform::vbKeyF9: F9Key(); break;
    case platform::vbKeyF10: F10Key(); break;
    case platform::vbKeyF11: F11Key(); break;
    case platform::vbKeyF12: F12Key(); break;
    case kKeyEquals:
        if (w.ModeIndex == WordDictationMode && w.Picture7(kDictationDoneBanner).Visible())
            w.dictation.WordFill();
        break;
    case kKeyBackslash:
        if (w.ModeIndex == WordDictationMode && w.Picture7(kDictationDoneBanner).Visible())
            w.playback.NextSentenceOrEnd();
        else if (w.ModeIndex == SentenceTypingMode)
            w.dictation.WriteNextText();
        break;
    default: break;
    }
}

// After every key: a word step of dictation practice holds back the automatic hint until its
// release, any key but F9 to F11 ends the answer-box reveal, and the word card closes.
void Dispatch::KeyTail(int code)
{
    const int mode = w.ModeIndex;
    if (mode == WordDictationMode && w.WriteTestMode == 0 && IsWordStepKey(code) && !w.FillRepeating)
        w.FillRepeating = true;
    if (w.Text1(kDictationAnswerBox).Visible() && mode == WordDictationMode &&
        (code < platform::vbKeyF9 || code > platform::vbKeyF11))
        w.dictation.ReturnWrite();
    if (mode == WordDictationMode || (mode == ReverseDictationMode && code != platform::vbKeyControl))
        w.wordcard.HideCard();
}

// Ctrl arms Ctrl-click and Ctrl+F9, and takes the retest where a finished round offers it.
void Dispatch::CtrlKey()
{
    w.SenSetWord = true;
    w.AllSetWord = true;
    w.CtrlHeld = true;
    const int mode = w.ModeIndex;
    if (mode == WordBrowseMode && w.Label1(kChoiceRetest).Visible())
        w.exercises.SelectReturn();
    if (mode == WordFillInMode && w.Label1(kFillInRetest).Visible())
        w.exercises.WordReturn();
    if ((mode == WordDictationMode || mode == ReverseDictationMode) && w.Label1(kDictationRetest).Visible())
        w.exercises.WriteReturn();
}

// Alt arms Alt-click; while the sentence plays it takes one A-B step and stops the reading.
void Dispatch::AltKey()
{
    w.AllMiniWord = true;
    if (!w.ABReadCommand.Enabled())
        return;
    w.playback.hms();
    w.ABReadCommand.SetEnabled(false);
    w.playback.VoicePause();
}

void Dispatch::BackspaceKey()
{
    switch (w.ModeIndex) {
    case WordFillInMode: w.exercises.EraseFillInLetter(); break;
    case ReverseDictationMode:
    case WordDictationMode:
    case SentenceTypingMode: w.dictation.EraseLetter(); break;
    case WordBrowseMode: w.words.ClearSpelling(); break;
    default: break;
    }
}
