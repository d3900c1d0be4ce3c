#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include "desktop_session.h"
#include "main_window_places.h"

using desktop::Desktop;

namespace {
// Files of the folder that a start and a close may write: settings, study records and lists, the
// open lesson with its wrong words, and the notes that the note windows create empty.
const QRegularExpression kMayChange(QStringLiteral(
    R"(^(SETTING/(SetFile|DateStudy|StudyData|StudyData2|WordData|WordData2)\.dat|SETTING/studylist/[^/]+\.dat|Book/[^/]+/([0-9]+\.(dat|wro|rtf)|Book\.rtf))$)"));

// Every file of the program folder but the program, by its path, with a digest of its bytes.
QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        QFile f(path);
        if (relative != QLatin1String("yarvenly") && f.open(QIODevice::ReadOnly))
            files.insert(relative, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

// One start of the program on a desktop, watched from its start to its close.
class ProgramRun
{
public:
    explicit ProgramRun(Desktop& d, bool sound = true) : d_(d)
    {
        folder_ = d.ProgramFolder();
        before_ = Snapshot(folder_);
        started_ = QDateTime::currentDateTime().addSecs(-1);
        // The dynamic linker notes every library's exit handler it runs: there must be none of
        // the process itself, as the close ends it without them.
        QProcessEnvironment env;
        env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        env.insert(QStringLiteral("LD_DEBUG_OUTPUT"), d.WorkFolder() + QStringLiteral("/ld"));
        ok_ = d.StartProgram(env, sound) && (main_ = d.WaitForMainWindow()).Valid();
    }
    bool Started() const { return ok_; }
    const desktop::WindowInfo& Main() const { return main_; }

    // A key that opens one window of the program: the window is waited for.
    void KeyOpeningAWindow(const QString& key)
    {
        const auto count = d_.Windows().size();
        d_.Activate(main_);
        d_.Key(key);
        for (int i = 0; i < 100 && d_.Windows().size() <= count; ++i)
            desktop::Wait(100);
        EXPECT_GT(d_.Windows().size(), count) << key.toStdString() << " opened no window";
        d_.Settle();
    }

    // Closes the program through the window manager, or by the given signals sent at once, and
    // checks what the close left.
    void CloseAndCheck(const std::vector<int>& sent = {})
    {
        const qint64 pid = d_.ProgramPid();
        desktop::Wait(1000);
        const int status = sent.empty() ? d_.CloseProgram() : d_.SignalProgram(sent);
        EXPECT_EQ(status, 0) << d_.ProgramLog().toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder_ + QStringLiteral("/core"))) << "a core file";
        EXPECT_GT(QFileInfo(folder_ + QStringLiteral("/SETTING/SetFile.dat")).lastModified(), started_)
            << "the settings were not written at the close";
        QFile ld(d_.WorkFolder() + QStringLiteral("/ld.%1").arg(pid));
        if (ld.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(ld.readAll().contains("calling fini")) << "the libraries' exit handlers ran at the end";
        }
        const QMap<QString, QByteArray> after = Snapshot(folder_);
        QStringList changed;
        for (auto it = after.begin(); it != after.end(); ++it)
            if (before_.value(it.key()) != it.value() && !kMayChange.match(it.key()).hasMatch())
                changed << it.key();
        for (auto it = before_.begin(); it != before_.end(); ++it)
            if (!after.contains(it.key()))
                changed << it.key();
        EXPECT_TRUE(changed.isEmpty()) << "files changed that no close should change: " << changed.join(u' ').toStdString();
    }

private:
    Desktop& d_;
    QString folder_;
    QMap<QString, QByteArray> before_;
    QDateTime started_;
    desktop::WindowInfo main_;
    bool ok_ = false;
};

#define SKIP_WITHOUT(d)                                                                            \
    if (!(d).Ready())                                                                              \
    GTEST_SKIP() << (d).Error().toStdString()
}  // namespace

// A new folder's first close, on three desktops side by side.
TEST(Close, TheFirstCloseOfANewFolderSavesAndExits)
{
    std::vector<std::unique_ptr<Desktop>> desktops;
    std::vector<std::unique_ptr<ProgramRun>> runs;
    for (int i = 0; i < 3; ++i) {
        desktops.push_back(std::make_unique<Desktop>());
        SKIP_WITHOUT(*desktops.back());
    }
    for (auto& d : desktops) {
        runs.push_back(std::make_unique<ProgramRun>(*d));
        ASSERT_TRUE(runs.back()->Started());
    }
    for (auto& r : runs)
        r->CloseAndCheck();
}

