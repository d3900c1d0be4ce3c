#pragma once

#include <QPointF>
#include <QString>

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

namespace platform {

// The bare frame of the program's small windows: no border and no task-bar entry, a tool window
// of its owner, shown without taking activation where asked.
void SetToolFrame(Form& window, bool showWithoutActivating = false);

// A small window of the program in the common frame: no border and no task-bar entry, a face
// picture from \Bitmap\ that draws its title band, scaled for the screen when it loads with a
// ratio of its own, and dragged by its background: a left-button press remembers the point inside
// the window, a move with the left button alone held keeps that point under the pointer. On the
// band stand the title icon and the title at the left and the close button at the right.
class ToolWindow : public Form
{
public:
    static constexpr int kFaceIcon = 24;  // IconImage the title icon at the band's left

    // The places of the band's parts, twips before scaling: the title icon's and the title's top
    // left, and the close button's left (its top is the window's).
    struct TitleBand
    {
        double iconLeft, iconTop;
        double titleLeft, titleTop;
        double closeLeft;
    };

    // The title icon and the other icons a window puts in the same array.
    ControlArray<Image> IconImage;
    // The close button without caption, 645 x 315 twips; each window gives it its click.
    CommandButton ExitCommand;

    ~ToolWindow() override;

    // Esc closes a tool window as its close button does: Esc on the window itself, or Esc on the
    // main window, which keeps the keys while the tool windows it opened stand over it, for the
    // one shown last. Whether a shown tool window with a close button was there to close.
    static bool CloseShownLast();

protected:
    // iconArray is the name of the window's IconImage as its code spells it ("Form24.IconImage").
    explicit ToolWindow(const char* iconArray);

    // Gives the window its caption and puts the band's parts at their places: the title icon
    // (240 x 240, showing \Bitmap\SenRead.gif once the window loads), the caption in white bold
    // 新宋体 9 on the label title, and the close button.
    void DesignTitleBand(const QString& caption, Label& title, const TitleBand& band);
    // At load: puts on the face picture \Bitmap\<face> and the title icon's picture, then scales
    // the window and every control on it for the screen.
    void LoadFrame(const QString& face);
    // Puts the window in the middle of the screen, or of another window.
    void CentreOnScreen();
    void CentreOver(const Form& owner);
    // The window's own layout scale, 1 until LoadFrame measured a screen.
    double Ratio() const { return ratio_; }
    // Lays an outline 15 twips (scaled) outside a control on every side.
    void PlaceOutline(Shape& outline, const Control& around) const;

private:
    void DragFrom(double x, double y);
    void DragTo(int button);

    bool Close();

    QPointF pressed_;  // the point of the window pressed, twips from its top left corner
    quint64 shownAt_ = 0;  // the number of the last showing of any tool window when it showed
    int dpi_ = 0;
    double ratio_ = 1;
};

}  // namespace platform
