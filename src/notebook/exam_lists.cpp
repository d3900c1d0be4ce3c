#include "notebook/exam_lists.h"

QStringList ExamLevelLists()
{
    return QStringList(7);
}
