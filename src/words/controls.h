#pragma once

#include "platform/control_array.h"
#include "platform/menu.h"
#include "platform/text_controls.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// Named elements of the main window's shared arrays and Timer25 jobs this folder owns.
constexpr int kHeadword = 142;  // Label1 the headword of word browse
constexpr int kHeadwordPhonetic = 143;  // Label1 the phonetic line of word browse
constexpr int kHeadwordMeaning = 144;  // Label1 the meaning line of word browse
constexpr int kBrowseLevelTag = 272;  // Label1 the exam-level tag of word browse
constexpr int kFillInLevelTag = 273;  // Label1 the exam-level tag of word fill-in
constexpr int kBrowseLevelTipText = 276;  // Label1 the text of the level tip of word browse
constexpr int kFillInLevelTipText = 277;  // Label1 the text of the level tip of word fill-in
constexpr int kBrowseFrequencyTipText = 265;  // Label1 the text of the frequency tip of word browse
constexpr int kFillInFrequencyTipText = 278;  // Label1 the text of the frequency tip of word fill-in
constexpr int kBrowseNewWordTipText = 304;  // Label1 the text of the new-word tip of word browse
constexpr int kFillInNewWordTipText = 301;  // Label1 the text of the new-word tip of word fill-in
constexpr int kBrowseStudyCount = 162;  // Label1 the study count of word browse
constexpr int kBrowseMasteredTick = 161;  // Label1 "√" of word browse
constexpr int kFillInStudyCount = 157;  // Label1 the study count of word fill-in
constexpr int kFillInMasteredTick = 158;  // Label1 "√" of word fill-in
constexpr int kListMasteredTick = 209;  // Label1 "√" of the new-word list
constexpr int kFillInDoneText = 46;  // Label1 "拼写正确！请按空格进入下一词"
constexpr int kChoiceTipText = 321;  // Label1 "提示：当前单词非生词，不计入成绩"
constexpr int kWordBrowseFontLabel = 67;  // Label1 font copy that measures the word-browse box
constexpr int kDictationFontLabel = 59;  // Label1 font copy that sizes the typing box
constexpr int kDictationFontLabel2 = 60;  // Label1 font copy that sizes the typing box
constexpr int kWordListFontLabel = 152;  // Label1 font copy that measures the new-word list rows
constexpr int kWordListBar = 134;  // Label1 the bar of the new-word list
constexpr int kWordListHeader = 135;  // Label1 the header line of the new-word list
constexpr int kWordListRightEdge = 140;  // Label1 the right edge of the new-word list
constexpr int kWordListReset = 166;  // Label1 "重置" of the new-word list
constexpr int kWordListFrequencyText = 270;  // Label1 the text of the frequency tip of the new-word list
constexpr int kWordListResetBox = 45;  // Picture7 the box of "重置"
constexpr int kWordListFrequencyTip = 61;  // Picture7 the frequency tip of the new-word list
constexpr int kWordListLevelTip = 67;  // Picture7 the level tip of the new-word list
constexpr int kWordListCountTip = 71;  // Picture7 the count tip of the new-word list
constexpr int kFillInDoneBanner = 0;  // Picture7 the word banner of word fill-in
constexpr int kChoiceTip = 81;  // Picture7 the tip of meaning choice
constexpr int kFillInReturnTip = 59;  // Picture7 "请点击页面空白处或按回车键返回" on word fill-in
constexpr int kBrowseReturnTip = 63;  // Picture7 "请点击页面空白处或按回车键返回" on word browse
constexpr int kBrowseFrequencyTip = 60;  // Picture7 the frequency tip of word browse
constexpr int kFillInFrequencyTip = 69;  // Picture7 the frequency tip of word fill-in
constexpr int kBrowseLevelTip = 68;  // Picture7 the level tip of word browse
constexpr int kFillInLevelTip = 70;  // Picture7 the level tip of word fill-in
constexpr int kBrowseNewWordTip = 74;  // Picture7 the new-word tip of word browse
constexpr int kFillInNewWordTip = 73;  // Picture7 the new-word tip of word fill-in
constexpr int kBrowseLevelTagBox = 64;  // Picture7 the box of the level tag of word browse
constexpr int kFillInLevelTagBox = 65;  // Picture7 the box of the level tag of word fill-in
constexpr int kHeadwordBlock = 11;  // Picture7 the word block of word browse
constexpr int kDictionaryStrip = 62;  // Picture7 the strip of the dictionary entry
constexpr int kWordBrowseSpellBanner = 10;  // Picture7 the right-spelling panel beside the word-browse box
constexpr int kSpellingMessage = 148;  // Label1 the message of the right-spelling panel
constexpr int kSpellingFrame = 26;  // ModeShape the frame of the right-spelling panel
constexpr int kSpellingRule = 40;  // Picture7 the rule under the word-browse box
constexpr int kWordListLevelText = 275;  // Label1 the text of the level tip of the new-word list
constexpr int kWordSentenceFrame = 37;  // ModeShape the frame of the word-sentence panel
constexpr int kWordSentenceBackground = 69;  // IconImage the background of the word-sentence panel
constexpr int kFillInInner = 14;  // Picture7 the inner panel of word fill-in
constexpr int kBrowseStars = 64;  // IconImage the frequency stars of word browse
constexpr int kFillInStars = 66;  // IconImage the frequency stars of word fill-in
constexpr int kWordListStars = 67;  // IconImage the frequency stars of the new-word list
constexpr int kWordBrowseClear = 32;  // IconImage the clear button of the word-browse box
constexpr int kReadWordIcon = 33;  // IconImage reads the word
constexpr int kPointerIcon = 31;  // IconImage "Point.gif"
constexpr int kPointerIcon2 = 14;  // IconImage "Point.gif"
constexpr int kMiniSettingsIcon = 17;  // IconImage the settings icon of the mini strip
constexpr int kVolumeIcon = 18;  // IconImage opens the volume window
constexpr int kDailyPointsIcon = 25;  // IconImage opens the daily points
constexpr int kResultsIcon = 35;  // IconImage shows the results
constexpr int kSpelledIcon = 55;  // IconImage "该句已拼写完成"
constexpr int kSpelledIcon2 = 56;  // IconImage "该句已拼写完成"
constexpr int kFillInDoneFrame = 11;  // ModeShape the frame of the word fill-in banner
constexpr int kChoiceTipFrame = 42;  // ModeShape the frame of the meaning choice tip
constexpr int kCueFrame = 17;  // ModeShape the frame of the hint panel
constexpr int kWordListRowMarker = 29;  // ModeShape the marker on the pointed row of the new-word list
constexpr int kSpeakerIconResetJob = 13;  // Timer25 gives the list's speaker its idle picture again
constexpr int kListHoverReadJob = 14;  // Timer25 reads the pointed row of the new-word list
constexpr int kLongPressFillInJob = 34;  // Timer25 a word held on the full text opens word fill-in
constexpr int kLongPressBrowseJob = 39;  // Timer25 a word held on the full text opens word browse
constexpr int kListLongPressFillInJob = 36;  // Timer25 a word held on the new-word list opens word fill-in
constexpr int kListLongPressBrowseJob = 40;  // Timer25 a word held on the new-word list opens word browse
constexpr int kSentenceLongPressFillInJob = 37;  // Timer25 a sentence word held with Alt opens word fill-in
constexpr int kSentenceLongPressBrowseJob = 42;  // Timer25 a sentence word held opens word browse
constexpr int kCardLongPressBrowseJob = 41;  // Timer25 a word of the card held opens word browse
constexpr int kFillInTestDoneJob = 45;  // Timer25 tells that the word fill-in test is done
constexpr int kChoiceTestDoneJob = 51;  // Timer25 tells that the meaning choice test is done
constexpr int kFillInResult = 219;  // Label1 the fill-in result of the current word
constexpr int kFillInNotCountedTip = 75;  // Picture7 "提示：当前单词非生词，不计入成绩" of word fill-in
constexpr int kFillInRightTick = 60;  // IconImage the tick after a right fill-in result
constexpr int kChoiceRightTick = 61;  // IconImage the tick after a right meaning choice
constexpr int kListStudyCount = 170;  // Label1 the study count of the new-word list
constexpr int kListWordTitle = 130;  // Label1 "单词" of the new-word list
constexpr int kListPhoneticTitle = 132;  // Label1 "音标" of the new-word list
constexpr int kListMeaningTitle = 133;  // Label1 "词义" of the new-word list
constexpr int kListIconTitle = 141;  // Label1 "设置" of the new-word list
constexpr int kListFirstRule = 136;  // Label1 the first rule of the new-word list; the rules run to 140
constexpr int kListPhoneticRule = 137;  // Label1 the rule before the phonetic column
constexpr int kListMeaningRule = 138;  // Label1 the rule before the meaning column
constexpr int kListIconRule = 139;  // Label1 the rule before the icon column
constexpr int kChoiceWord = 320;  // Label1 the word, repeated in the meaning-choice panel after "当前单词："
constexpr int kDictionaryStripPicture = 70;  // IconImage the right half of the dictionary strip
constexpr int kChoiceNotNewNote = 82;  // Picture7 "提示：当前单词非生词，不计入成绩" of meaning choice
constexpr int kChoiceRightMark = 63;  // IconImage the right mark of meaning choice
constexpr int kChoiceWrongMark = 71;  // IconImage the wrong mark of meaning choice
constexpr int kBrowseReturnTipText = 271;  // Label1 "请点击页面空白处或按回车键返回" of word browse

