#pragma once

#include "platform/control_array.h"
#include "platform/text_controls.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// Named elements of the main window's shared arrays and Timer25 jobs this folder owns.
constexpr int kNoteCaption = 2;  // Label1 "注释："
constexpr int kSentenceProgress = 9;  // Label1 the progress label of sentence study
constexpr int kTypingProgress = 10;  // Label1 the progress label of sentence typing
constexpr int kOrderingProgress = 20;  // Label1 the progress label of ordering
constexpr int kRecallProgress = 43;  // Label1 the progress label of sentence recall "句子"
constexpr int kFillInProgress = 49;  // Label1 word number / words of word fill-in
constexpr int kWordBrowseProgress = 147;  // Label1 word number / words of word browse
constexpr int kDictationProgress = 71;  // Label1 the counter of word dictation "0/5"
constexpr int kReverseProgress = 83;  // Label1 the progress label of reverse dictation "句子"
constexpr int kTypingEnglishCaption = 3;  // Label1 "英文："
constexpr int kTypingChineseCaption = 4;  // Label1 "中文："
constexpr int kTypingBoxCaption = 5;  // Label1 the caption left of the typing box
constexpr int kTypingBoxCaption2 = 6;  // Label1 the second caption of the typing box
constexpr int kEnglishFontLabel = 57;  // Label1 hidden "A" carrying the English sentence font
constexpr int kChineseFontLabel = 53;  // Label1 hidden "中" carrying the Chinese sentence font
constexpr int kDictationWrongWords = 89;  // Label1 the wrong words of word dictation "*n*"
constexpr int kReverseWrongWords = 153;  // Label1 the wrong words of reverse dictation "*n*"
constexpr int kEnglishMask = 220;  // Label1 its back colour covers hidden English
constexpr int kChineseMask = 221;  // Label1 its back colour covers hidden Chinese
constexpr int kReverseChinese = 69;  // Label1 the Chinese line of reverse dictation
constexpr int kReverseDoneText = 64;  // Label1 the text of the reverse dictation banner
constexpr int kSentenceChineseMask = 114;  // Label1 the masked Chinese of sentence study
constexpr int kDictationChineseMask = 115;  // Label1 the masked Chinese of word dictation
constexpr int kReverseChineseLine = 116;  // Label1 the Chinese line of reverse dictation
constexpr int kReverseChineseMask = 117;  // Label1 the masked Chinese of reverse dictation
constexpr int kFillInChineseLine = 118;  // Label1 the Chinese line of word fill-in
constexpr int kFillInChineseMask = 119;  // Label1 the masked Chinese of word fill-in
constexpr int kOrderingChineseLine = 120;  // Label1 the Chinese line of ordering
constexpr int kOrderingChineseMask = 121;  // Label1 the masked Chinese of ordering
constexpr int kRecallChineseMask = 122;  // Label1 the masked Chinese of sentence recall
constexpr int kWordBrowseChineseMask = 151;  // Label1 the masked Chinese of word browse
constexpr int kEndTipText = 127;  // Label1 "点击 或按Home键返回首句"
constexpr int kEndTipLink = 128;  // Label1 "这里" of the end-of-lesson tip
constexpr int kSentenceLessonTitle = 7;  // Label1 the lesson title on the sentence-study panel
constexpr int kDictationDoneText = 72;  // Label1 the text of the word dictation banner
constexpr int kReverseBoxCaption = 62;  // Label1 "在此输入听到的单词："
constexpr int kOrderingMarker = 68;  // Label1 the marker on the ordering slot to fill
constexpr int kFirstSentenceTip = 29;  // Picture7 "当前已是第1句"
constexpr int kOrderingDoneBanner = 1;  // Picture7 "拼写正确！请按空格进入下一词" of ordering
constexpr int kOrderingPool = 55;  // Picture7 the word pool of ordering
constexpr int kReverseDoneBanner = 2;  // Picture7 "拼写完成！请按空格进入下一句，或按F12重做"
constexpr int kReverseContinueBanner = 6;  // Picture7 "请按空格键继续，或按删除键重做"
constexpr int kReverseScoreBadge = 42;  // Picture7 the score badge of reverse dictation
constexpr int kReverseInputArea = 3;  // Picture7 the typing area of reverse dictation
constexpr int kDictationDoneBanner = 5;  // Picture7 "拼写完成，请按空格进入下一句或按F12键重做"
constexpr int kDictationHintTip = 33;  // Picture7 "点击当前单词可提示，连续点击顺序提示"
constexpr int kDictationWrongTip = 34;  // Picture7 the wrong-spelling tip of word dictation
constexpr int kWordBrowseFirstWordTip = 19;  // Picture7 "当前已是第1词" of word browse
constexpr int kWordBrowseNewWordTag = 48;  // Picture7 the new-word tag of word browse
constexpr int kFillInAgainTip = 26;  // Picture7 "再次点击或直接双击将自动进行填写"
constexpr int kFillInFirstWordTip = 28;  // Picture7 "当前已是第1词" of word fill-in
constexpr int kFillInNewWordTag = 47;  // Picture7 the new-word tag of word fill-in
constexpr int kTypingDoneTip = 31;  // Picture7 "句子拼写正确，请继续按回车键进入下一句，或按F12键重做"
constexpr int kPhraseTip = 43;  // Picture7 "右键点击可查看词组单词解释"
constexpr int kRecallTip = 57;  // Picture7 the tip of sentence recall
constexpr int kNotCountedTip = 85;  // Picture7 "提示：当前单词非生词，不计入成绩"
constexpr int kScoredMark = 35;  // Picture7 the completed mark beside the sentence score
constexpr int kEndTip = 17;  // Picture7 the end-of-lesson tip "点击这里或按Home键返回首句"
constexpr int kTypingPanel = 13;  // Picture7 the panel of sentence typing
constexpr int kKeySentenceIcon = 28;  // IconImage the key-sentence icon after the sentence's last word
constexpr int kReverseDoneFrame = 14;  // ModeShape the frame of the reverse dictation banner
constexpr int kRecallWordFrame = 31;  // ModeShape the frame around the pressed recall word
constexpr int kRecallTipFrame = 32;  // ModeShape the frame of the sentence recall tip
constexpr int kDictationAnswerBox = 2;  // Text1 the answer box that the hint puts over a word
constexpr int kWordBrowseBox = 3;  // Text1 the spelling box of word browse
constexpr int kNextSentenceJob = 8;  // Timer25 the next sentence after a press on the fill button
constexpr int kRecallTipText = 261;  // Label1 the text of the sentence recall tip

