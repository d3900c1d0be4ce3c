/*
 * Drives MciDevice through its properties and SetCommand, and the command-string interface through
 * mciSendString, against fake media on a clock that moves only by Advance. A test sets FileName,
 * DeviceType, From, To or Notify first, since the next SetCommand acts on them, then checks Mode,
 * Position, Length and Error. Both interfaces meet in the same recording code and in "close all",
 * which closes devices opened either way. Recordings are checked by saving them and reading the
 * wave file back.
 */
#include <QDir>
#include <QFile>

#include <vector>

#include "platform/mci_device.h"
#include "platform/wave_recorder.h"
#include "support/services_fixture.h"

using platform::FakeMedia;
using platform::MciDevice;
using platform::mciSendString;

namespace {
class MciDeviceTest : public ServiceTest
{
protected:
    // The lesson is an empty file: it has to exist, because opening a missing one is refused, but
    // its length comes from the 5000 ms registered for it.
    void SetUp() override
    {
        ServiceTest::SetUp();
        lesson = Path(QStringLiteral("1.mp3"));
        QFile(lesson).open(QIODevice::WriteOnly);
        FakeMedia::SetDuration(lesson, 5000);
        // Codes are collected rather than just flagged, so a test can check both the value and how
        // often Done was raised.
        device.Done = [this](int code) { done.push_back(code); };
    }
    // The alias "capture" lives outside the fixture. Left open, it would make the next test's open
    // fail with mciErrDuplicateAlias.
    void TearDown() override
    {
        mciSendString(QStringLiteral("close all"));
        ServiceTest::TearDown();
    }
    // The type is written on each call, empty by default, so one from an earlier open does not
    // carry over. Nothing is asserted here, which lets tests use it for opens that must be
    // refused.
    void Open(const QString& file, const QString& type = QString())
    {
        device.DeviceType = type;
        device.FileName = file;
        device.SetCommand(QStringLiteral("Open"));
    }
    // A wave element of silence in the test folder; empty when it could not be written.
    QString WriteElement(const platform::WaveFormat& format, int bytes)
    {
        const QString element = Path(QStringLiteral("Recorder.wav"));
        QFile f(element);
        // The file is flushed and closed when f leaves scope, so the caller can open the element
        // as soon as this returns.
        if (!f.open(QIODevice::WriteOnly) || f.write(platform::WaveFileBytes(format, QByteArray(bytes, 0))) < 0)
            return {};
        return element;
    }
    // "save" to a wave file of the test folder, read back.
    bool SaveAndRead(platform::WaveFormat& format, QByteArray& pcm)
    {
        // Save takes its target from FileName, which therefore no longer names the opened file
        // afterwards; a later Open has to set it again.
        device.FileName = Path(QStringLiteral("saved.wav"));
        device.SetCommand(QStringLiteral("Save"));
        return platform::ReadWaveFile(device.FileName, format, pcm);
    }
    QString lesson;
    MciDevice device;
    std::vector<int> done;
};

TEST_F(MciDeviceTest, PlaysFromAPositionAndNotifiesAtTheEnd)
{
    Open(lesson);
    ASSERT_EQ(device.Mode(), MciDevice::mciModeStop);
    EXPECT_EQ(device.Length(), 5000);
    // From 4000 there are 1000 ms left to play: 600 ms reach 4600 with no notification yet, and
    // the next 500 ms pass the end.
    device.SetFrom(4000);
    device.Notify = true;
    device.SetCommand(QStringLiteral("Play"));
    EXPECT_EQ(device.Mode(), MciDevice::mciModePlay);
    Advance(600);
    EXPECT_EQ(device.Position(), 4600);
    EXPECT_TRUE(done.empty());
    Advance(500);
    EXPECT_EQ(done, std::vector<int>{MciDevice::mciSuccessful});
    EXPECT_EQ(device.Mode(), MciDevice::mciModeStop);
    device.SetCommand(QStringLiteral("Play"));                     // Notify applied to one command only
    // 6000 ms is longer than the whole file, so the end is passed wherever this play started, and
    // a second Done would have shown.
    Advance(6000);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(MciDeviceTest, StopKeepsThePlaceAndAbortsAWaitingNotify)
{
    Open(lesson);
    device.Notify = true;
    device.SetCommand(QStringLiteral("Play"));
    Advance(1200);
    device.SetCommand(QStringLiteral("Stop"));
    // The play did not reach its end, so the pending notification is settled with mciAborted
    // instead of mciSuccessful.
    EXPECT_EQ(done, std::vector<int>{MciDevice::mciAborted});
    Advance(500);
    EXPECT_EQ(device.Position(), 1200);
    device.SetCommand(QStringLiteral("Play"));                     // continues from where it stands
    Advance(300);
    EXPECT_EQ(device.Position(), 1500);
    // To is the target of Seek. It lies behind the current 1500 and the device is playing, so this
    // covers a backward seek that also ends playback.
    device.SetTo(200);
    device.SetCommand(QStringLiteral("Seek"));
    EXPECT_EQ(device.Position(), 200);
    EXPECT_EQ(device.Mode(), MciDevice::mciModeStop);
}

// A refused command changes nothing and raises no Done, even with Notify set.
TEST_F(MciDeviceTest, RefusedCommandsLeaveTheDeviceAsItWas)
{
    // Each command runs on a device that was never opened. Eject still reports an unrecognized
    // command, so an unknown name is told apart from a known one given too early.
    const struct { const char* command; int error; } refused[] = {
        {"Play", MciDevice::mciErrNotReady}, {"Record", MciDevice::mciErrNotReady},
        {"Save", MciDevice::mciErrNotReady}, {"Close", MciDevice::mciErrNotReady},
        {"Eject", MciDevice::mciErrUnrecognized},
    };
    for (const auto& r : refused) {
        // Set again on every turn, so that each command is refused with Notify on, whatever the
        // one before did to the flag.
        device.Notify = true;
        device.SetCommand(QString::fromLatin1(r.command));
        EXPECT_EQ(device.Error(), r.error) << r.command;
        EXPECT_EQ(device.Mode(), MciDevice::mciModeNotOpen) << r.command;
    }
    Open(Path(QStringLiteral("missing.mp3")));
    EXPECT_EQ(device.Error(), MciDevice::mciErrFileNotFound);
    Open(lesson);
    device.SetCommand(QStringLiteral("Record"));                   // not a wave-audio device
    EXPECT_EQ(device.Error(), MciDevice::mciErrUnsupported);
    Open(Path(QStringLiteral("missing.mp3")));                     // the open file stays open
    EXPECT_EQ(device.Mode(), MciDevice::mciModeStop);
    EXPECT_EQ(device.Length(), 5000);
    EXPECT_TRUE(done.empty());
}

// Recording into the device's copy of the element: "play" then plays the recording, "save"
// writes it as a wave file of the recorded length.
TEST_F(MciDeviceTest, RecordsPlaysBackAndSavesTheRecording)
{
    // The format reads channels, bits, samples per second. One second takes 11025 * 2 = 22050
    // bytes, so 2205 bytes make an element of 100 ms.
    const QString element = WriteElement({1, 16, 11025}, 2205);
    ASSERT_FALSE(element.isEmpty());
    Open(element, QStringLiteral("WaveAudio"));
    device.SetCommand(QStringLiteral("Record"));
    EXPECT_EQ(device.Mode(), MciDevice::mciModeRecord);
    Advance(2000);
    device.SetCommand(QStringLiteral("Stop"));
    // The 100 ms already in the element are not added to the recording, or the length would be
    // 2100.
    EXPECT_EQ(device.Length(), 2000);
    device.SetFrom(0);
    device.SetCommand(QStringLiteral("Play"));
    Advance(1500);
    EXPECT_EQ(device.Position(), 1500);
    platform::WaveFormat format;
    QByteArray pcm;
    // Playback stands at 1500 of 2000 ms and is still running here, so saving has to work during a
    // play and write the whole recording, not just the part played.
    ASSERT_TRUE(SaveAndRead(format, pcm));
    EXPECT_EQ(format, (platform::WaveFormat{1, 16, 11025}));
    // Two seconds of 11025 samples at 2 bytes each: 44100 bytes.
    EXPECT_EQ(pcm.size(), 2 * 11025 * 2);
    EXPECT_EQ(pcm.count('\0'), pcm.size());                        // no input device: silence
}

// A wave element opened is read for its format only; played before anything is recorded into it,
// it plays from its own file.
TEST_F(MciDeviceTest, AWaveElementGoesToThePlayerOnlyWhenItPlays)
{
    const QString element = WriteElement({1, 8, 22050}, 22050);
    ASSERT_FALSE(element.isEmpty());
    // Emptied just before the open, so that whatever the log holds afterwards was caused by this
    // device.
    FakeMedia::Log().clear();
    Open(element, QStringLiteral("WaveAudio"));
    EXPECT_EQ(device.Mode(), MciDevice::mciModeStop);
    EXPECT_EQ(FakeMedia::Log(), QStringList());
    device.SetCommand(QStringLiteral("Play"));
    EXPECT_EQ(device.Mode(), MciDevice::mciModePlay);
    // The list must match exactly: one open, and of the element's own path rather than of a copy.
    EXPECT_EQ(FakeMedia::Log().filter(QStringLiteral("open ")), QStringList{QStringLiteral("open ") + element});
    Advance(400);
    EXPECT_EQ(device.Position(), 400);
    device.SetCommand(QStringLiteral("Record"));                   // recorded at the element's format
    Advance(1000);
    device.SetCommand(QStringLiteral("Stop"));
    platform::WaveFormat format;
    QByteArray pcm;
    ASSERT_TRUE(SaveAndRead(format, pcm));
    // 8 bits at 22050 differs from the 16 bits at 11025 that the other recording test uses, so a
    // fixed recording format would fail here.
    EXPECT_EQ(format, (platform::WaveFormat{1, 8, 22050}));
}

// The recorder's command strings under the alias "capture", and "close all" reaching the
// controls' devices too.
TEST_F(MciDeviceTest, CaptureCommandsRecordAndCloseAllClosesEveryDevice)
{
    // Opened only to give "close all" a control's device to close.
    Open(lesson);
    EXPECT_EQ(mciSendString(QStringLiteral("close all")), 0);
    EXPECT_EQ(mciSendString(QStringLiteral("open new type waveaudio alias capture")), 0);
    EXPECT_EQ(device.Mode(), MciDevice::mciModeNotOpen);           // closed behind its back
    device.SetCommand(QStringLiteral("Play"));
    EXPECT_EQ(device.Error(), MciDevice::mciErrNotReady);
    // The figures have to agree with each other: 2 channels of 8 bits align to 2 bytes, and 22050
    // samples of 2 bytes make 44100 bytes per second.
    const char* script[] = {
        "seek capture to start",
        "set capture alignment 2 bitspersample 8 samplespersec 22050 channels 2 bytespersec 44100",
        "record capture",
    };
    for (const char* c : script)
        EXPECT_EQ(mciSendString(QString::fromLatin1(c)), 0) << c;
    Advance(1000);
    QString answer;
    EXPECT_EQ(mciSendString(QStringLiteral("status capture mode"), &answer), 0);
    EXPECT_EQ(answer, QStringLiteral("recording"));
    EXPECT_EQ(mciSendString(QStringLiteral("stop capture")), 0);
    EXPECT_EQ(mciSendString(QStringLiteral("stop capture")), 0);   // nothing running: nothing happens
    EXPECT_EQ(mciSendString(QStringLiteral("set capture time format ms")), 0);
    EXPECT_EQ(mciSendString(QStringLiteral("play capture from 0")), 0);
    Advance(400);
    mciSendString(QStringLiteral("status capture position"), &answer);
    EXPECT_EQ(answer, QStringLiteral("400"));
    const QString saved = Path(QStringLiteral("capture.wav"));
    EXPECT_EQ(mciSendString(QStringLiteral("save capture ") + saved), 0);
    platform::WaveFormat format;
    QByteArray pcm;
    ASSERT_TRUE(platform::ReadWaveFile(saved, format, pcm));
    EXPECT_EQ(format, (platform::WaveFormat{2, 8, 22050}));
    // One second was recorded, which is exactly the bytespersec set above. Playing 400 ms of it
    // did not shorten it.
    EXPECT_EQ(pcm.size(), 44100);
    Open(lesson);                                                  // its owner opens it again
    EXPECT_EQ(device.Mode(), MciDevice::mciModeStop);
}

// A save under the recorder's stored default "C:\\Radio.wav" (or any name that is no absolute path
// here) lands in the learner's own folder, never in the working directory; an absolute name
// stays as given.
TEST_F(MciDeviceTest, ASaveUnderAnOldWindowsNameLandsInTheLearnersFolder)
{
    // Separate folders for home and working directory, so that a file saved to the wrong one can
    // be noticed.
    const QString home = Path(QStringLiteral("home")), work = Path(QStringLiteral("work"));
    ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(work));
    // Both settings belong to the whole process and are put back at the end. The checks in between
    // are EXPECT, because a failing ASSERT would return before the restore and leave later tests
    // in this test's folders.
    const QByteArray oldHome = qgetenv("HOME");
    const QString oldWork = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(home));
    QDir::setCurrent(work);
    // A drive and its folders are dropped and only the last part of the name is kept: "d:\rec\take
    // 2.wav" becomes "take 2.wav", space included. A bare name goes to the home folder as well.
    const struct { QString name; QString lands; } cases[] = {
        {QStringLiteral("C:\\Radio.wav"), home + QStringLiteral("/Radio.wav")},
        {QStringLiteral("d:\\rec\\take 2.wav"), home + QStringLiteral("/take 2.wav")},
        {QStringLiteral("Radio3.wav"), home + QStringLiteral("/Radio3.wav")},
        {Path(QStringLiteral("kept.wav")), Path(QStringLiteral("kept.wav"))},
    };
    EXPECT_EQ(mciSendString(QStringLiteral("open new type waveaudio alias capture")), 0);
    EXPECT_EQ(mciSendString(QStringLiteral("record capture")), 0);
    Advance(300);
    EXPECT_EQ(mciSendString(QStringLiteral("stop capture")), 0);
    for (const auto& c : cases) {
        EXPECT_EQ(mciSendString(QStringLiteral("save capture ") + c.name), 0) << c.name.toStdString();
        platform::WaveFormat format;
        QByteArray pcm;
        EXPECT_TRUE(platform::ReadWaveFile(c.lands, format, pcm)) << c.name.toStdString();
    }
    EXPECT_TRUE(QDir(work).isEmpty());
    QDir::setCurrent(oldWork);
    qputenv("HOME", oldHome);
}

