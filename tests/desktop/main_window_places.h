#pragma once

#include <QPoint>
#include <QRect>

// Where the learner clicks in the main window as a first start lays it out (980 x 680 pixels),
// from the window's top left corner.
namespace places {
constexpr QPoint kFullTextTab{230, 98};         // 全文浏览
constexpr QPoint kSentenceStudyTab{285, 98};    // 句子学习
constexpr QPoint kWordBrowseTab{388, 98};       // 单词浏览
// 单词浏览's word, at the top of its page.
constexpr QRect kWordBrowseWord{270, 160, 220, 36};
constexpr QPoint kMenuButton{942, 123};         // 设置 of the full text
constexpr QPoint kFullTextKeyHelp{438, 635};    // 更多 after the full text's tip line
// The row of the mode tabs, and the left part of the full text's first eight lines.
constexpr QRect kTabStrip{190, 86, 450, 22};
constexpr QRect kFullTextLines{230, 130, 310, 330};
// In sentence study: 播放, 录音 (停止 while recording), 您的读音, 对比.
constexpr QPoint kPlayButton{422, 125};
constexpr QPoint kRecordButton{495, 125};
constexpr QPoint kOwnVoiceButton{567, 125};
constexpr QPoint kCompareButton{640, 125};
// The full text of the first lesson: its first (on its first word, "Good"), fourth and eleventh
// sentence, the words "introduce" of its seventh and "in" and "office" of its eighth, and the empty
// page right of its fourth and fifth.
constexpr QPoint kFirstSentence{330, 153};
constexpr QPoint kFourthSentence{428, 285};
constexpr QPoint kEleventhSentence{439, 593};
constexpr QPoint kWordIntroduce{528, 417};
constexpr QPoint kWordIn{515, 461};
constexpr QPoint kWordOffice{630, 461};
constexpr QPoint kEmptyFullTextPage{843, 298};
// The course tree: 实用英语情景会话's expander, then its first lesson 机场值机; the rows of the
// sample course's first and second lesson.
constexpr QPoint kVideoCourseExpander{56, 210};
constexpr QPoint kFirstVideoLesson{135, 228};
constexpr QPoint kSecondVideoLesson{135, 246};  // 餐馆点餐
constexpr QPoint kVideoTab{647, 98};            // 视频播放, shown for a video lesson
// The full text of the video course's lesson: its first sentence.
constexpr QPoint kFirstVideoSentence{330, 153};
constexpr QPoint kFirstLessonRow{190, 336};
constexpr QPoint kSecondLessonRow{190, 354};
}  // namespace places

namespace places {
// 听写练习 and, on the first sentence of the first lesson, word dictation's typing box at the first
// word; 设置's 听出哪词写哪词, which turns it into reverse dictation, the seventh hidden word of the
// second sentence and the hint button 提示.
constexpr QPoint kDictationTab{439, 98};
constexpr QRect kFirstDictationBox{268, 151, 50, 23};
constexpr QPoint kAnyWordDictationItem{1011, 155};
constexpr QPoint kSeventhHiddenWord{623, 162};
constexpr QRect kReverseHintButton{564, 114, 77, 24};
// The sentence counter "n / 12" at the screens' bottom right, and the dictation screen below its
// sentence's first line, where the done banner shows.
constexpr QRect kSentenceCounter{880, 618, 90, 28};
constexpr QRect kBelowDictationSentence{230, 140, 730, 260};
}  // namespace places

// The full text's menu (设置) at the same window place: 语音选项, its 连续播放完成后 and that one's
// 跳转下一课.
namespace places {
constexpr QPoint kVoiceOptionsItem{993, 615};
constexpr QPoint kAfterContinuousPlayItem{864, 751};
constexpr QPoint kIntoNextLessonItem{707, 795};     // to the left, as 连续播放完成后 opens
constexpr QPoint kChineseReadingItem{858, 683};            // 语音选项's 关闭中文朗读 (开启 while off)
constexpr QPoint kChineseVoiceSettingsItem{858, 705};      // 语音选项's 中文朗读设置
constexpr QPoint kVolumeItem{858, 775};                    // 语音选项's 音量调节
// 朗读 of the 中文朗读设置 window, from its top left corner.
constexpr QPoint kChineseVoiceTestButton{278, 243};
// The middle of 句子音量's slider in the 音量调节 window, from its top left corner.
constexpr QPoint kSentenceVolumeSlider{219, 83};
}  // namespace places
