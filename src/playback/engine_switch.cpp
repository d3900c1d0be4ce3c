#include "playback/playback.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "playback/player_window.h"
#include "reference/web_pages.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"

namespace {
// The end time (seconds) of the open lesson's last sentence.
double LastSentenceEnd(const QString& lessonData)
{
    const QString last = ListRecord(lessonData, ListRecordCount(lessonData));
    return Val(RecordField(last, 4));
}
}  // namespace

// The lesson-end mark of continuous video play in the engine's unit: factor 1000 for
// milliseconds, 1 for seconds; its two parts add up to the last sentence's end.
void Playback::ReexpressLessonEnd(double factor)
{
    const double start = Val(w.S1);
    w.LessonEndSpan = factor * (LastSentenceEnd(w.LessonData) - start);
    w.LessonEndBase = factor * start;
}

// Start-up: field 34 chooses the engine; a media player that cannot come up gives the backup
// engine without a word. The media-player window itself is left to load later (start-up loads it
// when the lesson opens, after the main window's first paint), so that the media libraries never
// delay the window.
void Playback::ChooseEngineAtStart()
{
    w.WmpEnable = 0;
    w.settings.SettingsField(34, w.PlaybackEngine);
    if (w.PlaybackEngine == QStringLiteral("2") && MediaPlayerWindowBroken())
        w.PlaybackEngine = QStringLiteral("1");
    if (w.PlaybackEngine == QStringLiteral("1"))
        w.Option3.SetValue(true);
    else
        w.Option4.SetValue(true);
    if (!w.Option4.Value())
        app().Form2().PlayRate.Visible = false;
}

void Playback::Option3_MouseUp()
{
    ChangePlayMode();
}

// To the backup engine: times in milliseconds, the first sentence played, the media-player
// window unloaded, and the choice saved at once.
void Playback::ChangePlayMode()
{
    w.PlaybackEngine = QStringLiteral("1");
    ReexpressLessonEnd(1000);
    w.video.SetBookTreeView();
    w.video.SetNoteTreeView();
    VoiceSet();
    VoiceOpen();
    if (w.modes.IsVideoCourse()) {
        const bool videoMode = w.ModeIndex == VideoMode;
        w.Picture13.SetVisible(!videoMode);
        w.MMControl2.SethWndDisplay(videoMode ? &w.Picture9 : &w.Picture12);
    }
    SenFrist();
    app().VideoForm.Unload();
    w.Picture7(kEngineChoice).SetVisible(false);
    w.modes.SetFoc();
    w.settings.SetDat();
    app().Form2().PlayRate.Visible = false;
    RebuildSubtitleBar();
}

// Back to the default engine when the media-player window loads; otherwise the backup engine
// stays and the learner is sent to the repair page.
void Playback::Option4_MouseUp()
{
    LoadMediaPlayerWindow();
    if (w.WmpEnable == 1 && app().VideoForm.Loaded()) {
        w.PlaybackEngine = QStringLiteral("2");
        PlaceMediaPlayerWindow();
        w.video.SetBookTreeView();
        w.video.SetNoteTreeView();
        if (w.modes.IsVideoCourse())
            app().VideoForm().Show(platform::vbModeless, &w);
        w.Picture13.SetVisible(false);
        w.MMControl2.SetCommand(QStringLiteral("close"));
        VoiceSet();
        VoiceOpen();
        SenFrist();
        ReexpressLessonEnd(1);
        w.Picture7(kEngineChoice).SetVisible(false);
    } else {
        w.Option3.SetValue(true);
        platform::MsgBox(QStringLiteral("本程序的默认发音引擎（GStreamer 媒体引擎）出现问题，默认发音引擎无法使用，您可以在点击"
                                        "“确定”后查看修复方法，完成修复后再点击“默认引擎”选项。"),
                         platform::vbInformation, QStringLiteral("提示"));
        OpenHelpPage(HelpPage::MediaRepair);
    }
    w.modes.SetFoc();
    w.settings.SetDat();
    app().Form2().PlayRate.Visible = true;
    w.video.SetVideoWindow();
    w.video.VideoSizeZoom();
    w.video.SetMovieSize();
    w.layout.WinMax();
    RebuildSubtitleBar();
}

// Over the small video panel above the course tree, or over the video area in video mode.
void Playback::PlaceMediaPlayerWindow()
{
    const double r = w.DpiRatio;
    VideoForm& video = app().VideoForm();
    if (w.ModeIndex != VideoMode) {
        video.Move(w.Left() + 105 * r, w.Top() + 1670 * r);
        return;
    }
    if (app().Form2().AllScreen.Caption != QStringLiteral("全屏播放"))
        return;
    video.Move(w.Left() + w.VideoModePicture.Left() + 75 * r, w.Top() + 2030 * r, w.Picture8.Width(), w.Picture8.Height());
    video.WindowsMediaPlayer1.Move(0, 0, video.Width(), video.Height());
}

// The subtitle bar takes the current sentence's words and Chinese line again, hidden until the
// video layout shows it.
void Playback::RebuildSubtitleBar()
{
    Form15& bar = app().Form15();
    bar.Hide();
    const int n = w.SenWordLabel.UBound() + 1;
    for (int i = 1; i <= n - 1; ++i) {
        bar.Label1.Load(i);
        platform::Label& word = bar.Label1(i);
        const platform::Label& prev = bar.Label1(i - 1);
        word.SetVisible(false);
        word.SetCaption(w.SenWordLabel(i).Caption());
        word.Move(prev.Left() + prev.Width(), prev.Top());
    }
    bar.Label2.SetCaption(w.SenChineseLabel.Caption());
}

// "如果不能朗读请点击这里更换发音引擎": the backup engine is chosen.
void Playback::ChooseBackupEngine()
{
    w.Picture7(kEngineTip).SetVisible(false);
    w.Option3.SetValue(true);
    ChangePlayMode();
    platform::MsgBox(QStringLiteral("语音引擎更换完毕"), platform::vbInformation, QStringLiteral("提示"));
}

// The engine panel closes; the separate video window of the default engine comes back in video
// mode.
void Playback::CloseEngineChoice()
{
    w.Picture7(kEngineChoice).SetVisible(false);
    w.modes.SetFoc();
    if (!w.Option3.Value() && w.ModeIndex == VideoMode)
        app().VideoForm().Show(0, &w);
}