TEST_F(MciDeviceTest, CaptureRefusesWhatTheDeviceCannotDo)
{
    // The order matters, as each command meets the state left by those before it. The first
    // alignment is refused because 1 channel of 16 bits needs 2, not 4. The second set is
    // consistent (3 bytes, 11025 * 3 = 33075), so it is the 24 bits that are refused. The refused
    // duplicate open leaves the first one in place, which is why play answers not ready rather
    // than invalid device.
    const struct { const char* command; int error; } cases[] = {
        {"record capture", MciDevice::mciErrInvalidDevice},
        {"open new type waveaudio alias capture", 0},
        {"open new type waveaudio alias capture", MciDevice::mciErrDuplicateAlias},
        {"set capture alignment 4 bitspersample 16 samplespersec 11025 channels 1 bytespersec 22050",
         MciDevice::mciErrOutOfRange},
        {"set capture alignment 3 bitspersample 24 samplespersec 11025 channels 1 bytespersec 33075",
         MciDevice::mciErrOutOfRange},
        {"play capture from 0", MciDevice::mciErrNotReady},            // nothing recorded yet
        {"close capture", 0},
        {"close capture", MciDevice::mciErrInvalidDevice},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mciSendString(QString::fromLatin1(c.command)), c.error) << c.command;
}

// Opening again while a recording runs discards it and starts an empty element.
TEST_F(MciDeviceTest, ReopeningCaptureDiscardsTheRecording)
{
    mciSendString(QStringLiteral("open new type waveaudio alias capture"));
    mciSendString(QStringLiteral("record capture"));
    Advance(700);
    // The recording is still running, so closing has to end it. It also frees the alias, without
    // which the next open would be refused as a duplicate.
    mciSendString(QStringLiteral("close all"));
    mciSendString(QStringLiteral("open new type waveaudio alias capture"));
    QString length;
    mciSendString(QStringLiteral("status capture length"), &length);
    EXPECT_EQ(length, QStringLiteral("0"));
}
}  // namespace
