#include "playback/chinese_speech.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "platform/place_controls.h"

Form16::Form16()
{
    Move(0, 0, 6450, 4005);
    DesignCommon(QStringLiteral("中文朗读设置"), 165, 5790, QStringLiteral("下载中文语音引擎>>"), 4530, 600);
    for (int i = 1; i <= 3; ++i)
        Label2.Load(i);
    PlaceLabel(Label2(2), *this, QStringLiteral("朗读测试文本："), 225, 600);
    PlaceLabel(Label2(0), *this, QStringLiteral("选择中文语音引擎（请选择带有\"Chinese\"或其他中文标识的引擎）："), 195, 1500);
    PlaceLabel(Label2(1), *this, QStringLiteral("朗读速度："), 180, 2250);
    PlaceLabel(Label2(3), *this, QStringLiteral("朗读次数："), 210, 3525);
    Text1.SetFontName(QStringLiteral("新宋体"));
    Text1.SetFontSize(9);
    Text1.SetText(QStringLiteral("请在这里输入朗读测试文本\r\n"));
    Text1.Move(210, 900, 5955, 510);
    VoiceCB.Move(180, 1815, 5910, 300);
    RateSldr.Move(165, 2550, 6045, 375);
    Check1.SetContainer(this);
    Check1.SetCaption(QStringLiteral("朗读时自动显示中文（中文关闭时）"));
    Check1.Move(195, 3000, 3300, 375);
    Combo1.SetContainer(this);
    Combo1.SetStyle(2);
    Combo1.Move(1185, 3495, 1410, 300);
    PlaceButton(Command3, *this, QStringLiteral("朗读"), 3495, 3465, 1365, 390);
    PlaceButton(Command4, *this, QStringLiteral("确定"), 4905, 3465, 1380, 390);
    Timer1.SetInterval(100);
    Timer4.SetInterval(1000);
    Timer1.SetEnabled(false);
    Timer4.SetEnabled(false);
    ConnectCommon();
    Combo1.Click = [this] { Combo1_Click(); };
    Check1.MouseUp = [this](int b, int s, double x, double y) { Check1_MouseUp(b, s, x, y); };
    Timer1.Timer_ = [this] { Timer1_Timer(); };
    Timer4.Timer_ = [this] { Timer4_Timer(); };
}

QString& Form16::VoiceSlot()
{
    return app().Form1().TM11;
}

QString& Form16::RateSlot()
{
    return app().Form1().TM12;
}

// The Chinese voice, rate, readings and reveal option come back from TM11, TM12, TM13, TM23;
// the window, scaled, stands in the middle of the screen until the learner drags it.
void Form16::Form_Load()
{
    LoadVoice();
    CentreOnScreen();
    for (int n = 1; n <= 5; ++n)
        Combo1.AddItem(CStr(n));
    Form1& w = app().Form1();
    Combo1.SetListIndex(CInt(Val(w.TM13)) - 1);
    Check1.SetValue(Val(w.TM23) == 1 ? platform::vbChecked : platform::vbUnchecked);
}

void Form16::Form_Unload(int&)
{
    Timer1.SetEnabled(false);
    Timer4.SetEnabled(false);
    ReleaseVoice();
}

void Form16::Combo1_Click()
{
    app().Form1().TM13 = CStr(Combo1.ListIndex() + 1);
}

void Form16::Check1_MouseUp(int, int, double, double)
{
    app().Form1().TM23 = CStr(Check1.Value());
}

void Form16::Command1_Click()
{
    Timer1.SetEnabled(true);
    Timer4.SetEnabled(false);
    ChineseReadCount = 0;
    Speak(app().Form1().SenChineseLabel.Caption());
    if (Check1.Value() == platform::vbChecked)
        app().Form1().textview.AutoShowChinese();
}

// Each poll that finds the voice finished starts the second's wait; a wait already running
// goes on counting.
void Form16::Timer1_Timer()
{
    if (RunningState() == platform::SpVoice::SRSEDone)
        Timer4.SetEnabled(true);
}

void Form16::Timer4_Timer()
{
    Timer4.SetEnabled(false);
    ChineseReadCount = ChineseReadCount + 1;
    if (ChineseReadCount < Val(app().Form1().TM13)) {
        Speak(app().Form1().SenChineseLabel.Caption());
        return;
    }
    Timer1.SetEnabled(false);
    Advance();
}

// The reading is handed over for every TM14 but "0" (an empty slot, as a first start leaves it,
// included), so a pending one is dropped under the same rule.
void Form16::DropPendingReading()
{
    if (app().Form1().TM14 == QStringLiteral("0"))
        return;
    Timer4.SetEnabled(false);
    Timer1.SetEnabled(false);
}

// The modes that move on by themselves do so now, each by its own rules.
void Form16::Advance()
{
    Form1& w = app().Form1();
    switch (w.ModeIndex) {
    case SentenceStudyMode: w.playback.SenAutoRead(); break;
    case MiniMode: w.playback.MiniNextSen(); break;
    case FullTextMode: w.playback.AllNextSen(); break;
    case WordBrowseMode: w.words.WordNextSen(); break;
    default: break;
    }
}
