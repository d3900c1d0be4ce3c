/*
 * Gives small borderless windows a shared frame: a title band, dragging by the window's face,
 * placement, and closing by Esc. The constructor wires the mouse and Esc handlers and enters the
 * window in a list that the destructor takes it out of. Each showing stamps the window with a
 * rising number, which CloseShownLast compares to choose its target. Closing means running the
 * click handler of ExitCommand, so a window without one stays open.
 */
#include "platform/tool_window.h"

#include <algorithm>
#include <vector>

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>

#include "common/paths.h"
#include "platform/place_controls.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "platform/window_drag.h"
#include "platform/window_scale.h"

namespace platform {

void SetToolFrame(Form& window, bool showWithoutActivating)
{
    window.SetBorderStyle(0);
    window.ShowInTaskbar = false;
    window.SetToolWindow(true, showWithoutActivating);
}

namespace {
// The tool windows that exist, for Esc on the main window.
std::vector<ToolWindow*>& AllToolWindows()
{
    // Made on first use, so a tool window constructed during static initialisation still finds a
    // list to join.
    static std::vector<ToolWindow*> windows;
    return windows;
}

quint64 g_showings = 0;

// Counts the showings of a tool window's window: the one shown last is the one Esc closes.
class ShowCounter : public QObject
{
public:
    // The window is the QObject parent and so deletes this counter; the counter writes straight
    // into the tool window's shownAt_.
    ShowCounter(QWidget* window, quint64& shownAt) : QObject(window), shownAt_(shownAt) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            shownAt_ = ++g_showings;
        // False lets the event go on to the window, as the filter only observes it.
        return false;
    }

private:
    quint64& shownAt_;
};
}  // namespace

ToolWindow::ToolWindow(const char* iconArray) : IconImage(iconArray)
{
    SetToolFrame(*this);
    MouseDown = [this](int, int, double x, double y) { DragFrom(x, y); };
    MouseMove = [this](int button, int, double, double) { DragTo(button); };
    new ShowCounter(Window(), shownAt_);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), Window());
    QObject::connect(esc, &QShortcut::activated, Window(), [this] { Close(); });
    AllToolWindows().push_back(this);
}

ToolWindow::~ToolWindow()
{
    auto& all = AllToolWindows();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool ToolWindow::Close()
{
    if (!ExitCommand.Click)
        return false;
    // A copy: the click may unload the window and so replace its handler.
    const auto click = ExitCommand.Click.Handler();
    click();
    return true;
}

bool ToolWindow::CloseShownLast()
{
    ToolWindow* last = nullptr;
    // Hidden windows and those without a close handler are passed over. With stamps 3, 7 and 5,
    // where 7 is hidden, the window stamped 5 closes.
    for (ToolWindow* t : AllToolWindows())
        if (t->Loaded() && t->Window()->isVisible() && t->ExitCommand.Click && (!last || t->shownAt_ > last->shownAt_))
            last = t;
    return last && last->Close();
}

void ToolWindow::DesignTitleBand(const QString& caption, Label& title, const TitleBand& band)
{
    SetCaption(caption);
    IconImage.HideTemplateIn(this);
    IconImage.Load(kFaceIcon);
    Image& icon = IconImage(kFaceIcon);
    icon.Move(band.iconLeft, band.iconTop, 240, 240);
    icon.SetStretch(true);
    icon.SetVisible(true);
    PlaceLabel(title, *this, caption, band.titleLeft, band.titleTop);
    title.SetForeColor(vbWhite);
    title.SetFontBold(true);
    ExitCommand.SetContainer(this);
    ExitCommand.Move(band.closeLeft, 0, 645, 315);
}

void ToolWindow::LoadFrame(const QString& face)
{
    const QString bitmaps = QStringLiteral("\\Bitmap\\");
    // LoadFrame also serves a window that has not been through DesignTitleBand, which loads the
    // icon.
    if (IconImage.Exists(kFaceIcon))
        IconImage(kFaceIcon).LoadPicture(ProgramPath(bitmaps + QStringLiteral("SenRead.gif")));
    LoadPicture(ProgramPath(bitmaps + face));
    ScaleWindowForScreen(*this, dpi_, ratio_);
}

void ToolWindow::CentreOnScreen()
{
    Move((Screen::Width() - Width()) / 2, (Screen::Height() - Height()) / 2);
}

void ToolWindow::CentreOver(const Form& owner)
{
    // An owner at left 1000 and 6000 wide puts a window 4000 wide at 2000; a window wider than its
    // owner overhangs it equally on both sides.
    Move(owner.Left() + (owner.Width() - Width()) / 2, owner.Top() + (owner.Height() - Height()) / 2);
}

void ToolWindow::PlaceOutline(Shape& outline, const Control& around) const
{
    // The margin grows with the window's scale: at ratio 2 it is 30, so the outline starts 30
    // before the control and is 60 wider and taller.
    const double m = 15 * ratio_;
    outline.Move(around.Left() - m, around.Top() - m, around.Width() + 2 * m, around.Height() + 2 * m);
}

void ToolWindow::DragFrom(double x, double y)
{
    // Keeps the grab point for the whole drag, as DragTo passes it on at every move.
    pressed_ = PointInWindow(*this, x, y);
}

void ToolWindow::DragTo(int button)
{
    if (button == vbLeftButton)
        MoveUnderPointer(*this, pressed_);
}

}  // namespace platform
