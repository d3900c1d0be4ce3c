#pragma once

#include <QDir>
#include <QFile>

#include "app/app.h"
#include "app/form1.h"
#include "support/lesson_opener.h"
#include "support/playback_fixture.h"

// The playback folder with a video course beside the audio one: lessons 1 and 2 of "走遍美国"
// hold the same sentences as the audio course's (three, then two), each with a video file ten
// seconds long on the fake player, and the audio course's title and results lists.
class VideoLessonTest : public PlaybackTest
{
protected:
    static QString Course() { return QStringLiteral("走遍美国"); }

    void AddToProgramFolder() override
    {
        const QString root = ProgramFolder();
        WriteLesson(
            1,
            {Sen(QStringLiteral("Good morning"), QStringLiteral("早上好"), QStringLiteral("0.5"),
                 QStringLiteral("2.0")),
             Sen(QStringLiteral("How are you"), QStringLiteral("你好吗"), QStringLiteral("2.5"), QStringLiteral("4.0")),
             Sen(QStringLiteral("Fine thanks"), QStringLiteral("很好谢谢"), QStringLiteral("4.5"),
                 QStringLiteral("6.25"))},
            Course());
        WriteLesson(2,
                    {Sen(QStringLiteral("See you"), QStringLiteral("再见"), QStringLiteral("1"), QStringLiteral("2")),
                     Sen(QStringLiteral("Bye now"), QStringLiteral("拜拜"), QStringLiteral("3"), QStringLiteral("4"))},
                    Course());
        QDir().mkpath(root + QStringLiteral("/Sound/") + Course());
        for (const char* n : {"1", "2"})
            QFile::copy(root + QStringLiteral("/Sound/日常英语口语句库/1.mp3"),
                        root + QStringLiteral("/Sound/") + Course() + u'/' + QLatin1String(n) + QStringLiteral(".wmv"));
        for (const char* list : {"booklist", "Results"})
            QFile::copy(root + QStringLiteral("/SETTING/%1/日常英语口语句库.dat").arg(QLatin1String(list)),
                        root + QStringLiteral("/SETTING/%1/").arg(QLatin1String(list)) + Course() + QStringLiteral(".dat"));
    }

    // Opens lesson n of the video course in a study mode, the video mode unless told, with a click
    // on its node in the course tree: the lesson, for its course to offer the mode, then the mode
    // entered and the lesson opened in it.
    void OpenVideo(int n = 1, int mode = VideoMode, const QString& course = Course())
    {
        if (w().ModeIndex != mode) {
            ClickLessonNode(w(), course, n);
            EnterMode(w(), mode);
        }
        ClickLessonNode(w(), course, n);
    }
};
