#pragma once

#include <QString>
#include <QStringList>

#include "support/lesson_fixture.h"

// A program folder with the sample course "日常英语口语句库" of two lessons and the five
// self-built textbooks under "自建课本": textbook k at PickNode k, its hundred lessons "第1课" …
// "第100课" after it, their title and results lists on disk, the program started on it.
class SelfBookTest : public LessonTest
{
protected:
    static const QString kCourse;

    void AddToProgramFolder() override;
    void SetUp() override;
    // Opens the sample course's first lesson, the default lesson, from the course tree.
    void OpenCourse();
    // Opens lesson n of textbook k from the course tree, as a click on its node does.
    void OpenBook(int k, int n);
    QString BookName(int k);
    QString LessonFile(int k, int n) { return QStringLiteral("Book/%1/%2.dat").arg(BookName(k)).arg(n); }
    // The records of a lesson file, in order.
    QStringList FileRecords(const QString& relative);
    QStringList Prompts();
    // A menu item of "自建课本" clicked.
    void ytm(int index);
};