// The sentence-study panel, and the word labels of the current sentence in every practice panel:
// element n of each array stands for token n of the sentence's English field.
struct SentenceControls
{
    // The sentence-study panel (SenModePicture): the sentence, its Chinese line, the note box or
    // its placeholder "[点此添加注释]".
    platform::Label SenEnglishTextLabel;
    platform::Label SenChineseLabel;
    platform::TextBox SenNoteText;
    platform::PictureBox NoneNotePicture;
    platform::Label NoneNoteLabel;
    platform::Image SenNoteCheckImage;
    // Its button bar: back, the first-sentence look-alike, next, the last-sentence button, play,
    // record, stop, the learner's recording, repeat and A-B.
    platform::CommandButton SenBackCommand;
    platform::CommandButton Command2;
    platform::CommandButton SenNextCommand;
    platform::CommandButton SenBegainCommand;
    platform::CommandButton SenPlayCommand;
    platform::CommandButton RecordCommand;
    platform::CommandButton RecordStopCommand;
    platform::CommandButton UserVoiceCommand;
    platform::CommandButton RepeatCommand;
    platform::CommandButton ABReadCommand;

    // Word labels: sentence study, word browse, sentence recall (with underlines), word
    // dictation, word fill-in, ordering (slots, underlines and the pool) and reverse dictation.
    platform::ControlArray<platform::Label> SenWordLabel{"SenWordLabel"};
    platform::ControlArray<platform::Label> RecordWordLabel{"RecordWordLabel"};
    platform::ControlArray<platform::Label> ClickWordLabel{"ClickWordLabel"};
    platform::ControlArray<platform::Line> ClickWordLine{"ClickWordLine"};
    platform::ControlArray<platform::Label> WriteWordLabel{"WriteWordLabel"};
    platform::ControlArray<platform::Line> WriteWordLine{"WriteWordLine"};
    platform::ControlArray<platform::Label> CurrentWordSenLabel{"CurrentWordSenLabel"};
    platform::ControlArray<platform::Line> CurrentWordSenLine{"CurrentWordSenLine"};
    platform::ControlArray<platform::Label> OrderLabel{"OrderLabel"};
    platform::ControlArray<platform::Line> OrderLine{"OrderLine"};
    platform::ControlArray<platform::Label> ShowClickLabel{"ShowClickLabel"};
    platform::ControlArray<platform::Label> BackLabel{"BackLabel"};
    platform::ControlArray<platform::Line> BackLine{"BackLine"};
    // The Chinese toggle of the sentence-study panel.
    platform::Image SenChineseCheckImage;
    platform::Label SenShowChineseLabel;
};
