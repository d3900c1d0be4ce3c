#include "dictation/panel_design.h"

#include <cstddef>
#include <optional>

#include <QPixmap>

#include "app/form1.h"
#include "common/paths.h"
#include "lesson/panel_elements.h"
#include "platform/color.h"
#include "platform/place_controls.h"
#include "platform/vb.h"

namespace {
// A button of a dictation bar: its index in the bar, caption and tooltip.
struct BarButton
{
    int index;
    const char16_t* caption;
    const char16_t* tip;
};

// The bar of word dictation.
constexpr BarButton kWordBar[] = {
    {1, u"上一句", u"快捷键：PageUp或方向键上"}, {9, u"上一句", u"快捷键：PageUp或方向键上"},
    {2, u"下一句", u"快捷键：PageDown或方向键下"}, {0, u"下一课", u"快捷键：Home"},
    {3, u"朗读", u"快捷键：F9"}, {6, u"删除", u"快捷键：F7或左方向键"},
    {5, u"填写", u"快捷键：F8或右方向键"}, {4, u"填写", u"快捷键：F8或右方向键"},
    {7, u"提示", u"快捷键：F6"}, {8, u"重置", u"快捷键：F12"},
};

// The bar of reverse dictation: its navigation buttons (6 stands for 1 at the first sentence, 0
// for 2 at the last), then the buttons that act on the sentence and the pointed word.
constexpr BarButton kBackNavigation[] = {
    {1, u"上一句", u"快捷键：PageUp"}, {6, u"上一句", u"快捷键：PageUp"},
    {2, u"下一句", u"快捷键：PageDown"}, {0, u"下一课", u"快捷键：Home"}};
constexpr BarButton kBackBar[] = {
    {3, u"朗读", u"快捷键：F9"}, {7, u"填写", u"快捷键：F6"}, {4, u"提示", u"快捷键：F6"}, {5, u"重置", u"快捷键：F12"}};

// Captions and tooltips of a bar's buttons, each at the bar's top and height; a width of 0 keeps
// the button's own.
template <std::size_t N>
void DesignBarButtons(platform::ControlArray<platform::CommandButton>& bar, const BarButton (&buttons)[N],
                      double width = 0)
{
    for (const BarButton& b : buttons) {
        platform::CommandButton& button = bar(b.index);
        button.SetCaption(QString::fromUtf16(b.caption));
        button.SetToolTipText(QString::fromUtf16(b.tip));
        button.Move(button.Left(), 30, width > 0 ? width : button.Width(), 375);
    }
}

// A tip box: a light bubble holding its one-line text, as wide as the text with a margin each side,
// and, where the tip has one, its frame ModeShape(frame) around it.
void DesignTip(Form1& w, int box, platform::Label& label, const QString& caption, double top, int frame = -1)
{
    w.Picture7.Load(box);
    platform::PictureBox& tip = w.Picture7(box);
    tip.SetBackColor(platform::RGB(255, 255, 225));
    label.SetContainer(&tip);
    label.SetAutoSize(true);
    label.SetBackStyle(platform::vbTransparent);
    label.SetCaption(caption);
    label.Move(90, 45);
    label.SetVisible(true);
    platform::Shape* border = nullptr;
    if (frame >= 0) {
        LoadOnPanel(w.ModeShape, {frame}, tip, true);
        border = &w.ModeShape(frame);
    }
    platform::Control::ArrangeWhenNeeded({&tip, &label, border}, [&tip, &label, border, top] {
        tip.Move(tip.Left(), top, label.Width() + 180, 300);
        if (border)
            border->Move(0, 0, tip.Width(), tip.Height());
    });
}

// A box as large as the label it holds, at `top` (its own when none is given), measured when the
// box is first needed.
void FitBoxToLabel(platform::PictureBox& box, platform::Label& label, std::optional<double> top = std::nullopt)
{
    platform::Control::ArrangeWhenNeeded({&box, &label}, [&box, &label, top] {
        box.Move(box.Left(), top.value_or(box.Top()), label.Width(), label.Height());
    });
}

QPixmap BitmapPicture(const QString& name)
{
    return QPixmap(ProgramPath(QStringLiteral("\\Bitmap\\") + name));
}

// The marks after the whole word in its row, hidden until the slot shows its hint: the frequency
// stars, the exam-level tag in its box and the study-count badge, the count with the mastered
// tick after it. The word's level places the box and the badge beside the stars and sizes them.
void DesignHintWordMarks(Form1& w)
{
    platform::PictureBox& row = w.CueOrderPicture(5);
    LoadOnPanel(w.IconImage, {kHintWordStars}, row, false);
    w.IconImage(kHintWordStars).Move(0, 120);
    for (int k : {kLevelLabelsHolder, kWordLevelHolder}) {
        LoadOnPanel(w.Picture7, {k}, row, false);
        platform::PictureBox& box = w.Picture7(k);
        box.SetBorderStyle(0);
        box.SetBackColor(row.BackColor());
        box.Move(0, 105, 600, 270);
    }
    const struct { int label; int box; double left; platform::VbColor colour; } texts[] = {
        {kLevelExamTag, kLevelLabelsHolder, 0, platform::RGB(0, 0, 255)},
        {kLevelStudyCount, kWordLevelHolder, 60, platform::RGB(0, 128, 0)},
        {kLevelMasteredTick, kWordLevelHolder, 300, platform::RGB(0, 128, 0)}};
    for (const auto& t : texts) {
        LoadOnPanel(w.Label1, {t.label}, w.Picture7(t.box), true);
        platform::Label& label = w.Label1(t.label);
        label.SetFont(platform::FontSpec{QStringLiteral("宋体"), 9});
        label.SetForeColor(t.colour);
        label.Move(t.left, 30);
    }
    w.Label1(kLevelMasteredTick).SetCaption(QStringLiteral("√"));
    w.Label1(kLevelMasteredTick).SetVisible(false);
}

// The hint panel: five rows, each with its row picture, the icon of its kind and its slot label,
// in a bordered box.
void DesignHintPanel(Form1& w)
{
    platform::PictureBox& panel = w.WordCuePicture;
    panel.SetContainer(&w);
    panel.SetBackColor(platform::RGB(255, 255, 255));
    panel.Move(0, 0, 1935, 2160);
    panel.SetVisible(false);
    w.Shape1.SetContainer(&panel);
    w.Shape1.Move(0, 0, 1935, 2160);
    w.ModeShape.Load(kCueFrame);
    w.ModeShape(kCueFrame).SetContainer(&panel);
    w.ModeShape(kCueFrame).Move(15, 15, 1890, 2130);
    platform::Label* slotLabels[] = {&w.CueChineseLabel, &w.CueFristLabel, &w.WordReadLabel, &w.CuePronLabel,
                                &w.CueWordTextLabel};
    for (int i = 1; i <= 5; ++i) {
        w.CueOrderPicture.Load(i);
        platform::PictureBox& row = w.CueOrderPicture(i);
        row.SetContainer(&panel);
        row.SetBackColor(panel.BackColor());
        row.Move(525, 60 + 420 * (i - 1), 1397, 390);
        row.SetVisible(true);
        w.WordCueImage.Load(i);
        platform::Image& back = w.WordCueImage(i);
        back.SetContainer(&row);
        back.SetStretch(true);
        back.SetPicture(BitmapPicture(QStringLiteral("CueRow.jpg")));
        back.Move(0, 0, 1935, 390);
        back.SetVisible(true);
        // The row's icon lets the clicks through to the row picture under it.
        w.CueRowIcon.Load(i);
        platform::Image& icon = w.CueRowIcon(i);
        icon.SetContainer(&row);
        icon.SetPicture(BitmapPicture(QStringLiteral("Cue%1.gif").arg(i)));
        icon.Move(180, 75, 240, 240);
        icon.SetEnabled(false);
        icon.SetVisible(true);
        platform::Label& slot = *slotLabels[i - 1];
        slot.SetContainer(&row);
        slot.SetAutoSize(true);
        slot.SetBackStyle(platform::vbTransparent);
        slot.SetLeft(645 - 525);
        slot.SetVisible(true);
    }
    DesignHintWordMarks(w);
}

void DesignBar(Form1& w)
{
    LoadOnPanel(w.WriteCommand, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, w.WriteWordModePicture, true);
    for (const BarButton& b : kWordBar)
        w.WriteCommand(b.index).SetContainer(&w.WriteWordModePicture);
    DesignBarButtons(w.WriteCommand, kWordBar);
    // Shared places stack front first: 8, 9, 3, 7, 0, 4, 5, 6, 2, 1.
    for (int i : {1, 2, 6, 5, 4, 0, 7, 3, 9, 8})
        w.WriteCommand(i).ZOrder(0);
}

// The score strip of the test mode over the dictation screens: the sentence score with its done
// mark and the retest link, the average, the scored sentences with the pass label and its icon,
// and the progress bar with the icon after it. Its place follows the screen; its texts are the
// tally's.
void DesignDictationStrip(Form1& w)
{
    platform::PictureBox& strip = w.Picture7(kDictationStrip);
    // Hidden until the screens of a scored dictation show it: at the window's top left, under the
    // title band, it would be drawn at the first paint, loading the fixed-pitch face of its texts.
    strip.SetVisible(false);
    strip.SetBorderStyle(0);
    strip.Move(strip.Left(), strip.Top(), 6600, 1260);
    const struct {
        int caption;
        const char* text;
        int value;
        double top;
    } rows[] = {{kStripScoreCaption, "本句得分：", kSentenceScore, 60},
                {kStripAverageCaption, "每句平均：", kDictationAverage, 360},
                {kStripDoneCaption, "完成句子：", kDictationCount, 660}};
    for (const auto& row : rows) {
        w.Label1.Load(row.caption);
        platform::PlaceLabel(w.Label1(row.caption), strip, QString::fromUtf8(row.text), 90, row.top);
        w.Label1(row.caption).SetVisible(true);
        platform::PlaceLabel(w.Label1(row.value), strip, w.Label1(row.value).Caption(), 1200, row.top);
    }
    w.Label1(kDictationPass).SetTop(660);
    w.IconImage(kDictationDoneIcon).SetTop(660);
    for (int hidden : {kDictationAverageDigits, kDictationTotal})
        w.Label1(hidden).SetVisible(false);
    platform::Label& retest = w.Label1(kDictationRetest);
    platform::PlaceLabel(retest, strip, retest.Caption(), 4500, 60);
    retest.SetForeColor(platform::RGB(0, 0, 255));
    retest.SetMousePointer(platform::vbCustom);
    retest.SetVisible(false);
    w.ProgressPicture.Move(1200, 1020, 3000, 120);
    w.ProgressPicture.SetBackColor(platform::RGB(220, 220, 220));
    w.WidthPicture.SetBackColor(platform::RGB(1, 76, 182));
    w.IconImage(kDictationBarIcon2).SetTop(990);
    platform::PictureBox& done = w.Picture7(kScoredMark);
    w.Label1.Load(kScoredMarkText);
    platform::PlaceLabel(w.Label1(kScoredMarkText), done, QStringLiteral("（完成）"), 0, 0);
    w.Label1(kScoredMarkText).SetVisible(true);
    done.SetBorderStyle(0);
    FitBoxToLabel(done, w.Label1(kScoredMarkText), 45);
}
}  // namespace

