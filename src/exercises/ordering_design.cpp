/*
 * Builds the static controls of the ordering screen: for each control array element it loads, it
 * sets the container, the place and the starting look. One entry point runs three helpers, for the
 * bar, the banner and the results panel, and all of them write to the same form. The figures and
 * widths set here are only starting values, which the scoring code later overwrites, moves or
 * shows. That code addresses the elements by the same index constants, so the build has to run
 * before a sentence is reset or scored.
 */
#include "app/form1.h"
#include "exercises/panel_design.h"
#include "common/paths.h"
#include "lesson/panel_elements.h"
#include "platform/color.h"
#include "platform/place_controls.h"
#include "platform/vb.h"

namespace {
const QString kSong = QStringLiteral("宋体");

// The bar: previous sentence (with its look-alike at the first), next sentence (with the
// first-sentence button in its place at the last), play, restart and hint.
void DesignOrderingBar(Form1& f)
{
    platform::PictureBox& panel = f.OrderModePicture;
    // Slots follow each other with a gap of 15: 15 + 1200 + 15 = 1230, then 2445, 3630 and 4815.
    // Two pairs of buttons share a slot, so changing one width means shifting each slot after it.
    const struct { int index; const char* caption; double left, width; } bar[] = {
        {kOrderingBackButton, "上一句", 15, 1200},   {kOrderingFirstLookAlike, "上一句", 15, 1200},
        {kOrderingNextButton, "下一句", 1230, 1200}, {kOrderingFirstButton, "首句", 1230, 1200},
        {kOrderingPlayButton, "播放", 2445, 1170},   {kOrderingRestartButton, "重做", 3630, 1170},
        {kOrderingHintButton, "提示", 4815, 1170}};
    for (const auto& b : bar) {
        f.OrderModeCommand.Load(b.index);
        platform::PlaceButton(f.OrderModeCommand(b.index), panel, QString::fromUtf8(b.caption), b.left, 30, b.width,
                              375);
        f.OrderModeCommand(b.index).SetVisible(true);
    }
    // Of each pair sharing a slot only one may show; the bar starts with the plain previous and
    // next buttons.
    f.OrderModeCommand(kOrderingFirstLookAlike).SetEnabled(false);
    f.OrderModeCommand(kOrderingFirstLookAlike).SetVisible(false);
    f.OrderModeCommand(kOrderingFirstButton).SetVisible(false);
}

// The results panel: five captions with their figures, the progress row and "再次测试".
void DesignOrderingResults(Form1& f)
{
    // The pool and the banner boxes are used without a Load here, so both must exist beforehand.
    platform::PictureBox& panel = f.Picture7(kOrderingPool);
    panel.SetBorderStyle(0);
    panel.SetBackColor(platform::vbWhite);
    panel.Move(600, 3600, 6600, 2000);
    panel.SetVisible(true);
    // The order fixes the rows: accuracy is row index 2 (top 690) and passed sentences index 4
    // (top 1320). The note, ticks and progress parts below repeat these offsets and must move with
    // them.
    const struct { const char* caption; int value; } rows[] = {
        {"单词数量：", kOrderingWordCount}, {"点击次数：", kOrderingClicks}, {"正确率：", kOrderingAccuracy},
        {"每句平均：", kOrderingAverage},   {"完成句子：", kOrderingPassed}};
    for (int i = 0; i < 5; ++i) {
        const double top = 60 + 315 * i;
        f.ResultCaptionLabel.Load(11 + i);
        platform::PlaceLabel(f.ResultCaptionLabel(11 + i), panel, QString::fromUtf8(rows[i].caption), 45, top, kSong);
        f.ResultCaptionLabel(11 + i).SetVisible(true);
        f.Label1.Load(rows[i].value);
        platform::PlaceLabel(f.Label1(rows[i].value), panel, QStringLiteral("0"), 975, top, kSong);
        f.Label1(rows[i].value).SetVisible(true);
    }
    const double progressTop = 60 + 315 * 4;
    // All five start at the same left edge; LayOrderingRows spreads them once the captions have
    // their widths. The pass note is placed on this row too, then lifted to the accuracy row.
    for (int k : {kOrderingSlash, kOrderingSentences, kOrderingSpacer, kOrderingPassNote, kOrderingPass}) {
        f.Label1.Load(k);
        platform::PlaceLabel(f.Label1(k), panel, f.Label1(k).Caption(), 975, progressTop, kSong);
        f.Label1(k).SetVisible(true);
    }
    f.Label1(kOrderingSlash).SetCaption(QStringLiteral("/"));
    f.Label1(kOrderingPassNote).SetTop(60 + 315 * 2);
    f.Label1(kOrderingPassNote).SetForeColor(platform::RGB(0, 128, 0));
    LoadOnPanel(f.Picture7, {kOrderingTrack}, panel, true);
    f.Picture7(kOrderingTrack).SetBorderStyle(0);
    f.Picture7(kOrderingTrack).SetBackColor(platform::RGB(220, 220, 220));
    // The bar stands under the row's figures, as the other tests' bars do.
    f.Picture7(kOrderingTrack).Move(975, progressTop + 255, 1800, 90);
    // The fill lies inside the track, so its width reads as a share of it: with 3 of 12 sentences
    // passed, FillOrderingCounts makes it a quarter of the track. Autosize is off so that this
    // width holds.
    f.Label1.Load(kOrderingFill);
    platform::Label& fill = f.Label1(kOrderingFill);
    fill.SetContainer(&f.Picture7(kOrderingTrack));
    fill.SetAutoSize(false);
    fill.SetBackStyle(platform::vbOpaque);
    fill.SetBackColor(platform::RGB(1, 76, 182));
    fill.Move(0, 0, 0, 90);
    f.Label1.Load(kOrderingRetest);
    platform::PlaceLabel(f.Label1(kOrderingRetest), panel, QStringLiteral("再次测试"), 45, 60 + 315 * 5, kSong);
    f.Label1(kOrderingRetest).SetForeColor(platform::RGB(0, 0, 255));
    f.Label1(kOrderingRetest).SetMousePointer(platform::vbCustom);
    // Hidden until FillOrderingCounts finds passed and total sentences equal.
    f.Label1(kOrderingRetest).SetVisible(false);
    for (int k : {kOrderingRightTick, kOrderingDoneIcon}) {
        f.IconImage.Load(k);
        f.IconImage(k).SetContainer(&panel);
        f.IconImage(k).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\check_1.jpg")));
        f.IconImage(k).SetVisible(false);
    }
    f.IconImage(kOrderingRightTick).SetTop(60 + 315 * 2);
    f.IconImage(kOrderingDoneIcon).SetTop(progressTop);
}

// The done banner with its text and frame, and the marker of the next blank.
void DesignOrderingBanner(Form1& f)
{
    platform::PictureBox& banner = f.Picture7(kOrderingDoneBanner);
    banner.SetBorderStyle(0);
    banner.SetBackColor(platform::RGB(255, 255, 225));
    // Width 6000 is provisional: ShowOrderingBanner fits banner and frame to the text, but leaves
    // the height of 330 alone, so both heights must agree here.
    banner.Move(600, 3000, 6000, 330);
    f.ModeShape.Load(kOrderingDoneFrame);
    f.ModeShape(kOrderingDoneFrame).SetContainer(&banner);
    f.ModeShape(kOrderingDoneFrame).SetBorderColor(platform::RGB(123, 123, 123));
    f.ModeShape(kOrderingDoneFrame).Move(0, 0, 6000, 330);
    f.ModeShape(kOrderingDoneFrame).SetVisible(true);
    f.Label1.Load(kOrderingDoneText);
    platform::PlaceLabel(f.Label1(kOrderingDoneText), banner, QString(), 90, 60, kSong);
    f.Label1(kOrderingDoneText).SetVisible(true);
    LoadOnPanel(f.Label1, {kOrderingMarker}, f.OrderModePicture, true);
    platform::Label& marker = f.Label1(kOrderingMarker);
    // Without autosize the captionless label keeps its 90 by 105 block; OrderNextWord centres it
    // roughly on the next blank.
    marker.SetAutoSize(false);
    marker.SetBackStyle(platform::vbOpaque);
    marker.SetBackColor(platform::RGB(1, 76, 182));
    marker.Move(0, 0, 90, 105);
}
}  // namespace

// The ordering screen: its bar, the done banner and marker, and the results panel.
void DesignOrderingPanel(Form1& f)
{
    DesignOrderingBar(f);
    DesignOrderingBanner(f);
    DesignOrderingResults(f);
}
