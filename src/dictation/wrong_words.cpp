#include "dictation/dictation.h"

#include <utility>

#include "app/form1.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "dictation/lesson_lists.h"
#include "platform/save_notice.h"

// One more error on the base form of the word in hand, in the lesson's wrong-word file, which
// is written whole at once as plain text. A file the lesson could not read is never written: the
// error goes uncounted, and that is told as a failed save.
void Dictation::WrongWordList()
{
    const QString course = SafeName(w.CurrentBook);
    if (course.isEmpty() || w.WordTokenBase.isEmpty())
        return;
    const QString path = ProgramPath(QStringLiteral("\\Book\\") + course + u'\\' + CStr(w.LessonIndex) +
                                     QStringLiteral(".wro"));
    if (path.isEmpty())
        return;
    if (w.WrongWordUnreadable) {
        w.WrongWordsUnsavedPath = path;
        return;
    }
    w.WrongWordData = CountWrongWord(w.WrongWordData, w.WordTokenBase);
    if (SaveRichTextFile(path, w.WrongWordData, RichFileType::Text))
        w.WrongWordsUnsavedPath.clear();
    else
        w.WrongWordsUnsavedPath = path;
}

// A file the lesson could not read whole is told as kept; one whose write failed, as failed.
void Dictation::TellWrongWordsUnsaved()
{
    if (w.WrongWordsUnsavedPath.isEmpty())
        return;
    const QString path = std::exchange(w.WrongWordsUnsavedPath, QString());
    if (w.WrongWordUnreadable)
        platform::TellKeptUnwritten(path);
    else
        platform::TellIfUnsaved(false, path);
}