// Elements of the word screens' own button arrays.
constexpr int kBrowseFirstOrNextLesson = 0;  // VoiceModeCommand "首词" or "下一课"
constexpr int kBrowsePreviousWord = 1;  // VoiceModeCommand "上一词"
constexpr int kBrowseNextWord = 2;  // VoiceModeCommand "下一词"
constexpr int kBrowsePlaySentence = 3;  // VoiceModeCommand "标准读音" of sentence study
constexpr int kBrowseReadWord = 4;  // VoiceModeCommand "读词"
constexpr int kBrowseReadSentence = 6;  // VoiceModeCommand "读句"
constexpr int kFillInDeleteButton = 2;  // Command7 "删除" of the fill-in answer box
constexpr int kFillInFirstWordLookAlike = 3;  // Command7 the disabled "上一词" of word fill-in
constexpr int kBrowseFirstWordLookAlike = 4;  // Command7 the disabled "上一词" of word browse
// The hint rows of word fill-in (CurrentWordTextLabel).
constexpr int kWordRow = 0, kMeaningRow = 1, kPhoneticRow = 2, kFirstLettersRow = 3, kReadAgainRow = 4;
// The items of the new-word submenu "生词设置" (nlf).
constexpr int kHowToMarkItem = 0, kSelectorItem = 1, kHighlightItem = 3, kHighlightColourItem = 4;

