#include "records/records.h"

#include <QPixmap>

#include "app/form1.h"
#include "common/paths.h"
#include "common/strings.h"
#include "records/overview_panel.h"

namespace {
using namespace overview;

// The five thresholds of a rating scale, ascending.
using Scale = double[5];
constexpr Scale kDayScale = {1000, 2000, 3000, 5000, 10000};
constexpr Scale kTotalScale = {10000, 50000, 100000, 500000, 1000000};

// The rows of the rating frame in the order they are refreshed: the value label, the first of its
// five star images, its scale.
struct StarRow
{
    int value, firstStar;
    const Scale& scale;
};
const StarRow kStarRows[] = {{kAveragePoints, kAverageStars, kDayScale},
                             {kTodayPoints, kTodayStars, kDayScale},
                             {kTotalPoints, kTotalStars, kTotalScale}};

// One star for each threshold the value reaches; a value equal to a threshold earns its star.
int PointsRating(double points, const Scale& scale)
{
    int stars = 0;
    for (double threshold : scale)
        if (points >= threshold)
            ++stars;
    return stars;
}

// Lights the first `lit` stars of a row and dims the others, left to right, each picture loaded
// from its file anew so a replaced picture shows at once. False at the first picture that cannot
// be loaded: the stars before it keep their new pictures, it and the stars after it their old.
bool SetStarRow(Form1& w, int firstStar, int lit)
{
    for (int j = 0; j < 5; ++j) {
        const QString path = ProgramPath(j < lit ? QStringLiteral("\\Bitmap\\Star_1.jpg")
                                                 : QStringLiteral("\\Bitmap\\Star_0.jpg"));
        QPixmap picture;
        if (!picture.load(path))
            return false;
        w.IconImage(firstStar + j).LoadPicture(path);
    }
    return true;
}
}  // namespace

// Each row is first dimmed whole, then lit up to its rating. A value below 0 leaves its row as
// it was; a star picture that cannot be loaded ends the refresh there.
void Records::StudyStar()
{
    // The daily points icon of the frame takes its picture when the frame is first refreshed, not
    // while the hidden panel is designed before the first paint.
    platform::Image& days = w.IconImage(kDailyPointsIcon);
    if (days.PicturePath().isEmpty())
        days.LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\DayPoints.gif")));
    for (const StarRow& row : kStarRows) {
        const double points = Val(w.Label1(row.value).Caption());
        if (points < 0)
            continue;
        if (!SetStarRow(w, row.firstStar, 0))
            return;
        const int stars = PointsRating(points, row.scale);
        if (stars > 0 && !SetStarRow(w, row.firstStar, stars))
            return;
    }
}

// The tip stays up while the pointer goes from star to star, and goes when it reaches the rating
// frame's own surface. The other frames have no tip.
void Records::Frame1_MouseMove(int Index)
{
    if (Index == kRatingFrame)
        w.Picture7(kStarTip).SetVisible(false);
}

// The tip under a star names the points it stands for: ">=2000分" for the second star of a day row.
void Records::ShowRatingTip(int index)
{
    const double r = w.DpiRatio;
    const platform::Image& star = w.IconImage(index);
    const Scale& scale = index >= overview::kTotalStars ? kTotalScale : kDayScale;
    platform::PictureBox& tip = w.Picture7(overview::kStarTip);
    tip.SetLeft(w.Frame1(overview::kRatingFrame).Left() + star.Left() + 150 * r);
    tip.SetTop(w.Frame1(overview::kRatingFrame).Top() + star.Top() + star.Height() + 30 * r);
    tip.SetVisible(true);
    const qint64 threshold = qint64(scale[(index - kAverageStars) % 5]);
    w.Label1(overview::kStarTipText)
        .SetCaption(QStringLiteral(">=") + QString::number(threshold) + QStringLiteral("分"));
    tip.SetWidth(w.Label1(overview::kStarTipText).Width() + 138 * r);
}
