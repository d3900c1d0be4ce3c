/*
 * Runs the program once in its folder and checks that its end leaves that folder as it should. The
 * constructor hashes the folder before starting the program, and a test then drives it and ends it
 * through CloseAndCheck, or lets it end by itself and calls CheckEnd. Both lead to Check, which
 * hashes the folder again and compares the two, so the first snapshot must come before the start.
 */
#include "program_run.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

namespace desktop {

namespace {
// Files of the folder that a start and a close may write: settings, study records and lists, the
// open lesson with its wrong words, and the notes that the note windows create empty.
const QRegularExpression kMayChange(QStringLiteral(
    R"(^(SETTING/(SetFile|DateStudy|StudyData|StudyData2|WordData|WordData2)\.dat|SETTING/studylist/[^/]+\.dat|Book/[^/]+/([0-9]+\.(dat|wro|rtf)|Book\.rtf))$)"));
}  // namespace

// Maps each file's path relative to the folder to the SHA-1 of its content. The program itself and
// files that cannot be opened are left out.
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

ProgramRun::ProgramRun(Desktop& d, bool sound) : d_(d)
{
    folder_ = d.ProgramFolder();
    before_ = Snapshot(folder_);
    // One second back, so that a file time coarser than the clock still passes the strict
    // comparison in Check.
    started_ = QDateTime::currentDateTime().addSecs(-1);
    // The dynamic linker notes every library's exit handler it runs: there must be none of
    // the process itself, as the close ends it without them.
    QProcessEnvironment env;
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    // The linker appends a dot and the process id to this name, which is how Check finds the log.
    env.insert(QStringLiteral("LD_DEBUG_OUTPUT"), d.WorkFolder() + QStringLiteral("/ld"));
    ok_ = d.StartProgram(env, sound) && (main_ = d.WaitForMainWindow()).Valid();
}

void ProgramRun::KeyOpeningAWindow(const QString& key)
{
    const auto count = d_.Windows().size();
    d_.Activate(main_);
    d_.Key(key);
    // Up to 100 looks 100 ms apart, so about ten seconds for the window to appear.
    for (int i = 0; i < 100 && d_.Windows().size() <= count; ++i)
        Wait(100);
    EXPECT_GT(d_.Windows().size(), count) << key.toStdString() << " opened no window";
    d_.Settle();
}

void ProgramRun::CloseAndCheck(const std::vector<int>& sent, const QRegularExpression& alsoChanged)
{
    // Read while the process still runs, as Check needs it afterwards to name the linker's log.
    const qint64 pid = d_.ProgramPid();
    Wait(1000);
    const int status = sent.empty() ? d_.CloseProgram() : d_.SignalProgram(sent);
    Check(status, pid, alsoChanged);
}

void ProgramRun::CheckEnd(const QRegularExpression& alsoChanged)
{
    const qint64 pid = d_.ProgramPid();
    Check(d_.WaitForProgramEnd(60000), pid, alsoChanged);
}

void ProgramRun::Check(int status, qint64 pid, const QRegularExpression& alsoChanged)
{
    EXPECT_EQ(status, 0) << d_.ProgramLog().toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder_ + QStringLiteral("/core"))) << "a core file";
    EXPECT_GT(QFileInfo(folder_ + QStringLiteral("/SETTING/SetFile.dat")).lastModified(), started_)
        << "the settings were not written at the close";
    QFile ld(d_.WorkFolder() + QStringLiteral("/ld.%1").arg(pid));
    if (ld.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(ld.readAll().contains("calling fini")) << "the libraries' exit handlers ran at the end";
    }
    const auto mayChange = [&alsoChanged](const QString& path) {
        // An empty pattern matches every path, so without the isEmpty test a default alsoChanged
        // would excuse every change.
        return kMayChange.match(path).hasMatch() || (!alsoChanged.pattern().isEmpty() && alsoChanged.match(path).hasMatch());
    };
    const QMap<QString, QByteArray> after = Snapshot(folder_);
    QStringList changed;
    // A new file has no earlier hash, so it counts as changed too.
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before_.value(it.key()) != it.value() && !mayChange(it.key()))
            changed << it.key();
    // A file that is gone is reported even if it is one that may change.
    for (auto it = before_.begin(); it != before_.end(); ++it)
        if (!after.contains(it.key()))
            changed << it.key();
    EXPECT_TRUE(changed.isEmpty()) << "files changed that no close should change: " << changed.join(u' ').toStdString();
}

}  // namespace desktop
