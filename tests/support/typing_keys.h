#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include "support/course_fixture.h"

class Form1;
class QWidget;

// Keys as the running program receives them: a character typed into a box, pressed and released
// with the main window's key preview in place, and a key of the main window's keyboard map.
void TypeChar(QWidget* target, QChar c);
void PressMapKey(Form1& w, int code);

// Lesson 1 of course "英语口语句型速成" opened in a dictation mode by its tab, with the main window's key
// preview in place, as the running program receives keys and mouse events.
class DictationTest : public CourseTest
{
protected:
    using CourseTest::Press;
    void SetUp() override;
    // The lesson's records written (its wrong-word file gone), the program on the test (1) or
    // practice (0) choice, then the lesson opened from the course tree and the mode entered by its
    // tab (a dictation screen other than word dictation by its item of the dictation menu).
    void OpenIn(int mode, const QStringList& records, int testMode);
    void Press(int code) { PressMapKey(w(), code); }
};
