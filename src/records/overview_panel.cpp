/*
 * Lays out the study overview panel from tables of positions, captions and label indices, leaving
 * it hidden. DesignStudyOverview makes the panel first and passes it as the container to a
 * PanelBuilder, which fills it frame by frame, with the star tip last. Fixed wording goes into the
 * OverviewCaption array. Labels that other code reads or rewrites sit in the main window's Label1
 * under the indices of the overview namespace, so their captions are both display and stored
 * value; Records::StudyFace computes from them.
 */
#include "records/overview_panel.h"

#include "app/form1.h"
#include "platform/color.h"
#include "platform/place_controls.h"

namespace {
using namespace overview;

// Columns of a statistics frame, left to right: the row caption, "今天", "平均每天", "合计".
constexpr double kCaptionLeft = 150, kColumnLeft[3] = {1380, 2440, 3500};
// The fourth row starts at 780 + 3 * 330 = 1770, inside the 2040 height of a statistics frame.
constexpr double kHeaderTop = 420, kFirstRowTop = 780, kRowStep = 330;
// The width fits two columns with equal gaps: 240 + 4380 = 4620, the next frame starts at 4860 and
// ends at 9240, 240 short of the panel's 9480.
constexpr double kFrameWidth = 4380, kStatsHeight = 2040, kRatingHeight = 1620;
// The rating rows: caption, five stars 375 twips apart in boxes of 300 x 285, the value.
constexpr double kStarLeft = 1300, kStarStep = 375, kStarWidth = 300, kStarHeight = 285;
constexpr double kRatingTop = 480, kRatingStep = 390;

struct StatsFrame
{
    int frame;
    const char* title;
    double left, top;
    const char* rows[4];
    // Paired with rows by position: figures[i] holds the numbers for the caption rows[i], so both
    // lists must be reordered together.
    OverviewRow figures[4];
    int averageHeader;
};

const StatsFrame kStatsFrames[] = {
    {3, "句子统计", 240, 600, {"学习句子：", "新学句子：", "学习次数：", "每句学习："},
     {kSentences, kNewSentences, kSentenceStudies, kPerSentence}, kAverageHeaders[0]},
    {4, "单词统计", 4860, 600, {"学习单词：", "新学单词：", "学习次数：", "每词学习："},
     {kWords, kNewWords, kWordStudies, kPerWord}, kAverageHeaders[1]},
    {5, "其它统计", 240, 2820, {"拼写句子：", "拼写单词：", "朗读时间：", "学习时间："},
     {kSpelledSentences, kSpelledWords, kReadingTime, kStudyTime}, kAverageHeaders[2]},
};

// Rating rows top to bottom: caption label, caption, value label, first star image.
struct RatingRow
{
    int caption;
    const char* text;
    int value, firstStar;
};
const RatingRow kRatingRows[] = {{kTodayPointsCaption, "今日积分：", kTodayPoints, kTodayStars},
                                 {kAveragePointsCaption, "每日平均：", kAveragePoints, kAverageStars},
                                 {kTotalPointsCaption, "积分合计：", kTotalPoints, kTotalStars}};

// Holds the running caption index, so one builder has to serve the whole panel; a second one would
// start again at caption 1.
class PanelBuilder
{
public:
    explicit PanelBuilder(Form1& f) : f(f) {}

    void Caption(platform::Container& in, const QString& text, double left, double top, bool bold = false)
    {
        // The index is raised before use, so the first caption is element 1 and element 0 is not
        // touched here.
        f.OverviewCaption.Load(++captions);
        platform::Label& label = f.OverviewCaption(captions);
        PlaceLabel(label, in, text, left, top, QStringLiteral("宋体"));
        label.SetFontBold(bold);
    }

    // A figure keeps the caption start-up or the settings gave it; a new one reads "0".
    void Figure(int index, platform::Container& in, double left, double top, const QString& design = QStringLiteral("0"))
    {
        // Load must run before the caption is read, and its result picks the text: true means a
        // new element, which takes the design text, false one that already existed. Without this,
        // placing the label would overwrite a count already stored in its caption.
        const QString caption = f.Label1.Load(index) ? design : f.Label1(index).Caption();
        PlaceLabel(f.Label1(index), in, caption, left, top, QStringLiteral("宋体"));
    }

    platform::Frame& Frame(int index, platform::Container& in, double left, double top, double height)
    {
        f.Frame1.Load(index);
        platform::Frame& frame = f.Frame1(index);
        frame.SetContainer(&in);
        frame.SetBackColor(platform::vbWhite);
        frame.Move(left, top, kFrameWidth, height);
        frame.SetVisible(true);
        return frame;
    }

    void Button(int index, platform::Container& in, const QString& text, double left, double top, double width)
    {
        f.Command12.Load(index);
        PlaceButton(f.Command12(index), in, text, left, top, width, 330);
        f.Command12(index).SetVisible(true);
    }

