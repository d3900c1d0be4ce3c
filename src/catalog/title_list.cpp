#include "catalog/title_list.h"

// Positions count from 0 here: the caret before a title is at p, the one after it at q.
bool ReadLessonTitles(const QString& text, QStringList& titles)
{
    titles.clear();
    const qsizetype last = text.size() - 1;
    for (qsizetype p = 0;;) {
        const qsizetype q = text.indexOf(u'^', p + 1);
        if (q < 0)
            return false;
        titles.append(text.sliced(p + 1, q - p - 1));
        if (q == last)
            return true;
        p = q;
    }
}
