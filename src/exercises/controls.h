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
    platform::ControlArray<platform::CommandButton> ClickWordModeCommand;
    // Word fill-in: the answer box and its buttons (2 "删除").
    platform::TextBox CurrentWordWriteText;
    platform::ControlArray<platform::CommandButton> Command7;
    // Ordering: the bar (1 back, 2 next, 0 the last-sentence button, 5 the look-alike).
    platform::ControlArray<platform::CommandButton> OrderModeCommand;
    // Word fill-in: the hint rows (0 to 3) and the answer button.
    platform::ControlArray<platform::Label> CurrentWordTextLabel;
    platform::CommandButton Command9;
};
