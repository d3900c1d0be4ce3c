#include "layout/layout.h"

#include <algorithm>

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "platform/screen.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"

void Layout::MiniLabel_MouseDown()
{
    PressLabel(w.MiniLabel, 1);
}

void Layout::MiniLabel_MouseUp()
{
    PressLabel(w.MiniLabel, -1);
    EnterMiniStrip(true);
}

// Back into the strip from a word screen that was opened from it.
void Layout::ReenterMiniStrip()
{
    EnterMiniStrip(false);
}

// The window shrinks to the strip at (90r, 90r), stays on top and reads the current sentence in
// a loop; the previous mode's panel stays under the strip.
void Layout::EnterMiniStrip(bool fromToolbar)
{
    const double r = w.DpiRatio;
    w.MiniModePicture.Move(0, 0);
    // The mode first: the main window's minimum size holds for every mode but the strip, so the
    // window takes the strip's size even when no sentence lays the strip out again.
    w.ModeBeforeMini = w.ModeIndex;
    w.ModeIndex = MiniMode;
    w.ReturnMode = MiniMode;
    w.Move(90 * r, 90 * r, w.MiniModePicture.Width(), w.MiniModePicture.Height());
    SetMiniMode();
    w.MiniModePicture.SetVisible(true);
    w.MiniModePicture.ZOrder();
    if (app().Form15.Loaded())
        app().Form15().Hide();
    if (fromToolbar) {
        if (app().Form26.Loaded())
            app().Form26().Hide();
        w.records.SetNumForm();
    }
    w.playback.SenPlayCommand_Click();
    w.SetTopMost(true);
}

// Lays the strip out for the current sentence: the words in rows no wider than the screen less
// 150r, the Chinese line under them, and the window takes the strip's size.
void Layout::SetMiniMode()
{
    if (w.ModeIndex != MiniMode)
        return;
    const double r = w.DpiRatio;
    w.MiniEnglishTextLabel(0).SetLeft(137 * r - w.MiniEnglishTextLabel(0).Width());
    const double limit = platform::Screen::Width() - 150 * r;
    for (int k = 1; k <= w.MiniEnglishTextLabel.UBound(); ++k)
        w.MiniEnglishTextLabel(k).SetVisible(false);
    if (w.SenWordCount < 1)
        return;
    LayMiniWords(limit);
    LayMiniChinese(limit);
}

void Layout::LayMiniWords(double limit)
{
    const double r = w.DpiRatio;
    for (int i = 1; i <= w.SenWordCount; ++i) {
        w.MiniEnglishTextLabel.Load(i);
        platform::Label& word = w.MiniEnglishTextLabel(i);
        const platform::Label& prev = w.MiniEnglishTextLabel(i - 1);
        word.SetVisible(true);
        word.SetCaption(w.SenWordLabel(i).Caption());
        word.Move(prev.Left() + prev.Width(), prev.Top());
        const bool isWord = EndsWithLetter(word.Caption());
        word.SetMousePointer(isWord ? platform::vbCustom : platform::vbArrow);
        if (isWord && word.Left() + word.Width() > limit) {
            word.Move(w.MiniEnglishTextLabel(1).Left(), prev.Top() + prev.Height());
            w.Move(w.Left(), w.Top(), w.MiniModePicture.Width(), w.MiniModePicture.Height());
            w.SetLeft(60 * r);
        }
    }
    const platform::Label& last = w.MiniEnglishTextLabel(w.SenWordCount);
    w.MiniChineseTextLabel.SetLeft(w.MiniEnglishTextLabel(1).Left() - 15 * r);
    double width = std::max(last.Left() + last.Width() + 180 * r, 2990 * r);
    if (last.Top() > w.MiniEnglishTextLabel(0).Top())
        width = limit;
    w.MiniModePicture.SetWidth(width);
    w.Move(w.Left(), w.Top(), w.MiniModePicture.Width(), w.MiniModePicture.Height());
    const double screen = platform::Screen::Width();
    if (w.Left() + w.Width() > screen - 60 * r)
        w.SetLeft(screen - w.Width() - 60 * r);
    w.Image15.SetWidth(w.Width());
}

