#pragma once

#include "platform/control_array.h"
#include "platform/text_controls.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// Named elements of the main window's shared arrays and Timer25 jobs this folder owns.
constexpr int kExamCentre = 84;  // Picture7 "考试中心"
constexpr int kExamBanner = 89;  // Picture7 "考试模式" banner while an exam runs
constexpr int kExamNumber = 371;  // Label1 the number of the exam
constexpr int kExamNumberCaption = 391;  // Label1 "次考试"
constexpr int kExamDone = 376;  // Label1 "未完成" / "已完成"
constexpr int kExamScore = 383;  // Label1 the exam score
constexpr int kExamLessonTitle = 379;  // Label1 the lesson title in the exam centre
constexpr int kExamCourse = 389;  // Label1 the course in the exam centre
constexpr int kExamSaveLink = 381;  // Label1 "保存"
constexpr int kExamSaveToListLink = 372;  // Label1 "保存成绩到列表"
constexpr int kExamScoresLink = 384;  // Label1 "查看成绩"
constexpr int kExamBannerCaption = 377;  // Label1 "考试模式"
constexpr int kExamLeaveLink = 386;  // Label1 "×" of the exam banner
constexpr int kExamMenuState = 387;  // Label1 the menu state an exam keeps
constexpr int kExamCentreClose = 37;  // Command12 "×" of the exam centre
constexpr int kExamStartButton = 38;  // Command12 "开始考试"
constexpr int kExamScoresButton = 39;  // Command12 "查看成绩"
constexpr int kRecallDoubleClickJob = 1;  // Timer25 shows or masks the whole recall sentence after a double click
constexpr int kRecallHoldJob = 28;  // Timer25 shows or masks the whole recall sentence after a held press
constexpr int kListenChoiceJob = 52;  // Timer25 fills the choices of listen-translate
constexpr int kFillInTypedWords = 298;  // Label1 words of word fill-in finished by typing
constexpr int kOrderingDoneText = 61;  // Label1 the text of the ordering done banner
constexpr int kOrderingWordCount = 246;  // Label1 "单词数量：" value of ordering
constexpr int kOrderingClicks = 247;  // Label1 "点击次数：" value of ordering
constexpr int kOrderingAccuracy = 248;  // Label1 "正确率：" value of ordering
constexpr int kOrderingPassed = 249;  // Label1 sentences passed in ordering
constexpr int kOrderingSlash = 250;  // Label1 "/" of the ordering progress
constexpr int kOrderingSentences = 251;  // Label1 sentences of the lesson in ordering
constexpr int kOrderingPassNote = 255;  // Label1 "（完成）" of a passed ordering sentence
constexpr int kOrderingSpacer = 256;  // Label1 the gap before the ordering pass label
constexpr int kOrderingFill = 257;  // Label1 the fill of the ordering progress track
constexpr int kOrderingAverage = 318;  // Label1 "每句平均：" value of ordering
constexpr int kOrderingTrack = 56;  // Picture7 the progress track of ordering
constexpr int kOrderingRightTick = 58;  // IconImage the tick of a passed ordering sentence
constexpr int kOrderingDoneFrame = 12;  // ModeShape the frame of the ordering done banner
constexpr int kOrderingFirstButton = 0;  // OrderModeCommand first sentence (or next lesson)
constexpr int kOrderingBackButton = 1;  // OrderModeCommand previous sentence
constexpr int kOrderingNextButton = 2;  // OrderModeCommand next sentence
constexpr int kOrderingPlayButton = 3;  // OrderModeCommand play the sentence
constexpr int kOrderingRestartButton = 4;  // OrderModeCommand the sentence again
constexpr int kOrderingFirstLookAlike = 5;  // OrderModeCommand "当前已是第1句" in place of previous
constexpr int kOrderingHintButton = 6;  // OrderModeCommand the hint
constexpr int kFillInReadWordButton = 0;  // Command7 "读词" of word fill-in
constexpr int kFillInHintButton = 1;  // Command7 "提示" of word fill-in

// The exercise panels: sentence recall and listening choice (ClickWordModePicture), word fill-in
// (CurrentWordModePicture) and ordering (OrderModePicture).
struct ExercisesControls
{
    // Sentence recall: its Chinese line, the listen-translate area and the bar (back, next, the
    // last-sentence button, 1 the first-sentence look-alike).
    platform::Label ClickWordChineseLabel;
    platform::PictureBox SoundChineseModePicture;
    platform::CommandButton WordBackCommand;
    platform::CommandButton WordNextCommand;
    platform::CommandButton WordBegainCommand;
    platform::ControlArray<platform::CommandButton> ClickWordModeCommand{"ClickWordModeCommand"};
    // Word fill-in: the answer box and its buttons (2 "删除").
    platform::TextBox CurrentWordWriteText;
    platform::ControlArray<platform::CommandButton> Command7{"Command7"};
    // Ordering: the bar (1 back, 2 next, 0 the last-sentence button, 5 the look-alike).
    platform::ControlArray<platform::CommandButton> OrderModeCommand{"OrderModeCommand"};
    // Word fill-in: the hint rows (0 to 3) and the answer button.
    platform::ControlArray<platform::Label> CurrentWordTextLabel{"CurrentWordTextLabel"};
    platform::CommandButton Command9;
    // Measures the answer box's text in its font.
    platform::Label FillInMeasureLabel;
    // The texts of the fill-in tips: the return, the first word and the word not scored.
    platform::Label FillInReturnTipText;
    platform::Label FillInFirstWordTipText;
    platform::Label FillInNotCountedText;
    // The captions of the results panels ("已写单词：" …), 1 to 5 word fill-in, 11 to 15 ordering,
    // 21 to 25 listen-and-choose, 31 to 35 meaning choice.
    platform::ControlArray<platform::Label> ResultCaptionLabel{"ResultCaptionLabel"};
    // Listen-and-choose: the message strip with its text, and the right and wrong marks.
    platform::PictureBox ListenMessageBox;
    platform::Label ListenMessage;
    platform::Image ListenRightMark;
    platform::Image ListenWrongMark;
};
