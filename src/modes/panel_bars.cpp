/*
 * Builds the fixed surroundings of the study panels: a framed area, a bottom bar with an icon and
 * a hint line, and a settings icon. DesignPanelBars runs a table-driven pass for each kind. A pass
 * loads a control array element under its index constant, puts it in its panel and sets its look,
 * so a panel gets one of these parts by having a row in that table. FitButtonRow stands apart: it
 * only does arithmetic on buttons that its caller has already placed.
 */
#include "modes/panel_bars.h"

#include <algorithm>

#include <QPixmap>

#include "app/form1.h"
#include "common/paths.h"
#include "dispatch/design.h"
#include "lesson/panel_elements.h"

namespace {
// Places at the design size of a 96-dpi window; the relayout sizes the frames and moves the bars
// to the panels' bottoms.
constexpr double kFrameLeft = 15, kFrameTop = 435, kFrameWidth = 8925, kFrameHeight = 6165;
// The right line is the same as for the sentence-level frames: 15 + 8925 and 45 + 8895 both give
// 8940.
constexpr double kTextFrameLeft = 45, kTextFrameTop = 345, kTextFrameWidth = 8895, kTextFrameHeight = 6240;
constexpr double kBarIconTop = 6735, kBarIconSide = 240, kHintTop = 6780;
constexpr double kPanelWidth = 8985, kSettingsIconWidth = 510, kSettingsIconHeight = 240;
// The settings icons stand on the panels' top row of buttons, those of the full text and the
// video panel above their page and picture.
constexpr double kSettingsIconTop = 90, kAbovePageTop = 60;

// One row of the frame table. The panel is held by reference, so a row is valid only while the
// form lives.
struct Frame
{
    platform::PictureBox& panel;
    int index;
    double left, top, width, height;
    // The sentence-level frames take the text-area colour; the text pages' frames are a border
    // round their viewport.
    bool filled;
};

struct Bar
{
    platform::PictureBox& panel;
    int icon;
    double iconLeft;
    int hint;                    // 0: the panel's own design places its hint line
    double hintLeft;
    const char16_t* caption;     // nullptr: the line is written when its panel is shown
};

struct SettingsIcon
{
    platform::PictureBox& panel;
    int index;
    double left, top;
};

QPixmap BarPicture(const char* name)
{
    return QPixmap(ProgramPath(QStringLiteral("\\Bitmap\\") + QLatin1String(name)));
}

// Stretch is on so that the picture fills the given width and height whatever its own size. Left
// and top are measured inside the panel, which is why the container is set before the move.
void PlaceIcon(platform::Image& icon, platform::PictureBox& panel, const QPixmap& picture, double left, double top,
               double width, double height)
{
    icon.SetContainer(&panel);
    icon.SetStretch(true);
    icon.SetPicture(picture);
    icon.Move(left, top, width, height);
    icon.SetVisible(true);
}

void DesignFrames(Form1& f)
{
    const Frame frames[] = {
        {f.SenModePicture, kSentenceFrame, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight, true},
        {f.ClickWordModePicture, kRecallFrame, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight, true},
        {f.OrderModePicture, kOrderingFrame, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight, true},
        {f.WriteModePicture, kTypingFrame, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight, true},
        {f.WriteWordModePicture, kDictationFrame, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight, true},
        {f.CurrentWordModePicture, kFillInFrame, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight, true},
        {f.BackModePicture, kReverseFrame, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight, true},
        {f.VoiceModePicture, kWordBrowseFrame, 30, 420, kFrameWidth, kFrameHeight, true},
        {f.TextModePicture, kTextPageFrame, kTextFrameLeft, kTextFrameTop, kTextFrameWidth, kTextFrameHeight, false},
        {f.AllWordModePicture, kFullTextFrame, kTextFrameLeft, kTextFrameTop, kTextFrameWidth, kTextFrameHeight,
         false}};
    for (const Frame& d : frames) {
        // The element has to be loaded before it can be addressed. It starts as a copy of element
        // 0, so container, place, border, fill and visibility are all set again here.
        f.ModeShape.Load(d.index);
        platform::Shape& frame = f.ModeShape(d.index);
        frame.SetContainer(&d.panel);
        frame.Move(d.left, d.top, d.width, d.height);
        frame.SetBorderColor(platform::RGB(0xb8, 0xc6, 0xd6));
        // Fill style 0 is solid and 1 is transparent, so the fill colour set next shows only on
        // the frames marked as filled.
        frame.SetFillStyle(d.filled ? 0 : 1);
        frame.SetFillColor(platform::vbWhite);
        frame.SetVisible(true);
        // Below the panel's captions and words, which are drawn over it.
        frame.ZOrder(1);
    }
}

void DesignBars(Form1& f)
{
    const Bar bars[] = {
        {f.SenModePicture, kSentenceBarIcon, 60, kSentenceHint, 405, u"点击句中单词可以查词并朗读"},
        {f.ClickWordModePicture, kRecallBarIcon, 60, 0, 0, nullptr},
        {f.WriteModePicture, kTypingBarIcon, 60, kTypingHint, 405, u"F9复读，F10英文提示，F11中文提示，回车检查"},
        {f.WriteWordModePicture, kDictationBarIcon, 60, kDictationKeysHint, 405,
         u"F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示"},
        {f.CurrentWordModePicture, kFillInBarIcon, 60, kFillInKeysHint, 405,
         u"F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示"},
        {f.OrderModePicture, kOrderingBarIcon, 60, kOrderingHint, 405, u"点击乱序的的单词，将其按句子顺序排列"},
        {f.BackModePicture, kReverseBarIcon, 60, kReverseHint, 405, u"请输入听到的单词，无需按句子顺序，F6提示，F9复读"},
        {f.AllWordModePicture, kFullTextBarIcon, 75, kFullTextHint, 420, u"点击句子朗读，右键点击查词"},
        {f.TextModePicture, kTextPageBarIcon, 75, kTextPageHint, 420, nullptr}};
    const QPixmap picture = BarPicture("Tip.gif");
    for (const Bar& b : bars) {
        f.IconImage.Load(b.icon);
        PlaceIcon(f.IconImage(b.icon), b.panel, picture, b.iconLeft, kBarIconTop, kBarIconSide, kBarIconSide);
        // A row without a hint index has its icon by now; only the label part is skipped.
        if (!b.hint)
            continue;
        LoadOnPanel(f.Label1, {b.hint}, b.panel, true);
        platform::Label& hint = f.Label1(b.hint);
        hint.SetFont(platform::FontSpec{QStringLiteral("宋体"), 9});
        hint.SetForeColor(platform::RGB(123, 123, 123));
        // The gap between icon and text is the same in both column layouts: 405 - (60 + 240) and
        // 420 - (75 + 240) are both 105.
        hint.Move(b.hintLeft, kHintTop);
        if (b.caption)
            hint.SetCaption(QString::fromUtf16(b.caption));
    }
}

void DesignSettingsIcons(Form1& f)
{
    // This is 8985 - 625 = 8360. With a width of 510 the icon ends at 8870, short of the
    // sentence-level frames' right line at 8940.
    const double sentenceRow = kPanelWidth - 625;
    const SettingsIcon icons[] = {{f.OrderModePicture, kOrderingSettingsIcon, sentenceRow, kSettingsIconTop},
                                  {f.ClickWordModePicture, kRecallSettingsIcon, sentenceRow, kSettingsIconTop},
                                  {f.SenModePicture, kSentenceSettingsIcon, sentenceRow, kSettingsIconTop},
                                  {f.WriteWordModePicture, kDictationSettingsIcon, sentenceRow, kSettingsIconTop},
                                  {f.AllWordModePicture, kFullTextSettingsIcon, kTextFrameLeft + kTextFrameWidth - 685,
                                   kAbovePageTop},
                                  {f.WriteModePicture, kTypingSettingsIcon, sentenceRow, kSettingsIconTop},
                                  {f.BackModePicture, kReverseSettingsIcon, sentenceRow, kSettingsIconTop},
                                  {f.CurrentWordModePicture, kFillInSettingsIcon, sentenceRow, kSettingsIconTop},
                                  {f.VideoModePicture, kVideoSettingsIcon, sentenceRow + 138, kAbovePageTop},
                                  {f.VoiceModePicture, kWordBrowseSettingsIcon, sentenceRow, kSettingsIconTop}};
    const QPixmap picture = BarPicture("Set.gif");
    for (const SettingsIcon& s : icons) {
        f.Image10.Load(s.index);
        PlaceIcon(f.Image10(s.index), s.panel, picture, s.left, s.top, kSettingsIconWidth, kSettingsIconHeight);
        f.Image10(s.index).SetMousePointer(platform::vbCustom);
    }
}
}  // namespace

