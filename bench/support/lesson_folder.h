#pragma once

#include <QString>
#include <QTemporaryDir>

class Form1;

namespace bench {

// A program folder in a temporary directory, made the program folder: one course whose lesson 1
// holds the given text, the course's title list ("^第一课^"), and the study-list and results
// folders. recording: a file copied in as lesson 1's recording; none when empty.
class LessonFolder
{
public:
    LessonFolder(const QString& course, const QString& lessonText, const QString& recording = {});

    // Makes the folder the program folder again and opens lesson 1 in the main window at the
    // given sentence, as the course tree does.
    void Open(Form1& w, int sentence = 1) const;

    // A new program kept for the run (never destroyed, as bench::Kept keeps its programs) with
    // lesson 1 open in the screen of `mode`.
    Form1& OpenInNewProgram(int mode) const;

    const QString course;
    QTemporaryDir dir;
};

// The sample course's recording in the bundled program folder.
QString SampleRecording();

}  // namespace bench
