#include "platform/window_scale.h"

#include <QVariant>
#include <QWidget>

#include <vector>

#include "platform/form.h"
#include "platform/screen.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

namespace platform {

namespace {
void ScaleFont(Control& c, double ratio)
{
    c.SetFontSize(float(double(c.FontSize()) * ratio));
}

void ScaleControl(Control& c, double ratio)
{
    c.Move(c.Left() * ratio, c.Top() * ratio, c.Width() * ratio, c.Height() * ratio);
    ScaleFont(c, ratio);
    if (auto* line = dynamic_cast<Line*>(&c)) {
        line->SetX1(line->X1() * ratio);
        line->SetX2(line->X2() * ratio);
        line->SetY1(line->Y1() * ratio);
        line->SetY2(line->Y2() * ratio);
        line->ZOrder();
    }
    // A picture that does not stretch takes its picture's own size again.
    if (auto* image = dynamic_cast<Image*>(&c); image && !image->Stretch()) {
        image->SetStretch(true);
        image->SetStretch(false);
    }
}

// Every control of a container: its windowless items, then the windowed controls on it, each
// container among them with its own controls.
void ScaleContainer(Container& container, double ratio)
{
    const std::vector<Windowless*> items = container.Items();
    for (Windowless* item : items)
        ScaleControl(*item, ratio);
    // The controls whose widgets wait are among the widgets walked, a picture box's among them.
    if (auto* box = dynamic_cast<Windowed*>(&container))
        box->Widget();
    QWidget* surface = container.SurfaceWidget();
    if (!surface)
        return;
    Windowed::BuildHeldBy(&container);
    for (QWidget* child : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* control = static_cast<Control*>(child->property("yvControl").value<void*>());
        if (!control)
            continue;
        ScaleControl(*control, ratio);
        if (auto* inner = dynamic_cast<Container*>(control))
            ScaleContainer(*inner, ratio);
    }
}
}  // namespace

bool ScaleWindowForScreen(Form& form, int& dpi, double& ratio)
{
    dpi = Screen::LogicalDpi();
    if (dpi == 0)
        return false;
    ratio = double(float(1440.0 / dpi / 15));
    if (dpi == 96 || ratio == 1)
        return false;
    form.Move(form.Left() * ratio, form.Top() * ratio, form.Width() * ratio, form.Height() * ratio);
    ScaleFont(form, ratio);
    ScaleContainer(form, ratio);
    return true;
}

}  // namespace platform
