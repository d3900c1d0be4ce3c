#include "scorewindows/scorewindows.h"

#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/dates.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "common/text_file.h"
#include "exercises/controls.h"
#include "platform/save_notice.h"
#include "records/overview_panel.h"
#include "scorewindows/daily_points_file.h"
#include "scorewindows/lesson_progress.h"
#include "scorewindows/score_windows.h"

void ScoreWindows::connect()
{
}

void ScoreWindows::ShowResults()
{
    app().Form25().Show(platform::vbModeless, &w);
}

void ScoreWindows::ShowCompletionResults()
{
    Form25& window = app().Form25();
    const QString closing = QStringLiteral("（空格关闭）");
    if (!window.TitleLabel.Caption().endsWith(closing))
        window.TitleLabel.SetCaption(window.TitleLabel.Caption() + closing);
    if (w.Picture7(kExamBanner).Visible())
        return;
    window.Show(platform::vbModeless, &w);
    window.TakeKeys();
}

// The results icon IconImage(kResultsIcon) opens the score window and takes its pressed look.
void ScoreWindows::ResultsIcon_MouseDown()
{
    ShowResults();
    w.layout.PressIcon(35, 15);
}

void ScoreWindows::ShowExamScores()
{
    app().Form35().Show(platform::vbModeless, &w);
}

void ScoreWindows::ShowLessonProgress()
{
    app().Form3().Show(platform::vbModeless, &w);
}

void ScoreWindows::wd1(const QString& OrderLesson)
{
    app().Form25().wd1(OrderLesson);
}

void ScoreWindows::wd2()
{
    app().Form25().wd2();
}

void ScoreWindows::wd3(const QString& NewWordLesson)
{
    app().Form25().wd3(NewWordLesson);
}

void ScoreWindows::wd4(const QString& SelectLesson)
{
    app().Form25().wd4(SelectLesson);
}

void ScoreWindows::wd5(const QString& ChineseLesson)
{
    app().Form25().wd5(ChineseLesson);
}

void ScoreWindows::ExamWd5(const QString& TestNum)
{
    app().Form35().wd5(TestNum);
}

// A file that exists but cannot be read is never written over. One whose text cannot give it
// back (bytes that do not decode, a document cut short) is kept beside under a dated name, which
// is told, and a new file goes on with every record that could be read: the day's points are
// recorded again from then on. A damaged file that cannot be moved aside is told and kept.
QString ScoreWindows::RecordDailyPoints()
{
    w.records.StudyFace();
    const QString points = w.Label1(overview::kTodayPoints).Caption();
    const QString today = w.CurrentTime.isEmpty() ? TodayText() : w.CurrentTime;
    const QString path = ProgramPath(QStringLiteral("\\setting\\DateStudy.dat"));
    const FileText read = LoadRichTextFile(path);
    QString stored = read.status == ReadStatus::Ok ? Replace(read.text, QStringLiteral("\r\n"), QString()) : QString();
    if (read.status == ReadStatus::Ok && !read.clean) {
        const QString kept = KeepDamagedFile(path, Today());
        if (kept.isEmpty()) {
            platform::TellKeptUnwritten(path);
            return UpdateDailyPoints(stored, today, points);
        }
        ForgetFolderListing(QFileInfo(path).path());
        platform::TellDamagedKept(path, kept);
        stored = ReadableDailyRecords(stored);
    }
    const QString updated = UpdateDailyPoints(stored, today, points);
    if (read.status != ReadStatus::Failed)
        platform::TellIfUnsaved(SaveRichTextFile(path, updated), path);
    return updated;
}