void Layout::LayMiniChinese(double limit)
{
    const double r = w.DpiRatio;
    const platform::Label& last = w.MiniEnglishTextLabel(w.SenWordCount);
    platform::Label& chinese = w.MiniChineseTextLabel;
    platform::PictureBox& strip = w.MiniModePicture;
    chinese.SetTop(last.Top() + last.Height() + 50 * r);
    if (chinese.Width() > limit) {
        chinese.SetAutoSize(false);
        qint64 lines = 0;
        if (IntDiv(chinese.Width() + 45 * r, limit - chinese.Left(), lines))
            chinese.SetHeight(double(lines + 1) * w.Label1(kMiniChineseFontLabel).Height());
        chinese.SetWidth(limit - chinese.Left());
    }
    if (chinese.Left() + chinese.Width() > strip.Width()) {
        strip.SetWidth(chinese.Left() + chinese.Width());
        w.SetWidth(strip.Width());
    }
    const bool shown = app().Form2().MiniChinese.Caption != QStringLiteral("显示中文");
    strip.SetHeight(shown ? chinese.Top() + chinese.Height() + 90 * r : last.Top() + last.Height() + 90 * r);
    chinese.SetVisible(shown);
    w.SetHeight(strip.Height());
    strip.SetHeight(w.Height());
    platform::CommandButton& close = w.Command12(kMiniCloseButton);
    close.SetLeft(strip.Width() - close.Width() - 15 * r);
    w.Command12(kMiniMinimiseButton).SetLeft(close.Left() - w.Command12(kMiniMinimiseButton).Width());
}

// Leaves the strip: the saved mode comes back, reading stops, the window gets its window mode's
// geometry and is no longer top-most.
void Layout::MiniClose()
{
    w.wordcard.HideCard();
    w.records.SetNumForm();
    w.ModeIndex = w.ModeBeforeMini;
    w.MiniModePicture.SetVisible(false);
    w.ReadTimer.SetEnabled(false);
    w.Timer12.SetEnabled(false);
    w.playback.VoicePause();
    ApplyWindowModeGeometry();
    w.video.SetVideoWindow();
    w.video.SetNoteVideo();
    w.wordcard.HideCard();
    if (w.CurrentBook != NotebookCourse())
        w.video.SetBookTreeView();
    else
        w.video.SetNoteTreeView();
    w.dictation.SetWriteSenLayout();
    WinMax();
    SetOptionPicture();
    w.modes.SetFoc();
    w.SetTopMost(false);
    if (w.ModeIndex == VideoMode) {
        DockSubtitleBar();
        w.video.ShowSubtitleBar();
    }
}

// The work area for the maximised window mode, the stored rectangle otherwise, on the work area
// (without the defaults of the restore: a window still at "0" starts at the corner of the area
// and the minimum size).
void Layout::ApplyWindowModeGeometry()
{
    w.Move(0, 0);
    if (w.WindowsMode == QStringLiteral("1")) {
        const QRectF area = platform::Screen::WorkArea();
        w.Move(area.left(), area.top(), area.width(), area.height());
        return;
    }
    PlaceStoredRectangle();
}

void Layout::MiniBack_Click()
{
    w.playback.SenBackCommand_Click();
}

void Layout::MiniNext_Click()
{
    const QString caption = app().Form2().MiniNext.Caption;
    if (caption == QStringLiteral("下一句"))
        w.playback.SenNextCommand_Click();
    else if (caption == QStringLiteral("下一课"))
        w.playback.SenBegainCommand_Click();
    else if (caption == QStringLiteral("首句"))
        w.playback.SenFrist();
}

void Layout::MiniPlay_Click()
{
    w.playback.SenPlayCommand_Click();
}

// Pause keeps the read count and the sentence; resume plays on from where the player stands.
void Layout::MiniPause_Click()
{
    platform::Menu& item = app().Form2().MiniPause;
    if (item.Caption == QStringLiteral("暂停")) {
        item.Caption = QStringLiteral("继续");
        w.Timer12.SetEnabled(false);
        w.ReadTimer.SetEnabled(false);
        w.playback.VoicePause();
        return;
    }
    item.Caption = QStringLiteral("暂停");
    w.playback.VoicePlay();
    w.ReadTimer.SetEnabled(true);
}

void Layout::MiniChinese_Click()
{
    const double r = w.DpiRatio;
    platform::Menu& item = app().Form2().MiniChinese;
    platform::PictureBox& strip = w.MiniModePicture;
    if (item.Caption == QStringLiteral("隐藏中文")) {
        item.Caption = QStringLiteral("显示中文");
        const platform::Label& last = w.MiniEnglishTextLabel(w.SenWordCount);
        strip.SetHeight(last.Top() + last.Height() + 90 * r);
        w.MiniChineseTextLabel.SetVisible(false);
        w.MiniShowChinese = 1;
    } else {
        item.Caption = QStringLiteral("隐藏中文");
        strip.SetHeight(w.MiniChineseTextLabel.Top() + w.MiniChineseTextLabel.Height() + 90 * r);
        w.MiniChineseTextLabel.SetVisible(true);
        w.MiniShowChinese = 0;
    }
    w.SetHeight(strip.Height());
}

void Layout::MiniExit_Click()
{
    MiniClose();
    DockSubtitleBar();
}

