#pragma once

#include <QColor>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <map>

#include "app/app.h"
#include "app/form1.h"
#include "common/dates.h"
#include "menus/menu_holder.h"
#include "support/app_test.h"

// The settings fields that hold the counters the study overview shows, as a run's close button
// writes them (1-based).
namespace stored {
constexpr int kStudyTime = 74, kSpokenTime = 75, kSentenceStudies = 76, kWordStudies = 79, kLastDate = 80,
              kNewSentencesToday = 81, kSentenceStudiesToday = 82, kNewWordsToday = 83, kWordStudiesToday = 84,
              kTodayStudyTime = 85, kTodaySpokenTime = 86, kFirstDay = 87;
// Slots TM35, TM36 and TM43 to TM46.
constexpr int kSentences = 145, kWords = 146, kTodaySpelledWords = 153, kTodaySpelledSentences = 154,
              kSpelledWords = 155, kSpelledSentences = 156;
}  // namespace stored

// How many keys each of the four key-set files holds: sentences ever studied (StudyData.dat),
// sentences of today (StudyData2.dat), words ever studied (WordData.dat, one record each) and
// words of today (WordData2.dat).
struct StoredKeys
{
    int sentences = 0, todaysSentences = 0, words = 0, todaysWords = 0;
};

// A started main window on a program folder with nothing but its empty settings folder, with helpers that start it again on the
// records a previous run of the same day left, show the study overview by its menu item and read
// its figures and star pictures.
class OverviewTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        SetTodayOverride(TestDay());
        UseProgramFolder(QStringLiteral("empty"));
        QDir().mkpath(ProgramFolder() + QStringLiteral("/SETTING"));    // where the close button writes
        w();
    }

    void TearDown() override
    {
        AppTest::TearDown();
        SetTodayOverride(QDate());
    }

    Form1& w() { return a().Form1(); }
    QString Figure(int index) { return w().Label1(index).Caption(); }
    void SetFigure(int index, const QString& text) { w().Label1(index).SetCaption(text); }
    void SetFigure(int index, int value) { SetFigure(index, QString::number(value)); }

    // Today for every start, the test clock's day.
    static QDate TestDay() { return QDate(2026, 3, 2); }
    // The first day of use that makes today study day `day`, as the settings file stores it; day 0
    // is a first day still to come.
    static QString FirstDayFor(int day)
    {
        const QDate first = TestDay().addDays(1 - day);
        return QStringLiteral("%1-%2-%3").arg(first.year()).arg(first.month()).arg(first.day());
    }

    // The program ended with its close button on the day of the test clock and started again on
    // study day `day`: the settings file it wrote with the fields given changed, the study and
    // reading times 0 unless given (each run's close adds its seconds), the key-set files holding
    // the keys counted.
    void StartOn(int day, std::map<int, QString> fields, const StoredKeys& keys = {})
    {
        fields.emplace(stored::kFirstDay, FirstDayFor(day));
        for (int time : {stored::kStudyTime, stored::kSpokenTime, stored::kTodayStudyTime, stored::kTodaySpokenTime})
            fields.emplace(time, QStringLiteral("0"));
        RestartWithSettings(fields);
        WriteKeySet(QStringLiteral("StudyData.dat"), keys.sentences, QStringLiteral("1%1"));
        WriteKeySet(QStringLiteral("StudyData2.dat"), keys.todaysSentences, QStringLiteral("1%1"));
        WriteKeySet(QStringLiteral("WordData.dat"), keys.words, QStringLiteral("word%1$1$$$$$$"));
        WriteKeySet(QStringLiteral("WordData2.dat"), keys.todaysWords, QStringLiteral("word%1"));
        RestartApp();
        w();
    }

    // 学习统计 > 学习概况, as the learner chooses it.
    void ShowOverview()
    {
        a().Form2().OpenWin(2).Click();
        ASSERT_TRUE(w().Picture7(46).Visible()) << "the menu item shows the overview";
    }

    // The two star pictures of the program folder, each a plain colour; either may be left out.
    void WriteStarPictures(bool unlit = true, bool lit = true)
    {
        QDir().mkpath(ProgramFolder() + QStringLiteral("/Bitmap"));
        if (unlit)
            WritePicture(QStringLiteral("Bitmap/Star_0.jpg"), Qt::gray);
        if (lit)
            WritePicture(QStringLiteral("Bitmap/Star_1.jpg"), Qt::yellow);
    }

    void WritePicture(const QString& relative, const QColor& colour)
    {
        QImage picture(20, 19, QImage::Format_RGB32);
        picture.fill(colour);
        picture.save(ProgramFolder() + QLatin1Char('/') + relative, "JPG");
    }

    // A row of five stars as the learner sees it: "*" lit, "." unlit, " " no picture.
    QString StarRow(int firstStar)
    {
        QString row;
        for (int k = firstStar; k < firstStar + 5; ++k) {
            const platform::Image& star = w().IconImage(k);
            if (star.Picture().isNull())
                row += QLatin1Char(' ');
            else
                row += star.PicturePath().endsWith(QStringLiteral("Star_1.jpg")) ? QLatin1Char('*') : QLatin1Char('.');
        }
        return row;
    }

private:
    // A key-set file of `count` keys, key k made from the pattern.
    void WriteKeySet(const QString& name, int count, const QString& pattern)
    {
        QString set = QStringLiteral("*");
        for (int k = 1; k <= count; ++k)
            set += pattern.arg(k) + u'*';
        QFile file(ProgramFolder() + QStringLiteral("/SETTING/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(set.toLatin1());
    }
};
