/*
 * Marks where a sentence starts and ends in a lesson's MP3, with a player that belongs to the
 * window. On load the recording opens without playing, and kmd copies the main window's current
 * sentence, its times and its edit target. Player positions then flow as seconds into Text3 and
 * Text4, from where SelfBooks::SavePickSound reads them and writes them to the target. Next_Click
 * and Back_Click move the main window first and then call kmd to take over the new sentence.
 * Unloading closes the player, clears InputLoad and saves the lesson.
 */
#include "selfbooks/voice_maker.h"

#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/strings.h"
#include "platform/msgbox.h"
#include "platform/place_controls.h"
#include "platform/vb.h"

namespace {
// Origin of the row with the start and end boxes, whose controls are placed as offsets from it:
// Label5 lands at 135 + 300 = 435 and 4095 + 480 = 4575.
constexpr double kFrameLeft = 135, kFrameTop = 4095;
constexpr double kRowTop = 6045, kRowWidth = 1320, kRowHeight = 390;
}  // namespace

Form9::Form9()
{
    Design();
    Connect();
}

void Form9::Design()
{
    DesignFrame(QStringLiteral("语音制作"), 9630, 6585, 105, 150, 420, 165);
    DesignLink(Label2, QStringLiteral("使用说明"), 8625, 570);
    platform::PlaceLabel(Label3, *this, QStringLiteral("英文："), 270, 630);
    DesignBoxFrame(1, 180, 870, 9285, 1365);
    DesignTextBox(Text1, QStringLiteral("Arial"), 12, 270, 930, 9105, 1245);
    platform::PlaceLabel(Label4, *this, QStringLiteral("中文："), 285, 2445);
    DesignBoxFrame(0, 195, 2685, 9195, 1215);
    DesignTextBox(Text2, QStringLiteral("新宋体"), 10.5f, 285, 2745, 9015, 1095);
    platform::PlaceLabel(Label5, *this, QStringLiteral("开始点："), kFrameLeft + 300, kFrameTop + 480);
    platform::PlaceLabel(Label6, *this, QStringLiteral("结束点："), kFrameLeft + 3975, kFrameTop + 480);
    // The entries hold references, so the loop places the window's own buttons.
    const struct
    {
        platform::CommandButton& button;
        const char* caption;
        double left;
    } steps[] = {{Command11, "-", 1065}, {Command10, "+", 3225}, {Command13, "-", 4740}, {Command12, "+", 6900}};
    for (const auto& s : steps)
        platform::PlaceButton(s.button, *this, QString::fromUtf8(s.caption), kFrameLeft + s.left, kFrameTop + 435, 300, 360);
    DesignBoxFrame(2, kFrameLeft + 1395, kFrameTop + 435, 1800, 360);
    DesignTextBox(Text3, QStringLiteral("Arial"), 10.5f, kFrameLeft + 1440, kFrameTop + 480, 1710, 285, false);
    DesignBoxFrame(3, kFrameLeft + 5070, kFrameTop + 435, 1800, 360);
    DesignTextBox(Text4, QStringLiteral("Arial"), 10.5f, kFrameLeft + 5115, kFrameTop + 480, 1710, 285, false);
    platform::PlaceButton(PlayButton, *this, QStringLiteral("播放"), kFrameLeft + 7455, kFrameTop + 435, 495, 360);
    platform::PlaceButton(PauseButton, *this, QStringLiteral("暂停"), kFrameLeft + 7950, kFrameTop + 435, 495, 360);
    Slider1.SetContainer(this);
    // The slider counts percent of the recording, whatever its length; Timer1_Timer and
    // Slider1_MouseUp convert to and from this range.
    Slider1.SetMin(0);
    Slider1.SetMax(100);
    Slider1.Move(132, 5472, 9372, 438);
    const struct
    {
        platform::CommandButton& button;
        const char* caption;
        double left;
    } row[] = {{Command8, "添加MP3", 135},  {Command3, "打开", 1470},   {Command2, "上一句", 2805},
               {Command4, "开始点", 4140}, {Command5, "结束点", 5475}, {Command1, "下一句", 6810},
               {Command6, "朗读句子", 8145}};
    for (const auto& b : row)
        platform::PlaceButton(b.button, *this, QString::fromUtf8(b.caption), b.left, kRowTop, kRowWidth, kRowHeight);
    // Keyboard-only commands below the visible area.
    platform::PlaceButton(Command14, *this, QStringLiteral("首句"), 1335, 10815, kRowWidth, kRowHeight);
    platform::PlaceButton(Command9, *this, QStringLiteral("播放"), 3780, 9870, kRowWidth, kRowHeight);
    platform::PlaceButton(Command7, *this, QStringLiteral("保存"), 7500, 9645, kRowWidth, kRowHeight);
    Text3.SetText(QStringLiteral("0"));
    Text4.SetText(QStringLiteral("0"));
    // Both timers wait for their start: OpenRecording turns on Timer1, which moves the slider, and
    // Form_Load turns on Timer2 as its last step.
    Timer1.SetEnabled(false);
    Timer1.SetInterval(100);
    Timer2.SetEnabled(false);
    Timer2.SetInterval(1000);
}

