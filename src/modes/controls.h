#pragma once

#include "platform/control_array.h"
#include "platform/windowless.h"

// Named elements of the main window's shared arrays and Timer25 jobs this folder owns.
constexpr int kVideoTabCaption = 44;  // Label1 "视频播放" / "音频播放" over the video tab
constexpr int kTabMarker = 16;  // IconImage the marker under the current tab
constexpr int kTabStripEnd = 20;  // IconImage the tab strip picture where the video tab is not
constexpr int kTabMarkerOuter = 18;  // ModeShape the outer frame of the current tab
constexpr int kTabMarkerInner = 27;  // ModeShape the inner frame of the current tab
constexpr int kFillInFrame = 0;  // ModeShape frame of the word fill-in panel
constexpr int kSentenceFrame = 3;  // ModeShape frame of the sentence-study panel; the others take its size
constexpr int kWordBrowseFrame = 4;  // ModeShape frame of the word-browse panel
constexpr int kDictationFrame = 5;  // ModeShape frame of the word dictation panel
constexpr int kFullTextFrame = 6;  // ModeShape frame of the full-text page
constexpr int kTypingFrame = 7;  // ModeShape frame of the sentence typing panel
constexpr int kRecallFrame = 8;  // ModeShape frame of the sentence recall panel
constexpr int kTextPageFrame = 9;  // ModeShape frame of the sentence page
constexpr int kOrderingFrame = 10;  // ModeShape frame of the ordering panel
constexpr int kReverseFrame = 13;  // ModeShape frame of the reverse dictation panel
constexpr int kRecallBarIcon = 0;  // IconImage bottom bar icon of sentence recall
constexpr int kSentenceBarIcon = 1;  // IconImage bottom bar icon of sentence study; the others keep its height
constexpr int kWordBrowseBarIcon = 2;  // IconImage bottom bar icon of word browse
constexpr int kDictationBarIcon = 3;  // IconImage bottom bar icon of word dictation
constexpr int kTextPageBarIcon = 4;  // IconImage bottom bar icon of the sentence page
constexpr int kTypingBarIcon = 5;  // IconImage bottom bar icon of sentence typing
constexpr int kFillInBarIcon = 6;  // IconImage bottom bar icon of word fill-in
constexpr int kOrderingBarIcon = 8;  // IconImage bottom bar icon of ordering
constexpr int kReverseBarIcon = 15;  // IconImage bottom bar icon of reverse dictation
constexpr int kFullTextBarIcon = 65;  // IconImage bottom bar icon of the full text
constexpr int kSentenceHint = 38;  // Label1 "点击句中单词可以查词并朗读"
constexpr int kRecallHint = 41;  // Label1 the hint line of sentence recall
constexpr int kDictationKeysHint = 42;  // Label1 "F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示" of word dictation
constexpr int kTypingHint = 14;  // Label1 "F9复读，F10英文提示，F11中文提示，回车检查"
constexpr int kCurrentWordCaption = 11;  // Label1 "当前单词：" of word browse
constexpr int kUserChosenCaption = 150;  // Label1 "用户指定" of word browse
constexpr int kFillInKeysHint = 48;  // Label1 "F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示" of word fill-in
constexpr int kOrderingHint = 65;  // Label1 "点击乱序的的单词，将其按句子顺序排列"
constexpr int kReverseHint = 70;  // Label1 "请输入听到的单词，无需按句子顺序，F6提示，F9复读"
constexpr int kFullTextHint = 266;  // Label1 "点击句子朗读，右键点击查词"
constexpr int kTextPageHint = 8;  // Label1 the hint line of the sentence page
constexpr int kOrderingSettingsIcon = 0;  // Image10 settings icon of ordering
constexpr int kRecallSettingsIcon = 1;  // Image10 settings icon of sentence recall
constexpr int kSentenceSettingsIcon = 2;  // Image10 settings icon of sentence study; the others line up with it
constexpr int kDictationSettingsIcon = 3;  // Image10 settings icon of word dictation
constexpr int kFullTextSettingsIcon = 4;  // Image10 settings icon of the full text
constexpr int kTypingSettingsIcon = 5;  // Image10 settings icon of sentence typing
constexpr int kReverseSettingsIcon = 6;  // Image10 settings icon of reverse dictation
constexpr int kFillInSettingsIcon = 7;  // Image10 settings icon of word fill-in
constexpr int kVideoSettingsIcon = 8;  // Image10 settings icon of the video panel
constexpr int kWordBrowseSettingsIcon = 9;  // Image10 settings icon of word browse

// The tab strip above the study panels.
struct ModesControls
{
    // TabImage(k) is the tab of ModeIndex k, 1 to 11; the three dictation sub-modes 4, 7 and 11
    // share one place and only the chosen one is shown.
    platform::ControlArray<platform::Image> TabImage{"TabImage"};
    // A transparent cover over the tabs while the exam runs; it takes the clicks meant for them.
    platform::Image Image1;
};
