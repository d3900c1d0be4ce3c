#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace desktop {

// A top-level window as the window manager lists it: its id, the process that owns it, its frame
// on the screen and its title.
struct WindowInfo
{
    quint32 id = 0;
    qint64 pid = 0;
    QRect frame;
    QString title;
    bool Valid() const { return id != 0; }
};

// What the private sound server's monitor heard: 16 kHz mono samples, read as the loudness of each
// 50 ms stretch from the start of the recording.
class Heard
{
public:
    static constexpr int kRate = 16000;
    static constexpr int kStepMs = 50;

    Heard() = default;
    explicit Heard(const QByteArray& samples);

    int LengthMs() const { return int(levels_.size()) * kStepMs; }
    // Whether a stretch is louder than the null sink's silence.
    bool SoundAt(int ms) const;
    // The first moment at or after fromMs where sound is heard; -1 when none is.
    int FirstSoundMs(int fromMs = 0) const;
    // The last moment before toMs where sound is heard; -1 when none is.
    int LastSoundMs(int toMs) const;
    // The longest run of silence within [fromMs, toMs), clipped to the recording.
    int LongestSilenceMs(int fromMs, int toMs) const;
    // How much of [fromMs, toMs) sounds, in ms.
    int SoundingMs(int fromMs, int toMs) const;
    // The loudness (RMS of 16-bit samples) of the loudest stretch within [fromMs, toMs).
    float LoudestLevel(int fromMs, int toMs) const;
    // The separate sounds (runs of sound parted by more than gapMs of silence) within the range.
    int Bursts(int fromMs, int toMs, int gapMs = 250) const;
    // The longest run within [fromMs, toMs) that sounds as a steady tone of the given pitch (a
    // sine wave crosses zero twice a period), in ms. Speech has a tone's pitch for a moment only.
    int LongestToneMs(int fromMs, int toMs, int hertz) const;
    // A line of the recording, one character a tenth of a second, "#" for sound: for the log.
    QString Outline(int fromMs = 0, int toMs = -1) const;
    const std::vector<qint16>& Samples() const { return samples_; }

private:
    std::vector<qint16> samples_;
    std::vector<float> levels_;
    std::vector<int> crossings_;        // zero crossings of each stretch
};

// A sentence played from a recording: when its play was asked for (ms since the epoch) and where
// it lies in the recording.
struct SentencePlay
{
    qint64 atMs = 0;
    int fromMs = 0;
    int toMs = 0;
};

// How a sentence played was heard: when the sound of its start came after its play, and how much
// of the sentence's sound was not heard at its start and at its end (ms).
struct SentenceHeard
{
    bool heard = false;
    int startMs = 0;
    int lostAtStartMs = 0;
    int lostAtEndMs = 0;
};

// A recording's sound as 16 kHz mono samples, decoded by GStreamer's own tools.
std::vector<qint16> DecodedSound(const QString& file);

// Finds each sentence played in a recording of the monitor: the recording's time is tied to the
// clock by two marks (Desktop::PlayMark) played before the first and after the last sentence, and
// each sentence is found in it by the shape of its own sound in the recording it was played from.
std::vector<SentenceHeard> HearSentences(const Heard& heard, qint64 firstMarkMs, qint64 lastMarkMs,
                                         const std::vector<qint16>& source, const std::vector<SentencePlay>& plays);

// A learner's desktop of its own for one test: an X server (that chooses a free display itself),
// a window manager, a private PulseAudio server with a null sink as its output (and, when asked, a
// tone as its input), and a fresh copy of the program folder. Everything it starts ends with it.
class Desktop
{
public:
    struct Options
    {
        QSize screen{1280, 1024};
        bool sound = true;          // a private sound server; false: no server at all
        bool soundInput = true;     // with a sine tone as its default input
        // The sound server: PulseAudio, or PipeWire with its PulseAudio server and its session
        // manager on a D-Bus of their own, as Debian's desktop has it.
        enum class Server { PulseAudio, PipeWire } server = Server::PulseAudio;
        // A silent stream keeps the null sink at a sound card's pace, so that its monitor hands
        // over what was played at once (left alone it waits up to two seconds between blocks).
        // Off for the tests: the sink left alone is where the reading used to fall silent.
        bool steadySink = false;
        int display = -1;           // the X server's display number; -1: the first free one
    };

    Desktop();
    explicit Desktop(const Options& options);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // False, with the reason, when a server could not be started.
    bool Ready() const { return error_.isEmpty(); }
    const QString& Error() const { return error_; }
    QString Display() const { return display_; }
    // The environment a program of this desktop runs with (its display, its sound server, its
    // own home and runtime folders).
    QProcessEnvironment Environment(bool sound = true) const;
    // Runs a command on this desktop and waits for it; its standard output, trimmed.
    QString Run(const QString& program, const QStringList& args, int timeoutMs = 10000, int* exitCode = nullptr) const;

