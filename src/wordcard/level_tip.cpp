/*
 * Builds the word-level tip once, as a frameless starting layout of stars, star text, exam box and
 * study box in a row. The constructor loads each array element, then parents and places it through
 * the two helpers. WordCard later fills in captions and pictures for a word and recomputes lefts
 * and widths, so the positions set here are only starting values.
 */
#include "wordcard/level_tip.h"

#include "platform/color.h"
#include "platform/tool_window.h"

namespace {
// Shared by the window and its boxes, so the transparent labels show one even background.
const platform::VbColor kTipFace = platform::RGB(255, 255, 225);

// Auto size must stay on: WordCard places the neighbours by the label's resulting right edge.
void DesignLabel(platform::Label& label, platform::Container& in, const QString& caption, double left)
{
    label.SetContainer(&in);
    label.SetFont({QStringLiteral("新宋体"), 9});
    label.SetBackStyle(platform::vbTransparent);
    label.SetAutoSize(true);
    label.SetCaption(caption);
    label.Move(left, 45);
    label.SetMousePointer(platform::vbCustom);
    label.SetVisible(true);
}

// Leaves the box hidden; the constructor shows it once its labels are in place.
void DesignBox(platform::PictureBox& box, platform::Form& in, double left, double width)
{
    box.SetContainer(&in);
    box.SetBorderStyle(0);
    box.SetBackColor(kTipFace);
    box.Move(left, 0, width, 315);
    box.SetMousePointer(platform::vbCustom);
}
}  // namespace

Form26::Form26()
{
    platform::SetToolFrame(*this, true);
    SetBackColor(kTipFace);
    Move(Left(), Top(), 3075, 315);
    IconImage.Load(kStars);
    IconImage(kStars).SetContainer(this);
    IconImage(kStars).Move(60, 75);
    IconImage(kStars).SetMousePointer(platform::vbCustom);
    DesignLabel(Label2, *this, QString(), 60);
    Picture7.Load(kExamBox);
    DesignBox(Picture7(kExamBox), *this, 900, 900);
    Label1.Load(kExamText);
    DesignLabel(Label1(kExamText), Picture7(kExamBox), QStringLiteral("初中词汇"), 0);
    Picture7.Load(kLabelsHolder);
    // Starts where the exam box ends, 900 + 900 = 1800.
    DesignBox(Picture7(kLabelsHolder), *this, 1800, 670);
    for (int k : {kNewWordMark, kStudyCount, kMasteredTick})
        Label1.Load(k);
    DesignLabel(Label1(kNewWordMark), Picture7(kLabelsHolder), QStringLiteral("*"), 30);
    DesignLabel(Label1(kStudyCount), Picture7(kLabelsHolder), QStringLiteral("0"), 150);
    DesignLabel(Label1(kMasteredTick), Picture7(kLabelsHolder), QStringLiteral("√"), 300);
    Shape1.SetContainer(this);
    Shape1.SetBorderColor(platform::RGB(189, 189, 189));
    // Must follow the window's size; SetLevelPicture repeats this after each width change.
    Shape1.Move(0, 0, Width(), Height());
    for (platform::Control* c : {static_cast<platform::Control*>(&Label2), static_cast<platform::Control*>(&IconImage(kStars))})
        c->SetVisible(true);
    Picture7(kExamBox).SetVisible(true);
    Picture7(kLabelsHolder).SetVisible(true);
    // Any click on the tip hides it; a key does nothing.
    MouseUp = [this](int, int, double, double) { Hide(); };
    IconImage.Click = [this](int) { Hide(); };
    Label1.Click = [this](int) { Hide(); };
    Label2.Click = [this] { Hide(); };
    Picture7.Click = [this](int) { Hide(); };
}
