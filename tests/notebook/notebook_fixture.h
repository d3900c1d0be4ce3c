#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "app/app.h"
#include "app/form1.h"
#include "catalog/catalogue.h"
#include "common/records.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "support/course_fixture.h"
#include "support/lesson_fixture.h"
#include "support/lesson_opener.h"

// The course "英语口语句型速成" and the notebook course with its twenty notebooks "笔记1" to "笔记20",
// the program started on them, with helpers that click a sentence's first word with a key held and
// read back what was stored.
class NotebookTest : public LessonTest
{
protected:
    void AddToProgramFolder() override
    {
        QString titles = QStringLiteral("^");
        for (int i = 1; i <= 20; ++i)
            titles += QStringLiteral("笔记%1^").arg(i);
        WriteProgramFile(QStringLiteral("SETTING/booklist/%1.dat").arg(NotebookCourse()), titles.toUtf8());
    }
    void SetUp() override
    {
        LessonTest::SetUp();
        EnterMode(w(), FullTextMode);
        platform::MsgBox::script().Clear();
    }

    // Writes lesson 1 of 英语口语句型速成 and opens it at a sentence.
    void OpenLesson(const QStringList& records, int sentence = 1)
    {
        WriteLesson(1, records);
        Open(1, sentence);
    }
    // The full-text label of sentence s's first word.
    int FirstLabelOf(int s)
    {
        int sentence = 1;
        for (int k = 1; k <= w().AllWordCount; ++k) {
            if (sentence == s)
                return k;
            if (w().AllWordTextLabel(k).Caption().startsWith(u'#'))
                ++sentence;
        }
        return 0;
    }
    // A left click on sentence s's first word in the full text while key code is held.
    void ClickHolding(int key, int s)
    {
        int down = key;
        w().KeyDown(down, 0);
        ClickControl(w(), w().AllWordTextLabel(FirstLabelOf(s)));
        int up = key;
        w().KeyUp(up, 0);
    }
    void CtrlClick(int s) { ClickHolding(platform::vbKeyControl, s); }
    void ShiftClick(int s) { ClickHolding(platform::vbKeyShift, s); }

    // A stored record without what showing and counting it wrote (its study count and studied
    // mark, fields 14 and 15), so a record reads as the lesson was written.
    static QString Unstudied(QString record)
    {
        SetRecordFields(record, 14, u'#', QString(), QString());
        return record;
    }
    QString Stored(int k, const QString& course = QStringLiteral("英语口语句型速成"), int n = 1)
    {
        return Unstudied(ListRecord(ProgramText(QStringLiteral("Book/%1/%2.dat").arg(course).arg(n)), k));
    }
    QString NotebookText(int n = 1)
    {
        const QString text = ProgramText(QStringLiteral("Book/%1/%2.dat").arg(NotebookCourse()).arg(n));
        QString plain = QStringLiteral("*");
        for (int k = 1; k <= ListRecordCount(text); ++k)
            plain += Unstudied(ListRecord(text, k)) + u'*';
        return text.isEmpty() ? text : plain;
    }
    QStringList Prompts()
    {
        QStringList prompts;
        for (const auto& shown : platform::MsgBox::script().shown)
            prompts << shown.prompt;
        return prompts;
    }
    Form2& Menus() { return a().Form2(); }
};