    // The program folder: the bundled data and the program, copied afresh at the first call.
    QString ProgramFolder();
    // The program folder copied afresh now, as a first start finds it.
    QString FreshProgramFolder();
    // Starts another program on this desktop in the program's place (a yardstick to compare
    // with), its output in the same log.
    bool StartCommand(const QString& program, const QStringList& args);
    // Starts the program in its folder, with the given variables added to its environment, on the
    // desktop's sound server or, without sound, on none. Its output goes to a log in the work
    // folder.
    bool StartProgram(const QProcessEnvironment& extra = {}, bool sound = true);
    qint64 ProgramPid() const;
    bool ProgramRunning() const;
    QString ProgramLog() const;
    // Waits until the program's main window is mapped and the program has gone quiet.
    WindowInfo WaitForMainWindow(int timeoutMs = 30000);
    // The program's windows, bottom to top as the window manager stacks them.
    QList<WindowInfo> Windows() const;
    WindowInfo WindowTitled(const QString& title) const;
    // The window a window is a transient of (its owner, as the window manager keeps it above);
    // 0 for a window of its own.
    quint32 OwnerOf(const WindowInfo& window) const;
    WindowInfo WaitForWindow(const QString& title, int timeoutMs = 10000) const;
    // Waits, up to timeoutMs, until the program uses less than a fifth of a processor over half a
    // second, so that input lands on the screen it has finished drawing.
    void Settle(int timeoutMs = 20000) const;
    // Closes the main window through the window manager, as its frame's close does, and waits for
    // the process to end. Its exit code, or -1 when it did not end (it is then killed) or crashed.
    int CloseProgram(int timeoutMs = 60000);
    // Sends signals to the program, one right after the other, and waits for it to end, as
    // CloseProgram.
    int SignalProgram(const std::vector<int>& sent, int timeoutMs = 60000);
    // Waits for the program to end of itself, as CloseProgram.
    int WaitForProgramEnd(int timeoutMs = 60000) { return WaitForExit(timeoutMs); }

    // Real input through the X server's test extension, as a mouse and keyboard give it.
    void ClickAt(QPoint screenPos, int button = 1) const;
    void Click(const WindowInfo& window, QPoint pos, int button = 1) const;
    void MoveTo(QPoint screenPos) const;
    void Key(const QString& keys) const;     // xdotool key names: "F9", "ctrl+F9", "Right"
    void KeyDown(const QString& key) const;
    void KeyUp(const QString& key) const;
    void Activate(const WindowInfo& window) const;

    QImage Screenshot() const;
    // Waits, up to timeoutMs, until the screen around a point differs from a screenshot taken
    // before (a menu or a window drawn there); whether it came to differ.
    bool WaitUntilChanged(const QImage& before, QPoint screenPos, int timeoutMs = 8000) const;
    // Opens a popup menu by a click on a point of a window and walks it by the pointer, each item
    // waited for until it is drawn, however busy the machine: the pointer rests on every item
    // but the last, which is clicked. Points are the window's. Whether every item was drawn.
    bool WalkMenu(const WindowInfo& window, QPoint button, const std::vector<QPoint>& items) const;
    // The screen as a picture in the work folder (kept with YV_DESKTOP_KEEP=1), for a look.
    void SaveScreenshot(const QString& name) const;

    // The monitor of the private server's output, recorded from now until StopListening. The
    // recorder asks the server for the given latency: a short one keeps the null sink at that
    // latency too, a long one (a second) leaves it where the program's own streams put it.
    bool StartListening(int latencyMs = 20);
    // Plays a short tone to the output while a second recorder holds the output at a short latency
    // for a moment, so that the tone is heard at once; the moment it was played, in ms since the
    // epoch. Played where nothing else sounds, it ties a recording to the clock (HearSentences).
    qint64 PlayMark();
    // Milliseconds since the recording began.
    int ListeningMs() const;
    // Waits, watching the recording as it comes, for the first loud sample from now on: the
    // milliseconds until it arrived, or -1 after timeoutMs.
    int MsUntilHeard(int timeoutMs);
    Heard StopListening();
    // The program's playback and recording streams on the private server, as pactl lists them.
    QString SinkInputs() const;
    QString SourceOutputs() const;

    // What the sanitizers reported of the programs this desktop ran (a sanitized build), empty when
    // nothing; a desktop that ends with reports hands them to SanitizerReported (the tests fail
    // the case that ran it).
    QString SanitizerReports() const;
    static std::function<void(const QString& reports)> SanitizerReported;

    // The folder every file of this desktop lives in.
    QString WorkFolder() const { return work_.path(); }

private:
    bool StartDisplay();
    bool StartWindowManager();
    bool StartSound();
    bool StartPipeWire();
    QProcess* Spawn(const QString& program, const QStringList& args, const QString& log,
                    const QProcessEnvironment& extra = {});
    bool UpTill(QProcess* server, const std::function<bool()>& ready) const;
    bool Succeeds(const QString& program, const QStringList& args) const;
    QString ProgramStreams(const QString& kind, const QString& heading) const;
    int WaitForExit(int timeoutMs);
    void Stop(QProcess* p);

    Options options_;
    QTemporaryDir work_;
    QString error_;
    QString display_;
    QString pulseSocket_;
    QString folder_;
    std::vector<std::unique_ptr<QProcess>> servers_;
    std::unique_ptr<QProcess> program_;
    std::unique_ptr<QProcess> recorder_;
    QElapsedTimer listening_;
};

// Where the tests find the built program and the bundled data.
QString ProgramPath();
QString DataFolder();

// Sleeps while letting nothing else run: the tests drive other processes only.
void Wait(int ms);

}  // namespace desktop
