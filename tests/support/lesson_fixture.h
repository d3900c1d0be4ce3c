#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

#include "support/app_test.h"

class Form1;

// A program folder with the course "课程甲" (title list "第一课", "第二课", "第三课", empty voice
// files, no study list yet), a course tree with the course at node 1 and lesson n at node n + 1,
// and helpers that write lessons and open them.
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
    Form1& w();

    // Writes lesson n of a course as the old control saved it (RTF).
    void WriteLesson(int n, const QStringList& records, const QString& course = QStringLiteral("课程甲"));
    void WriteProgramFile(const QString& relative, const QByteArray& bytes);
    // The plain text of a program file: an RTF file's text, or the file's text.
    QString ProgramText(const QString& relative) const;
    QString StudyList() const { return ProgramText(QStringLiteral("SETTING/studylist/课程甲.dat")); }

    // Opens lesson n of the course at a sentence, as the course tree does.
    void Open(int n, int sentence = 1, const QString& course = QStringLiteral("课程甲"));
    // Makes sentence f current, as the sentence commands do.
    void Show(int f);
};
