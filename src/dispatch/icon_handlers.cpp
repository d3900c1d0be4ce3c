/*
 * Turns presses, moves and releases on the main window's icons into calls on the screens they
 * belong to, chosen by icon index. Press and release work as a pair: an icon that is shifted or
 * gets another picture on the press is put back on the release, so such an index belongs in both
 * switches. A press on the tab strip stores the grab point, and later moves with the left button
 * drag the window. Moves over the stars fill and place a tip beside them.
 */
#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "playback/volume_window.h"
#include "records/overview_panel.h"
#include "scorewindows/daily_points.h"
#include "video/video_form.h"

namespace {
void Tell(const QString& text)
{
    platform::MsgBox(text, platform::vbInformation, QStringLiteral("提示"));
}

// The distance from kAverageStars modulo 5 picks the column: kAverageStars + 2 gives k = 2, which
// is ">=3000分" while the index is below kTotalStars. An index below kAverageStars would make k
// negative, so the caller checks the range first.
QString RatingThreshold(int star)
{
    static const char* const rows[5] = {">=1000分", ">=2000分", ">=3000分", ">=5000分", ">=10000分"};
    static const char* const total[5] = {">=10000分", ">=50000分", ">=100000分", ">=500000分", ">=1000000分"};
    const int k = (star - overview::kAverageStars) % 5;
    return QString::fromUtf8(star >= overview::kTotalStars ? total[k] : rows[k]);
}
}  // namespace

void Dispatch::IconImage_MouseDown(int index, int Button, int Shift, double X, double Y)
{
    switch (index) {
    case kMiniSettingsIcon: w.PopupMenu(app().Form2().MiniSet); break;
    case kVolumeIcon: app().Form17().Show(platform::vbModeless, &app().VideoForm()); break;
    // DragWindow is handed just the current position, so the grab point is kept here. The drag of
    // the word sentence panel uses the same two fields.
    case kTabStripEnd:
        w.DragOriginX = X;
        w.DragOriginY = Y;
        break;
    case kDailyPointsIcon: app().Form23().Show(platform::vbModeless, &w); break;
    // The release loads Read_0.gif again and then reads the word, so this picture lasts as long as
    // the press.
    case kReadWordIcon:
        w.IconImage(kReadWordIcon).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Read_1.gif"))); break;
    case kFillInDoneIcon: case kDictationDoneIcon: PressLook(index, 15); break;
    case kResultsIcon:
        w.scorewindows.ShowResults();
        PressLook(index, 15);
        break;
    case kSpelledIcon: case kSpelledIcon2: Tell(QStringLiteral("该句已拼写完成")); break;
    case kBrowseStars: case kFillInStars: case kWordListStars: w.wordcard.skl(); break;
    default: break;
    }
}

void Dispatch::IconImage_MouseMove(int index, int Button, int Shift, double X, double Y)
{
    if (index == kTabStripEnd) {
        if (Button == platform::vbLeftButton)
            w.layout.DragWindow(X, Y);
        w.SetMousePointer(platform::vbArrow);
    } else if (index >= overview::kAverageStars && index <= overview::kLastTotalStar) {
        ShowRatingTip(index);
    } else if (index == kBrowseStars || index == kFillInStars) {
        ShowFrequencyTip(index);
    }
}

void Dispatch::IconImage_MouseUp(int index, int Button, int Shift, double X, double Y)
{
    switch (index) {
    case kWordBrowseBarIcon:
        w.playback.VoicePause();
        w.words.WordHelp();
        break;
    // The box and its letter count are cleared together, since a count left from the old text
    // would not match the empty box.
    case kReverseRewrite:
        w.BackText.SetText(QString());
        w.BackLetterCount = 0;
        w.Picture7(kReversePointer).SetVisible(false);
        w.dictation.SetBackNo();
        w.wordcard.HideCard();
        break;
    case kDictationRewrite:
        w.WriteWordText.SetText(QString());
        w.WriteLetterCount = 0;
        w.WriteWordDoneCount = 0;
        w.Picture7(kDictationWordDone).SetVisible(false);
        break;
    case kDictationBarIcon2: w.scorewindows.ShowResults(); break;
    case kKeySentenceIcon: Tell(QStringLiteral("当前句为重点句")); break;
    case kWordBrowseClear:
        w.Text1(kWordBrowseBox).SetText(QString());
        w.RecordLetterCount = 0;
        break;
    case kReadWordIcon:
        w.IconImage(kReadWordIcon).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Read_0.gif")));
        w.playback.VoicePause();
        w.words.ReadWord();
        break;
    case kFillInDoneIcon: case kResultsIcon: case kDictationDoneIcon: PressLook(index, -15); break;
    default: break;
    }
}

// The pressed look: 15 twips right and down while pressed, at every screen density.
void Dispatch::PressLook(int index, double offset)
{
    // The move is relative to where the icon stands now, so +15 must be followed by one -15. An
    // unpaired call leaves the icon displaced.
    platform::Image& icon = w.IconImage(index);
    icon.Move(icon.Left() + offset, icon.Top() + offset);
}

void Dispatch::ShowRatingTip(int index)
{
    const double r = w.DpiRatio;
    const platform::Image& star = w.IconImage(index);
    platform::PictureBox& tip = w.Picture7(overview::kStarTip);
    // The star's position counts from its frame, so the frame's own offset is added. With the
    // frame at 1000, the star at 200 and a ratio of 1.5, the tip's left is 1000 + 200 + 225 =
    // 1425.
    tip.SetLeft(w.Frame1(overview::kRatingFrame).Left() + star.Left() + 150 * r);
    tip.SetTop(w.Frame1(overview::kRatingFrame).Top() + star.Top() + star.Height() + 30 * r);
    tip.SetVisible(true);
    // The caption is set before the label's width is read, so that the tip is sized for the new
    // text.
    w.Label1(overview::kStarTipText).SetCaption(RatingThreshold(index));
    tip.SetWidth(w.Label1(overview::kStarTipText).Width() + 138 * r);
}

void Dispatch::ShowFrequencyTip(int index)
{
    const double r = w.DpiRatio;
    const platform::Image& star = w.IconImage(index);
    if (index == kBrowseStars) {
        w.Picture7(kBrowseFrequencyTip).SetVisible(true);
        w.Picture7(kBrowseFrequencyTip).SetTop(star.Top() + star.Height() + 30 * r);
        w.Label1(kBrowseFrequencyTipText).SetCaption(w.Label7(0).Caption());
        w.Picture7(kBrowseFrequencyTip).SetLeft(star.Left());
        // The level tip goes away here and ShowLevelTip hides the frequency tip in turn, so the
        // two do not overlap on the browse screen.
        w.Picture7(kBrowseLevelTip).SetVisible(false);
        return;
    }
    w.Picture7(kFillInFrequencyTip).SetLeft(star.Left());
    // This tip is placed from the top of the star by a fixed 220 scaled units, where the browse
    // tip above uses the star's height.
    w.Picture7(kFillInFrequencyTip).SetTop(star.Top() + 220 * r);
    w.Picture7(kFillInFrequencyTip).SetVisible(true);
    w.Label1(kFillInFrequencyTipText).SetCaption(w.Label7(0).Caption());
}
