#pragma once

#include <QString>

// The one place that names and writes a lesson file; the lesson's own save, the sentence editing
// and the self-built textbooks all write through it.

// The file of lesson n of a course: "\Book\<course>\<n><extension>" under the program folder.
QString LessonFilePath(const QString& course, int n, const QString& extension = QStringLiteral(".dat"));
// Writes a lesson's text ("*", then each record followed by "*") through the text-file writer:
// a temporary file renamed over the old one, so a failed write leaves the file as it was. A file
// that was not there before is made known to the folder listings. False when the write failed;
// the caller tells it.
bool WriteLessonFile(const QString& path, const QString& text);
