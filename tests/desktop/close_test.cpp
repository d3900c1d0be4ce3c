#include <QDir>
#include <QFile>
#include <QList>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include "desktop_session.h"
#include "main_window_places.h"
#include "program_run.h"

using desktop::Desktop;
using desktop::ProgramRun;

namespace {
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

// A signal ends the program without waiting for an answer to a box: the key list of the full
// text's 更多 standing open, and the box of a settings file that cannot be written (a folder in
// its place) that the window manager's close brought up. The box's text goes to the program's
// standard error.
TEST(Close, ASignalNeverWaitsForABox)
{
    Desktop help, unsaved;
    SKIP_WITHOUT(help);
    SKIP_WITHOUT(unsaved);
    ASSERT_TRUE(QDir().mkpath(unsaved.ProgramFolder() + QStringLiteral("/SETTING/SetFile.dat")));
    ProgramRun open(help), closing(unsaved);
    ASSERT_TRUE(open.Started());
    ASSERT_TRUE(closing.Started());
    help.Click(open.Main(), places::kFullTextKeyHelp);
    ASSERT_TRUE(help.WaitForWindow(QStringLiteral("快捷键 & 操作说明")).Valid()) << "更多 showed no key list";
    open.CloseAndCheck({SIGTERM});
    unsaved.Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), QString::number(closing.Main().id)});
    ASSERT_TRUE(unsaved.WaitForWindow(QStringLiteral("提示")).Valid()) << "the close told nothing of the settings";
    EXPECT_EQ(unsaved.SignalProgram({SIGTERM}, 20000), 0) << unsaved.ProgramLog().toStdString();
    EXPECT_TRUE(unsaved.ProgramLog().contains(QStringLiteral("SetFile.dat"))) << unsaved.ProgramLog().toStdString();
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
    ASSERT_TRUE(speech.WalkMenu(speaking.Main(), places::kMenuButton,
                                {places::kVoiceOptionsItem, places::kChineseVoiceSettingsItem}));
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
    EXPECT_TRUE(waitFor([&] { return speech.SinkInputs().contains(QStringLiteral("media.name = \"Speech\"")); }))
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
