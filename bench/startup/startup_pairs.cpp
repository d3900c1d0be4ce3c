// Start-up timed as a whole process on a desktop like a learner's: an X server that never resets,
// a window manager and a sound server of its own (the whole-process tier's desktop), all of it
// pinned to the same processors as the runs. Pairs by turns: the program's start-up probe and the
// bare window it is measured against, each from its launch to its end at the point timed, with its
// processor time and its peak memory as the kernel counts them for the finished process. Each
// round runs the program and its yardsticks once each, by turns, and each yardstick is compared
// with the program of the same round.
//   startup_pairs [--runs N] [--warmup N] [--cpus LIST] [--display N] [--no-sound] paint|ready|big
//       paint   the first paint: startup_probe FOLDER paint against bare_window and against
//               bare_window chinese (the same window with a Chinese menu, tree and labels)
//       ready   the first sentence playable, sample course: startup_probe FOLDER ready against
//               bare_window playbin (a plain GStreamer playbin) and bare_window media (Qt's media
//               player), each prerolling the recording the first sentence plays
//       big     the same with a generated lesson of 300 sentences reopened (--sentences N)
//   Before the rounds the probe runs once to the first sentence, unmeasured: GStreamer writes its
//   plugin registry in the run's home folder, which a learner's second start finds written.
//   --against PROBE  the other side is another build's start-up probe on the same folder and
//                    point, where it is the bare window: a change measured against the build
//                    before it
//   startup_pairs [--cpus LIST] [--display N] [--no-sound] -- COMMAND [ARG ...]
//       runs one command on such a desktop, pinned the same way, and passes on its output and
//       exit status (an in-process benchmark under the X server: env QT_QPA_PLATFORM=xcb ...)
// Defaults: 20 pairs after 2 warm-up pairs, processors 0,1, the first free display. Each run finds
// the program folder dated an hour back, as a learner's start finds it: a folder changed less than
// two seconds before it is listed is listed again at every look-up.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "../support/sanitized_build.h"
#include "desktop_session.h"

namespace {
struct Options
{
    int runs = 20;
    int warmup = 2;
    int sentences = 300;
    QString cpus = QStringLiteral("0,1");
    int display = -1;           // the first free display unless told
    bool sound = true;
    QString figure;
    QString against;            // another probe in the bare window's place
    QStringList command;        // after "--"
};

bool Parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--") {
            for (++i; i < argc; ++i)
                o.command << QString::fromLocal8Bit(argv[i]);
            return !o.command.isEmpty();
        }
        if (a == "--runs" && more)
            o.runs = std::max(1, atoi(argv[++i]));
        else if (a == "--warmup" && more)
            o.warmup = std::max(0, atoi(argv[++i]));
        else if (a == "--sentences" && more)
            o.sentences = std::max(1, atoi(argv[++i]));
        else if (a == "--cpus" && more)
            o.cpus = QString::fromLatin1(argv[++i]);
        else if (a == "--display" && more)
            o.display = atoi(argv[++i]);
        else if (a == "--against" && more)
            o.against = QString::fromLocal8Bit(argv[++i]);
        else if (a == "--no-sound")
            o.sound = false;
        else if (o.figure.isEmpty() && (a == "paint" || a == "ready" || a == "big"))
            o.figure = QString::fromLatin1(a);
        else
            return false;
    }
    return !o.figure.isEmpty();
}

// Pins this process, and so every process it starts from now on (the servers among them), to the
// processors listed ("0,1" or "2-3"); an empty list pins nothing. False when the kernel refused.
bool Pin(const QString& list)
{
    if (list.isEmpty())
        return true;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const QString& part : list.split(u',', Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(u'-');
        const int from = ends.first().toInt(), to = ends.last().toInt();
        for (int c = from; c <= to && c < CPU_SETSIZE; ++c)
            CPU_SET(c, &set);
    }
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

QString PinnedTo()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return QStringLiteral("?");
    QStringList cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set))
            cpus << QString::number(c);
    return cpus.join(u',');
}

