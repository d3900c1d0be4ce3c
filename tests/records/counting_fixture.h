#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

#include "app/form1.h"
#include "common/records.h"
#include "records/overview_panel.h"
#include "support/course_fixture.h"
#include "support/lesson_fixture.h"
#include "support/lesson_opener.h"

// The course "英语口语句型速成" of the lesson fixture, with helpers that show a sentence and let its
// 10 ms counting job run, that end a run with the close button and that read back what was stored.
class CountingTest : public LessonTest
{
protected:
    // A first start: no key set and no settings file, so every set and figure starts empty.
    void SetUp() override
    {
        LessonTest::SetUp();
        Form1& form = w();
        for (QString* set : {&form.SenStudyData, &form.SenStudyData2, &form.WordStudyData, &form.WordStudyData2})
            ASSERT_EQ(*set, QStringLiteral("*"));
        for (int k : {overview::kNewSentences.today, overview::kNewSentences.total, overview::kSentences.today,
                      overview::kSentences.total, overview::kSentenceStudies.today, overview::kSentenceStudies.total})
            ASSERT_EQ(form.Label1(k).Caption(), QStringLiteral("0")) << k;
        ASSERT_EQ(form.SpokenNum, 0);
    }
    // The run ended with the close button, which writes the settings file (today's date with it) and
    // the key sets; the next start on the same day reads today's sets as they are then.
    void EndTheRun() { ClickControl(w(), w().ExitCommand); }
    // Lesson n of the course open in sentence study, at its first sentence, counted.
    void OpenInSentenceStudy(int n)
    {
        OpenAndCount(n);
        EnterMode(w(), SentenceStudyMode);
    }
    // Word label k of the sentence-study panel clicked: the word is looked up and read, one study.
    void ClickSentenceWord(int k)
    {
        ClickControl(w(), w().SenWordLabel(k));
        Advance(100);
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
    // Record k of lesson n of a course as the lesson file holds it.
    QString StoredRecord(int n, int k, const QString& course = QStringLiteral("英语口语句型速成"))
    {
        return ListRecord(ProgramText(QStringLiteral("Book/%1/%2.dat").arg(course).arg(n)), k);
    }
    int StoredRecordCount(int n) { return ListRecordCount(ProgramText(QStringLiteral("Book/英语口语句型速成/%1.dat").arg(n))); }
    void WriteSetting(const QString& name, const QByteArray& bytes)
    {
        WriteProgramFile(QStringLiteral("SETTING/") + name, bytes);
    }
    QByteArray Setting(const QString& name) const { return ReadProgramFile(QStringLiteral("SETTING/") + name); }
};
