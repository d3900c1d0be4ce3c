#include "catalog/title_list.h"

#include "common/strings.h"

bool ReadLessonTitles(const QString& text, QStringList& titles)
{
    titles.clear();
    const int length = Len(text);
    int p = 1;
    for (;;) {
        const int q = InStr(p + 1, text, QStringLiteral("^"));
        if (q == 0)
            return false;
        titles.append(Mid(text, p + 1, q - p - 1));
        if (q == length)
            return true;
        p = q;
    }
}