QString Load()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(u' ', 0, 0) : QStringLiteral("?");
}

// Every folder of the program folder dated an hour back.
void DateBack(const QString& folder)
{
    namespace fs = std::filesystem;
    const auto then = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::error_code ignored;
    fs::last_write_time(QFile::encodeName(folder).constData(), then, ignored);
    for (QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories); it.hasNext();)
        fs::last_write_time(QFile::encodeName(it.next()).constData(), then, ignored);
}

struct Run
{
    double wallMs = -1;
    double cpuMs = -1;
    double peakMiB = -1;
    int status = -1;
};

double Ms(const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; }

// Runs a command to its end with the desktop's environment, its output appended to the log (or
// passed on where there is none): from the fork to the reaping, with the kernel's count of its
// processor time and of its largest resident size.
Run Timed(const QStringList& command, const QStringList& environment, const QString& log)
{
    std::vector<QByteArray> args, vars;
    for (const QString& a : command)
        args.push_back(QFile::encodeName(a));
    for (const QString& v : environment)
        vars.push_back(v.toLocal8Bit());
    std::vector<char*> argv, envp;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    for (QByteArray& v : vars)
        envp.push_back(v.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const int out = log.isEmpty() ? -1 : ::open(QFile::encodeName(log).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);

    Run run;
    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (out >= 0)
        ::close(out);
    if (pid < 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    clock_gettime(CLOCK_MONOTONIC, &end);
    run.wallMs = double(end.tv_sec - start.tv_sec) * 1000.0 + double(end.tv_nsec - start.tv_nsec) / 1e6;
    run.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void PrintRow(const char* what, const std::vector<double>& v, const char* unit)
{
    if (v.empty())
        return;
    std::printf("  %-22s min %8.2f  median %8.2f  max %8.2f %s\n", what, *std::min_element(v.begin(), v.end()),
                Median(v), *std::max_element(v.begin(), v.end()), unit);
}

struct Side
{
    QString name;
    QStringList command;
    std::vector<double> wall, cpu, peak;
    void Add(const Run& r)
    {
        wall.push_back(r.wallMs);
        cpu.push_back(r.cpuMs);
        peak.push_back(r.peakMiB);
    }
    void Print() const
    {
        std::printf("%s: %s\n", qPrintable(name), qPrintable(command.join(u' ')));
        PrintRow("wall", wall, "ms");
        PrintRow("cpu", cpu, "ms");
        PrintRow("peak memory", peak, "MiB");
    }
};

std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> r;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (b[i] > 0)
            r.push_back(a[i] / b[i]);
    return r;
}

int RunOne(desktop::Desktop& d, const Options& o)
{
    const Run r = Timed(o.command, d.Environment(o.sound).toStringList(), QString());
    std::fprintf(stderr, "on %s, processors %s, load %s: wall %.1f ms, cpu %.1f ms, peak %.1f MiB, exit %d\n",
                 qPrintable(d.Display()), qPrintable(PinnedTo()), qPrintable(Load()), r.wallMs, r.cpuMs, r.peakMiB,
                 r.status);
    return r.status;
}

int RunPairs(desktop::Desktop& d, const Options& o)
{
    const QString folder = d.FreshProgramFolder();
    const QString log = d.WorkFolder() + QStringLiteral("/runs.log");
    QString voice = folder + QStringLiteral("/Sound/日常英语口语句库/1.mp3");
    if (o.figure == QLatin1String("big")) {
        const Run made = Timed({QStringLiteral(YV_BIG_LESSON_FOLDER), folder, QString::number(o.sentences)},
                               d.Environment(false).toStringList(), log);
        if (made.status != 0) {
            std::fprintf(stderr, "the big lesson could not be made; see %s\n", qPrintable(log));
            return 1;
        }
        voice = folder + QStringLiteral("/Sound/日常英语口语句库/2.mp3");
    }
    const bool paint = o.figure == QLatin1String("paint");
    const QString bareWindow = QStringLiteral(YV_BARE_WINDOW);
    std::vector<Side> sides{{QStringLiteral("program"),
                             {QStringLiteral(YV_STARTUP_PROBE), folder, paint ? QStringLiteral("paint") : QStringLiteral("ready")}}};
    const QStringList probe = sides.front().command;
    if (!o.against.isEmpty())
        sides.push_back({QStringLiteral("against"), {o.against, probe[1], probe[2]}});
    else if (paint)
        sides.insert(sides.end(), {{QStringLiteral("bare window"), {bareWindow}},
                                   {QStringLiteral("plain Chinese window"), {bareWindow, QStringLiteral("chinese")}}});
    else
        sides.insert(sides.end(), {{QStringLiteral("bare playbin window"), {bareWindow, QStringLiteral("playbin"), voice}},
                                   {QStringLiteral("bare Qt media window"), {bareWindow, QStringLiteral("media"), voice}}});
    const QStringList env = d.Environment(o.sound).toStringList();
    const Run registry = Timed({probe[0], probe[1], QStringLiteral("ready")}, env, log);
    if (registry.status != 0) {
        std::fprintf(stderr, "the first run of the probe ended with %d; see %s\n", registry.status, qPrintable(log));
        return 1;
    }
    const QString loadBefore = Load();
    for (int i = 0; i < o.warmup + o.runs; ++i) {
        // By turns, so that no side always runs on a machine another has warmed.
        for (size_t k = 0; k < sides.size(); ++k) {
            Side& s = sides[(k + size_t(i)) % sides.size()];
            DateBack(folder);
            desktop::Wait(200);         // the server and the window manager done with the last window
            const Run r = Timed(s.command, env, log);
            if (r.status != 0) {
                std::fprintf(stderr, "%s ended with %d; see %s\n", qPrintable(s.name), r.status, qPrintable(log));
                return 1;
            }
            if (i >= o.warmup)
                s.Add(r);
        }
    }
    std::printf("%s, %d rounds by turns after %d, on %s (X server without reset, window manager, %s), processors %s, "
                "load %s to %s\n",
                qPrintable(o.figure), o.runs, o.warmup, qPrintable(d.Display()),
                o.sound ? "sound server" : "no sound server", qPrintable(PinnedTo()), qPrintable(loadBefore),
                qPrintable(Load()));
    for (const Side& s : sides)
        s.Print();
    const Side& program = sides.front();
    for (size_t k = 1; k < sides.size(); ++k) {
        std::printf("program / %s, round by round:\n", qPrintable(sides[k].name));
        PrintRow("wall", Ratios(program.wall, sides[k].wall), "x");
        PrintRow("cpu", Ratios(program.cpu, sides[k].cpu), "x");
        PrintRow("peak memory", Ratios(program.peak, sides[k].peak), "x");
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    if (bench::RefusedOnSanitizedBuild())
        return 2;
    Options o;
    if (!Parse(argc, argv, o) && o.command.isEmpty()) {
        std::fprintf(stderr, "usage: startup_pairs [--runs N] [--warmup N] [--cpus LIST] [--display N] [--no-sound] "
                             "[--sentences N] [--against PROBE] paint|ready|big\n"
                             "       startup_pairs [--cpus LIST] [--display N] [--no-sound] -- COMMAND [ARG ...]\n");
        return 2;
    }
    if (!Pin(o.cpus)) {
        std::fprintf(stderr, "the processors %s could not be had\n", qPrintable(o.cpus));
        return 1;
    }
    QCoreApplication app(argc, argv);
    desktop::Desktop::Options desk;
    desk.sound = o.sound;
    desk.soundInput = false;
    desk.display = o.display;
    desktop::Desktop d(desk);
    if (!d.Ready()) {
        std::fprintf(stderr, "no desktop: %s\n", qPrintable(d.Error()));
        return 1;
    }
    return o.command.isEmpty() ? RunPairs(d, o) : RunOne(d, o);
}
