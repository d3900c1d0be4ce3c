#pragma once

#include <QString>

// Variables of this subsystem, kept on Form1 under their own names.
struct LayoutState
{
    // The pointer position inside the pressed control when a window or panel drag starts, twips.
    double DragOriginX = 0;
    double DragOriginY = 0;
    // The point of the window pressed when a drag of the window starts, twips from its top left
    // corner: the drag keeps that point under the pointer.
    double WindowDragX = 0;
    double WindowDragY = 0;
    // Wrap widths of the sentence lines of the sentence panels and of the free-typing panel, twips.
    double SenLineWidth = 0;
    double WriteLineWidth = 0;
    // 0 the mini strip shows its Chinese line, 1 it hides it.
    int MiniShowChinese = 0;
    // The address the support mail link writes to.
    QString SupportMailAddress = QStringLiteral("support@yarvenly.org");

    // "1" while the window is maximised.
    QString WindowsMode = QStringLiteral("0");
    // The close button takes no click: the pointer stood on it as full screen was left, over the
    // exit button of full screen, and has not left it since.
    bool CloseHeld = false;
};
