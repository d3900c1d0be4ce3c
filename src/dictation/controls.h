#pragma once

#include "platform/control_array.h"
#include "platform/text_controls.h"
#include "platform/timer.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// Named elements of the main window's shared arrays and Timer25 jobs this folder owns.
constexpr int kReversePointer = 24;  // Picture7 the pointer under the word to type
constexpr int kDictationOrderTip = 32;  // Picture7 "连续点击顺序提示，提示完成后进入下一词"
constexpr int kDictationWordDone = 37;  // Picture7 the done marker after the complete word
constexpr int kDictationContinueTip = 38;  // Picture7 "继续点击进入下一词", the word in hand is typed complete
constexpr int kReverseRewrite = 13;  // IconImage the rewrite icon of reverse dictation
constexpr int kDictationRewrite = 23;  // IconImage the rewrite icon of word dictation
constexpr int kDictationWordPickJob = 9;  // Timer25 picks the word at the dictation box
constexpr int kHintPanelClose = 1;  // Command12 the close button of the hint panel
constexpr int kHintWordStars = 68;  // IconImage the frequency stars beside the whole word of the hint panel
constexpr int kLevelLabelsHolder = 66;  // Picture7 the box of the exam-level tag beside the hint panel's whole word
constexpr int kLevelExamTag = 274;  // Label1 the exam-level tag in that box
constexpr int kWordLevelHolder = 58;  // Picture7 the study-count badge after the tag
constexpr int kLevelStudyCount = 163;  // Label1 the study count in the badge
constexpr int kLevelMasteredTick = 168;  // Label1 "√" in the badge after the count
constexpr int kContinueBubbleText = 82;  // Label1 the text of the continue bubble Picture7(kDictationContinueTip)
constexpr int kContinueBubbleFrame = 23;  // ModeShape the frame of the continue bubble
constexpr int kWrongTipText = 87;  // Label1 the text of the wrong-spelling tip
constexpr int kWrongTipFrame = 24;  // ModeShape the frame of the wrong-spelling tip
constexpr int kHintButtonTipText = 91;  // Label1 the text of the hint-button tip Picture7(kDictationOrderTip)
constexpr int kDictationBannerSuffix = 90;  // Label1 "，按W键重写错词" after the banner text, or empty
constexpr int kDictationBannerFrame = 15;  // ModeShape the frame of the word dictation banner
constexpr int kReverseContinueText = 73;  // Label1 the text of the word-complete prompt of reverse dictation
constexpr int kReverseContinueFrame = 22;  // ModeShape the frame of that prompt
constexpr int kReverseRewriteNote = 156;  // Label1 "，按W键重写错词" after the completion prompt, or empty
constexpr int kReverseBoxBar = 44;  // Picture7 the bar under the input box of reverse dictation
constexpr int kStripScoreCaption = 308;  // Label1 "本句得分：" of the dictation strip
constexpr int kStripAverageCaption = 315;  // Label1 "每句平均：" of the dictation strip
constexpr int kStripDoneCaption = 26;  // Label1 "完成句子：" of the dictation strip
constexpr int kScoredMarkText = 462;  // Label1 "（完成）" of the done mark Picture7(kScoredMark)
constexpr int kReverseBadgeText = 463;  // Label1 "本句已听写完成" of the badge Picture7(kReverseScoreBadge)
constexpr int kReverseHintButton = 4;  // BackModeCommand "提示" of reverse dictation's bar

// The dictation panels: word dictation (WriteWordModePicture), free spelling (WriteModePicture),
// reverse dictation (BackModePicture), the hint panel and the dictation progress strip.
struct DictationControls
{
    // Word dictation: its typing box, Chinese line, counters and button bar (1 back, 2 next,
    // 0 the last-sentence button, 9 the first-sentence look-alike, 4 and 5 fill, 6 delete).
    platform::TextBox WriteWordText;
    platform::Label WriteWordChineseLabel;
    platform::Label WrongCountLabel;
    platform::Label NextCueCountLabel;
    platform::Label WordCueCountLabel;
    platform::Label SenFractionLabel;
    platform::ControlArray<platform::CommandButton> WriteCommand{"WriteCommand"};
    // The held delete button: the first waits 300 ms, the second steps back every 50 ms.
    platform::Timer Timer16;
    platform::Timer Timer17;
    // Free spelling: the sentence shown or masked (label and box), its Chinese line, the typing
    // box, the two check images and the bar (2 the look-alike, 3 the last-sentence button).
    platform::Label WriteSenEnglishLabel;
    platform::RichTextBox RichTextBox2;
    platform::Label WriteSenChineseLabel;
    platform::TextBox WriteText;
    platform::Image ChineseCheckImage;
    platform::Image EnglishCheckImage;
    platform::CommandButton WriteSenBackCommand;
    platform::CommandButton WriteSenNextCommand;
    platform::ControlArray<platform::CommandButton> WriteModeCommand{"WriteModeCommand"};
    // Free spelling's two sentence hints beside the bar: the Chinese (F11) and the English (F10).
    platform::CommandButton CueChineseCommand;
    platform::CommandButton CueEnglishCommand;
    // Reverse dictation: the typing box and the bar (1 back, 2 next, 0 last, 6 look-alike).
    platform::TextBox BackText;
    // Measures the input box's text in its font, so that the box grows with it.
    platform::Label BackTextMeasure;
    platform::ControlArray<platform::CommandButton> BackModeCommand{"BackModeCommand"};
    // The five-step hint panel, and the progress bar of the dictation strip (track and fill).
    platform::PictureBox WordCuePicture;
    platform::PictureBox ProgressPicture;
    platform::PictureBox WidthPicture;
    // The border of the hint panel, and the settings caption of word dictation.
    platform::Shape Shape1;
    platform::Label WriteSetLabel;
    // The results panel of a dictation test.
    platform::PictureBox ResultsPicture;
    // The five hint labels of the dictation screens: meaning, first letters, reading, phonetic,
    // the word.
    platform::Label CueChineseLabel;
    platform::Label CueFristLabel;
    platform::Label WordReadLabel;
    platform::Label CuePronLabel;
    platform::Label CueWordTextLabel;
    // The hint panel's five rows (1 meaning to 5 whole word), each with the picture that spans it
    // and the icon of its hint kind at its left.
    platform::ControlArray<platform::PictureBox> CueOrderPicture{"CueOrderPicture"};
    platform::ControlArray<platform::Image> WordCueImage{"WordCueImage"};
    platform::ControlArray<platform::Image> CueRowIcon{"CueRowIcon"};
};
