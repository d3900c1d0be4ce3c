#include "app/form1.h"
#include "platform/place_controls.h"

namespace {
const QString kTipFont = QStringLiteral("宋体");

void Panel(platform::PictureBox& panel, platform::Container& in, double left, double top, double width, double height)
{
    panel.SetContainer(&in);
    panel.SetBorderStyle(1);
    panel.SetBackColor(platform::RGB(255, 255, 225));
    panel.Move(left, top, width, height);
    panel.SetVisible(false);
}
}  // namespace

// The reading loop's timers, all off until the code turns them on; the engine panel, the
// engine tip of the full text and the A-B tip of the sentence-study panel.
void Form1::DesignPlaybackControls()
{
    ReadTimer.SetInterval(10);
    for (platform::Timer* t : {&ReadTimer, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer9, &Timer10, &Timer12,
                               &Timer11, &Timer19})
        t->SetEnabled(false);
    // A pause code that names no menu item leaves a repeat timer at one second.
    for (platform::Timer* t : {&Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer9, &Timer10, &Timer12})
        t->SetInterval(1000);
    Timer11.SetInterval(1000);
    Timer19.SetInterval(50);

    Picture7.Load(12);
    platform::PictureBox& engines = Picture7(12);
    Panel(engines, *this, 4500, 2400, 3300, 1500);
    Label1.Load(58);
    PlaceLabel(Label1(58), engines, QStringLiteral("选择发音引擎"), 150, 120, kTipFont);
    Option4.SetContainer(&engines);
    Option4.SetCaption(QStringLiteral("默认引擎"));
    Option4.Move(300, 650, 1300, 300);
    Option3.SetContainer(&engines);
    Option3.SetCaption(QStringLiteral("备用引擎"));
    Option3.Move(1750, 650, 1300, 300);
    Option4.SetValue(true);
    Command12.Load(4);
    Command12(4).SetContainer(&engines);
    Command12(4).SetCaption(QStringLiteral("关闭"));
    Command12(4).Move(2250, 1050, 900, 330);
    Command12(4).SetVisible(true);

    Picture7.Load(30);
    Panel(Picture7(30), AllWordMainPicture, 390, 0, 3300, 330);
    Label1.Load(93);
    Label1.Load(94);
    PlaceLabel(Label1(93), Picture7(30), QStringLiteral("如果不能朗读请点击    更换发音引擎"), 90, 60, kTipFont);
    PlaceLabel(Label1(94), Picture7(30), QStringLiteral("这里"), 1710, 60, kTipFont);
    Label1(94).SetForeColor(platform::RGB(0, 0, 255));
    Label1(94).SetMousePointer(platform::vbCustom);

    Picture7.Load(39);
    Panel(Picture7(39), SenModePicture, ABReadCommand.Left(), ABReadCommand.Top() + 420, 2000, 300);
    Label1.Load(84);
    PlaceLabel(Label1(84), Picture7(39), QString(), 75, 45, kTipFont);
}
