/*
 * Unscoped enums, so the values convert to int by themselves and combine with | and &. Code
 * compares and stores the plain numbers, so each value has to stay as it is.
 */
#pragma once

// Constants of the old window system that the program's code speaks in: mouse buttons, shift
// flags, key codes, message-box buttons and answers.
namespace platform {

// Single bits, as several buttons can be held at once: left and right together are 3.
enum MouseButton { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftFlag { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Three groups added together: buttons 0 to 5, icons in steps of 16, the default button in steps
// of 256. vbYesNo + vbQuestion + vbDefaultButton2 is 292. The icon is a number, not a set of bits:
// 48 contains 32.
enum MsgBoxStyle {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

enum AlignmentConstant { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };
enum BackStyleConstant { vbTransparent = 0, vbOpaque = 1 };
enum WindowStateConstant { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
enum FormShowConstant { vbModeless = 0, vbModal = 1 };
enum MousePointerConstant {
    vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbSizePointer = 5, vbSizeNESW = 6, vbSizeNS = 7,
    vbSizeNWSE = 8, vbSizeWE = 9, vbUpArrow = 10, vbHourglass = 11, vbNoDrop = 12, vbArrowHourglass = 13,
    vbArrowQuestion = 14, vbSizeAll = 15, vbCustom = 99,
};
enum QueryUnloadConstant { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2, vbAppTaskManager = 3 };

// Key codes as the old system numbered them.
enum KeyCodeConstant {
    vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17, vbKeyMenu = 18,
    vbKeyPause = 19, vbKeyCapital = 20, vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33, vbKeyPageDown = 34,
    vbKeyEnd = 35, vbKeyHome = 36, vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40,
    vbKeyInsert = 45, vbKeyDelete = 46,
    // Only the ends of each run are named; digit 5 is 48 + 5 = 53.
    vbKey0 = 48, vbKey9 = 57, vbKeyA = 65, vbKeyZ = 90,
    vbKeyNumpad0 = 96, vbKeyNumpad9 = 105, vbKeyMultiply = 106, vbKeyAdd = 107, vbKeySubtract = 109,
    vbKeyDecimal = 110, vbKeyDivide = 111,
    // The following names count up from 112, so vbKeyF12 is 123 and the order matters.
    vbKeyF1 = 112, vbKeyF2, vbKeyF3, vbKeyF4, vbKeyF5, vbKeyF6, vbKeyF7, vbKeyF8, vbKeyF9, vbKeyF10,
    vbKeyF11, vbKeyF12,
};

}  // namespace platform
