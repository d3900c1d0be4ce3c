/*
 * Sets up a program folder on a fixed day and starts the main form on it as often as a test asks.
 * The settings file links one run to the next: one run writes it, the helpers replace single
 * fields by position, and the next start comes after that.
 */
#include "support/startup_fixture.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QWidget>

#include "app/app.h"
#include "app/form1.h"
#include "app/startup.h"
#include "catalog/catalogue.h"
#include "common/dates.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "support/catalogue_lists.h"

namespace {
QString FixturesRoot()
{
    const QByteArray env = qgetenv("YV_FIXTURES");
    return QString::fromLocal8Bit(env);
}

QString SettingsPath()
{
    return ProgramPath(QStringLiteral("\\SETTING\\SetFile.dat"));
}
}  // namespace

void StartUpTest::SetUp()
{
    AppTest::SetUp();
    SetTodayOverride(QDate(2026, 3, 2));
    UseProgramFolder(QStringLiteral("catalog"));
    const QString sound = ProgramFolder() + QStringLiteral("/Sound/日常英语口语句库/");
    QDir().mkpath(sound);
    QDir().mkpath(ProgramFolder() + QStringLiteral("/SETTING/Results"));
    for (const char* n : {"1", "2", "3"})
        QFile::copy(FixturesRoot() + QStringLiteral("/media/tone3s.mp3"), sound + QLatin1String(n) + QStringLiteral(".mp3"));
    WriteCatalogueTitleLists(3, 3);
}

void StartUpTest::TearDown()
{
    AppTest::TearDown();
    SetTodayOverride(QDate());
}

Form1& StartUpTest::Start()
{
    return a().Form1();
}

Form1& StartUpTest::Restart()
{
    RestartApp();
    return Start();
}

void StartUpTest::WriteSettings(const QString& line)
{
    ASSERT_TRUE(SaveRichTextFile(SettingsPath(), line));
}

QString StartUpTest::SettingsField(int k)
{
    const FileText read = LoadRichTextFile(SettingsPath());
    // Fields are parted by slashes and k counts from 1: of "a/b/c", k = 2 gives "b". A k past the
    // last field gives an empty string.
    return read.text.split(u'/').value(k - 1);
}

void StartUpTest::PatchSettings(const std::map<int, QString>& fields)
{
    QStringList values = LoadRichTextFile(SettingsPath()).text.split(u'/');
    // The field must exist already, since operator[] does not lengthen the list.
    for (const auto& [k, value] : fields)
        values[k - 1] = value;
    WriteSettings(values.join(u'/'));
}

Form1& StartUpTest::RestartWithLessonAfterPaint()
{
    RestartApp();
    // A wait far past the test's, so that only the paint can open the lesson.
    StartUp::OpenLessonAfterFirstPaint(600000);
    return Start();
}

void StartUpTest::ShowUntilLessonOpens(Form1& w, QObject& watch)
{
    // Installed before Show, so that watch can see the first paint too.
    w.Window()->installEventFilter(&watch);
    w.Show();
    // Gives up after 400 rounds of at least 5 ms, about two seconds, without reporting it; the
    // caller has to check that the lesson opened.
    for (int i = 0; i < 400 && w.AllSenCount == 0; ++i) {
        ProcessEvents();
        QThread::msleep(5);
    }
    w.Window()->removeEventFilter(&watch);
}

Form1& StartUpTest::StartWithSettings(const std::map<int, QString>& fields)
{
    Start().settings.SetDat();
    PatchSettings(fields);
    return Restart();
}
