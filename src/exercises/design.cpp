#include "app/floating_panels.h"
#include "app/form1.h"
#include "exercises/panel_design.h"
#include "platform/color.h"
#include "platform/vb.h"

// "考试中心" with the lesson's exam state and links, the exam banner with its quit label, and the
// hidden holder of the menu state an exam keeps.
void Form1::DesignExercisesControls()
{
    platform::PictureBox& centre = FloatingPanel(*this, 84, 4800, 2400);
    PanelLabel(*this, 376, centre, QStringLiteral("未完成"), 300, 450);
    PanelLabel(*this, 383, centre, QString(), 2100, 450);
    PanelLabel(*this, 381, centre, QStringLiteral("保存"), 3600, 450);
    PanelLabel(*this, 372, centre, QStringLiteral("保存成绩到列表"), 300, 900);
    PanelLabel(*this, 384, centre, QStringLiteral("查看成绩"), 2100, 900);
    for (int k : {381, 372, 384}) {
        Label1(k).SetForeColor(platform::RGB(0, 0, 255));
        Label1(k).SetMousePointer(platform::vbCustom);
    }
    PanelButton(*this, 38, centre, QStringLiteral("开始考试"), 900, 1800, 1200);
    PanelButton(*this, 39, centre, QStringLiteral("查看成绩"), 2550, 1800, 1200);
    PanelButton(*this, 37, centre, QStringLiteral("×"), 4455, -15, 330);

    platform::PictureBox& banner = FloatingPanel(*this, 89, 1500, 330);
    PanelLabel(*this, 377, banner, QStringLiteral("考试模式"), 90, 60);
    PanelLabel(*this, 386, banner, QStringLiteral("×"), 1200, 60);
    Label1.Load(387);
    Label1(387).SetCaption(QStringLiteral("0"));
    Label1(387).SetVisible(false);
}

void DesignExercisePanels(Form1& f)
{
    DesignFillInPanel(f);
    DesignOrderingPanel(f);
    DesignRecallPanel(f);
}