    void StatsGrid(const StatsFrame& s, platform::Container& panel)
    {
        platform::Frame& frame = Frame(s.frame, panel, s.left, s.top, kStatsHeight);
        Caption(frame, QString::fromUtf8(s.title), 120, 90, true);
        Caption(frame, QStringLiteral("今天"), kColumnLeft[0], kHeaderTop);
        // A Figure and not a Caption, because StudyFace later rewrites this header with the number
        // of study days.
        Figure(s.averageHeader, frame, kColumnLeft[1], kHeaderTop, QStringLiteral("平均每天"));
        Caption(frame, QStringLiteral("合计"), kColumnLeft[2], kHeaderTop);
        for (int row = 0; row < 4; ++row) {
            const double top = kFirstRowTop + row * kRowStep;
            Caption(frame, QString::fromUtf8(s.rows[row]), kCaptionLeft, top);
            Figure(s.figures[row].today, frame, kColumnLeft[0], top);
            Figure(s.figures[row].average, frame, kColumnLeft[1], top);
            Figure(s.figures[row].total, frame, kColumnLeft[2], top);
        }
    }

    void RatingFrame(platform::Container& panel)
    {
        platform::Frame& frame = Frame(kRatingFrame, panel, 4860, 2820, kRatingHeight);
        Caption(frame, QStringLiteral("积分评级"), 120, 90, true);
        for (int row = 0; row < 3; ++row) {
            const RatingRow& r = kRatingRows[row];
            const double top = kRatingTop + row * kRatingStep;
            // Row captions here live in Label1 under their own indices, unlike those of the
            // statistics frames.
            Figure(r.caption, frame, kCaptionLeft, top, QString::fromUtf8(r.text));
            // The stars carry no picture until the first refresh.
            for (int j = 0; j < 5; ++j) {
                // Five consecutive indices per row: today's stars run from 44 to 48, the average's
                // from 39 to 43, the total's from 49 to 53. A changed first index must keep these
                // ranges apart.
                const int index = r.firstStar + j;
                f.IconImage.Load(index);
                f.IconImage(index).SetContainer(&frame);
                // Lefts run 1300, 1675, 2050, 2425, 2800. The box starts 60 above the label's top,
                // since it is taller than a line of text.
                f.IconImage(index).Move(kStarLeft + j * kStarStep, top - 60, kStarWidth, kStarHeight);
                f.IconImage(index).SetVisible(true);
            }
            // One star step past the last star plus 60: 1300 + 1875 + 60 = 3235.
            Figure(r.value, frame, kStarLeft + 5 * kStarStep + 60, top);
        }
        // Beside today's points, the icon that opens the daily points window.
        f.IconImage.Load(kDailyPointsIcon);
        platform::Image& days = f.IconImage(kDailyPointsIcon);
        days.SetContainer(&frame);
        days.Move(kFrameWidth - 420, kRatingTop - 30, 240, 240);
        days.SetStretch(true);
        days.SetVisible(true);
    }

    // One tip for all fifteen stars, above the frames.
    void StarTip(platform::PictureBox& panel)
    {
        f.Picture7.Load(kStarTip);
        platform::PictureBox& tip = f.Picture7(kStarTip);
        tip.SetContainer(&panel);
        tip.SetBorderStyle(1);
        tip.SetBackColor(platform::RGB(255, 255, 225));
        tip.Move(0, 0, 1200, 300);
        tip.SetVisible(false);
        // Brought to the front among the panel's children, so the frames don't cover it when it is
        // shown.
        tip.ZOrder();
        Figure(kStarTipText, tip, 60, 45, QString());
    }

private:
    Form1& f;
    int captions = 0;
};
}  // namespace

// "学习概况": the title and close button on top, the frames 句子统计 and 单词统计 side by side, below
// them 其它统计 and 积分评级, and under the rating frame the buttons 每日积分 and 计分标准.
void DesignStudyOverview(Form1& f)
{
    f.Picture7.Load(kPanel);
    platform::PictureBox& panel = f.Picture7(kPanel);
    panel.SetContainer(&f);
    panel.SetBorderStyle(1);
    panel.SetBackColor(platform::vbWhite);
    // Only the size matters here; Records::PlaceOverview works out the position each time
    // StudyFace runs.
    panel.Move(0, 0, 9480, 5295);
    panel.SetVisible(false);
    PanelBuilder build(f);
    build.Caption(panel, QStringLiteral("学习概况"), 240, 180, true);
    build.Button(overview::kCloseButton, panel, QStringLiteral("×"), 9105, -15, 330);
    for (const StatsFrame& s : kStatsFrames)
        build.StatsGrid(s, panel);
    build.RatingFrame(panel);
    // The two buttons span 5700 to 8400, centred on 7050 like the rating frame above, which ends
    // at 2820 + 1620 = 4440.
    build.Button(overview::kDailyPointsButton, panel, QStringLiteral("每日积分"), 5700, 4620, 1200);
    build.Button(overview::kScoringRulesButton, panel, QStringLiteral("计分标准"), 7200, 4620, 1200);
    build.StarTip(panel);
}