void DesignWordDictationPanel(Form1& w)
{
    platform::Container& panel = w.WriteWordModePicture;
    platform::TextBox& box = w.WriteWordText;
    box.SetContainer(&panel);
    box.SetNoContextMenu(true);
    box.SetNoInputMethod(true);
    box.SetVisible(false);
    DesignBar(w);
    DesignHintPanel(w);
    DesignDictationStrip(w);
    // The answer box of the sentence reveal is a typing box too: no context menu, no input method.
    w.Text1(kDictationAnswerBox).SetNoContextMenu(true);
    w.Text1(kDictationAnswerBox).SetNoInputMethod(true);
    // The Chinese line stands under the words, where the sentence panel's Chinese line stands.
    w.WriteWordChineseLabel.SetContainer(&panel);
    w.WriteWordChineseLabel.SetLeft(w.SenChineseLabel.Left());
    w.WriteWordChineseLabel.SetAutoSize(true);
    w.WriteWordChineseLabel.SetBackStyle(platform::vbTransparent);
    w.WriteWordChineseLabel.SetVisible(true);

    LoadOnPanel(w.Label1, {kDictationFontLabel, kDictationFontLabel2}, w, false);
    w.Label1(kDictationFontLabel2).SetCaption(QStringLiteral("A"));
    LoadOnPanel(w.Picture7, {kDictationWordDone, kDictationContinueTip, kDictationOrderTip}, panel, false);
    LoadOnPanel(w.IconImage, {kDictationRewrite}, w.Picture7(kDictationWordDone), true);
    w.Picture7(kDictationWordDone).SetBackColor(w.AllWordTextPicture.BackColor());

    LoadOnPanel(w.Label1, {kDictationDoneText, kDictationBannerSuffix}, w.Picture7(kDictationDoneBanner), true);
    w.Label1(kDictationBannerSuffix).SetVisible(false);
    w.Label1(kDictationDoneText).Move(90, 75);
    platform::PictureBox& banner = w.Picture7(kDictationDoneBanner);
    banner.SetBackColor(platform::RGB(255, 255, 225));
    banner.Move(450, 2400, 6000, 390);
    LoadOnPanel(w.ModeShape, {kDictationBannerFrame}, banner, true);
    w.ModeShape(kDictationBannerFrame).Move(0, 0, 6000, 390);

    const struct {
        int box, text;
        const char16_t* caption;
        double top;
        int frame;
    } tips[] = {
        {kDictationContinueTip, kContinueBubbleText, u"请按空格键继续，或按删除键重写", -988, kContinueBubbleFrame},
        {kDictationWrongTip, kWrongTipText, u"拼写错误，按F2可以查看输错字母（可连按），F5显示单词", -880, kWrongTipFrame},
        {kDictationHintTip, 88, u"点击当前单词可提示，连续点击顺序提示", -880, -1},
        {kDictationOrderTip, kHintButtonTipText, u"连续点击顺序提示，提示完成后进入下一词", 480, -1}};
    for (const auto& t : tips) {
        w.Label1.Load(t.text);
        DesignTip(w, t.box, w.Label1(t.text), QString::fromUtf16(t.caption), t.top, t.frame);
    }
    // The tips under the hint panel after a click on its whole-word row stand on the window, as
    // the panel does, so that they show over every dictation screen.
    const struct {
        int box, text;
        const char16_t* caption;
    } rowTips[] = {{kFillInAgainTip, 80, u"再次点击或直接双击将自动进行填写"},
                   {kPhraseTip, 81, u"右键点击可查看词组单词解释"}};
    for (const auto& t : rowTips) {
        w.Label1.Load(t.text);
        w.Picture7.Load(t.box);
        platform::PictureBox& tip = w.Picture7(t.box);
        tip.SetContainer(&w);
        tip.SetVisible(false);
        DesignTip(w, t.box, w.Label1(t.text), QString::fromUtf16(t.caption), 0);
    }
}