// F4 课文笔记, F5 课文统计, F6 教材简介 and F7 课程复习 open together at the close. The folder's
// second start has the recorder open from its start (word browse stepped by hand, as the first
// run's settings file is changed to hold), with two of the windows open: the recorder ends the
// program, with a sound server and without one.
TEST(Close, KeyWindowsAndTheRecorderOpenAtTheClose)
{
    Desktop d;
    SKIP_WITHOUT(d);
    {
        ProgramRun run(d);
        ASSERT_TRUE(run.Started());
        for (const char* key : {"F4", "F5", "F6", "F7"})
            run.KeyOpeningAWindow(QString::fromLatin1(key));
        run.CloseAndCheck();
    }
    const QString settings = d.ProgramFolder() + QStringLiteral("/SETTING/SetFile.dat");
    QFile f(settings);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> fields = f.readAll().split('/');
    f.close();
    ASSERT_GT(fields.size(), 67);
    fields[66] = "False";
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(fields.join('/'));
    f.close();
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with a sound server" : "without one");
        ProgramRun run(d, sound);
        ASSERT_TRUE(run.Started());
        run.KeyOpeningAWindow(QStringLiteral("F4"));
        run.KeyOpeningAWindow(QStringLiteral("F5"));
        run.CloseAndCheck();
    }
}

// A logout, a shutdown or a kill (SIGTERM) and Ctrl+C in a terminal (SIGINT) run the same close,
// once, also when a second signal comes while the close of the first runs.
TEST(Close, ASignalClosesTheProgramAsItsWindowDoes)
{
    const std::vector<std::vector<int>> cases = {{SIGTERM}, {SIGINT}, {SIGTERM, SIGTERM}};
    std::vector<std::unique_ptr<Desktop>> desktops;
    std::vector<std::unique_ptr<ProgramRun>> runs;
    for (size_t i = 0; i < cases.size(); ++i) {
        desktops.push_back(std::make_unique<Desktop>());
        SKIP_WITHOUT(*desktops.back());
        runs.push_back(std::make_unique<ProgramRun>(*desktops.back()));
        ASSERT_TRUE(runs.back()->Started());
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        runs[i]->CloseAndCheck(cases[i]);
    }
}

// Closed while the first lesson's voice plays, while the Chinese voice speaks its test text in
// 中文朗读设置 over it, and while a recording runs (with a sound server and without one).
TEST(Close, ClosedWhileAVoicePlaysOrARecordingRuns)
{
    Desktop voice, speech, recording, silent;
    SKIP_WITHOUT(voice);
    SKIP_WITHOUT(speech);
    SKIP_WITHOUT(recording);
    SKIP_WITHOUT(silent);
    ProgramRun playing(voice), speaking(speech);
    ASSERT_TRUE(playing.Started());
    ASSERT_TRUE(speaking.Started());
    const QPoint corner = speaking.Main().frame.topLeft();
    speech.Click(speaking.Main(), places::kMenuButton);
    desktop::Wait(800);
    speech.MoveTo(corner + places::kVoiceOptionsItem);
    desktop::Wait(800);
    speech.Click(speaking.Main(), places::kChineseVoiceSettingsItem);
    const desktop::WindowInfo settings = speech.WaitForWindow(QStringLiteral("中文朗读设置"));
    ASSERT_TRUE(settings.Valid()) << "中文朗读设置 did not open";
    speech.Settle();
    speech.Click(settings, places::kChineseVoiceTestButton);
    ProgramRun recorder(recording), quiet(silent, false);
    ASSERT_TRUE(recorder.Started());
    ASSERT_TRUE(quiet.Started());
    for (Desktop* d : {&recording, &silent}) {
        const desktop::WindowInfo main = d->WindowTitled(QStringLiteral("Yarvenly"));
        d->Click(main, places::kSentenceStudyTab);
        d->Settle();
        d->Click(main, places::kRecordButton);
    }
    auto waitFor = [](const std::function<bool()>& seen) {
        for (int i = 0; i < 100 && !seen(); ++i)
            desktop::Wait(100);
        return seen();
    };
    EXPECT_TRUE(waitFor([&] { return voice.SinkInputs().contains(QStringLiteral("Sink Input #")); })) << "no voice plays";
    // The speech engine's stream (the program's sound output of its own, beside the player's).
    EXPECT_TRUE(waitFor([&] { return speech.SinkInputs().contains(QStringLiteral("QtmPulseStream")); }))
        << "the Chinese voice does not speak";
    EXPECT_TRUE(waitFor([&] { return recording.SourceOutputs().count(QStringLiteral("Source Output #")) > 0; }))
        << "nothing records";
    // Without a sound server the learner is told there is no recording device, and takes the box
    // away; the recording runs on.
    const desktop::WindowInfo box = silent.WaitForWindow(QStringLiteral("提示"));
    EXPECT_TRUE(box.Valid());
    silent.Activate(box);
    silent.Key(QStringLiteral("Return"));
    playing.CloseAndCheck();
    speaking.CloseAndCheck();
    recorder.CloseAndCheck();
    quiet.CloseAndCheck();
}
