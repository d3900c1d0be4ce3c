#include "video/design.h"

#include "app/floating_panels.h"
#include "app/form1.h"
#include "lesson/panel_elements.h"
#include "platform/color.h"
#include "platform/place_controls.h"
#include "words/controls.h"

namespace {
void Button(platform::CommandButton& button, platform::PictureBox& bar, const QString& caption, double left,
            double width, double top, double height)
{
    button.SetContainer(&bar);
    button.SetCaption(caption);
    button.SetFontName(QStringLiteral("宋体"));
    button.SetFontSize(9);
    button.Move(left, top, width, height);
}

void BlackPicture(platform::PictureBox& picture, platform::Container& on, double l, double t, double w, double h)
{
    picture.SetContainer(&on);
    picture.SetBorderStyle(0);
    picture.SetBackColor(platform::vbBlack);
    picture.Move(l, t, w, h);
}

// The tips that stand over the video panel, on the window, where the layout puts them: at the
// last sentence, the way on (its text and width follow the lesson-end option), and the note on
// the temporary English subtitle.
void DesignVideoTips(Form1& w)
{
    FloatingPanel(w, kVideoLastSentenceTip, 4160, 330);
    PanelLabel(w, kVideoLastSentenceText, w.Picture7(kVideoLastSentenceTip),
               QStringLiteral("继续点击将进入下一课，点击“■”返回首句"), 60, 60);
    w.Label1(kVideoLastSentenceText).SetVisible(true);
    platform::PictureBox& note = FloatingPanel(w, kVideoPanelTip, 0, 330);
    platform::Label& text = w.VideoPanelTipText;
    PlaceLabel(text, note, QStringLiteral("该功能为临时显示英文字幕，请点击右上角“设置”关闭英文字幕后使用"), 60, 60,
               QStringLiteral("宋体"));
    text.SetVisible(true);
    platform::Control::ArrangeWhenNeeded({&note, &text}, [&note, &text] { note.SetWidth(text.Width() + 140); });
}
}  // namespace

void DesignVideoPanel(Form1& w)
{
    platform::PictureBox& panel = w.VideoModePicture;
    BlackPicture(w.Picture8, panel, 75, 360, 8955, 5500);
    BlackPicture(w.Picture9, w.Picture8, 1500, 800, 4800, 3600);

    // The timeline cells copy their template: light blue, 60 high, the hand pointer.
    platform::Label& cell = w.Label3(0);
    cell.SetBackStyle(platform::vbOpaque);
    cell.SetBackColor(platform::RGB(172, 193, 223));
    cell.SetForeColor(platform::RGB(172, 193, 223));
    cell.SetAutoSize(false);
    cell.SetMousePointer(platform::vbCustom);
    cell.Move(-45, cell.Top(), 135, 60);

    platform::PictureBox& bar = w.Picture4;
    bar.SetContainer(&panel);
    bar.SetBorderStyle(0);
    bar.SetBackColor(panel.BackColor());
    // As wide as its buttons and switches with the margin of 2025 before the first on both sides,
    // so that the bar, centred in the video area, centres them: the switches (each 510 wide) end at
    // 7010, and they stay on the panel where a small window and a large preset leave it narrow.
    bar.Move(1200, 6200, 9035, 795);
    Button(w.VideoBegainCommand, bar, QStringLiteral("首句"), 2025, 630, 150, 480);
    Button(w.VideoBackCommand, bar, QStringLiteral("上一句"), 2685, 750, 150, 480);
    Button(w.VideoReadCommand, bar, QStringLiteral("播放"), 3435, 660, 30, 735);
    Button(w.VideoPauseCommand, bar, QStringLiteral("暂停"), 3435, 660, 30, 735);
    w.VideoPauseCommand.SetVisible(false);
    Button(w.VideoNextCommand, bar, QStringLiteral("下一句"), 4095, 750, 150, 480);
    Button(w.VideoPlayCommand, bar, QStringLiteral("单句"), 4845, 555, 150, 480);
    w.Image12.SetContainer(&bar);
    w.Image12.Move(5700, 240);
    w.Image13.SetContainer(&bar);
    w.Image13.Move(6500, 240);

    // The timeline's hover tip: a bordered panel in the tip colour, 330 high, whose label shows the
    // hovered cell's sentence; the hover sizes the panel to the text.
    platform::PictureBox& tip = FloatingPanel(w, kVideoHoverTip, 1000, 330);
    tip.SetContainer(&panel);
    w.Label1.Load(kVideoHoverText);
    platform::Label& tipText = w.Label1(kVideoHoverText);
    PlaceLabel(tipText, tip, QString(), 120, 30);
    tipText.SetFontSize(10.5f);
    tipText.SetForeColor(platform::vbBlack);

    DesignVideoTips(w);

    // The hidden label that carries the Chinese subtitle's font: one line's height and two
    // characters' width, by which a long Chinese line is wrapped.
    LoadOnPanel(w.Label1, {kSubtitleChineseFontLabel}, w, false);
    w.Label1(kSubtitleChineseFontLabel).SetCaption(QStringLiteral("点击"));

    platform::PictureBox& floating = w.Picture13;
    floating.SetContainer(&w);
    floating.SetBorderStyle(1);
    floating.SetBackColor(platform::vbBlack);
    floating.Move(-4770, 2175, 4710, 3975);
    floating.SetVisible(false);
    BlackPicture(w.Picture12, floating, -45, 405, 4740, 3555);
}
