#pragma once

#include "platform/control_array.h"
#include "platform/edit_line.h"
#include "platform/line_array.h"
#include "platform/list_controls.h"
#include "platform/text_controls.h"
#include "platform/windowless.h"

// Named elements of the main window's shared arrays and Timer25 jobs this folder owns.
constexpr int kLessonTitle = 13;  // Label1 the title of the open lesson
constexpr int kFullTextLessonTitle = 1;  // Label1 the lesson title on the full text
constexpr int kVideoLessonTitle = 45;  // Label1 the lesson title on the video panel
constexpr int kDictationCount = 27;  // Label1 scored sentences / sentences of the dictation strip
constexpr int kDictationPass = 296;  // Label1 "[第 遍]" of the dictation strip
constexpr int kDictationRetest = 297;  // Label1 "再次测试" of the dictation strip
constexpr int kSentenceScore = 305;  // Label1 the score of the current sentence
constexpr int kDictationAverageDigits = 306;  // Label1 the average score in three digits
constexpr int kDictationTotal = 307;  // Label1 the total score
constexpr int kDictationAverage = 316;  // Label1 the average score
constexpr int kFillInRight = 310;  // Label1 words spelt right in word fill-in
constexpr int kFillInTested = 314;  // Label1 words tested in word fill-in
constexpr int kFillInCount = 299;  // Label1 tested / words of word fill-in
constexpr int kFillInPercent = 312;  // Label1 right in percent of word fill-in
constexpr int kFillInPass = 303;  // Label1 "[第 遍]" of word fill-in
constexpr int kFillInRetest = 262;  // Label1 "再次测试" of word fill-in
constexpr int kChoiceRight = 339;  // Label1 words chosen right in meaning choice
constexpr int kChoiceTested = 327;  // Label1 words tested in meaning choice
constexpr int kChoiceCount = 334;  // Label1 tested / words of meaning choice
constexpr int kChoicePercent = 340;  // Label1 right in percent of meaning choice
constexpr int kChoicePass = 322;  // Label1 "[第 遍]" of meaning choice
constexpr int kChoiceRetest = 330;  // Label1 "再次测试" of meaning choice
constexpr int kChoiceResult = 329;  // Label1 the result of the current word in meaning choice
constexpr int kListenRight = 365;  // Label1 sentences answered right in listen-translate
constexpr int kListenTested = 353;  // Label1 sentences tested in listen-translate
constexpr int kListenCount = 360;  // Label1 tested / sentences of listen-translate
constexpr int kListenPercent = 366;  // Label1 right in percent of listen-translate
constexpr int kListenPass = 348;  // Label1 "[第 遍]" of listen-translate
constexpr int kListenRetest = 356;  // Label1 "再次测试" of listen-translate
constexpr int kListenResult = 344;  // Label1 "（正确）" / "（错误）" of listen-translate
constexpr int kOrderingPass = 294;  // Label1 "[第 遍]" of ordering
constexpr int kOrderingRetest = 295;  // Label1 "再次测试" of ordering
constexpr int kDictationStrip = 27;  // Picture7 the dictation result strip
constexpr int kFillInResults = 72;  // Picture7 the result panel of word fill-in
constexpr int kFillInTrack = 76;  // Picture7 the bar of word fill-in
constexpr int kFillInFill = 77;  // Picture7 the fill of the word fill-in bar
constexpr int kChoiceResults = 78;  // Picture7 the result panel of meaning choice
constexpr int kChoiceTrack = 79;  // Picture7 the bar of meaning choice
constexpr int kChoiceFill = 80;  // Picture7 the fill of the meaning choice bar
constexpr int kListenResults = 83;  // Picture7 the result panel of listen-translate
constexpr int kListenTrack = 87;  // Picture7 the bar of listen-translate
constexpr int kListenFill = 88;  // Picture7 the fill of the listen-translate bar
constexpr int kDictationBarIcon2 = 26;  // IconImage the icon after the dictation progress bar
constexpr int kFillInDoneIcon = 34;  // IconImage all words of word fill-in tested
constexpr int kDictationDoneIcon = 36;  // IconImage all sentences of the dictation strip scored
constexpr int kOrderingDoneIcon = 59;  // IconImage all sentences of ordering passed
constexpr int kChoiceDoneIcon = 62;  // IconImage all words of meaning choice tested
constexpr int kListenRightTick = 74;  // IconImage the tick beside a right answer of listen-translate
constexpr int kListenDoneIcon = 75;  // IconImage all sentences of listen-translate tested

// The lesson loader's controls: the hidden record holders and counters, one set of controls per
// sentence on the two text pages and the video timeline, and one label per token of the full
// text. Element n of each array belongs to sentence (or token) n; element 0 is the template.
struct LessonControls
{
    // Element n holds sentence n's record, the working copy that SaveData writes back; Label2
    // holds the whole lesson's records while a filtered view is shown.
    platform::ControlArray<platform::Label> BasicLabel{"BasicLabel"};
    platform::ControlArray<platform::Label> Label2{"Label2"};
    // Counters kept as decimal captions: sentences, "◆" marks, sentences with a dictation score,
    // lessons of the course.
    platform::Label SenCountLabel;
    platform::Label WordCountLabel;
    platform::Label WriteCountLabel;
    platform::Label BookLessonCountLabel;

    // The course's results list, one entry per lesson (on the results panel), and the hidden
    // sorted list of the lesson's Chinese lines keyed by their length, for listen-and-pick.
    platform::ListBox List3;
    platform::ListBox List5;

    // The text page of the recall mode; Text2 holds the same English as its label, as a box
    // that the learner can pick words from.
    platform::ControlArray<platform::Label> EnglishTextLabel{"EnglishTextLabel"};
    platform::ControlArray<platform::EditLine> Text2{"Text2"};
    platform::ControlArray<platform::Label> ChineseTextLabel{"ChineseTextLabel"};
    platform::ControlArray<platform::Label> ChinesePointLabel{"ChinesePointLabel"};
    platform::LineArray SenLine;
    platform::ControlArray<platform::Image> HornImage{"HornImage"};
    // The full-text page.
    platform::ControlArray<platform::Image> NoteImage{"NoteImage"};
    platform::ControlArray<platform::Image> KeyImage{"KeyImage"};
    platform::ControlArray<platform::Label> SenNumLabel{"SenNumLabel"};
    platform::ControlArray<platform::Image> AllVoiceImage{"AllVoiceImage"};
    platform::ControlArray<platform::Label> AllChineseLabel{"AllChineseLabel"};
    platform::ControlArray<platform::Label> CharLabel{"CharLabel"};
    // The timeline under the video, one cell per sentence.
    platform::ControlArray<platform::Label> Label3{"Label3"};

    // One label per token of the full text, with its underline; after each sentence's tokens a
    // hidden end token whose caption is the record from its first "#" on.
    platform::ControlArray<platform::Label> AllWordTextLabel{"AllWordTextLabel"};
    platform::LineArray AllWordLine;
};
