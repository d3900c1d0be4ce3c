#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "support/course_fixture.h"

namespace platform {
class Menu;
class Windowed;
}

// The bundled program folder as a learner gets it, started as a first start, with the default
// course's first lesson rewritten to hold new words, key sentences and a note: the lesson opens
// in the full text. The helpers reach the screens as the learner does (tab clicks, presses on
// controls, keys, the items of the popup menu a press opened) and read the writes that went to
// missing elements of the control arrays.
class StudyTest : public CourseTest
{
public:
    // The caption a menu item shows.
    static QString ShownCaption(const platform::Menu& item);
    // A write that a screen may make to an element that does not exist, with the reason.
    struct AllowedWrite
    {
        const char* array;
        int index;
        const char* why;
    };

protected:
    void SetUp() override;
    static QString StudyCourse();

    // A left click on a mode's tab; a right press and release at a control of a window.
    void ClickTab(int mode);
    static void RightClick(platform::Form& form, const platform::Control& c);
    // Types the text into a typing box as the keyboard does, one key after the other.
    static void Type(platform::Windowed& box, const QString& text);
    // Runs each shown and enabled item of the popup menu the last press opened, sub-menus
    // included, on the screen as the items before it left it, and answers what they ask; gives
    // the captions they show. Items that show a listed caption are left out.
    QStringList RunPopupItems(const QStringList& skip = {});
    // Runs the one shown and enabled item of that caption of the popup the last press opened, in a
    // sub-menu or not; false when it has none.
    bool RunPopupItem(const QString& caption);
    // The writes counted since the last clear that the list does not allow, as "Label1(320) x2".
    static QStringList InertWritesBut(const std::vector<AllowedWrite>& allowed = {});
};
