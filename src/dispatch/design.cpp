#include "app/form1.h"
#include "platform/color.h"
#include "playback/tool_window.h"

namespace {
// Design intervals of Timer25(0) to Timer25(53), milliseconds.
constexpr int kIntervals[54] = {300, 200, 100, 300, 1000, 2000, 10, 1500, 150, 300, 250, 2000, 2000, 150,
                                250, 30, 30, 300, 300, 50, 1000, 1000, 300, 850, 500, 1000, 200, 500,
                                400, 300, 1000, 300, 50, 1, 300, 1000, 300, 300, 10, 300, 300, 300,
                                300, 300, 50, 100, 10, 150, 50, 10, 30, 100, 100, 300};

// A floating panel of the main window, hidden until its opener shows it.
platform::PictureBox& FloatingPanel(Form1& f, int index, double width, double height)
{
    f.Picture7.Load(index);
    platform::PictureBox& panel = f.Picture7(index);
    panel.SetContainer(&f);
    panel.SetBorderStyle(1);
    panel.SetBackColor(platform::RGB(255, 255, 225));
    panel.Move(0, 0, width, height);
    panel.SetVisible(false);
    return panel;
}

void PanelButton(Form1& f, int index, platform::Container& in, const QString& caption, double left, double top,
                 double width = 500)
{
    f.Command12.Load(index);
    PlaceButton(f.Command12(index), in, caption, left, top, width, 330);
    f.Command12(index).SetVisible(true);
}

void PanelLabel(Form1& f, int index, platform::Container& in, const QString& caption, double left, double top)
{
    f.Label1.Load(index);
    PlaceLabel(f.Label1(index), in, caption, left, top, QStringLiteral("宋体"));
}

void PanelBox(Form1& f, int index, platform::Container& in, const QString& text, double left, double top, double width)
{
    f.Text1.Load(index);
    platform::TextBox& box = f.Text1(index);
    box.SetContainer(&in);
    box.SetText(text);
    box.Move(left, top, width, 300);
    box.SetVisible(true);
}

// "语音调整": start and end of the current sentence, and the batch row uncovered by "批量调节>>".
void DesignTimingEditor(Form1& f)
{
    platform::PictureBox& panel = FloatingPanel(f, 20, 5940, 1875);
    PanelLabel(f, 124, panel, QStringLiteral("开始点："), 210, 900);
    PanelBox(f, 0, panel, QString(), 990, 870, 1400);
    PanelButton(f, 16, panel, QStringLiteral("-"), 2460, 600, 300);
    PanelButton(f, 17, panel, QStringLiteral("+"), 2460, 978, 300);
    PanelLabel(f, 123, panel, QStringLiteral("结束点："), 3180, 900);
    PanelBox(f, 1, panel, QString(), 3960, 870, 1400);
    PanelButton(f, 18, panel, QStringLiteral("-"), 5415, 600, 300);
    PanelButton(f, 19, panel, QStringLiteral("+"), 5415, 975, 300);
    PanelButton(f, 20, panel, QStringLiteral("朗读"), 3225, 1435, 900);
    PanelButton(f, 21, panel, QStringLiteral("保存"), 4545, 1440, 900);
    PanelLabel(f, 234, panel, QStringLiteral("批量调节>>"), 210, 1500);
    PanelLabel(f, 232, panel, QStringLiteral("从当前句至末句每句调节："), 210, 1980);
    PanelBox(f, 7, panel, QStringLiteral("+0.5"), 2400, 1950, 700);
    PanelLabel(f, 233, panel, QStringLiteral("秒"), 3150, 1980);
    PanelButton(f, 15, panel, QStringLiteral("修改"), 3585, 1950, 900);
    PanelButton(f, 22, panel, QStringLiteral("×"), 5265, -15, 330);
}

// "重命名笔记本": the new name of the open notebook.
void DesignNotebookRename(Form1& f)
{
    platform::PictureBox& panel = FloatingPanel(f, 53, 4200, 1800);
    PanelLabel(f, 395, panel, QStringLiteral("重命名笔记本"), 150, 120);
    PanelLabel(f, 396, panel, QStringLiteral("请输入当前笔记本名称："), 150, 500);
    PanelBox(f, 9, panel, QString(), 150, 850, 3900);
    PanelButton(f, 34, panel, QStringLiteral("确定"), 1950, 1320, 900);
    PanelButton(f, 35, panel, QStringLiteral("取消"), 3000, 1320, 900);
    PanelButton(f, 36, panel, QStringLiteral("×"), 3855, -15, 330);
}

// "考试中心" with the lesson's exam state and links, the exam banner with its quit label, and the
// hidden holder of the menu state an exam keeps.
void DesignExamPanels(Form1& f)
{
    platform::PictureBox& centre = FloatingPanel(f, 84, 4800, 2400);
    PanelLabel(f, 376, centre, QStringLiteral("未完成"), 300, 450);
    PanelLabel(f, 383, centre, QString(), 2100, 450);
    PanelLabel(f, 381, centre, QStringLiteral("保存"), 3600, 450);
    PanelLabel(f, 372, centre, QStringLiteral("保存成绩到列表"), 300, 900);
    PanelLabel(f, 384, centre, QStringLiteral("查看成绩"), 2100, 900);
    for (int k : {381, 372, 384}) {
        f.Label1(k).SetForeColor(platform::RGB(0, 0, 255));
        f.Label1(k).SetMousePointer(platform::vbCustom);
    }
    PanelButton(f, 38, centre, QStringLiteral("开始考试"), 900, 1800, 1200);
    PanelButton(f, 39, centre, QStringLiteral("查看成绩"), 2550, 1800, 1200);
    PanelButton(f, 37, centre, QStringLiteral("×"), 4455, -15, 330);

    platform::PictureBox& banner = FloatingPanel(f, 89, 1500, 330);
    PanelLabel(f, 377, banner, QStringLiteral("考试模式"), 90, 60);
    PanelLabel(f, 386, banner, QStringLiteral("×"), 1200, 60);
    f.Label1.Load(387);
    f.Label1(387).SetCaption(QStringLiteral("0"));
    f.Label1(387).SetVisible(false);
}
}  // namespace

// The timer array at design: every element stopped but the study-time and reading-time tickers.
// Element 0 of the shared arrays starts hidden until its panel's design places and shows it.
void Form1::DesignDispatchControls()
{
    Label1(0).SetVisible(false);
    Picture7(0).SetVisible(false);
    IconImage(0).SetVisible(false);
    Image10(0).SetVisible(false);
    ModeShape(0).SetVisible(false);
    Command12(0).SetVisible(false);
    Text1(0).SetVisible(false);
    Timer25(0).SetEnabled(false);
    Timer25(0).SetInterval(kIntervals[0]);
    for (int k = 1; k < 54; ++k) {
        Timer25.Load(k);
        Timer25(k).SetInterval(kIntervals[k]);
    }
    Timer25(20).SetEnabled(true);
    Timer25(21).SetEnabled(true);
    DesignTimingEditor(*this);
    DesignNotebookRename(*this);
    DesignExamPanels(*this);
}
