/*
 * Creates three floating panels with their labels, buttons and text boxes, using the index
 * constants of the notebook controls. Each panel is made first, because its children are placed in
 * it by coordinates relative to its corner. Click handlers are not attached here.
 */
#include "app/floating_panels.h"
#include "app/form1.h"
#include "platform/vb.h"

// "重命名笔记本": the new name of the open notebook; the tip that tells where a sentence went;
// the note panel "本句注释" of the current sentence.
void Form1::DesignNotebookControls()
{
    platform::PictureBox& panel = FloatingPanel(*this, kRenamePanel, 4200, 1800);
    PanelLabel(*this, kRenameTitle, panel, QStringLiteral("重命名笔记本"), 150, 120);
    PanelLabel(*this, kRenamePrompt, panel, QStringLiteral("请输入当前笔记本名称："), 150, 500);
    PanelBox(*this, kRenameBox, panel, QString(), 150, 850, 3900);
    PanelButton(*this, kRenameOkButton, panel, QStringLiteral("确定"), 1950, 1320, 900);
    PanelButton(*this, kRenameCancelButton, panel, QStringLiteral("取消"), 3000, 1320, 900);
    // Each close button ends 15 short of its panel's right edge: 3855 + 330 = 4185 of 4200 here. A
    // changed panel width needs a new left for it.
    PanelButton(*this, kRenameCloseButton, panel, QStringLiteral("×"), 3855, -15, 330);

    platform::PictureBox& tip = FloatingPanel(*this, kNotebookTip, 5400, 1650);
    PanelLabel(*this, kNotebookTipTitle, tip, QStringLiteral("提示"), 150, 120);
    PanelLabel(*this, kNotebookTipText, tip, QString(), 150, 560);
    PanelButton(*this, kOpenNotebookButton, tip, QStringLiteral("打开笔记本"), 2850, 1170, 1200);
    PanelButton(*this, kNotebookTipClose, tip, QStringLiteral("关闭"), 4110, 1170, 1050);
    PanelButton(*this, kNotebookTipCloseIcon, tip, QStringLiteral("×"), 5055, -15, 330);

    platform::PictureBox& note = FloatingPanel(*this, kNotePanel, 4800, 2550);
    PanelLabel(*this, kNotePanelTitle, note, QStringLiteral("本句注释"), 150, 120);
    PanelButton(*this, kNoteCloseButton, note, QStringLiteral("×"), 4455, -15, 330);
    AllNoteText.SetContainer(&note);
    AllNoteText.SetMultiLine(true);
    AllNoteText.SetScrollBars(platform::vbVertical);
    // Leaves a margin of 150 at the right and the bottom: 4800 - 4650 and 2550 - 2400.
    AllNoteText.Move(150, 480, 4500, 1920);
}