// Reverse dictation's input area: the prompt and the box with its bar and rewrite icon, the
// word-complete prompt beside the box, the pointer marker under the pointed word and the
// completion prompt with its text.
void DesignReversePanel(Form1& w)
{
    LoadOnPanel(w.BackModeCommand, {0, 1, 2, 3, 4, 5, 6, 7}, w.BackModePicture, true);
    DesignBarButtons(w.BackModeCommand, kBackNavigation, 1200);
    DesignBarButtons(w.BackModeCommand, kBackBar, 1170);
    for (int i : {1, 6})
        w.BackModeCommand(i).SetLeft(15);
    for (int i : {2, 0})
        w.BackModeCommand(i).SetLeft(1230);
    w.BackModeCommand(3).SetLeft(2445);
    // Shared places stack front first: 4, 5, 1, 3, 0, 2, 6, 7.
    for (int i : {7, 6, 2, 0, 3, 1, 5, 4})
        w.BackModeCommand(i).ZOrder(0);
    platform::PictureBox& area = w.Picture7(kReverseInputArea);
    // As high as the box with its bar, so that the score strip and the completion prompt, which
    // follow the Chinese line, stand under it; inside the panel's frame, 30 twips off its left
    // line as the relayout leaves it off the right one.
    area.Move(60, area.Top(), area.Width(), 540);
    area.SetBackColor(w.AllWordTextPicture.BackColor());
    area.SetVisible(true);
    LoadOnPanel(w.Label1, {kReverseBoxCaption}, area, true);
    w.Label1(kReverseBoxCaption).Move(90, 135);
    platform::TextBox& box = w.BackText;
    box.SetContainer(&area);
    box.SetNoContextMenu(true);
    box.SetNoInputMethod(true);
    box.Move(2100, 60, 1245, 390);
    box.SetVisible(true);
    w.BackTextMeasure.SetAutoSize(true);
    LoadOnPanel(w.Picture7, {kReverseBoxBar}, area, true);
    w.Picture7(kReverseBoxBar).Move(2100, 450, 1245, 15);
    w.Picture7(kReverseBoxBar).SetBackColor(platform::RGB(120, 120, 120));
    LoadOnPanel(w.IconImage, {kReverseRewrite}, area, true);
    w.IconImage(kReverseRewrite).Move(3330, 135, 240, 240);

    platform::PictureBox& waiting = w.Picture7(kReverseContinueBanner);
    waiting.SetContainer(&area);
    waiting.SetBackColor(platform::RGB(255, 255, 225));
    waiting.Move(3600, 120, 3000, 300);
    LoadOnPanel(w.Label1, {kReverseContinueText}, waiting, true);
    w.Label1(kReverseContinueText).Move(75, 45);
    LoadOnPanel(w.ModeShape, {kReverseContinueFrame}, waiting, true);
    w.ModeShape(kReverseContinueFrame).Move(0, 0, 3000, 300);

    LoadOnPanel(w.Picture7, {kReversePointer}, w.BackModePicture, false);
    w.Picture7(kReversePointer).Move(0, 0, 60, 60);
    w.Picture7(kReversePointer).SetBackColor(platform::RGB(60, 60, 60));

    platform::PictureBox& done = w.Picture7(kReverseDoneBanner);
    done.SetBackColor(platform::RGB(255, 255, 225));
    done.Move(450, 2400, 6000, 390);
    w.Label1(kReverseDoneText).SetContainer(&done);
    w.Label1(kReverseDoneText).Move(90, 75);
    w.ModeShape(kReverseDoneFrame).SetContainer(&done);
    w.ModeShape(kReverseDoneFrame).Move(0, 0, 6000, 390);
    w.ModeShape(kReverseDoneFrame).SetVisible(true);
    LoadOnPanel(w.Label1, {kReverseRewriteNote}, w.BackModePicture, false);
    // The badge of a sentence dictated before: as small as its text, so that the sentence's words,
    // which park it 800 twips above the panel, hide it whole.
    platform::PictureBox& badge = w.Picture7(kReverseScoreBadge);
    w.Label1.Load(kReverseBadgeText);
    platform::PlaceLabel(w.Label1(kReverseBadgeText), badge, QStringLiteral("本句已听写完成"), 0, 0);
    w.Label1(kReverseBadgeText).SetVisible(true);
    badge.SetBorderStyle(0);
    FitBoxToLabel(badge, w.Label1(kReverseBadgeText));
    // The panel shows its Chinese through the plain and masked lines that its Chinese option
    // switches; this copy of the line stays hidden, or it would stand beside them in every state.
    w.Label1(kReverseChinese).SetVisible(false);
}
