/*
 * Builds a lesson's path from course and number, and saves lesson text to a given path.
 */
#include "lesson/lesson_file.h"

#include <QFileInfo>

#include "common/paths.h"
#include "common/rtf.h"
#include "common/strings.h"

QString LessonFilePath(const QString& course, int n, const QString& extension)
{
    return ProgramPath(QStringLiteral("\\Book\\") + SafeName(course) + u'\\' + CStr(n) + extension);
}

bool WriteLessonFile(const QString& path, const QString& text)
{
    if (path.isEmpty())
        return false;
    // Tested before the save: afterwards the file exists, and a new one would look like an old
    // one.
    const bool added = !QFileInfo::exists(path);
    if (!SaveRichTextFile(path, text))
        return false;
    if (added)
        ForgetFolderListing(QFileInfo(path).path());
    return true;
}
