/*
 * Sets up the environment a test runs the program in and swaps the App when a test needs another
 * run. SetUp puts the clock, screen and dialogs under test control and then constructs the App; a
 * program folder is chosen afterwards, by copying a tree into a temporary directory that this
 * fixture owns. That directory outlives the App, so a restarted App finds what the earlier one
 * wrote. TearDown undoes things in the opposite order, the App first.
 */
#include "support/app_test.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringEncoder>

#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"
#include "common/paths.h"
#include "platform/clock.h"
#include "support/course_fixture.h"
#include "platform/form.h"
#include "platform/inert_writes.h"
#include "platform/menu.h"
#include "platform/msgbox.h"
#include "platform/screen.h"

namespace {
QString FixturesRoot()
{
    // The environment variable wins over the compiled-in folder; an empty value counts as unset.
    const QByteArray env = qgetenv("YV_FIXTURES");
    return env.isEmpty() ? QStringLiteral(YV_FIXTURES_DIR) : QString::fromLocal8Bit(env);
}

// Copies a folder tree; the folders named (relative to `from`) are linked instead, for what the
// program only reads.
void CopyTree(const QString& from, const QString& to, const QStringList& linked = {})
{
    QDir().mkpath(to);
    // Hidden entries are asked for explicitly, as the iterator would otherwise leave them out of
    // the copy.
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString relative = QDir(from).relativeFilePath(src);
        const QString dst = to + QLatin1Char('/') + relative;
        // The added slash limits the match to whole folder names: with "Dic" linked, "Dic/a" is
        // under it but "Dictionary/a" is not.
        const auto under = [&relative](const QString& folder) { return relative.startsWith(folder + u'/'); };
        // What lies below a linked folder is already reachable through the link, and a copy made
        // there would be aimed at the source tree itself.
        if (std::any_of(linked.begin(), linked.end(), under))
            continue;
        // Only the exact path is linked. "SETTING/Grammar" leaves SETTING a real folder, so files
        // written beside the link stay in the copy.
        if (linked.contains(relative))
            QFile::link(src, dst);
        else if (it.fileInfo().isDir())
            QDir().mkpath(dst);
        else
            QFile::copy(src, dst);
    }
}
}  // namespace

QByteArray Utf16Bytes(const QString& text, bool mark)
{
    // "A" gives the bytes FF FE 41 00 with the mark and 41 00 without it.
    QStringEncoder encoder(QStringConverter::Utf16LE, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

AppTest::AppTest() = default;
AppTest::~AppTest() = default;

void AppTest::SetUp()
{
    // All of this is static state shared by the tests of one process, so it is set or emptied
    // before the App is constructed and can meet it.
    platform::SetTestMode(true);
    platform::Clock::UseTestClock(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    platform::Screen::SetTestDpi(96);
    platform::Screen::SetTestScreen(QRectF(0, 0, 1280, 800), QRectF(0, 0, 1280, 760));
    platform::Screen::SetTestCursor(QPointF(100, 100));
    platform::MsgBox::script().Clear();
    platform::MsgBox::ShowInTestMode(false);
    platform::InputBox::script().Clear();
    platform::Menu::ClearLastPopup();
    platform::ClearInertWrites();
    app_ = std::make_unique<App>();
}

void AppTest::TearDown()
{
    // The App goes while its folder, test screen and test clock are still in place, so its
    // destructors run in the same surroundings as the test did.
    app_.reset();
    dir_.reset();
    platform::Screen::ClearTestOverrides();
    platform::Clock::UseRealClock();
}

void AppTest::UseProgramFolder(const QString& fixture)
{
    dir_ = std::make_unique<QTemporaryDir>();
    CopyTree(FixturesRoot() + QLatin1Char('/') + fixture, dir_->path());
    SetProgramFolder(dir_->path());
}

void AppTest::UseBundledProgramFolder()
{
    dir_ = std::make_unique<QTemporaryDir>();
    // The pictures, dictionary entries, grammar articles, level lists and sounds are only read:
    // linking them keeps the copy quick.
    CopyTree(QStringLiteral(YV_DATA_DIR), dir_->path(),
             {QStringLiteral("Bitmap"), QStringLiteral("Dic"), QStringLiteral("SETTING/Grammar"),
              QStringLiteral("SETTING/Level"), QStringLiteral("SETTING/Sound")});
    SetProgramFolder(dir_->path());
}

QString AppTest::ProgramFolder() const
{
    return dir_ ? dir_->path() : QString();
}

QByteArray AppTest::ReadProgramFile(const QString& relative) const
{
    QFile f(ProgramFolder() + QLatin1Char('/') + relative);
    // A file that cannot be opened gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

App& AppTest::a()
{
    return *app_;
}

void AppTest::RestartApp()
{
    // Assigning the new App alone would construct it while the old one still lived; the reset
    // keeps the two runs apart.
    app_.reset();
    app_ = std::make_unique<App>();
}

void AppTest::RestartWithSettings(const std::map<int, QString>& fields)
{
    ClickControl(a().Form1(), a().Form1().ExitCommand);
    RestartApp();
    const QString path = ProgramFolder() + QStringLiteral("/SETTING/SetFile.dat");
    QStringList line = LoadRichTextFile(path).text.split(u'/');
    // A failed ASSERT returns from this method only, so the calling test runs on unless it checks
    // for a fatal failure.
    ASSERT_GE(line.size(), 208) << "the close button wrote the settings file";
    // Keys count from 1, so field 5 is line[4]; a key must lie between 1 and the number of fields
    // in the file.
    for (const auto& [k, value] : fields)
        line[k - 1] = value;
    ASSERT_TRUE(SaveRichTextFile(path, line.join(u'/')));
    RestartApp();
    a().Form1();
}

void AppTest::Advance(int ms)
{
    platform::Clock::Advance(ms);
}

void AppTest::ProcessEvents()
{
    QCoreApplication::processEvents();
}
