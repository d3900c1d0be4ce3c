#include "playback/speech_window.h"

#include "common/numbers.h"
#include "common/strings.h"
#include "platform/place_controls.h"
#include "reference/web_pages.h"

SpeechWindow::~SpeechWindow() = default;

void SpeechWindow::DesignCommon(const QString& title, double titleTop, double closeLeft, const QString& link,
                                double linkLeft, double linkTop)
{
    Label1.Load(SpeechWindow::kTitle);
    DesignTitleBand(title, Label1(SpeechWindow::kTitle), {105, titleTop - 15, 420, titleTop, closeLeft});
    PlaceLabel(Label3, *this, link, linkLeft, linkTop);
    Label3.SetForeColor(platform::RGB(0, 0, 128));
    Label3.SetMousePointer(platform::vbCustom);
    Text1.SetContainer(this);
    Text1.SetMultiLine(true);
    VoiceCB.SetContainer(this);
    VoiceCB.SetStyle(2);
    RateSldr.SetContainer(this);
    RateSldr.SetMin(-10);
    RateSldr.SetMax(10);
    RateSldr.SetSmallChange(1);
    RateSldr.SetLargeChange(5);
}

void SpeechWindow::ConnectCommon()
{
    VoiceCB.Click = [this] { VoiceCB_Click(); };
    RateSldr.Scroll = [this] { RateSldr_Scroll(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    ExitCommand.Click = [this] { ExitCommand_Click(); };
    Label3.Click = [this] { Label3_Click(); };
}

// A rate outside -10 to 10 is refused and the voice keeps its own.
void SpeechWindow::LoadVoice()
{
    LoadFrame(QStringLiteral("face03.jpg"));
    Voice = std::make_unique<platform::SpVoice>();
    Voice->SetVolume(100);
    const std::vector<platform::SpeechVoiceInfo> voices = platform::SpVoice::GetVoices();
    for (const platform::SpeechVoiceInfo& v : voices)
        VoiceCB.AddItem(v.description);
    VoiceCB.SetListIndex(StoredVoice(voices));
    Voice->SetRate(CInt(Val(RateSlot())));
    RateSldr.SetValue(Voice->Rate());
}

// The stored index, when it names a voice of the window's language. Where it names none (a first
// start, whose index 0 is the first English voice, or a voice list that changed), the first voice
// of that language; the choice then reaches the slot. With no such voice installed the stored
// index stands, and one outside the list leaves the list without a choice and the engine's own
// voice speaking.
int SpeechWindow::StoredVoice(const std::vector<platform::SpeechVoiceInfo>& voices)
{
    const int stored = CInt(Val(VoiceSlot()));
    if (stored >= 0 && stored < int(voices.size()) && ReadsOwnLanguage(voices[size_t(stored)]))
        return stored;
    for (size_t i = 0; i < voices.size(); ++i)
        if (ReadsOwnLanguage(voices[i]))
            return int(i);
    return stored;
}

void SpeechWindow::ReleaseVoice()
{
    Voice.reset();
}

void SpeechWindow::Speak(const QString& text)
{
    if (Voice)
        Voice->Speak(text);
}

// Without a voice the speech counts as finished at once, so the loops go on without sound.
int SpeechWindow::RunningState()
{
    return Voice ? Voice->Status().RunningState : int(platform::SpVoice::SRSEDone);
}

void SpeechWindow::TsPause()
{
    if (Voice)
        Voice->Pause();
}

void SpeechWindow::VoiceCB_Click()
{
    if (!Voice || !Voice->SetVoice(VoiceCB.ListIndex()))
        return;
    VoiceSlot() = CStr(VoiceCB.ListIndex());
}

void SpeechWindow::RateSldr_Scroll()
{
    if (!Voice)
        return;
    Voice->SetRate(RateSldr.Value());
    RateSlot() = CStr(Voice->Rate());
}

void SpeechWindow::Command3_Click()
{
    Speak(Text1.Text());
}

void SpeechWindow::Command4_Click()
{
    Hide();
}

void SpeechWindow::ExitCommand_Click()
{
    Hide();
}

// The program's page with further speech voices.
void SpeechWindow::Label3_Click()
{
    OpenHelpPage(HelpPage::SpeechVoices);
}
