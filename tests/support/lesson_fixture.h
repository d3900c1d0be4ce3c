#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

#include "support/app_test.h"

class Form1;

// A program folder with the course "英语口语句型速成" (title list "第一课", "第二课", "第三课", empty voice
// files, no study list yet) and every other course of the catalogue with three lessons, the
// program started on it, and helpers that write lessons and open them as the learner does.
class LessonTest : public AppTest
{
public:
    // Word markup of a plain English sentence: each run of letters a word token
    // "^word$word$$$$$^", the text between words separator tokens. "*" before a word marks it new.
    static QString Markup(const QString& english);
    // A complete record of 16 fields; more sets fields 5 to 16 by number.
    static QString Sen(const QString& english, const QString& chinese, const QString& start = QStringLiteral("1"),
                       const QString& end = QStringLiteral("2"), const std::map<int, QString>& more = {});
    static QString LessonOf(const QStringList& records);
    // Sentences "Line." with the Chinese "第n句".
    static QStringList Numbered(int count);

protected:
    void SetUp() override;
    // What a fixture adds to the program folder before the program starts on it.
    virtual void AddToProgramFolder() {}
    Form1& w();

    // Writes lesson n of a course as the old control saved it (RTF).
    void WriteLesson(int n, const QStringList& records, const QString& course = QStringLiteral("英语口语句型速成"));
    void WriteProgramFile(const QString& relative, const QByteArray& bytes);
    // The plain text of a program file: an RTF file's text, or the file's text.
    QString ProgramText(const QString& relative) const;
    QString StudyList() const { return ProgramText(QStringLiteral("SETTING/studylist/英语口语句型速成.dat")); }

    // Titles "第k课" added to a course's title list up to the given count of lessons, then the
    // program started again on the folder, so that its course tree shows them.
    void AddLessonTitles(int lessons, const QString& course = QStringLiteral("英语口语句型速成"));
    // Opens lesson n of the course with a click on its node in the course tree, then goes on to the
    // sentence with the next-sentence key.
    void Open(int n, int sentence = 1, const QString& course = QStringLiteral("英语口语句型速成"));
    // A key through the main window's key preview, pressed and released.
    void Key(int code, int shift = 0);
    // Makes sentence f current with the next- or previous-sentence key, as far as the lesson goes;
    // the current sentence is shown again where it stands.
    void Show(int f);
};
