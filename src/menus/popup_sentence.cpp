#include "menus/menus.h"

#include <algorithm>
#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"

namespace {
// The items that act on the current sentence: its key-sentence mark, its copy into a notebook or
// onto the clipboard, its note, its timing, its editing, splitting, merging and deletion, and
// the own recording made for it.
std::vector<const platform::Menu*> SentenceActions(Form2& m)
{
    return {&m.SetKeySen,  &m.WordSetSen, &m.ToNote,     &m.WordSetNote, &m.irk(8),     &m.WordSetAll,
            &m.irk(11),    &m.CopySen,    &m.HelpTool(1), &m.SenEdit(0), &m.SenEdit(1), &m.SenEdit(3),
            &m.TwoSen(0),  &m.TwoSen(1),  &m.ytm(8),     &m.ytm(11)};
}
}  // namespace

void Menus::PinPopupSentence()
{
    w.PopupBook = w.CurrentBook;
    w.PopupLesson = w.LessonIndex;
    w.PopupLessonMode = w.ShowLessonMode;
    w.PopupSen = w.f;
}

bool Menus::ReturnToPopupSentence(platform::Menu& item)
{
    const std::vector<const platform::Menu*> actions = SentenceActions(app().Form2());
    if (std::find(actions.begin(), actions.end(), &item) == actions.end())
        return true;
    if (w.CurrentBook != w.PopupBook || w.LessonIndex != w.PopupLesson || w.ShowLessonMode != w.PopupLessonMode)
        return false;
    if (w.f != w.PopupSen) {
        w.f = w.PopupSen;
        w.sentence.ShowCurrentSen();
        w.words.GetWord();
    }
    return true;
}
