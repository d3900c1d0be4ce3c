#pragma once

#include <QString>

#include "editing/editor_window.h"
#include "platform/list_controls.h"
#include "platform/timer.h"

// The add-sentence window "添加句子": an English sentence and its Chinese go into the lesson the
// two lists name (list index 0 = lesson 1), at the end. A one-shot timer puts the focus on the
// English box once the window stands.
class Form8 : public EditorWindow
{
public:
    Form8();
    void Form_Load() override;

    // "确定": the typed sentence appended to the chosen lesson, which then opens at it. False when
    // nothing was added (empty English, a failed read or save); the boxes then keep their text.
    bool Command1_Click();
    void Combo1_Click();
    void Combo2_Click();
    // The textbook and the lesson the window adds to.
    const QString& Book() const { return book_; }
    int Lesson() const { return lesson_; }

    platform::Label Label2;
    platform::Label Label3;
    platform::Label Label5;
    platform::Label Label7;
    platform::TextBox Text2;
    platform::TextBox Text3;
    platform::ComboBox Combo1;
    platform::ComboBox Combo2;
    platform::CommandButton Command1;
    platform::CommandButton Command2;
    platform::Timer Timer1;

private:
    void Design();
    // The lesson list from the textbook's title list: the titles up to its last "^".
    void FillLessonList(const QString& book);
    void Label7_Click();

    QString book_;
    int lesson_ = 1;
};
