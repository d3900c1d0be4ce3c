#include "app/floating_panels.h"
#include "app/form1.h"

// "重命名笔记本": the new name of the open notebook.
void Form1::DesignNotebookControls()
{
    platform::PictureBox& panel = FloatingPanel(*this, 53, 4200, 1800);
    PanelLabel(*this, 395, panel, QStringLiteral("重命名笔记本"), 150, 120);
    PanelLabel(*this, 396, panel, QStringLiteral("请输入当前笔记本名称："), 150, 500);
    PanelBox(*this, 9, panel, QString(), 150, 850, 3900);
    PanelButton(*this, 34, panel, QStringLiteral("确定"), 1950, 1320, 900);
    PanelButton(*this, 35, panel, QStringLiteral("取消"), 3000, 1320, 900);
    PanelButton(*this, 36, panel, QStringLiteral("×"), 3855, -15, 330);
}
