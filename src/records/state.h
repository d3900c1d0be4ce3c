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
    // A key-set file that exists but could not be read at start-up: its set starts empty and is
    // not written back at exit, so the stored keys are kept.
    bool SenStudyDataUnread = false;
    bool SenStudyData2Unread = false;
    bool WordStudyDataUnread = false;
    bool WordStudyData2Unread = false;
    // The value ShownSentenceKey had when SenStudyAdd last ran, and the study count it has just
    // written into the shown sentence's record (0 from the start of every showing).
    QString LastCountedSentenceKey;
    double SenStudyNum = 0;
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
