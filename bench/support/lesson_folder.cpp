#include "lesson_folder.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <filesystem>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/rtf.h"

namespace bench {

namespace {
// The folder tree as a learner's copy of the program has it, made long before it is used: the
// program lists a folder changed within the last two seconds again at each look-up of a path in
// it, which only a folder made just now by the bench would pay.
void BackDateFolders(const QString& root)
{
    namespace fs = std::filesystem;
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::error_code error;
    const fs::path top = QFile::encodeName(root).toStdString();
    for (auto it = fs::recursive_directory_iterator(top, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_directory(error))
            fs::last_write_time(it->path(), longAgo, error);
    fs::last_write_time(top, longAgo, error);
}
}  // namespace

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
    BackDateFolders(dir.path());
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
