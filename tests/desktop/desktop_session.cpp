/*
 * Runs a program on a private X display, drives it with command line tools and measures the sound
 * it plays. The constructor brings up the display, the window manager and, if asked, a sound
 * server, and a failure on the way is kept in error_. The child processes share one work folder
 * for their home, sockets, logs and recording, and take their settings from Environment. A test
 * starts the program first, then finds its windows, sends input and waits for its end. Sound goes
 * from the sink's monitor into a raw file, which becomes a Heard, and HearSentences matches that
 * against the source recording.
 */
#include "desktop_session.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <csignal>

#include <unistd.h>

namespace desktop {

namespace {
constexpr float kSilence = 40.0f;       // RMS of a 16-bit stretch below which it counts as silent

// Bounds a time to 0..length, so a range that is negative or too long shrinks to what was
// recorded. The length must not be negative, as std::clamp needs its limits in order.
int ClampMs(int ms, int length) { return std::clamp(ms, 0, length); }
}  // namespace

// YV_PROGRAM and YV_DATA_DIR must expand to string literals, as QStringLiteral takes nothing else.
QString ProgramPath() { return QStringLiteral(YV_PROGRAM); }
QString DataFolder() { return QStringLiteral(YV_DATA_DIR); }

// Blocks the calling thread without running an event loop, so no signals or timers of Qt are
// handled meanwhile.
void Wait(int ms)
{
    // The check also keeps a negative time from turning into a huge unsigned one.
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

// ---- what was heard ----

Heard::Heard(const QByteArray& samples)
{
    // The bytes are taken as 16-bit samples in the byte order of the host. An odd byte at the end
    // is dropped: 7 bytes give 3 samples.
    const auto* s = reinterpret_cast<const qint16*>(samples.constData());
    const qsizetype count = samples.size() / 2;
    samples_.assign(s, s + count);
    const qsizetype step = kRate * kStepMs / 1000;
    // Only full steps get a level and a crossing count, so a shorter rest at the end stays in
    // samples_ but is not measured.
    for (qsizetype i = 0; i + step <= count; i += step) {
        double sum = 0;
        int crossings = 0;
        for (qsizetype k = i; k < i + step; ++k) {
            sum += double(s[k]) * s[k];
            // Counts changes of sign between neighbours inside this step. The test k > i comes
            // first, so the pair that spans two steps is not counted and s[-1] is never read. Zero
            // counts as positive.
            crossings += k > i && (s[k - 1] < 0) != (s[k] < 0);
        }
        levels_.push_back(float(std::sqrt(sum / double(step))));
        crossings_.push_back(crossings);
    }
}

int Heard::LongestToneMs(int fromMs, int toMs, int hertz) const
{
    // A tone crosses zero twice in each cycle. If a step were 10 ms, 1000 Hz would give 20
    // crossings, and the tenth allowed below would let 18 to 22 pass.
    const int expected = 2 * hertz * kStepMs / 1000;
    int longest = 0, run = 0;
    for (int ms = ClampMs(fromMs, LengthMs()); ms < ClampMs(toMs, LengthMs()); ms += kStepMs) {
        // This index is not checked, unlike the one in SoundAt, so it relies on LengthMs()
        // reaching no further than the stored steps.
        const int c = crossings_[size_t(ms / kStepMs)];
        run = SoundAt(ms) && std::abs(c - expected) * 10 <= expected ? run + kStepMs : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

bool Heard::SoundAt(int ms) const
{
    const int i = ms / kStepMs;
    // A step outside levels_ counts as silent, which lets Outline look one step past the end. A
    // level of exactly kSilence counts as sound.
    return i >= 0 && i < int(levels_.size()) && levels_[size_t(i)] >= kSilence;
}

int Heard::FirstSoundMs(int fromMs) const
{
    // The search moves in whole steps from fromMs itself, so the result is fromMs plus a multiple
    // of kStepMs and need not lie on the border of a step.
    for (int ms = std::max(0, fromMs); ms < LengthMs(); ms += kStepMs)
        if (SoundAt(ms))
            return ms;
    return -1;
}

int Heard::LastSoundMs(int toMs) const
{
    // Starts one step before toMs, so toMs itself is outside the range. The result is where the
    // last sounding step begins, not where its sound ends.
    for (int ms = ClampMs(toMs, LengthMs()) - kStepMs; ms >= 0; ms -= kStepMs)
        if (SoundAt(ms))
            return ms;
    return -1;
}

int Heard::LongestSilenceMs(int fromMs, int toMs) const
{
    int longest = 0, run = 0;
    for (int ms = ClampMs(fromMs, LengthMs()); ms < ClampMs(toMs, LengthMs()); ms += kStepMs) {
        // A single sounding step ends the run, however short it is. Silence at either edge of the
        // range counts like silence between sounds.
        run = SoundAt(ms) ? 0 : run + kStepMs;
        longest = std::max(longest, run);
    }
    return longest;
}

int Heard::SoundingMs(int fromMs, int toMs) const
{
    // Each sounding step counts with its full length, so the result is a multiple of kStepMs and
    // an empty range gives 0.
    int sounding = 0;
    for (int ms = ClampMs(fromMs, LengthMs()); ms < ClampMs(toMs, LengthMs()); ms += kStepMs)
        sounding += SoundAt(ms) ? kStepMs : 0;
    return sounding;
}

float Heard::LoudestLevel(int fromMs, int toMs) const
{
    // This is the highest RMS of a step, not the highest sample, so a short click raises it
    // little. An empty range gives 0.
    float loudest = 0;
    for (int ms = ClampMs(fromMs, LengthMs()); ms < ClampMs(toMs, LengthMs()); ms += kStepMs)
        loudest = std::max(loudest, levels_[size_t(ms / kStepMs)]);
    return loudest;
}

int Heard::Bursts(int fromMs, int toMs, int gapMs) const
{
    // Starting with more silence than the gap makes the first sound of the range count as a burst,
    // even when it is there from the first step.
    int bursts = 0, silent = gapMs + 1;
    for (int ms = ClampMs(fromMs, LengthMs()); ms < ClampMs(toMs, LengthMs()); ms += kStepMs) {
        if (SoundAt(ms)) {
            // Silence of exactly gapMs still joins two sounds into one burst; only a longer one
            // parts them.
            if (silent > gapMs)
                ++bursts;
            silent = 0;
        } else {
            silent += kStepMs;
        }
    }
    return bursts;
}

QString Heard::Outline(int fromMs, int toMs) const
{
    // A negative end stands for the end of the recording.
    if (toMs < 0)
        toMs = LengthMs();
    QString line;
    for (int ms = ClampMs(fromMs, LengthMs()); ms < ClampMs(toMs, LengthMs()); ms += 100) {
        // One character stands for 100 ms, so this puts a space after each 100 characters, that is
        // every 10 seconds counted from fromMs.
        if (ms > fromMs && (ms - fromMs) % 10000 == 0)
            line += u' ';
        // Only the first two steps of each 100 ms are looked at, so a short sound later in them
        // does not show.
        line += SoundAt(ms) || SoundAt(ms + kStepMs) ? u'#' : u'.';
    }
    return line;
}

// ---- the desktop ----

Desktop::Desktop() : Desktop(Options{}) {}

// Nothing is thrown: each failure sets error_ and leaves the later stages out. A destructor still
// runs for such an object and stops what had been started.
Desktop::Desktop(const Options& options) : options_(options)
{
    if (!work_.isValid()) {
        error_ = QStringLiteral("no work folder");
        return;
    }
    // YV_DESKTOP_KEEP=1 keeps the work folder (logs, recordings, the program folder) for a look.
    if (qEnvironmentVariableIntValue("YV_DESKTOP_KEEP"))
        work_.setAutoRemove(false);
    // Environment points HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR at these folders, so they must
    // be there before the first server is started.
    QDir(work_.path()).mkpath(QStringLiteral("home/.config"));
    QDir(work_.path()).mkpath(QStringLiteral("runtime"));
    // Programs may refuse a runtime folder that other users can enter, so only the owner gets
    // access.
    QFile::setPermissions(work_.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A window manager started while other displays start side by side now and then cannot open
    // its display and ends at once: the display and the manager are then started again.
    bool started = false;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        if (!StartDisplay()) {
            error_ = QStringLiteral("no X server could be started");
            return;
        }
        started = StartWindowManager();
        // Only a failed window manager leads to another try; a display that does not start ends
        // the constructor at once. The old servers are stopped before the list is cleared, so that
        // the next try begins with none of them left.
        if (!started)
            for (auto& p : servers_)
                Stop(p.get());
        if (!started)
            servers_.clear();
    }
    if (!started) {
        error_ = QStringLiteral("the window manager did not start");
        return;
    }
    // A failed sound server is noted, but the display and the window manager stay up until the
    // destructor.
    if (options_.sound && !StartSound())
        error_ = QStringLiteral("the sound server did not start");
}

Desktop::~Desktop()
{
    // Clients end before the servers they are connected to: first the recorder, then the program,
    // then the servers in the reverse of their start order. The reports are read last, as a
    // sanitizer may still write while its process ends. The work folder is a member and so
    // outlives this body.
    if (recorder_)
        Stop(recorder_.get());
    // A program that still runs here was not closed by its test, so it is killed without being
    // asked first.
    if (program_ && program_->state() != QProcess::NotRunning) {
        program_->kill();
        program_->waitForFinished(5000);
    }
    for (auto it = servers_.rbegin(); it != servers_.rend(); ++it)
        Stop(it->get());
    const QString reports = SanitizerReports();
    if (!reports.isEmpty() && SanitizerReported)
        SanitizerReported(reports);
}

// One handler serves all desktops. It has to be set before a Desktop is destroyed; while it is
// empty, reports are read but passed to nobody.
std::function<void(const QString& reports)> Desktop::SanitizerReported;

// ASan and UBSan write each process's report to a file of its own, sanitizer.<pid>.
QString Desktop::SanitizerReports() const
{
    QString reports;
    const QStringList files = QDir(work_.path()).entryList({QStringLiteral("sanitizer.*")}, QDir::Files);
    for (const QString& name : files) {
        QFile f(work_.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            reports += QString::fromUtf8(f.readAll());
    }
    return reports;
}

void Desktop::Stop(QProcess* p)
{
    // A null pointer and a process that has ended are both accepted, so callers need not check.
    // The QProcess object itself stays with its owner.
    if (!p || p->state() == QProcess::NotRunning)
        return;
    // Asks with SIGTERM first, which lets a server remove its sockets and a recorder write out its
    // data, and kills only after three seconds.
    p->terminate();
    if (!p->waitForFinished(3000)) {
        p->kill();
        p->waitForFinished(3000);
    }
}

QProcess* Desktop::Spawn(const QString& program, const QStringList& args, const QString& log,
                         const QProcessEnvironment& extra)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = Environment();
    // Inserted after the common settings, so a value in extra wins. StartPipeWire needs this to
    // replace the bus address that Environment sets.
    env.insert(extra);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    // The log is emptied at each start, so after a retry it holds the output of the last try only.
    p->setStandardOutputFile(work_.filePath(log));
    p->start(program, args);
    if (!p->waitForStarted(5000))
        return nullptr;
    // servers_ owns the process and the caller gets a borrowed pointer. It stays good when the
    // list grows, since only the unique_ptr moves, and ends when the constructor clears the list
    // for a retry.
    servers_.push_back(std::move(p));
    return servers_.back().get();
}

// Xvfb takes the first free display number itself (its lock file is made atomically, so servers
// started side by side never share one) and writes it back on a descriptor; a display asked for
// is taken as it is.
bool Desktop::StartDisplay()
{
    const QString number = work_.filePath(QStringLiteral("display.number"));
    // A number left by an earlier try would otherwise be read as that of the new server.
    QFile::remove(number);
    const QString screen = QStringLiteral("%1x%2x24").arg(options_.screen.width()).arg(options_.screen.height());
    const QString display = options_.display < 0 ? QStringLiteral("-displayfd 3")
                                                 : QStringLiteral(":%1 -displayfd 3").arg(options_.display);
    // The shell is there only to open descriptor 3 on the number file. The exec makes Xvfb take
    // the shell's place, so Stop reaches the server itself. The path goes in as $0, so spaces in
    // it need no quoting inside the command. With -noreset the server keeps its state when the
    // last client leaves, as after each short tool call.
    QProcess* x = Spawn(QStringLiteral("sh"),
                        {QStringLiteral("-c"),
                         QStringLiteral("exec Xvfb %1 -screen 0 %2 -nolisten tcp -noreset 3>\"$0\"").arg(display, screen),
                         number},
                        QStringLiteral("xvfb.log"));
    return UpTill(x, [&] {
        QFile f(number);
        const QByteArray n = f.open(QIODevice::ReadOnly) ? f.readLine().trimmed() : QByteArray();
        // The shell makes the file before Xvfb writes to it, so an empty file means not yet.
        if (n.isEmpty())
            return false;
        // Set before the check, because Succeeds runs its tool with the DISPLAY that Environment
        // takes from display_.
        display_ = QStringLiteral(":") + QString::fromLatin1(n);
        return Succeeds(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")});
    });
}

bool Desktop::Succeeds(const QString& program, const QStringList& args) const
{
    // Run gives -1 for a tool that did not start, crashed or took over five seconds, so each of
    // these counts as a failure.
    int code = -1;
    Run(program, args, 5000, &code);
    return code == 0;
}

// Waits, up to ten seconds, until a server that was started is ready; false when it ended.
bool Desktop::UpTill(QProcess* server, const std::function<bool()>& ready) const
{
    // The pauses add up to 200 times 50 ms; the time spent in ready() comes on top. A null server,
    // which is what a failed Spawn returns, gives false at once, so callers pass its result on
    // unchecked.
    for (int i = 0; server && i < 200; ++i) {
        if (ready())
            return true;
        if (server->state() == QProcess::NotRunning)
            return false;
        Wait(50);
    }
    return false;
}

bool Desktop::StartWindowManager()
{
    QProcess* wm = Spawn(QStringLiteral("openbox"), {}, QStringLiteral("openbox.log"));
    // A running process is not enough: wmctrl -m succeeds only once a window manager has announced
    // itself on the display.
    return UpTill(wm, [&] { return Succeeds(QStringLiteral("wmctrl"), {QStringLiteral("-m")}); });
}

// A private PulseAudio server: a null sink as its only output (its monitor is what the tests
// hear), and a sine tone as its input when one is asked for.
bool Desktop::StartSound()
{
    if (options_.server == Options::Server::PipeWire)
        return StartPipeWire();
    // Set before the server starts, as it is both the socket the server is told to make and the
    // address that Environment gives to pactl, the recorder and the program.
    pulseSocket_ = work_.filePath(QStringLiteral("runtime/pulse-native"));
    // With -n the default script is not read, so only the modules named here are loaded. The idle
    // time of -1 keeps the server up while no client is connected. The sink has to be called t,
    // since the recorder asks for t.monitor.
    QStringList args = {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--disallow-exit"), QStringLiteral("--log-target=stderr"),
                        QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=t"),
                        QStringLiteral("-L"),
                        QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + pulseSocket_};
    if (options_.soundInput)
        args << QStringLiteral("-L") << QStringLiteral("module-sine-source source_name=tone frequency=440");
    QProcess* pulse = Spawn(QStringLiteral("pulseaudio"), args, QStringLiteral("pulse.log"));
    if (!UpTill(pulse, [&] { return QFileInfo::exists(pulseSocket_); }))
        return false;
    if (!Succeeds(QStringLiteral("pactl"), {QStringLiteral("set-default-sink"), QStringLiteral("t")})
        || (options_.soundInput
            && !Succeeds(QStringLiteral("pactl"), {QStringLiteral("set-default-source"), QStringLiteral("tone")})))
        return false;
    if (!options_.steadySink)
        return true;
    // A stream of zeros with a short latency keeps the sink running in short blocks even while the
    // program plays nothing. Its client name is what the wait below looks for. ProgramStreams
    // leaves it out, as it carries another process id.
    QProcess* keeper = Spawn(QStringLiteral("sh"),
                             {QStringLiteral("-c"), QStringLiteral("exec pacat --raw --format=s16le --rate=16000 --channels=1 "
                                                                   "--latency-msec=20 --client-name=keeper </dev/zero")},
                             QStringLiteral("keeper.log"));
    return UpTill(keeper, [&] {
        return Run(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")})
            .contains(QStringLiteral("keeper"));
    });
}

namespace {
// The private PipeWire server's own objects: a null sink named as PulseAudio's is, and a tone as
// the input (PipeWire's PulseAudio server has no sine source of its own).
const char* const kPipeWireObjects = R"(context.spa-libs = { audiotestsrc = audiotestsrc/libspa-audiotestsrc }
context.objects = [
    { factory = adapter args = { factory.name = support.null-audio-sink node.name = "t"
        node.description = "Null output" media.class = "Audio/Sink" audio.position = [ FL FR ]
        object.linger = true } }
    { factory = adapter args = { factory.name = audiotestsrc node.name = "tone"
        node.description = "Tone" media.class = "Audio/Source" object.linger = true } }
]
)";
}  // namespace

// PipeWire with its session manager and its PulseAudio server, on a D-Bus session of their own:
// the program and the tools reach it as a PulseAudio server.
bool Desktop::StartPipeWire()
{
    // This is below the XDG_CONFIG_HOME of Environment. PipeWire reads it when it starts, so the
    // file has to be complete before that.
    const QString config = work_.filePath(QStringLiteral("home/.config/pipewire/pipewire.conf.d"));
    QDir().mkpath(config);
    QFile objects(config + QStringLiteral("/null-output.conf"));
    if (!objects.open(QIODevice::WriteOnly) || objects.write(kPipeWireObjects) < 0)
        return false;
    // Closing writes out what QFile still holds in its buffer; without it PipeWire could read an
    // empty file.
    objects.close();
    const QString bus = QStringLiteral("unix:path=") + work_.filePath(QStringLiteral("runtime/bus"));
    QProcessEnvironment session;
    // Only the servers started with this environment reach the bus. The program keeps the address
    // without a bus from Environment.
    session.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
    QProcess* dbus = Spawn(QStringLiteral("dbus-daemon"),
                           {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--address=") + bus},
                           QStringLiteral("dbus.log"), session);
    if (!UpTill(dbus, [&] { return QFileInfo::exists(work_.filePath(QStringLiteral("runtime/bus"))); }))
        return false;
    QProcess* pipewire = Spawn(QStringLiteral("pipewire"), {}, QStringLiteral("pipewire.log"), session);
    if (!UpTill(pipewire, [&] { return QFileInfo::exists(work_.filePath(QStringLiteral("runtime/pipewire-0"))); }))
        return false;
    // There is no socket to wait for here, so only the start is checked. Whether the session
    // manager did its work shows in the last wait, when the default sink appears.
    if (!Spawn(QStringLiteral("wireplumber"), {}, QStringLiteral("wireplumber.log"), session))
        return false;
    // Here the path is not chosen but is where pipewire-pulse puts its socket below the runtime
    // folder, unlike the one StartSound hands to PulseAudio.
    pulseSocket_ = work_.filePath(QStringLiteral("runtime/pulse/native"));
    QProcess* pulse = Spawn(QStringLiteral("pipewire-pulse"), {}, QStringLiteral("pipewire-pulse.log"), session);
    if (!UpTill(pulse, [&] { return QFileInfo::exists(pulseSocket_); }))
        return false;
    // The session manager makes the null sink the default output once it has seen it.
    return UpTill(pulse, [&] {
        const QString info = Run(QStringLiteral("pactl"), {QStringLiteral("info")});
        return info.contains(QStringLiteral("Default Sink: t"))
            && (!options_.soundInput || info.contains(QStringLiteral("Default Source: tone")));
    });
}

QProcessEnvironment Desktop::Environment(bool sound) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Settings of the user's own session would otherwise choose another Qt platform, a Wayland
    // display or another sound device for the child processes.
    for (const char* name : {"QT_QPA_PLATFORM", "QT_MEDIA_BACKEND", "PULSE_SINK", "PULSE_SOURCE", "WAYLAND_DISPLAY",
                             "YV_FIXTURES", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("HOME"), work_.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), work_.filePath(QStringLiteral("home/.config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), work_.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // No session bus: libdbus would fork a bus of its own for the program, a fork that deadlocks
    // in the address sanitizer's allocator.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + work_.filePath(QStringLiteral("no-session-bus")));
    // A sanitized program reports to a file of the work folder, goes on after a report of
    // undefined behaviour and ends on one of its memory use; leaks are not looked for, as the
    // program ends without freeing what the system frees.
    const QString reports = work_.filePath(QStringLiteral("sanitizer"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:log_path=") + reports);
    env.insert(QStringLiteral("UBSAN_OPTIONS"), QStringLiteral("print_stacktrace=1:log_path=") + reports);
    // Without sound the variable is not just left out, as a client would then look for a default
    // server. It names a socket that is not made, so connecting fails.
    if (sound && !pulseSocket_.isEmpty())
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + pulseSocket_);
    else
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + work_.filePath(QStringLiteral("no-sound-server")));
    return env;
}

QString Desktop::Run(const QString& program, const QStringList& args, int timeoutMs, int* exitCode) const
{
    QProcess p;
    p.setProcessEnvironment(Environment());
    p.start(program, args);
    // Also false when the program could not be started. Output that came before a timeout is
    // dropped, so a caller sees an empty text, as from a tool that printed nothing.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        if (exitCode)
            *exitCode = -1;
        return {};
    }
    // A crash has no exit code of its own and is given as -1.
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// ---- the program ----

QString Desktop::ProgramFolder()
{
    // The folder is made once and then shared by later starts, so files the program wrote there
    // are still present at its next start. FreshProgramFolder is the way to begin anew.
    if (!folder_.isEmpty())
        return folder_;
    const QString folder = work_.filePath(QStringLiteral("program"));
    QDir().mkpath(folder);
    QProcess cp;
    // The /. at the end copies what the data folder holds, hidden files too, and not the folder
    // itself as a subfolder of the target.
    cp.start(QStringLiteral("cp"), {QStringLiteral("-r"), DataFolder() + QStringLiteral("/."), folder});
    cp.waitForFinished(60000);
    // The program is linked in, not copied, where the file system allows it: it is large, and the
    // program never writes itself.
    const QString exe = folder + QStringLiteral("/yarvenly");
    // A hard link fails across file systems, for instance when the work folder is on a tmpfs; the
    // program is then copied.
    if (::link(QFile::encodeName(ProgramPath()).constData(), QFile::encodeName(exe).constData()) != 0)
        QFile::copy(ProgramPath(), exe);
    folder_ = folder;
    return folder_;
}

QString Desktop::FreshProgramFolder()
{
    // Where the program was linked in, this removes only one of its names and the built program
    // stays.
    if (!folder_.isEmpty())
        QDir(folder_).removeRecursively();
    // ProgramFolder makes a new folder only while this is empty.
    folder_.clear();
    return ProgramFolder();
}

bool Desktop::StartCommand(const QString& program, const QStringList& args)
{
    // The command takes the place of the program, so ProgramPid, Windows and WaitForExit then
    // speak of it. A QProcess held here before is destroyed, which kills it if it still runs.
    program_ = std::make_unique<QProcess>();
    program_->setProcessEnvironment(Environment());
    program_->setWorkingDirectory(work_.path());
    program_->setProcessChannelMode(QProcess::MergedChannels);
    // Appended, so the output of several starts in one test is kept in order in the same log.
    program_->setStandardOutputFile(work_.filePath(QStringLiteral("program.log")), QIODevice::Append);
    program_->start(program, args);
    return program_->waitForStarted(10000);
}

bool Desktop::StartProgram(const QProcessEnvironment& extra, bool sound)
{
    const QString folder = ProgramFolder();
    program_ = std::make_unique<QProcess>();
    QProcessEnvironment env = Environment(sound);
    // Inserted last, so a test can override any of the common settings.
    env.insert(extra);
    program_->setProcessEnvironment(env);
    program_->setWorkingDirectory(folder);
    program_->setProcessChannelMode(QProcess::MergedChannels);
    program_->setStandardOutputFile(work_.filePath(QStringLiteral("program.log")), QIODevice::Append);
    program_->start(folder + QStringLiteral("/yarvenly"), {});
    // True means only that the process exists. Its window comes later, which is what
    // WaitForMainWindow is for.
    return program_->waitForStarted(10000);
}

qint64 Desktop::ProgramPid() const { return program_ ? program_->processId() : 0; }
// The process's state moves on only where its end is looked for: without a look it still runs
// after its end for as long as the test does not wait for it.
bool Desktop::ProgramRunning() const
{
    return program_ && program_->state() != QProcess::NotRunning && !program_->waitForFinished(0);
}

QString Desktop::ProgramLog() const
{
    // Holds the output of all starts so far, and the stacks that WaitForExit adds for a hanging
    // program.
    QFile f(work_.filePath(QStringLiteral("program.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QList<WindowInfo> Desktop::Windows() const
{
    // wmctrl -lpG: id, desktop, pid, x, y, width, height, host, title.
    QHash<quint32, WindowInfo> byId;
    // Two tools are joined here: wmctrl knows process, place and title of each window, while the
    // root window's property read further down knows their order.
    const QStringList lines = Run(QStringLiteral("wmctrl"), {QStringLiteral("-lpG")}).split(u'\n', Qt::SkipEmptyParts);
    static const QRegularExpression kLine(
        QStringLiteral(R"(^(0x[0-9a-f]+)\s+-?\d+\s+(\d+)\s+(-?\d+)\s+(-?\d+)\s+(\d+)\s+(\d+)\s+\S+\s?(.*)$)"));
    for (const QString& line : lines) {
        const auto m = kLine.match(line);
        if (!m.hasMatch())
            continue;
        WindowInfo w;
        w.id = m.captured(1).toUInt(nullptr, 16);
        w.pid = m.captured(2).toLongLong();
        w.frame = QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        w.title = m.captured(7);
        // Windows of other processes on the display are left out.
        if (w.pid == ProgramPid())
            byId.insert(w.id, w);
    }
    QList<WindowInfo> stacked;
    const QString stacking = Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    static const QRegularExpression kId(QStringLiteral("0x[0-9a-f]+"));
    // The ids stand after the # sign, the lowest window first, so the topmost one ends up last in
    // the result. If the property is missing, the section is empty and the loop finds nothing.
    for (auto it = kId.globalMatch(stacking.section(u'#', 1)); it.hasNext();) {
        const quint32 id = it.next().captured(0).toUInt(nullptr, 16);
        // Taking the entry out leaves in byId only the windows that the stacking list did not
        // name; those are added at the end in no fixed order.
        if (byId.contains(id))
            stacked << byId.take(id);
    }
    for (const WindowInfo& w : byId)
        stacked << w;
    return stacked;
}

WindowInfo Desktop::WindowTitled(const QString& title) const
{
    WindowInfo best;
    // Of several windows with the same title the largest wins, and of equal ones the first, that
    // is the lower in the stack. The areas are worked out in 64 bits, so they cannot overflow.
    for (const WindowInfo& w : Windows())
        if (w.title == title && qint64(w.frame.width()) * w.frame.height() > qint64(best.frame.width()) * best.frame.height())
            best = w;
    return best;
}

quint32 Desktop::OwnerOf(const WindowInfo& window) const
{
    const QString owner = Run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.id),
                                                        QStringLiteral("WM_TRANSIENT_FOR")});
    static const QRegularExpression kId(QStringLiteral("# (0x[0-9a-f]+)"));
    const auto m = kId.match(owner);
    // Without the property xprop prints no # with an id, and the result 0 means that the window
    // has no owner.
    return m.hasMatch() ? m.captured(1).toUInt(nullptr, 16) : 0;
}

WindowInfo Desktop::WaitForWindow(const QString& title, int timeoutMs) const
{
    QElapsedTimer t;
    t.start();
    // Looks at least once, even with a timeout of 0, and gives up early when the program has
    // ended, since no window can come then.
    do {
        const WindowInfo w = WindowTitled(title);
        if (w.Valid())
            return w;
        Wait(100);
    } while (t.elapsed() < timeoutMs && ProgramRunning());
    return {};
}

WindowInfo Desktop::WaitForMainWindow(int timeoutMs)
{
    const WindowInfo w = WaitForWindow(QStringLiteral("Yarvenly"), timeoutMs);
    // Settling comes on top of timeoutMs and is left out when there is no window to settle.
    if (w.Valid())
        Settle();
    return w;
}

void Desktop::Settle(int timeoutMs) const
{
    const QString stat = QStringLiteral("/proc/%1/stat").arg(ProgramPid());
    auto cpu = [&stat]() -> long {
        QFile f(stat);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        // The fields after the command's name, which is in parentheses and may hold spaces.
        const QByteArray line = f.readAll();
        // Cutting after the last parenthesis and the space makes the state the field with index 0,
        // so 11 and 12 are the user and system time in clock ticks.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : -1;
    };
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        const long before = cpu();
        Wait(500);
        const long now = cpu();
        // At the usual 100 ticks a second, 10 ticks are 100 ms of work in a pause of 500 ms, a
        // fifth of one core. A reading of -1 means that the process is gone, so there is nothing
        // to wait for. When the time runs out first, the caller is not told.
        if (before < 0 || now < 0 || now - before <= 10)
            return;
    }
}

int Desktop::WaitForExit(int timeoutMs)
{
    // The program must have been started, as program_ is used unchecked. The stacks are taken
    // before the kill, while the threads still exist, and gdb may add up to a minute to the
    // timeout.
    if (!program_->waitForFinished(timeoutMs)) {
        // Where the program hangs, for the log: every thread's stack.
        QProcess gdb;
        gdb.setStandardOutputFile(work_.filePath(QStringLiteral("program.log")), QIODevice::Append);
        gdb.start(QStringLiteral("gdb"), {QStringLiteral("-p"), QString::number(ProgramPid()), QStringLiteral("-batch"),
                                          QStringLiteral("-ex"), QStringLiteral("thread apply all bt")});
        gdb.waitForFinished(60000);
        program_->kill();
        program_->waitForFinished(5000);
        return -1;
    }
    // A crash gives -1, the same as a hang; the log tells them apart, as only a hang adds the
    // stacks.
    return program_->exitStatus() == QProcess::NormalExit ? program_->exitCode() : -1;
}

int Desktop::CloseProgram(int timeoutMs)
{
    if (!ProgramRunning())
        return -1;
    const WindowInfo main = WindowTitled(QStringLiteral("Yarvenly"));
    // The window manager asks the window to close, so the program goes through its own shutdown.
    // Without a main window nothing is asked, and the program has to end by itself within the
    // timeout.
    if (main.Valid())
        Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(main.id)});
    return WaitForExit(timeoutMs);
}

int Desktop::SignalProgram(const std::vector<int>& sent, int timeoutMs)
{
    // The check matters for more than the result: for an ended program the pid is 0, and kill with
    // 0 would signal the process group of the test itself.
    if (!ProgramRunning())
        return -1;
    // The signals follow each other without a pause, so a second one may arrive while the first is
    // still being handled.
    for (const int signal : sent)
        ::kill(pid_t(ProgramPid()), signal);
    return WaitForExit(timeoutMs);
}

// ---- input ----

// Without --sync, which waits for a move and so for ever when the pointer is already there.
void Desktop::MoveTo(QPoint p) const
{
    Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    Wait(50);
}

void Desktop::ClickAt(QPoint p, int button) const
{
    MoveTo(p);
    // Gives the program time to notice the pointer over the target before the button goes down.
    Wait(150);
    Run(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
}

void Desktop::Click(const WindowInfo& window, QPoint pos, int button) const
{
    // The position counts from the window's corner as it was when the WindowInfo was taken, so a
    // window that has moved since must be looked up again.
    ClickAt(window.frame.topLeft() + pos, button);
}

void Desktop::Key(const QString& keys) const
{
    // Modifiers that are held down are released for this key and pressed again after it, so a
    // modifier from KeyDown does not combine with it. A combination has to be given in keys.
    Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

void Desktop::KeyDown(const QString& key) const
{
    // The key stays down on the display until KeyUp is called with the same name.
    Run(QStringLiteral("xdotool"), {QStringLiteral("keydown"), key});
}

void Desktop::KeyUp(const QString& key) const
{
    Run(QStringLiteral("xdotool"), {QStringLiteral("keyup"), key});
}

void Desktop::Activate(const WindowInfo& window) const
{
    // Waits until the window is active, so keys sent afterwards go to it; the timeout of Run
    // bounds this.
    Run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window.id)});
}

bool Desktop::WaitUntilChanged(const QImage& before, QPoint p, int timeoutMs) const
{
    // Nine by nine pixels with p in the middle: for x = 100 the columns are 96 to 104. Parts
    // beyond the screen come out alike in both pictures and so never count as a change.
    const QRect patch(p - QPoint(4, 4), QSize(9, 9));
    QElapsedTimer t;
    t.start();
    do {
        const QImage now = Screenshot();
        // A failed screenshot is not taken as a change but tried again until the time is up.
        if (!now.isNull() && now.copy(patch) != before.copy(patch))
            return true;
        Wait(100);
    } while (t.elapsed() < timeoutMs);
    return false;
}

bool Desktop::WalkMenu(const WindowInfo& window, QPoint button, const std::vector<QPoint>& items) const
{
    // The picture has to be older than the click, as the menu is known to be open by the change at
    // the place of its first item. For two items A and B: click the button, wait for a change at
    // A, move to A, wait for a change at B, click B.
    QImage before = Screenshot();
    Click(window, button);
    for (size_t i = 0; i < items.size(); ++i) {
        const QPoint at = window.frame.topLeft() + items[i];
        if (!WaitUntilChanged(before, at))
            return false;
        Wait(300);
        if (i + 1 == items.size()) {
            ClickAt(at);
            return true;
        }
        // Taken before the pointer moves, so that the submenu opened by the move shows as a
        // difference at the next item.
        before = Screenshot();
        MoveTo(at);
    }
    return true;
}

void Desktop::SaveScreenshot(const QString& name) const
{
    Screenshot().save(work_.filePath(name + QStringLiteral(".png")));
}

QImage Desktop::Screenshot() const
{
    // Not done through Run, which decodes the output as UTF-8 and trims it and so would spoil the
    // PNG data. If the tool fails, the image is null.
    QProcess p;
    p.setProcessEnvironment(Environment());
    p.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    p.waitForFinished(20000);
    return QImage::fromData(p.readAllStandardOutput(), "PNG");
}

// ---- sound ----

bool Desktop::StartListening(int latencyMs)
{
    if (pulseSocket_.isEmpty())
        return false;
    recorder_ = std::make_unique<QProcess>();
    recorder_->setProcessEnvironment(Environment());
    recorder_->setStandardOutputFile(work_.filePath(QStringLiteral("heard.raw")));
    recorder_->setStandardErrorFile(work_.filePath(QStringLiteral("parec.log")));
    // What is recorded is the monitor of the null sink, one channel of 16-bit samples, which is
    // the form Heard reads.
    recorder_->start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("t.monitor"),
                                               QStringLiteral("--rate=%1").arg(Heard::kRate), QStringLiteral("--channels=1"),
                                               QStringLiteral("--format=s16le"),
                                               QStringLiteral("--latency-msec=%1").arg(latencyMs)});
    if (!recorder_->waitForStarted(5000))
        return false;
    listening_.start();
    // The stream is there once the server lists it.
    for (int i = 0; i < 100 && !Run(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("source-outputs")})
                                     .contains(QStringLiteral("parec"));
         ++i)
        Wait(20);
    // The time counts from here, when the stream is known to the server, and not from the start of
    // the process. If the stream is not listed after 100 looks, the recording goes on all the
    // same.
    listening_.start();
    return true;
}

qint64 Desktop::PlayMark()
{
    const QStringList format = {QStringLiteral("--rate=%1").arg(Heard::kRate), QStringLiteral("--channels=1"),
                                QStringLiteral("--format=s16le"), QStringLiteral("--latency-msec=10")};
    // This recorder throws its data away; it is there to hold the sink at a latency of 10 ms while
    // the mark plays. kMarkHeardAfterMs holds only under this condition.
    QProcess holder;
    holder.setProcessEnvironment(Environment());
    holder.setStandardOutputFile(QProcess::nullDevice());
    holder.start(QStringLiteral("parec"), QStringList{QStringLiteral("-d"), QStringLiteral("t.monitor")} + format);
    holder.waitForStarted(5000);
    Wait(1000);                         // the output takes the short latency
    QByteArray tone(Heard::kRate / 10 * 2, Qt::Uninitialized);     // 100 ms at 1 kHz
    auto* t = reinterpret_cast<qint16*>(tone.data());
    // The peak of 8000 gives an RMS of about 5660, far above kLoud, so FirstAndLastOnset finds the
    // mark clearly.
    for (int i = 0; i < Heard::kRate / 10; ++i)
        t[i] = qint16(8000 * std::sin(2 * M_PI * 1000 * i / Heard::kRate));
    QProcess player;
    player.setProcessEnvironment(Environment());
    player.start(QStringLiteral("pacat"), QStringList{QStringLiteral("--raw")} + format);
    player.waitForStarted(5000);
    // Read after the player has started, so the time a process needs to start is not part of it.
    // It is wall clock time, as HearSentences compares it with the times of the plays.
    const qint64 at = QDateTime::currentMSecsSinceEpoch();
    player.write(tone);
    // The end of its input tells pacat to play what it has and to exit.
    player.closeWriteChannel();
    player.waitForFinished(5000);
    Wait(300);
    holder.terminate();
    holder.waitForFinished(3000);
    return at;
}

int Desktop::ListeningMs() const { return listening_.isValid() ? int(listening_.elapsed()) : 0; }

int Desktop::MsUntilHeard(int timeoutMs)
{
    QElapsedTimer since;
    since.start();
    QFile raw(work_.filePath(QStringLiteral("heard.raw")));
    if (!recorder_ || !raw.open(QIODevice::ReadOnly))
        return -1;
    // Begins at the present end of the recording, so earlier sound does not count. Clearing the
    // lowest bit puts the position on a whole sample: 4097 becomes 4096.
    raw.seek(raw.size() & ~qint64(1));
    while (since.elapsed() < timeoutMs) {
        const QByteArray more = raw.read(1 << 20);
        const auto* s = reinterpret_cast<const qint16*>(more.constData());
        // The value is widened to int before std::abs, as 32768 does not fit in 16 bits.
        for (qsizetype i = 0; i < more.size() / 2; ++i)
            if (std::abs(int(s[i])) >= 1000)
                return int(since.elapsed());
        // The recorder may have written half a sample. After 5 bytes, two samples are checked and
        // the position goes back by one, so the next read begins on a sample again.
        if (more.size() % 2)
            raw.seek(raw.pos() - 1);
        if (more.isEmpty())
            QThread::usleep(500);
    }
    return -1;
}

Heard Desktop::StopListening()
{
    if (!recorder_)
        return {};
    // The null sink hands its monitor what it played in blocks of up to two seconds: the
    // recording is stopped once it has caught up with the time it was recording for.
    const QString raw = work_.filePath(QStringLiteral("heard.raw"));
    // The bytes expected for the time recorded, less 100 ms: after 2100 ms that is two seconds of
    // two bytes for each sample. Below 100 ms the number is negative and the wait ends at once.
    // Otherwise it lasts at most 80 times 50 ms.
    const qint64 wanted = (listening_.elapsed() - 100) * Heard::kRate * 2 / 1000;
    for (int i = 0; i < 80 && QFileInfo(raw).size() < wanted; ++i)
        Wait(50);
    // The recorder has to end before the file is read, so that what it still holds is written.
    Stop(recorder_.get());
    recorder_.reset();
    QFile f(raw);
    return f.open(QIODevice::ReadOnly) ? Heard(f.readAll()) : Heard();
}

// The blocks of pactl's list that belong to the program's process.
QString Desktop::ProgramStreams(const QString& kind, const QString& heading) const
{
    const QString list = Run(QStringLiteral("pactl"), {QStringLiteral("list"), kind});
    // The quotes are part of the text looked for, so that process 12 is not found in 123.
    const QString mine = QStringLiteral("application.process.id = \"%1\"").arg(ProgramPid());
    QString streams;
    // Splitting removes the heading from each block, so it is put back in front of those that are
    // kept.
    for (const QString& block : list.split(heading, Qt::SkipEmptyParts))
        if (block.contains(mine))
            streams += heading + block;
    return streams;
}

QString Desktop::SinkInputs() const
{
    return ProgramStreams(QStringLiteral("sink-inputs"), QStringLiteral("Sink Input #"));
}

QString Desktop::SourceOutputs() const
{
    return ProgramStreams(QStringLiteral("source-outputs"), QStringLiteral("Source Output #"));
}

}  // namespace desktop

namespace desktop {

namespace {
// The length of a frame is also built into other code: HearSentences divides milliseconds by 5,
// and FirstAndLastOnset takes 60 frames as 300 ms. They have to change together.
constexpr int kFrameSamples = Heard::kRate / 200;      // 5 ms
constexpr float kLoud = 300.0f;                        // RMS of a frame that is part of speech or a mark
// A mark is heard this long after it was played, the output held at a short latency.
constexpr int kMarkHeardAfterMs = 15;

std::vector<float> Frames(const std::vector<qint16>& s)
{
    std::vector<float> frames;
    // A rest shorter than a frame is left out. The squares are summed as double, since a sum of
    // many 16-bit squares would overflow an int.
    for (size_t i = 0; i + kFrameSamples <= s.size(); i += kFrameSamples) {
        double sum = 0;
        for (size_t k = i; k < i + kFrameSamples; ++k)
            sum += double(s[k]) * s[k];
        frames.push_back(float(std::sqrt(sum / kFrameSamples)));
    }
    return frames;
}

// The first frame of the first loud run and of the last one (runs parted by 300 ms of quiet).
std::pair<int, int> FirstAndLastOnset(const std::vector<float>& f)
{
    // Beginning with a long quiet makes a loud first frame count as an onset. With loud frames 10
    // to 29, 50 to 69 and from 400 on, the gap of 20 frames is bridged and the result is 10 and
    // 400. Without any loud frame both stay -1.
    int first = -1, last = -1, quiet = 1000;
    for (int i = 0; i < int(f.size()); ++i) {
        if (f[size_t(i)] >= kLoud) {
            if (quiet >= 60) {
                last = i;
                if (first < 0)
                    first = i;
            }
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return {first, last};
}

double Correlation(const std::vector<float>& a, size_t from, size_t count, const std::vector<float>& b, size_t at)
{
    // The product is divided by the strength of both stretches, so only their shape counts: the
    // same sound at half the volume still gives 1. A stretch of pure zeros gives 0 instead of a
    // division by zero. The caller must keep both stretches within their vectors.
    double ab = 0, aa = 0, bb = 0;
    for (size_t k = 0; k < count; ++k) {
        ab += double(a[from + k]) * b[at + k];
        aa += double(a[from + k]) * a[from + k];
        bb += double(b[at + k]) * b[at + k];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}
}  // namespace

std::vector<qint16> DecodedSound(const QString& file)
{
    QProcess p;
    // Any format the decoder knows is brought to the rate, channel count and sample format of the
    // recordings, so that frames of both cover the same time. If the decoder puts nothing out, the
    // result is empty.
    p.start(QStringLiteral("gst-launch-1.0"),
            {QStringLiteral("-q"), QStringLiteral("filesrc"), QStringLiteral("location=") + file, QStringLiteral("!"),
             QStringLiteral("decodebin"), QStringLiteral("!"), QStringLiteral("audioconvert"), QStringLiteral("!"),
             QStringLiteral("audioresample"), QStringLiteral("!"),
             QStringLiteral("audio/x-raw,rate=%1,channels=1,format=S16LE").arg(Heard::kRate), QStringLiteral("!"),
             QStringLiteral("fdsink")});
    p.waitForFinished(60000);
    const QByteArray raw = p.readAllStandardOutput();
    const auto* s = reinterpret_cast<const qint16*>(raw.constData());
    return std::vector<qint16>(s, s + raw.size() / 2);
}

std::vector<SentenceHeard> HearSentences(const Heard& heard, qint64 firstMarkMs, qint64 lastMarkMs,
                                         const std::vector<qint16>& source, const std::vector<SentencePlay>& plays)
{
    // One entry for each play, in the same order. An entry that is passed over below keeps its
    // default value.
    std::vector<SentenceHeard> found(plays.size());
    const std::vector<float> h = Frames(heard.Samples()), src = Frames(source);
    // The first and the last loud run of the recording are taken to be the two marks, so no other
    // sound may come before the first or after the last. With fewer than two runs there is no
    // clock to go by, and nothing is found.
    const auto [first, last] = FirstAndLastOnset(h);
    if (first < 0 || last <= first)
        return found;
    // The recording's frames against the clock, through the two marks.
    const double msPerFrame = double(lastMarkMs - firstMarkMs) / (last - first);
    // This and msAt undo each other. With the first mark at frame 200, played at 1000 ms, and 5 ms
    // a frame, the clock time 1515 gives 200 + 500 / 5 = 300, and frame 300 gives 1515 again.
    // Taking the frame length from the marks evens out a recording that runs slower or faster than
    // the clock.
    const auto frameAt = [&](qint64 ms) { return first + int(std::lround(double(ms - firstMarkMs - kMarkHeardAfterMs) / msPerFrame)); };
    const auto msAt = [&](int frame) { return firstMarkMs + kMarkHeardAfterMs + qint64(std::lround((frame - first) * msPerFrame)); };
    for (size_t i = 0; i < plays.size(); ++i) {
        const SentencePlay& play = plays[i];
        // A sentence from 1000 to 2500 ms of the source begins at frame 200 and has 300 frames.
        // One that reaches past the source, or is shorter than a frame, is passed over.
        const size_t from = size_t(play.fromMs / 5), count = size_t((play.toMs - play.fromMs) / 5);
        if (from + count > src.size() || count == 0)
            continue;
        // The sentence as it sounds in the recording it was played from, looked for from 0.3 s
        // before its play to 2 s after.
        double best = 0;
        int at = -1;
        for (int lag = -60; lag <= 400; ++lag) {
            const int start = frameAt(play.atMs) + lag;
            // Only places where the whole sentence fits into the recording are tried, as
            // Correlation does not check its range.
            if (start < 0 || size_t(start) + count > h.size())
                continue;
            const double c = Correlation(src, from, count, h, size_t(start));
            if (c > best) {
                best = c;
                at = start;
            }
        }
        // The best place is still a poor match below 0.5, and the sentence then counts as not
        // heard.
        if (at < 0 || best < 0.5)
            continue;
        int firstLoud = -1, lastLoud = -1, firstHeard = -1, lastHeard = -1;
        for (int k = 0; k < int(count); ++k) {
            // Pauses within the sentence say nothing about lost sound, so only frames that are
            // loud in the source are compared.
            if (src[from + size_t(k)] < kLoud)
                continue;
            if (firstLoud < 0)
                firstLoud = k;
            lastLoud = k;
            // A third of the loud level is enough here, so a quieter playback or a small shift is
            // not taken for missing sound.
            if (h[size_t(at + k)] >= kLoud / 3) {
                if (firstHeard < 0)
                    firstHeard = k;
                lastHeard = k;
            }
        }
        if (firstHeard < 0)
            continue;
        // The numbers are the delay after the asked time, negative if early, and the milliseconds
        // missing at the start and at the end. If the source is loud from frame 4 to 290 and the
        // recording from 10 to 288, 30 ms are missing at the start and 10 ms at the end.
        found[i] = {true, int(msAt(at) - play.atMs), (firstHeard - firstLoud) * 5, (lastLoud - lastHeard) * 5};
    }
    return found;
}

}  // namespace desktop
