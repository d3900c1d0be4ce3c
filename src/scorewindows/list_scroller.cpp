/*
 * Computes list and thumb positions as plain numbers; ListWindow supplies the sizes and applies
 * the results to its controls.
 */
#include "scorewindows/list_scroller.h"

#include <cmath>

double ListScroller::StepUp(double top)
{
    return top > -500 ? 0 : top + 500;
}

double ListScroller::StepDown(double top) const
{
    const double rest = f.list + top - f.view;
    return rest >= 500 ? top - 500 : f.view - f.list;
}

double ListScroller::ThumbTopFor(double top) const
{
    if (!Needed())
        return TrackStart();
    // A list of 10000 in a view of 8000 at top -500 has scrolled 500 of 2000, 25 percent.
    const double p = std::floor(-top / (f.list - f.view) * 100);
    return p * Travel() / 100 + TrackStart();
}

void ListScroller::Drag(double wanted, double& thumbTop, double& listTop) const
{
    thumbTop = wanted;
    if (thumbTop < TrackStart())
        thumbTop = TrackStart();
    if (thumbTop + f.thumbHeight > f.downTop)
        thumbTop = f.downTop - f.thumbHeight;
    // Without travel the division below has no meaning; listTop stays as passed in.
    if (Travel() <= 0 || !Needed())
        return;
    const double p = std::floor((thumbTop - TrackStart()) / Travel() * 100);
    listTop = p * (f.view - f.list) / 100;
}
