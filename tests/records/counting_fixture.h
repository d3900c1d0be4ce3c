#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

#include "app/form1.h"
#include "common/records.h"
#include "records/overview_panel.h"
#include "support/lesson_fixture.h"
#include "support/lesson_opener.h"

// The course "英语口语句型速成" of the lesson fixture, with helpers that show a sentence and let its
// 10 ms counting job run, and that read back what was stored.
class CountingTest : public LessonTest
{
protected:
    // Whatever start-up counted, every set and figure starts empty.
    void SetUp() override
    {
        LessonTest::SetUp();
        Form1& form = w();
        for (QString* set : {&form.SenStudyData, &form.SenStudyData2, &form.WordStudyData, &form.WordStudyData2})
            *set = QStringLiteral("*");
        for (int k : {overview::kNewSentences.today, overview::kNewSentences.total, overview::kSentences.today,
                      overview::kSentences.total, overview::kSentenceStudies.today, overview::kSentenceStudies.total})
            form.Label1(k).SetCaption(QStringLiteral("0"));
        form.SpokenNum = 0;
        form.LastCountedSentenceKey.clear();
        form.Timer25(kCountStudiedSentenceJob).SetEnabled(false);
    }

    // Shows sentence f and lets the counting job run.
    void Study(int f)
    {
        Show(f);
        Advance(10);
    }
    void OpenAndCount(int n, int sentence = 1)
    {
        Open(n, sentence);
        Advance(10);
    }
    // Ten sentences without recording times (0 and 0), the ones named marked as key sentences.
    static QStringList UntimedWithKeys(std::initializer_list<int> keys)
    {
        QStringList records;
        for (int i = 1; i <= 10; ++i)
            records << Sen(QStringLiteral("Line."), QStringLiteral("第%1句").arg(i), QStringLiteral("0"),
                           QStringLiteral("0"));
        for (int k : keys)
            records[k - 1] += QStringLiteral("@#");
        return records;
    }
    QString Figure(int k) { return w().Label1(k).Caption(); }
    // A set of studied-sentence keys of lesson n: each the lesson's node in the course tree followed
    // by the sentence number, between "*" marks.
    QString KeysOf(int n, std::initializer_list<int> sentences)
    {
        const QString node = QString::number(CourseNodeOf(w(), QStringLiteral("英语口语句型速成")) + n);
        QString set = QStringLiteral("*");
        for (int f : sentences)
            set += node + QString::number(f) + u'*';
        return set;
    }
    // Record k of lesson n as the lesson file holds it.
    QString StoredRecord(int n, int k)
    {
        return ListRecord(ProgramText(QStringLiteral("Book/英语口语句型速成/%1.dat").arg(n)), k);
    }
    int StoredRecordCount(int n) { return ListRecordCount(ProgramText(QStringLiteral("Book/英语口语句型速成/%1.dat").arg(n))); }
    void WriteSetting(const QString& name, const QByteArray& bytes)
    {
        WriteProgramFile(QStringLiteral("SETTING/") + name, bytes);
    }
    QByteArray Setting(const QString& name) const { return ReadProgramFile(QStringLiteral("SETTING/") + name); }
};
