/*
 * Lays out the shared frame at design time and gives it its pictures and screen position at load
 * time. The label-array form of DesignFrame only prepares its element and hands it to the
 * single-label form. A derived window designs first and loads afterwards, since loading fills the
 * icon made by the design.
 */
#include "reference/framed_window.h"

#include "common/paths.h"
#include "platform/vb.h"

void FramedWindow::DesignFrame(const Frame& frame, platform::Label& title, const QString& caption)
{
    SetCaption(caption);
    Move(0, 0, frame.width, frame.height);
    IconImage(kIconTemplate).SetContainer(this);
    IconImage(kIconTemplate).SetVisible(false);
    IconImage.Load(kFaceIcon);
    IconImage(kFaceIcon).Move(frame.iconLeft, frame.iconTop, 240, 240);
    IconImage(kFaceIcon).SetStretch(true);
    IconImage(kFaceIcon).SetVisible(true);
    title.SetContainer(this);
    title.SetBackStyle(platform::vbTransparent);
    title.SetAutoSize(true);
    title.SetFont({QStringLiteral("新宋体"), 9, true});
    title.SetForeColor(platform::vbWhite);
    title.SetCaption(caption);
    title.Move(frame.titleLeft, frame.titleTop);
    ExitCommand.SetContainer(this);
    ExitCommand.Move(frame.closeLeft, 0, 645, 315);
    // The slot is read at the click, so it may be set after the design; while empty, the button
    // does nothing.
    ExitCommand.Click = [this] {
        if (Close)
            Close();
    };
}

void FramedWindow::DesignFrame(const Frame& frame, platform::ControlArray<platform::Label>& titles, int titleIndex,
                               const QString& caption)
{
    titles(0).SetContainer(this);
    titles(0).SetVisible(false);
    // The element must exist before the other overload takes a reference to it.
    titles.Load(titleIndex);
    DesignFrame(frame, titles(titleIndex), caption);
    titles(titleIndex).SetVisible(true);
}

void FramedWindow::LoadFramedWindow(const QString& face)
{
    IconImage(kFaceIcon).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\SenRead.gif")));
    LoadFrame(face);
    CentreOnScreen();
}