void DesignPanelBars(Form1& f)
{
    DesignFrames(f);
    DesignBars(f);
    DesignKeyHelpLinks(f);
    DesignSettingsIcons(f);
}

void FitButtonRow(const std::vector<platform::CommandButton*>& row, double limit)
{
    if (row.empty())
        return;
    // The row's extent is searched for, not read from its first and last entries, so the buttons
    // may be listed in any order and may overlap.
    double first = row.front()->Left(), right = first;
    for (const platform::CommandButton* b : row) {
        first = std::min(first, b->Left());
        right = std::max(right, b->Left() + b->Width());
    }
    // A row that already fits is left alone. The other two tests keep the factor positive and
    // finite: a row without width would divide by zero, and a limit at or left of the first button
    // would give zero or negative widths.
    if (right <= limit || right <= first || limit <= first)
        return;
    // For a row from 100 to 1100 and a limit of 600 the factor is 500 / 1000 = 0.5. A button at
    // 600 with width 500 then moves to 350 with width 250 and ends at 600. The factor never
    // enlarges, so natural places must be restored before a call for a wider panel.
    const double factor = (limit - first) / (right - first);
    for (platform::CommandButton* b : row)
        b->Move(first + (b->Left() - first) * factor, b->Top(), b->Width() * factor, b->Height());
}
