/*
 * Offers the open lesson's title and its textbook's name for editing and passes both to
 * SelfBooks::RenameCourse, which checks and applies them together. Form_Load fills the boxes
 * afresh at each load, and a one-shot timer then moves the focus to the title.
 */
#include "selfbooks/course_edit_window.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "platform/place_controls.h"

Form14::Form14()
{
    Design();
    Timer1.SetEnabled(false);
    Timer1.SetInterval(100);
    Timer1.Timer_ = [this] {
        Timer1.SetEnabled(false);
        Text1.SetFocus();
        // Puts the caret behind the last character, so typing extends the title.
        Text1.SetSelStart(int(Text1.Text().size()));
    };
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [] { app().Form14.Unload(); };
    ExitCommand.Click = [] { app().Form14.Unload(); };
}

void Form14::Design()
{
    DesignFrame(QStringLiteral("课程编辑"), 5670, 3165, 105, 165, 405, 180);
    Label2(0).SetContainer(this);
    // Label 1 is created at run time, and such an array element starts hidden, hence the
    // SetVisible below.
    Label2.Load(1);
    platform::PlaceLabel(Label2(0), *this, QStringLiteral("请输入当前课本名称："), 180, 645);
    platform::PlaceLabel(Label2(1), *this, QStringLiteral("请输入当前课程名称："), 180, 1650);
    Label2(1).SetVisible(true);
    DesignBoxFrame(1, 180, 990, 5340, 480);
    DesignTextBox(Text2, QStringLiteral("新宋体"), 9, 270, 1095, 5085, 300, false);
    DesignBoxFrame(0, 165, 1995, 5340, 480);
    DesignTextBox(Text1, QStringLiteral("新宋体"), 9, 255, 2100, 5145, 285, false);
    platform::PlaceButton(Command1, *this, QStringLiteral("确定"), 2790, 2655, 1365, 390);
    platform::PlaceButton(Command3, *this, QStringLiteral("取消"), 4185, 2655, 1320, 390);
}

void Form14::Form_Load()
{
    LoadEditorFrame(QStringLiteral("face02.jpg"));
    const Form1& w = app().Form1();
    Text1.SetText(w.lesson.LessonTitle());
    // Mid counts from 1, so 5 skips the four characters of "[自建]"; RenameCourse puts the mark back
    // in front.
    Text2.SetText(Mid(w.CurrentBook, 5));
    Timer1.SetEnabled(true);
}

// The window closes once both names are applied; a refused name keeps it open.
void Form14::Command1_Click()
{
    if (app().Form1().selfbooks.RenameCourse(Text1.Text(), Text2.Text()))
        app().Form14.Unload();
}