// Controls of the word screens.
struct WordsControls
{
    // The position of the current new word among the lesson's new words; "0" when none is chosen.
    platform::Label CurrentWordIndex;
    // The word-browse panel's copies of the sentence and its Chinese line.
    platform::Label VoiceEnglishTextLabel;
    platform::Label VoiceChineseTextLabel;
    // The new-word list under the full text: its panel, one row line, English word and speaker
    // picture per row.
    platform::PictureBox WordListPicture;
    platform::ControlArray<platform::Label> WordLineLabel{"WordLineLabel"};
    platform::ControlArray<platform::Label> WordEnglishLabel{"WordEnglishLabel"};
    // Each row's phonetic and meaning.
    platform::ControlArray<platform::Label> WordPronLabel{"WordPronLabel"};
    platform::ControlArray<platform::Label> WordChineseLabel{"WordChineseLabel"};
    platform::ControlArray<platform::Image> WordReadImage{"WordReadImage"};
    // Word browse: the offline dictionary box and the meaning-choice panel; the word buttons of
    // the word screens (1 next word, 6 first word or next lesson).
    platform::RichTextBox RichTextBox5;
    platform::PictureBox SelectModePicture;
    // The previous-word button of the word screens.
    platform::CommandButton Command5;
    platform::CommandButton Command1;
    platform::CommandButton Command6;
    // The word-browse buttons; 0 is the first word (or the next lesson).
    platform::ControlArray<platform::CommandButton> VoiceModeCommand{"VoiceModeCommand"};
    // The text of the word-browse tip "当前已是第1词".
    platform::Label BrowseFirstWordTipText;
    // "读句" of word fill-in: reads the current word's sentence.
    platform::CommandButton Command8;
    // The new-word list: transparent click areas over each row's word and phonetic and over its
    // meaning, and each row's icon in the "设置" column.
    platform::ControlArray<platform::Label> EnglishClickLabel{"EnglishClickLabel"};
    platform::ControlArray<platform::Label> ChineseClickLabel{"ChineseClickLabel"};
    platform::ControlArray<platform::Image> WordAddImage{"WordAddImage"};
    // The meaning-choice panel: the four options (1 always the right one) and their markers.
    platform::ControlArray<platform::Label> Label5{"Label5"};
    platform::ControlArray<platform::Image> Image4{"Image4"};
    // The word labels of the word-sentence panel, one per piece of the current sentence.
    platform::ControlArray<platform::Label> SenTipLabel{"SenTipLabel"};
    // The menu of a new-word list row: "单词列表".
    platform::Menu WordListSet{QStringLiteral("单词列表")};
};