void Form9::Connect()
{
    Form1* w = &app().Form1();
    ExitCommand.Click = [] { app().Form9.Unload(); };
    Label2.Click = [w] {
        w->reference.ShowInformation(QStringLiteral("使用说明"), QStringLiteral("\\SETTING\\sound.rtf"));
    };
    Command1.Click = [this] { Next_Click(); };
    Command2.Click = [this] { Back_Click(); };
    Command3.Click = [this] { OpenRecording(true); };
    // Only fills the box; the end mark or Command7 writes both times to the record.
    Command4.Click = [this] { Text3.SetText(CStr(PositionSeconds())); };
    Command5.Click = [this] { MarkEnd_Click(); };
    Command6.Click = [this] { ReadSection_Click(); };
    Command7.Click = [w] { w->selfbooks.SavePickSound(); };
    Command8.Click = [this] { AddMp3_Click(); };
    Command9.Click = [this] { PlayToggle_Click(); };
    Command10.Click = [this] { StepBox(Text3, 0.1); };
    Command11.Click = [this] { StepBox(Text3, -0.1); };
    Command12.Click = [this] { StepBox(Text4, 0.1); };
    Command13.Click = [this] { StepBox(Text4, -0.1); };
    Command14.Click = [this] { First_Click(); };
    PlayButton.Click = [this] { MMControl1.SetCommand(QStringLiteral("play")); };
    PauseButton.Click = [this] { MMControl1.SetCommand(QStringLiteral("stop")); };
    MMControl1.Done = [this](int) { EnableMarks(); };
    Timer1.Timer_ = [this] { Timer1_Timer(); };
    // Checks every second whether the MP3 has been copied in, so "打开" becomes usable without
    // reloading the window.
    Timer2.Timer_ = [this] { Command3.SetEnabled(QFileInfo::exists(RecordingPath())); };
    // Stops the slider from being moved by the playback while the learner drags it; the release
    // turns the timer on again.
    Slider1.MouseDown = [this](int, int, double, double) { Timer1.SetEnabled(false); };
    Slider1.MouseUp = [this](int, int, double x, double) { Slider1_MouseUp(x); };
}

QString Form9::RecordingPath() const
{
    const Form1& w = app().Form1();
    return ProgramPath(QStringLiteral("\\Sound\\") + SafeName(w.CurrentBook) + u'\\' + CStr(w.LessonIndex) +
                       QStringLiteral(".mp3"));
}