// Minimise: the window goes to the task bar; the separate video window of the default engine
// goes with it.
void Layout::MiniCommand_Click()
{
    w.SetWindowState(platform::vbMinimized);
    w.Form_Resize();
    if (!w.Option3.Value() && app().VideoForm.Loaded())
        app().VideoForm().Hide();
}

void Layout::PopupMiniMenu()
{
    w.PopupMenu(app().Form2().MiniSet);
}

void Layout::Image15_MouseDown(int Button, double x, double y)
{
    if (Button != platform::vbLeftButton) {
        PopupMiniMenu();
        return;
    }
    w.DragOriginX = x;
    w.DragOriginY = y;
    StartWindowDrag(w.Image15, x, y);
}

// The strip moves by its drag handle, the point pressed staying under the pointer; its place is
// not remembered.
void Layout::Image15_MouseMove(int Button)
{
    if (Button != platform::vbLeftButton)
        return;
    MoveWindowUnderPointer();
    w.records.SetNumForm();
    if (!w.Option3.Value() && app().VideoForm.Loaded())
        app().VideoForm().Hide();
}

void Layout::MiniEnglishTextLabel_MouseMove(int index)
{
    if (!w.WordEditMode && index != w.AllHoverWord && BeginsWithLetter(w.MiniEnglishTextLabel(index).Caption()))
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
    w.AllHoverWord = index;
}

void Layout::MiniEnglishTextLabel_MouseUp(int index, int Button)
{
    if (Button == platform::vbLeftButton)
        PopupMiniMenu();
    else if (Button == platform::vbRightButton)
        ShowMiniWordCard(index);
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    w.WordEditMode = false;
}

// A right click on a word of the strip looks it up and shows its card.
void Layout::ShowMiniWordCard(int index)
{
    w.SenCurrentWord = index;
    const int pointer = w.SenWordLabel(index).MousePointer();
    if (index < 1 || index > w.SenWordCount || pointer == platform::vbDefault || pointer == platform::vbArrow)
        return;
    w.WordTokenIndex = index;
    w.words.GetWordToken();
    w.CurrentWriteIndex = index;
    w.words.SetSenKeyWord();
    w.words.ChooseSenWord(index);
    w.wordcard.LookUpWord(w.WordTokenBase, WordCard::CardOver::MainWindow);
}

void Layout::WireMiniStrip()
{
    w.MiniLabel.MouseDown = [this](int, int, double, double) { MiniLabel_MouseDown(); };
    w.MiniLabel.MouseUp = [this](int, int, double, double) { MiniLabel_MouseUp(); };
    w.Image15.MouseDown = [this](int Button, int, double x, double y) { Image15_MouseDown(Button, x, y); };
    w.Image15.MouseMove = [this](int Button, int, double, double) { Image15_MouseMove(Button); };
    w.MiniModePicture.MouseUp = [this](int, int, double, double) {
        w.WordEditMode = false;
        PopupMiniMenu();
    };
    w.MiniModePicture.MouseMove = [this](int, int, double, double) {
        if (!w.WordEditMode)
            w.Timer25(kHideWordPopupJob).SetEnabled(true);
    };
    w.MiniChineseTextLabel.MouseUp = [this](int, int, double, double) { PopupMiniMenu(); };
    w.MiniEnglishTextLabel.MouseMove = [this](int index, int, int, double, double) { MiniEnglishTextLabel_MouseMove(index); };
    w.MiniEnglishTextLabel.MouseUp = [this](int index, int Button, int, double, double) {
        MiniEnglishTextLabel_MouseUp(index, Button);
    };
    Form2& menus = app().Form2();
    menus.MiniBack.Click = [this] { MiniBack_Click(); };
    menus.MiniNext.Click = [this] { MiniNext_Click(); };
    menus.MiniPlay.Click = [this] { MiniPlay_Click(); };
    menus.MiniPause.Click = [this] { MiniPause_Click(); };
    menus.MiniChinese.Click = [this] { MiniChinese_Click(); };
    menus.MiniExit.Click = [this] { MiniExit_Click(); };
}

// The strip's close button: the subtitle bar goes back to the bottom of the video.
void Layout::LeaveMiniStrip()
{
    MiniClose();
    Form15& bar = app().Form15();
    if (w.Option3.Value()) {
        bar.SetTop(w.Picture8.Top() + w.Picture8.Height() - bar.Height() + w.Top() + w.VideoModePicture.Top());
    } else {
        VideoForm& video = app().VideoForm();
        bar.SetTop(video.Top() + video.Height() - bar.Height());
    }
}

void Layout::MinimiseFromMiniStrip()
{
    w.SetWindowState(platform::vbMinimized);
    w.ReadTimer.SetEnabled(false);
    w.Timer12.SetEnabled(false);
    w.playback.VoicePause();
}
