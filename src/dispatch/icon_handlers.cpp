#include "dispatch/dispatch.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "playback/volume_window.h"
#include "scorewindows/daily_points.h"
#include "video/video_form.h"

namespace {
void Tell(const QString& text)
{
    platform::MsgBox(text, platform::vbInformation, QStringLiteral("提示"));
}

QString RatingThreshold(int star)
{
    static const char* const rows[5] = {">=1000分", ">=2000分", ">=3000分", ">=5000分", ">=10000分"};
    static const char* const total[5] = {">=10000分", ">=50000分", ">=100000分", ">=500000分", ">=1000000分"};
    const int k = (star - 39) % 5;
    return QString::fromUtf8(star >= 49 ? total[k] : rows[k]);
}
}  // namespace

void Dispatch::IconImage_MouseDown(int index, int Button, int Shift, double X, double Y)
{
    switch (index) {
    case 17: w.PopupMenu(app().Form2().MiniSet); break;
    case 18: app().Form17().Show(platform::vbModeless, &app().VideoForm()); break;
    case 20:
        w.DragOriginX = X;
        w.DragOriginY = Y;
        break;
    case 25: app().Form23().Show(platform::vbModeless, &w); break;
    case 33: w.IconImage(33).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Read_1.gif"))); break;
    case 34: case 36: PressLook(index, 15); break;
    case 35:
        w.scorewindows.ShowResults();
        PressLook(index, 15);
        break;
    case 55: case 56: Tell(QStringLiteral("该句已拼写完成")); break;
    case 64: case 66: case 67: w.wordcard.skl(); break;
    default: break;
    }
}

void Dispatch::IconImage_MouseMove(int index, int Button, int Shift, double X, double Y)
{
    if (index == 20) {
        if (Button == platform::vbLeftButton)
            w.layout.DragWindow(X, Y);
        w.SetMousePointer(platform::vbArrow);
    } else if (index >= 39 && index <= 53) {
        ShowRatingTip(index);
    } else if (index == 64 || index == 66) {
        ShowFrequencyTip(index);
    }
}

void Dispatch::IconImage_MouseUp(int index, int Button, int Shift, double X, double Y)
{
    switch (index) {
    case 2:
        w.playback.VoicePause();
        w.words.WordHelp();
        break;
    case 13:
        w.BackText.SetText(QString());
        w.BackLetterCount = 0;
        w.Picture7(24).SetVisible(false);
        w.dictation.SetBackNo();
        w.wordcard.HideCard();
        break;
    case 23:
        w.WriteWordText.SetText(QString());
        w.WriteLetterCount = 0;
        w.WriteWordDoneCount = 0;
        w.Picture7(37).SetVisible(false);
        break;
    case 26: w.scorewindows.ShowResults(); break;
    case 28: Tell(QStringLiteral("当前句为重点句")); break;
    case 32:
        w.Text1(3).SetText(QString());
        w.RecordLetterCount = 0;
        break;
    case 33:
        w.IconImage(33).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Read_0.gif")));
        w.playback.VoicePause();
        w.words.ReadWord();
        break;
    case 34: case 35: case 36: PressLook(index, -15); break;
    default: break;
    }
}

// The pressed look: 15 twips right and down while pressed, at every screen density.
void Dispatch::PressLook(int index, double offset)
{
    platform::Image& icon = w.IconImage(index);
    icon.Move(icon.Left() + offset, icon.Top() + offset);
}

void Dispatch::ShowRatingTip(int index)
{
    const double r = w.DpiRatio;
    const platform::Image& star = w.IconImage(index);
    platform::PictureBox& tip = w.Picture7(21);
    tip.SetLeft(w.Frame1(2).Left() + star.Left() + 150 * r);
    tip.SetTop(w.Frame1(2).Top() + star.Top() + star.Height() + 30 * r);
    tip.SetVisible(true);
    w.Label1(225).SetCaption(RatingThreshold(index));
    tip.SetWidth(w.Label1(225).Width() + 138 * r);
}

void Dispatch::ShowFrequencyTip(int index)
{
    const double r = w.DpiRatio;
    const platform::Image& star = w.IconImage(index);
    if (index == 64) {
        w.Picture7(60).SetVisible(true);
        w.Picture7(60).SetTop(star.Top() + star.Height() + 30 * r);
        w.Label1(265).SetCaption(w.Label7(0).Caption());
        w.Picture7(60).SetLeft(star.Left());
        w.Picture7(68).SetVisible(false);
        return;
    }
    w.Picture7(69).SetLeft(star.Left());
    w.Picture7(69).SetTop(star.Top() + 220 * r);
    w.Picture7(69).SetVisible(true);
    w.Label1(278).SetCaption(w.Label7(0).Caption());
}