// The recording opens at load when it is there, without playing; the marks wait for the player
// to report the opening.
void Form9::Form_Load()
{
    LoadEditorFrame(QStringLiteral("face05.jpg"));
    Form1& w = app().Form1();
    w.InputLoad = 1;
    // The main window's player is closed while this window is up; Form_Unload calls VoiceOpen
    // under the same option.
    if (w.Option3.Value())
        w.MMControl2.SetCommand(QStringLiteral("close"));
    // Must come before the recording is opened, or it would undo an EnableMarks that the player's
    // report had already triggered.
    for (platform::Control* c : std::initializer_list<platform::Control*>{&Command4, &Command5, &Slider1})
        c->SetEnabled(false);
    Command3.SetEnabled(QFileInfo::exists(RecordingPath()));
    if (QFileInfo::exists(RecordingPath()))
        OpenRecording(false);
    kmd();
    Command1.SetEnabled(w.SenNextCommand.Enabled());
    Command2.SetEnabled(w.SenBackCommand.Enabled());
    Timer2.SetEnabled(true);
}

void Form9::Form_Unload(int&)
{
    // The player is closed first, whether or not the main window is still loaded; everything after
    // the check needs that window.
    MMControl1.SetCommand(QStringLiteral("close"));
    Form1* w = app().Form1.IfLoaded();
    if (!w)
        return;
    w->InputLoad = 0;
    w->lesson.SaveData();
    if (w->Option3.Value())
        w->playback.VoiceOpen();
}

void Form9::OpenRecording(bool play)
{
    // Closing first lets the same path be opened again, for example after the MP3 was replaced.
    MMControl1.SetCommand(QStringLiteral("close"));
    MMControl1.Notify = true;
    MMControl1.Shareable = false;
    // Format 0 is milliseconds, which PositionSeconds, ReadSection_Click and the slider seek rely
    // on.
    MMControl1.TimeFormat = 0;
    MMControl1.FileName = RecordingPath();
    MMControl1.SetCommand(QStringLiteral("Open"));
    if (play) {
        MMControl1.SetCommand(QStringLiteral("play"));
        EnableMarks();
    }
    Timer1.SetEnabled(true);
}

void Form9::EnableMarks()
{
    Command4.SetEnabled(true);
    Command5.SetEnabled(true);
    Slider1.SetEnabled(true);
}

void Form9::kmd()
{
    Form1& w = app().Form1();
    Text1.SetText(w.SenEnglishTextLabel.Caption());
    Text2.SetText(w.SenChineseLabel.Caption());
    const QString record = w.BasicLabel(w.f).Caption();
    Text3.SetText(RecordField(record, 3));
    Text4.SetText(RecordField(record, 4));
    // Taken together with the texts, so that a save goes to the sentence shown here.
    target_ = w.editing.CurrentTarget();
    EnableReadButton();
}

// "朗读句子" plays only a section that begins before it ends.
void Form9::EnableReadButton()
{
    // The second test matters only for a negative start: -0.1 and "0" would pass the first one.
    Command6.SetEnabled(Val(Text3.Text()) < Val(Text4.Text()) && Text4.Text() != QStringLiteral("0"));
}

double Form9::PositionSeconds() const
{
    return double(MMControl1.Position()) / 1000.0;
}

void Form9::StepBox(platform::TextBox& box, double delta)
{
    // Neither saves nor limits the value: "0" stepped down becomes -0.1, which SavePickSound
    // refuses as a start.
    box.SetText(CStr(Val(box.Text()) + delta));
}

// The next sentence: an untimed one begins where the recording stands, which plays on.
void Form9::Next_Click()
{
    Form1& w = app().Form1();
    Command2.SetEnabled(true);
    // With the button off there is no next sentence to move to, yet the boxes are still refreshed
    // and the recording plays.
    if (Command1.Enabled())
        w.playback.SenNextCommand_Click();
    Command1.SetEnabled(w.SenNextCommand.Enabled());
    // Has to follow the move, because it reads the main window's captions and record.
    kmd();
    // Both boxes take the current position, say about 12.3; nothing is saved until MarkEnd_Click
    // replaces the end.
    if (Text3.Text() == QStringLiteral("0") && Text4.Text() == QStringLiteral("0")) {
        Text3.SetText(CStr(PositionSeconds()));
        Text4.SetText(CStr(PositionSeconds()));
        EnableReadButton();
    }
    MMControl1.SetCommand(QStringLiteral("play"));
}

