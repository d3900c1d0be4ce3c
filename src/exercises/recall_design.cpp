#include "app/form1.h"
#include "exercises/panel_design.h"
#include "lesson/panel_elements.h"
#include "platform/color.h"
#include "platform/place_controls.h"
#include "platform/vb.h"

namespace {
// The bar: previous sentence (with its look-alike at the first), next sentence (with the
// last-sentence button in its place at the last), read, show all, Chinese and reset.
void DesignRecallBar(Form1& f)
{
    platform::PictureBox& panel = f.ClickWordModePicture;
    const struct { platform::CommandButton& button; const char* caption; double left, width; } named[] = {
        {f.WordBackCommand, "上一句", 15, 1200}, {f.WordNextCommand, "下一句", 1230, 1200},
        {f.WordBegainCommand, "首句", 1230, 1200}};
    for (const auto& b : named)
        platform::PlaceButton(b.button, panel, QString::fromUtf8(b.caption), b.left, 30, b.width, 375);
    const struct { int index; const char* caption; double left, width; } commands[] = {
        {1, "上一句", 15, 1200}, {0, "朗读", 2445, 1170}, {2, "全显", 3630, 1170},
        {3, "中文", 4815, 1170}, {4, "重置", 6000, 1170}};
    for (const auto& b : commands) {
        f.ClickWordModeCommand.Load(b.index);
        platform::PlaceButton(f.ClickWordModeCommand(b.index), panel, QString::fromUtf8(b.caption), b.left, 30,
                              b.width, 375);
    }
    for (platform::CommandButton* shown : {&f.WordBackCommand, &f.WordNextCommand, &f.ClickWordModeCommand(0),
                                           &f.ClickWordModeCommand(2), &f.ClickWordModeCommand(3),
                                           &f.ClickWordModeCommand(4)})
        shown->SetVisible(true);
    f.ClickWordModeCommand(1).SetVisible(false);
    f.WordBegainCommand.SetVisible(false);
}

// The tip box under the Chinese line, with its text and frame; the hint line at the foot.
void DesignRecallTip(Form1& f)
{
    platform::PictureBox& tip = f.Picture7(kRecallTip);
    tip.SetBorderStyle(0);
    tip.SetBackColor(platform::RGB(255, 255, 225));
    tip.Move(390, 2400, 3600, 330);
    LoadOnPanel(f.Label1, {kRecallTipText}, tip, true);
    f.Label1(kRecallTipText).Move(75, 60);
    f.ModeShape.Load(kRecallTipFrame);
    f.ModeShape(kRecallTipFrame).SetContainer(&tip);
    f.ModeShape(kRecallTipFrame).SetBorderColor(platform::RGB(123, 123, 123));
    f.ModeShape(kRecallTipFrame).Move(0, 0, 3600, 330);
    f.ModeShape(kRecallTipFrame).SetVisible(true);
    LoadOnPanel(f.Label1, {kRecallHint}, f.ClickWordModePicture, true);
    f.Label1(kRecallHint).SetLeft(390);
    f.Label1(kRecallHint).SetForeColor(platform::RGB(123, 123, 123));
}
}  // namespace

// The sentence-recall screen: its bar, the Chinese line beside its placeholder, the tip box, the
// frame of the word in hand and the hint line.
void DesignRecallPanel(Form1& f)
{
    DesignRecallBar(f);
    platform::Label& chinese = f.ClickWordChineseLabel;
    chinese.SetContainer(&f.ClickWordModePicture);
    chinese.SetAutoSize(true);
    chinese.SetBackStyle(platform::vbTransparent);
    chinese.SetLeft(390);
    chinese.SetVisible(true);
    f.Label1(kRecallChineseMask).SetLeft(390);
    f.ModeShape(kRecallWordFrame).SetBorderColor(platform::RGB(1, 76, 182));
    DesignRecallTip(f);
}
