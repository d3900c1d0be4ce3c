#include "app/form1.h"

namespace {
// Design intervals of Timer25(0) to Timer25(53), milliseconds.
constexpr int kIntervals[54] = {300, 200, 100, 300, 1000, 2000, 10, 1500, 150, 300, 250, 2000, 2000, 150,
                                250, 30, 30, 300, 300, 50, 1000, 1000, 300, 850, 500, 1000, 200, 500,
                                400, 300, 1000, 300, 50, 1, 300, 1000, 300, 300, 10, 300, 300, 300,
                                300, 300, 50, 100, 10, 150, 50, 10, 30, 100, 100, 300};
}  // namespace

// The timer array at design: every element stopped but the study-time and reading-time tickers.
// Element 0 of the shared arrays starts hidden until its panel's design places and shows it.
void Form1::DesignDispatchControls()
{
    Label1(0).SetVisible(false);
    Picture7(0).SetVisible(false);
    IconImage(0).SetVisible(false);
    Image10(0).SetVisible(false);
    ModeShape(0).SetVisible(false);
    Command12(0).SetVisible(false);
    Text1(0).SetVisible(false);
    Timer25(0).SetEnabled(false);
    Timer25(0).SetInterval(kIntervals[0]);
    for (int k = 1; k < 54; ++k) {
        Timer25.Load(k);
        Timer25(k).SetInterval(kIntervals[k]);
    }
    Timer25(20).SetEnabled(true);
    Timer25(21).SetEnabled(true);
}
