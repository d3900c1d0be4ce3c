#pragma once

#include "platform/text_controls.h"

// Named elements of the main window's shared arrays and Timer25 jobs this folder owns.
constexpr int kRenamePanel = 53;  // Picture7 "重命名笔记本"
constexpr int kRenameTitle = 395;  // Label1 "重命名笔记本"
constexpr int kRenamePrompt = 396;  // Label1 "请输入当前笔记本名称："
constexpr int kRenameBox = 9;  // Text1 the new notebook name
constexpr int kRenameOkButton = 34;  // Command12 "确定"
constexpr int kRenameCancelButton = 35;  // Command12 "取消"
constexpr int kRenameCloseButton = 36;  // Command12 "×"
constexpr int kNotePanel = 22;  // Picture7 the note panel of the current sentence
constexpr int kNotebookTip = 23;  // Picture7 the notebook tip
constexpr int kNotebookTipClose = 9;  // Command12 "关闭" of the notebook tip
constexpr int kNotebookTipCloseIcon = 10;  // Command12 the close picture of the notebook tip
constexpr int kOpenNotebookButton = 11;  // Command12 opens the notebook
constexpr int kNoteCloseButton = 12;  // Command12 closes the note panel
constexpr int kNotebookTipText = 110;  // Label1 the notebook tip's message
constexpr int kNotebookTipTitle = 460;  // Label1 "提示" of the notebook tip
constexpr int kNotePanelTitle = 461;  // Label1 "本句注释"

// The note panel Picture7(kNotePanel): the current sentence's note.
struct NotebookControls
{
    platform::TextBox AllNoteText;
};