void Form9::Back_Click()
{
    Form1& w = app().Form1();
    Command1.SetEnabled(true);
    if (Command2.Enabled())
        w.playback.SenBackCommand_Click();
    Command2.SetEnabled(w.SenBackCommand.Enabled());
    kmd();
}

void Form9::First_Click()
{
    Command2.SetEnabled(false);
    Command1.SetEnabled(true);
    app().Form1().playback.SenBegainCommand_Click();
}

void Form9::MarkEnd_Click()
{
    // The position is read before the stop, so the end is where the click came. The save comes
    // last because it reads both boxes.
    Text4.SetText(CStr(PositionSeconds()));
    MMControl1.SetCommand(QStringLiteral("stop"));
    EnableReadButton();
    app().Form1().selfbooks.SavePickSound();
}

void Form9::ReadSection_Click()
{
    // The boxes hold seconds and the player takes milliseconds: 12.5 becomes 12500.
    MMControl1.SetFrom(CLng(Val(Text3.Text()) * 1000));
    MMControl1.SetTo(CLng(Val(Text4.Text()) * 1000));
    MMControl1.SetCommand(QStringLiteral("play"));
}

void Form9::AddMp3_Click()
{
    // The name asked for is the one RecordingPath looks for: lesson 3 needs "3.mp3".
    platform::MsgBox(QStringLiteral("请将与当前课文相对应的MP3文件命名为“") + CStr(app().Form1().LessonIndex) +
                         QStringLiteral(".mp3”并将其拷贝到弹出的目录中，然后点击“打开”按钮。"),
                     platform::vbInformation, QStringLiteral("提示"));
    app().Form1().playback.SenSoundDir();
}

void Form9::PlayToggle_Click()
{
    // The caption doubles as the state: "播放" means that this click starts the playback and the
    // next one stops it.
    const bool play = Command9.Caption() == QStringLiteral("播放");
    Command9.SetCaption(play ? QStringLiteral("暂停") : QStringLiteral("播放"));
    MMControl1.SetCommand(play ? QStringLiteral("play") : QStringLiteral("stop"));
}

void Form9::Timer1_Timer()
{
    double share = 0;
    // At 30000 of 120000 ms the share is 0.25 and the slider shows 25; when SafeDiv gives no
    // share, it stays where it is.
    if (SafeDiv(double(MMControl1.Position()), double(MMControl1.Length()), share))
        Slider1.SetValue(CInt(share * 100));
}

// The release point on the track (105 twips of margin at either end) is where the recording
// plays on from.
void Form9::Slider1_MouseUp(double x)
{
    double share = 0;
    // With a width of 9372 the track is 9162 long, so a release at 4686 gives 4581 / 9162 = 0.5.
    if (SafeDiv(x - 105, Slider1.Width() - 210, share)) {
        // A release beyond either end counts as that end. The seek below uses the slider's value,
        // so it goes by percent: 50 in a recording of 120000 ms plays from 60000.
        Slider1.SetValue(CInt(qBound(0.0, share, 1.0) * 100));
        MMControl1.SetCommand(QStringLiteral("stop"));
        MMControl1.SetFrom(CLng(Slider1.Value() / 100.0 * double(MMControl1.Length())));
        MMControl1.SetCommand(QStringLiteral("play"));
    }
    // Stands outside the check so that the slider follows the playback again even when no share
    // could be worked out.
    Timer1.SetEnabled(true);
}
