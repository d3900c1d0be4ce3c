#pragma once

#include "platform/control_array.h"
#include "platform/list_controls.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// Named elements of the main window's shared arrays and Timer25 jobs this folder owns.
constexpr int kDoubleClickTip = 8;  // Picture7 "双击英语句子查看译文"
constexpr int kRightClickTip = 41;  // Picture7 "右键点击句中单词可以查词，右键点击空白处可弹出功能菜单"
constexpr int kTranslationTip = 16;  // Picture7 the translation popup of the full text
constexpr int kTranslationText = 129;  // Label1 the Chinese line in the translation popup
constexpr int kWordSentencePanel = 49;  // Picture7 the sentence holding a word
constexpr int kWordSentenceChinese = 227;  // Label1 the Chinese line of the word-sentence panel
constexpr int kFullTextTrack = 9;  // IconImage the scroll track of the full text
constexpr int kFullTextTrackEnd = 10;  // IconImage the lower end of the full-text scroll track
constexpr int kTextPageTrack = 12;  // IconImage the scroll track of the sentence page
constexpr int kTextPageTrackEnd = 11;  // IconImage the lower end of the sentence-page scroll track
constexpr int kRestoreKeySenMenuJob = 22;  // Timer25 restores the key-sentence menu after the whole text

// The two text pages: the full text (AllWordModePicture) and the text page of the recall mode
// (TextModePicture), each a frame holding a taller page that scrolls, with its scroll thumb.
struct TextViewControls
{
    platform::PictureBox AllWordTextPicture;
    platform::PictureBox AllWordMainPicture;
    platform::Image AllWordMoveImage;
    platform::PictureBox TextPicture;
    platform::PictureBox MainPicture;
    platform::Image MoveImage;
    // The scroll bars of the two pages: track images, thumbs' arrow buttons; the row along their
    // bottom: the Chinese toggle of the full text, the cover reset and the options button of the
    // sentence page; the two key catchers that take the keys of the text views.
    platform::Image VScrollImage;
    platform::Image AllWordVScrollImage;
    platform::CommandButton UpCommand;
    platform::CommandButton DownCommand;
    platform::CommandButton AllWordUpCommand;
    platform::CommandButton AllWordDownCommand;
    platform::Label AllChineseCheckLabel;
    platform::Image AllChineseCheckImage;
    platform::CommandButton ResetCommand;
    platform::CommandButton OptionCommand;
    platform::ComboBox Combo1;
    platform::ComboBox Combo2;
    // The pictures between the paragraphs of a prose lesson, and the one below its text.
    platform::ControlArray<platform::Image> LessonImage{"LessonImage"};
    // The texts of the full text's tips: 8 "双击英语句子查看译文", 41 the right-click tip.
    platform::ControlArray<platform::Label> TextTipLabel{"TextTipLabel"};
};
