#include "lesson_folder.h"

#include <QDir>
#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/rtf.h"

namespace bench {

LessonFolder::LessonFolder(const QString& course, const QString& lessonText, const QString& recording) : course(course)
{
    const QStringList folders = {QStringLiteral("Book/") + course, QStringLiteral("SETTING/studylist"),
                                 QStringLiteral("SETTING/booklist"), QStringLiteral("SETTING/Results")};
    for (const QString& folder : folders)
        QDir().mkpath(dir.filePath(folder));
    SaveRichTextFile(dir.filePath(QStringLiteral("Book/%1/1.dat").arg(course)), lessonText);
    SaveRichTextFile(dir.filePath(QStringLiteral("SETTING/booklist/%1.dat").arg(course)), QStringLiteral("^第一课^"));
    if (!recording.isEmpty()) {
        QDir().mkpath(dir.filePath(QStringLiteral("Sound/") + course));
        QFile::copy(recording, dir.filePath(QStringLiteral("Sound/%1/1.mp3").arg(course)));
    }
    SetProgramFolder(dir.path());
}

void LessonFolder::Open(Form1& w, int sentence) const
{
    SetProgramFolder(dir.path());
    w.CurrentBook = course;
    w.LessonIndex = 1;
    w.ShownSentenceNumber = sentence;
    w.lesson.LoadData();
}

Form1& LessonFolder::OpenInNewProgram(int mode) const
{
    Form1& w = (new App)->Form1();
    Open(w);
    w.ModeIndex = mode;
    w.modes.ModeSelect();
    return w;
}

QString SampleRecording()
{
    return QStringLiteral(YV_DATA_DIR "/Sound/日常英语口语句库/1.mp3");
}

}  // namespace bench
