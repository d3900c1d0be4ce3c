#pragma once

#include <QRectF>

#include "platform/control_array.h"

class Form1;
namespace platform {
class Control;
class Label;
}

// Main window layout, window chrome and the mini window.
class Layout
{
public:
    explicit Layout(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // The relayout of the whole window for its current size.
    void WinMax();

    // Window chrome.
    int GetTaskbarHeight();
    void MaxCommand_Click();
    void NormalCommand_Click();
    void WinSize();
    // The window's size and place alone, normal (the stored rectangle) or maximised, without
    // the relayout that follows them.
    void SizeNormal();
    void SizeMaximised();
    // The parts of the window that its first screen shows, laid out for its size: the frame, the
    // left pane with the course trees, the text pages, the full-text panel and the status line.
    // The rest waits for the relayout.
    void LayFirstScreen();
    // The stored normal rectangle, brought onto the work area.
    void PlaceStoredRectangle();
    void ToggleMaximised();
    // A press at (x, y) on a control that can start a drag of the window notes that point's place
    // in the window; each move then puts the window so that the point lies under the pointer.
    void StartWindowDrag(const platform::Control& pressed, double x, double y);
    void DragWindow();
    void Form_Resize();
    void GripMove(int Button, double x, double y);
    void EndGripResize();
    void HideRightAndBottomBorders();
    // The window's right and bottom edge strips while the pointer moves over them.
    void EdgeResize(int index, int Button, double X, double Y);
    // Dragging a floating panel Picture7(panel), and the window by its tab icon.
    void StartPanelDrag(double X, double Y);
    void DragPanel(int panel, int Button, double X, double Y);
    void StartTabIconDrag(double X, double Y);
    void DragByTabIcon(int Button, double X, double Y);
    // Moves IconImage(index) by offset twips right and down: +15 pressed, -15 released.
    void PressIcon(int index, double offset);
    void ShowVideoForm(bool shown);
    void PlaceLevelTipByTypingBox();
    // The word-level tip clear of the text of a sentence panel: the word it tells of (screen
    // twips), the panel's word labels, its Chinese line and its width.
    void PlaceLevelTipClear(const QRectF& word, platform::ControlArray<platform::Label>& words,
                            const platform::Control& chinese, double panelWidth);
    // Full screen left: while the pointer stands on the close button, which took the place of
    // full screen's exit button, the close button takes no click until the pointer has left it.
    void HoldCloseUnderPointer();
    bool PointerOnClose() const;
    void PlaceFirstSentenceIcons();
    void PlaceProgressPanel();

    // The mini strip.
    void SetMiniMode();
    void MiniClose();
    void MiniLabel_MouseDown();
    void MiniLabel_MouseUp();
    void ReenterMiniStrip();
    void MiniBack_Click();
    void MiniNext_Click();
    void MiniPlay_Click();
    void MiniPause_Click();
    void MiniChinese_Click();
    void MiniExit_Click();
    void DockSubtitleBar();
    void MiniCommand_Click();
    // The strip's close and minimise buttons.
    void LeaveMiniStrip();
    void MinimiseFromMiniStrip();
    void PopupMiniMenu();

    // Exit and the small handlers of the window.
    void ExitCommand_Click();
    void KeyReturn();
    void Form_KeyUp(int& KeyCode, int Shift);
    void SetOptionPicture();
    void SetRoundLabelLeft();
    void SetAllSetIconLeft();
    void Timer18_Timer();
    void WinTimer_Timer();
    void SetFocusTimer_Timer();

private:
    // Steps of the relayout, in their order.
    void LayFrame();
    void LayFrameEdges();
    void LayTitleTiles();
    void LayDivider();
    void LaySideBorders();
    void LayBottomBorder();
    void LayCorners();
    void LayTextPages();
    void LayTextPageScrollBars();
    void LayTextPageBottomRow();
    void LayModePanelFrames();
    void LayPanelBottomBars();
    void LayNoteBox();
    void LayStatusLine();
    void LayFullTextPanelAndTrees();
    double ChineseToggleLeftOfProgress();
    void LayVideoAreaAndSentenceLines();
    void WrapSentenceLine(double lineHeight, bool english);
    void LayChineseCopies();
    void LayDictationPanelAndVideoStrip();
    void LaySettingsIconsAndFillIn();
    void LayFillInBox();
    void LayTextViewsAndReverseDictation();
    void LayTypingBoxAndMarkers();
    void LayReverseDictationHints();
    void LayFullTextAndClosingSteps();
    void PlaceKeyHelpLinks();
    void LayNewWordList();

    // Chrome and mini strip helpers.
    double WorkAreaHeight() const;
    void PlaceSatellites();
    void FrameMouseDown(const platform::Control& pressed, double x, double y);
    void MoveWindowUnderPointer();
    void FrameMouseMove(int Button, double x, double y, bool titleTile);
    void ResizeMinimumSize();
    void ResizeVideoWindow();
    void PlaceChromeForSize();
    void ShowRightAndBottomBorders();
    void EnterMiniStrip(bool fromToolbar);
    void LayMiniWords(double limit);
    void LayMiniChinese(double limit);
    void ApplyWindowModeGeometry();
    void MiniEnglishTextLabel_MouseMove(int index);
    void MiniEnglishTextLabel_MouseUp(int index, int Button);
    void ShowMiniWordCard(int index);
    void Image15_MouseDown(int Button, double x, double y);
    void Image15_MouseMove(int Button);
    void WireChrome();
    void WireMiniStrip();
    void WireWindowHandlers();
    void Image1_Click();
    void mailLabel_Click();
    void SenPlayCommand_MouseDown(int Button);
    void Picture4_MouseMove();
    void RegLabel_MouseDown();
    void RegLabel_MouseUp();
    // A label that serves as a button sinks by 15r while pressed (step 1) and rises on release
    // (step -1).
    void PressLabel(platform::Label& label, int step);
    void CentreTimingEditor();
    void UnloadForExit();

    Form1& w;
    // Set when the exit sequence begins: a second way out taken meanwhile (a signal, the session's
    // end, a close while a message box of the sequence is open) finds it running and returns.
    bool exiting_ = false;
};
