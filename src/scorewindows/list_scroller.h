#pragma once

// The list windows' own vertical scroller, as numbers: a list panel taller than its viewport
// scrolls by moving the panel's top (0 at the start, negative further down), and a thumb between
// two arrow buttons shows the scrolled share in whole percent. Lengths are twips; the step of
// 500 twips is the same at every screen resolution, the arrow height of 255 twips is scaled.
class ListScroller
{
public:
    // The fixed parts: viewport height, list panel height, the tops of the up and down arrows,
    // the thumb's height and the window's layout scale.
    struct Frame
    {
        double view = 0, list = 0, upTop = 0, downTop = 0, thumbHeight = 0, ratio = 1;
    };

    explicit ListScroller(const Frame& f) : f(f) {}

    // Whether the list needs the scroller: only a panel taller than the viewport scrolls.
    bool Needed() const { return f.list > f.view; }
    // One arrow step up: 500 twips, or to the start when less is left above.
    static double StepUp(double top);
    // One arrow step down: 500 twips, or to where the list's end meets the viewport's foot.
    double StepDown(double top) const;
    // The thumb's top for a list position: the scrolled share cut down to a whole percent.
    double ThumbTopFor(double top) const;
    // A thumb moved by the mouse to wanted: kept between the arrows; the list follows in whole
    // percent steps of its overflow. Sets both tops.
    void Drag(double wanted, double& thumbTop, double& listTop) const;

private:
    double TrackStart() const { return 255 * f.ratio; }
    double Travel() const { return f.downTop - f.upTop - f.thumbHeight - TrackStart(); }

    Frame f;
};
