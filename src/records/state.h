#pragma once

#include <QString>

// Variables of this subsystem, kept on Form1 under their own names.
struct RecordsState
{
    // The study key sets, each a "*"-framed list of keys: every sentence ever studied, today's
    // sentences, the words studied with their counts, today's words.
    QString SenStudyData = QStringLiteral("*");
    QString SenStudyData2 = QStringLiteral("*");
    QString WordStudyData = QStringLiteral("*");
    QString WordStudyData2 = QStringLiteral("*");
    // The sentence key SenStudyAdd handled last, and the shown sentence's study count.
    QString LastStudySenKey;
    int SenStudyNum = 0;
    // Study and reading time in seconds, all days and today; sentence studies of all days; words
    // spelled and sentences typed today and of all days.
    double StudyTime = 0;
    double SpokenTime = 0;
    double SpokenNum = 0;
    double TodayStudyTime = 0;
    double TodaySpokenTime = 0;
    double TodayWordCount = 0;
    double TodaySenCount = 0;
    double WriteWordCount = 0;
    double WriteSenCount = 0;
};
