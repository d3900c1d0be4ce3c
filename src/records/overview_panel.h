#pragma once

class Form1;

// The study overview's figures: labels of the main window's array Label1, each row as today, the
// per-day average and the total.
struct OverviewRow
{
    int today, average, total;
};

namespace overview {
// 句子统计
constexpr OverviewRow kSentences{282, 281, 279};           // 学习句子
constexpr OverviewRow kNewSentences{201, 191, 167};        // 新学句子
constexpr OverviewRow kSentenceStudies{202, 190, 164};     // 学习次数
constexpr OverviewRow kPerSentence{205, 187, 176};         // 每句学习
// 单词统计
constexpr OverviewRow kWords{286, 285, 283};               // 学习单词
constexpr OverviewRow kNewWords{200, 192, 171};            // 新学单词
constexpr OverviewRow kWordStudies{199, 193, 172};         // 学习次数
constexpr OverviewRow kPerWord{206, 186, 185};             // 每词学习
// 其它统计
constexpr OverviewRow kSpelledSentences{218, 217, 216};    // 拼写句子
constexpr OverviewRow kSpelledWords{212, 213, 214};        // 拼写单词
constexpr OverviewRow kReadingTime{204, 189, 145};         // 朗读时间
constexpr OverviewRow kStudyTime{203, 188, 66};            // 学习时间
// The headers "平均每天" of the three statistics frames.
constexpr int kAverageHeaders[3] = {196, 288, 291};
// 积分评级: 今日积分, 每日平均, 积分合计.
constexpr int kTodayPoints = 198, kAveragePoints = 194, kTotalPoints = 173;
// The panel, its rating frame and the star tip with its text.
constexpr int kPanel = 46, kRatingFrame = 2, kStarTip = 21, kStarTipText = 225;
constexpr int kTodayPointsCaption = 222;  // Label1 "今日积分："
constexpr int kAveragePointsCaption = 223;  // Label1 "每日平均："
constexpr int kTotalPointsCaption = 224;  // Label1 "积分合计："
constexpr int kDailyPointsButton = 26;  // Command12 "每日积分"
constexpr int kCloseButton = 27;  // Command12 "×"
constexpr int kScoringRulesButton = 28;  // Command12 "计分标准"
constexpr int kAverageStars = 39;  // IconImage the first of the five stars of "每日平均"
constexpr int kTodayStars = 44;  // IconImage the first of the five stars of "今日积分"
constexpr int kTotalStars = 49;  // IconImage the first of the five stars of "积分合计"
constexpr int kLastTotalStar = 53;  // IconImage the last star of "积分合计"
}  // namespace overview

// Builds the study overview panel "学习概况" on the main window, hidden until its menu item shows it.
void DesignStudyOverview(Form1& f);
