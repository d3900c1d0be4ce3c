#pragma once

#include "platform/control_array.h"
#include "platform/list_controls.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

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
    platform::ControlArray<platform::Image> LessonImage;
    // The texts of the full text's tips: 8 "双击英语句子查看译文", 41 the right-click tip.
    platform::ControlArray<platform::Label> TextTipLabel;
};
