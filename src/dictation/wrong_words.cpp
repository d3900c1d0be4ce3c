#include "dictation/dictation.h"

#include "app/form1.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "dictation/lesson_lists.h"
#include "platform/save_notice.h"

// One more error on the base form of the word in hand, in the lesson's wrong-word file, which
// is written whole at once as plain text.
void Dictation::WrongWordList()
{
    const QString course = SafeName(w.CurrentBook);
    if (course.isEmpty() || w.WordTokenBase.isEmpty())
        return;
    const QString path = ProgramPath(QStringLiteral("\\Book\\") + course + u'\\' + CStr(w.LessonIndex) +
                                     QStringLiteral(".wro"));
    if (path.isEmpty())
        return;
    const QString text = CountWrongWord(w.WrongWordData, w.WordTokenBase);
    if (platform::TellIfUnsaved(SaveRichTextFile(path, text, RichFileType::Text), path))
        w.WrongWordData = text;
}
