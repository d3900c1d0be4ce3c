#pragma once

// The option groups of the menu window: item arrays whose items are alternative values of one
// setting. Each has one element of Form2::MenuChoice, the index its handler last ticked.
namespace choice {
enum Element {
    AllModeReadSet = 0, AllReadTimeSet, AllSpeedSet, BackColorSet, BackModeReadSet, BackOrderNum,
    BackReadTimeSet, BackSpeedSet, BackTestSet, BackWriteModeSet, ClickListWord, ClickModeNum,
    ClickModeReadSet, ClickReadTimeSet, ClickSpeedSet, CueOrderNum, CueReadInt, CurrentNoteIndex,
    CurrentWordSpeedSet, FillWordMode, LessonReturnSet, LookWriteModeSet, MiniModeReadSet,
    MiniReadTimeSet, MiniSpeedSet, OrderModeReadSet, OrderReadTimeSet, OrderSpeedSet,
    PenModeReadSet, PenReadTimeSet, PenSpeedSet, PenStudySet, PenWriteModeSet, PlaySpeedSet,
    ReadEnd, RecordModeReadSet, RecordModeSet, RecordReadTimeSet, RecordSpeedSet, RightNum, RSW,
    SenModeReadSet, SenReadSet, SenReadTimeSet, SenRecSet, SenSpeedSet, SetPass, SetTheFill,
    SetTheMode, ShowTextMode, TextStyle, VideoSpeedSet, WordDic, WordIntTimeSet, WordLate,
    WordOrderTab, WordPoint, WordReadNumSet, WriteFraSet, WriteModeReadSet, WriteReadTimeSet,
    WriteSpeedSet, YlSpeedSet,
    Count
};
static_assert(Count == 63);
}  // namespace choice

// The groups in the order the menu window gives them their round bullets, each with its last
// item: items 0 to last carry the bullet.
struct RadioGroup
{
    const char* name;
    int last;
};
inline constexpr RadioGroup kRadioGroups[] = {
    {"PenModeReadSet", 7}, {"PenReadTimeSet", 13}, {"MiniModeReadSet", 7}, {"MiniReadTimeSet", 13}, {"BackModeReadSet", 7},
    {"BackReadTimeSet", 13}, {"OrderModeReadSet", 7}, {"OrderReadTimeSet", 13}, {"ClickModeReadSet", 7}, {"ClickReadTimeSet", 13},
    {"WriteModeReadSet", 7}, {"WriteReadTimeSet", 13}, {"SenModeReadSet", 7}, {"SenReadTimeSet", 13}, {"AllModeReadSet", 7},
    {"AllReadTimeSet", 13}, {"PlaySpeedSet", 1}, {"RSW", 2}, {"RecordModeSet", 1}, {"LessonReturnSet", 1}, {"WriteFraSet", 4},
    {"AllSpeedSet", 1}, {"PenStudySet", 1}, {"SenReadSet", 1}, {"LookWriteModeSet", 2}, {"PenWriteModeSet", 2},
    {"BackWriteModeSet", 2}, {"RecordSpeedSet", 1}, {"MiniSpeedSet", 1}, {"BackSpeedSet", 1}, {"OrderSpeedSet", 1},
    {"YlSpeedSet", 1}, {"WriteSpeedSet", 1}, {"PenSpeedSet", 1}, {"SenSpeedSet", 1}, {"ClickSpeedSet", 1},
    {"CurrentWordSpeedSet", 1}, {"CurrentNoteIndex", 19}, {"CueOrderNum", 1}, {"VideoSpeedSet", 1}, {"WordPoint", 3},
    {"ClickListWord", 3}, {"SenRecSet", 1}, {"WordReadNumSet", 6}, {"WordIntTimeSet", 8}, {"RecordModeReadSet", 7},
    {"RecordReadTimeSet", 13}, {"BackTestSet", 1}, {"BackOrderNum", 1}, {"SetPass", 4}, {"WordOrderTab", 1}, {"BackColorSet", 2},
    {"ReadEnd", 2}, {"ShowTextMode", 1}, {"ClickModeNum", 2}, {"WordDic", 3}, {"TextStyle", 1}, {"FillWordMode", 2},
    {"SetTheFill", 1}, {"CueReadInt", 6}, {"SetTheMode", 1}, {"WordLate", 2}};
