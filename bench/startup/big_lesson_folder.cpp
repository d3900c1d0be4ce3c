// Prepares a program folder for timing start-up with a big lesson reopened: lesson 2 of the
// sample course becomes a generated lesson of the given number of sentences (300 unless told),
// the program opens it through its own course navigation and writes its own settings file, so
// that the next start reopens that lesson.
//   big_lesson_folder FOLDER [SENTENCES]     FOLDER: a copy of build/program
#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "platform/form.h"
#include "platform/media_backend.h"
#include "support/lesson_generator.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: big_lesson_folder FOLDER [SENTENCES]\n");
        return 2;
    }
    const int sentences = argc > 2 ? std::atoi(argv[2]) : 300;
    if (sentences < 1) {
        std::fprintf(stderr, "the number of sentences must be 1 or more\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    SetProgramFolder(QString::fromLocal8Bit(argv[1]));
    platform::SetTestMode(true);
    platform::SetMediaChoice(platform::MediaChoice::Fake);

    const QString lesson = ProgramPath(QStringLiteral("\\Book\\") + DefaultCourse() + QStringLiteral("\\2.dat"));
    if (lesson.isEmpty() || !SaveRichTextFile(lesson, bench::LessonText({.sentences = sentences}))) {
        std::fprintf(stderr, "cannot write the lesson into %s\n", argv[1]);
        return 1;
    }
    // Without a settings file the program starts on lesson 1 of the sample course; the next
    // lesson is the generated one.
    QFile::remove(ProgramPath(QStringLiteral("\\SETTING\\SetFile.dat")));
    App program;
    Form1& w = program.Form1();
    w.catalog.IntoNextLesson();
    if (w.CurrentBook != DefaultCourse() || w.LessonIndex != 2 || w.AllSenCount != sentences) {
        std::fprintf(stderr, "the program did not open the generated lesson (lesson %d, %d sentences)\n",
                     w.LessonIndex, w.AllSenCount);
        return 1;
    }
    w.settings.SetDat();
    std::printf("%s: lesson 2 of the sample course, %d sentences, reopened at the next start\n", argv[1], sentences);
    return 0;
}
