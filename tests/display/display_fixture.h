/*
 * Opens a small lesson before each test and offers helpers that queue the font or colour a dialog
 * will return.
 */
#pragma once

#include <QString>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/common_dialog.h"
#include "support/lesson_fixture.h"

// A lesson of two sentences with one new word, open in the full text; the dialog answers queued.
class DisplayTest : public LessonTest
{
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // The script is reached through a static call and outlives one test, so leftover answers
        // would otherwise go to the next test's dialogs.
        platform::CommonDialog::script().Clear();
        WriteLesson(2, {Sen(QStringLiteral("One *two."), QStringLiteral("一二。")), Sen(QStringLiteral("Three."), QStringLiteral("三。"))});
        Open(2);
    }
    Form2& m() { return a().Form2(); }
    static void AnswerFont(const QString& name, float size, bool ok = true)
    {
        platform::FontSpec font;
        font.Name = name;
        font.Size = size;
        platform::CommonDialog::script().answers.push_back({ok, {}, font, 0});
    }
    // With ok false the answer stands for Cancel, yet still carries the colour.
    static void AnswerColour(platform::VbColor colour, bool ok = true)
    {
        platform::CommonDialog::script().answers.push_back({ok, {}, {}, colour});
    }
};
