#include "playback/volume_window.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "notebook/notebook_course.h"
#include "platform/msgbox.h"
#include "platform/place_controls.h"
#include "video/video_form.h"

namespace {
void SliderAt(platform::Slider& s, platform::Container& in, double left, double top, double width)
{
    s.SetContainer(&in);
    s.SetMin(0);
    s.SetMax(100);
    s.SetSmallChange(1);
    s.SetLargeChange(5);
    s.Move(left, top, width, 345);
}

// A stored volume the slider cannot show leaves the slider where it is.
void ShowVolume(platform::Slider& s, double volume)
{
    if (volume >= s.Min() && volume <= s.Max())
        s.SetValue(CInt(volume));
}

// The volume window serves the default engine: with the backup engine its sliders only keep
// the learner's choice for later.
bool DefaultEngine()
{
    return !app().Form1().Option3.Value();
}
}  // namespace

Form17::Form17() : ToolWindow("Form17.IconImage")
{
    Design();
    Connect();
}

void Form17::Design()
{
    const platform::VbColor optionBack = platform::RGB(240, 247, 255);
    Label1.Load(Form17::kWordVolumeCaption);
    Label1.Load(Form17::kTitle);
    DesignTitleBand(QStringLiteral("音量调节"), Label1(Form17::kTitle), {90, 150, 405, 165, 5025});
    Option1.SetContainer(this);
    Option1.SetCaption(QStringLiteral("自动调节"));
    Option1.SetBackColor(optionBack);
    Option1.Move(195, 645, 1320, 270);
    Option2.SetContainer(this);
    Option2.SetCaption(QStringLiteral("手动调节"));
    Option2.SetBackColor(optionBack);
    Option2.Move(1530, 645, 2010, 270);
    PlaceLabel(Label1(Form17::kSentenceVolumeCaption), *this, QStringLiteral("句子音量："), 210, 1185);
    SliderAt(Slider1, *this, 1155, 1110, 4260);
    PlaceLabel(Label1(Form17::kWordVolumeCaption), *this, QStringLiteral("单词音量："), 210, 1725);
    SliderAt(Slider2, *this, 1125, 1635, 4290);
}

void Form17::Connect()
{
    Option1.MouseUp = [this](int b, int s, double x, double y) { Option1_MouseUp(b, s, x, y); };
    Option2.MouseUp = [this](int b, int s, double x, double y) { Option2_MouseUp(b, s, x, y); };
    Slider1.Scroll = [this] { Slider1_Scroll(); };
    Slider2.Scroll = [this] { Slider2_Scroll(); };
    ExitCommand.Click = [this] { ExitCommand_Click(); };
}

void Form17::Form_Load()
{
    Move(0, 0, 5670, 2250);
    LoadFrame(QStringLiteral("face06.jpg"));
    CentreOnScreen();
    Form1& w = app().Form1();
    // The sliders show what the players play. A volume chosen by hand is the player's, but one of
    // 0 does not hold (each sentence shown raises a silent player to 100): a first start, whose
    // slots are empty, plays at 100 where its slots read 0. The slots stay as they are.
    if (w.TM15 == QStringLiteral("0")) {
        Option1.SetValue(true);
    } else {
        Option2.SetValue(true);
        ShowStoredVolumes();
    }
    ShowPlayerVolumes();
    if (w.TM14 == QStringLiteral("1"))
        platform::MsgBox(QStringLiteral("提示：如果您需要提高中文朗读音量，请提高系统音量并调低句子和单词音量以获取最佳匹配效果。"),
                         platform::vbInformation, QStringLiteral("提示"));
}

void Form17::ShowPlayerVolumes()
{
    if (!DefaultEngine())
        return;
    VideoForm& video = app().VideoForm();
    ShowVolume(Slider1, video.WindowsMediaPlayer1.settings.volume());
    ShowVolume(Slider2, video.WindowsMediaPlayer2.settings.volume());
}

void Form17::ShowStoredVolumes()
{
    Form1& w = app().Form1();
    ShowVolume(Slider1, CInt(Val(w.TM16)));
    ShowVolume(Slider2, CInt(Val(w.TM17)));
}

void Form17::SetPlayerVolume(bool sentence, int volume)
{
    if (!DefaultEngine())
        return;
    VideoForm& video = app().VideoForm();
    (sentence ? video.WindowsMediaPlayer1 : video.WindowsMediaPlayer2).settings.SetVolume(volume);
}

// Automatic volumes: the player set-up runs again for the open course (the notebook's source
// course in the notebook), and the sliders show what it set.
void Form17::Option1_MouseUp(int, int, double, double)
{
    Form1& w = app().Form1();
    w.TM15 = QStringLiteral("0");
    if (!DefaultEngine())
        return;
    if (w.CurrentBook == NotebookCourse())
        w.playback.NoteVoiceSet();
    else
        w.playback.VoiceSet();
    ShowPlayerVolumes();
}

void Form17::Option2_MouseUp(int, int, double, double)
{
    app().Form1().TM15 = QStringLiteral("1");
    ShowStoredVolumes();
    SetPlayerVolume(true, Slider1.Value());
    SetPlayerVolume(false, Slider2.Value());
}

// A slider moved by hand: its player takes the volume, and the settings keep it as a volume chosen
// by hand.
void Form17::TakeSliderVolume(bool sentence)
{
    const platform::Slider& slider = sentence ? Slider1 : Slider2;
    SetPlayerVolume(sentence, slider.Value());
    Option2.SetValue(true);
    Form1& w = app().Form1();
    w.TM15 = QStringLiteral("1");
    (sentence ? w.TM16 : w.TM17) = CStr(slider.Value());
}

void Form17::Slider1_Scroll()
{
    TakeSliderVolume(true);
}

void Form17::Slider2_Scroll()
{
    TakeSliderVolume(false);
}

void Form17::ExitCommand_Click()
{
    app().Form17.Unload();
}
