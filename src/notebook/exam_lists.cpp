/*
 * Gathers the word lists in the order by which kLevelPoints scores them, position for position.
 */
#include "notebook/exam_lists.h"

#include "app/app.h"
#include "menus/menu_holder.h"

QStringList ExamLevelLists()
{
    const Form4& lists = app().Form4();
    return {lists.WordSort1, lists.WordSort2, lists.WordSort3, lists.WordSort4,
            lists.WordSort5, lists.WordSort6, lists.WordSort7};
}
