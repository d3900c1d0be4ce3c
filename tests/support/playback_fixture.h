#pragma once

#include <QString>
#include <QStringList>

#include <map>

#include "support/app_test.h"

class Form1;
class Form2;

namespace platform {
class Windowed;
}

// A program folder with the course "日常英语口语句库": lesson 1 of three timed sentences (0.5-2.0,
// 2.5-4.0, 4.5-6.25 seconds), lesson 2 of two, each with a voice file ten seconds long on the
// fake player; word sounds for "hello" and "hello there"; every other course of the catalogue with
// three lessons. The program starts on a settings file of an earlier run: Chinese reading off,
// continuous play on, the volumes automatic, each mode reading a sentence once, a second apart.
class PlaybackTest : public AppTest
{
public:
    // Fields of the settings file (1-based).
    enum Field : int {
        kRecordEngineField = 50,
        kEnglishVoiceField = 112,
        kEnglishRateField = 113,
        kChineseVoiceField = 121,
        kChineseReadCountField = 123,
        kChineseReadingField = 124,
        kVolumeModeField = 125,
        kSentenceVolumeField = 126,
        kWordVolumeField = 127,
        kContinuousPlayField = 134,
    };
    // The gap codes of the nine modes that repeat a sentence.
    static constexpr int kGapFields[] = {11, 13, 15, 17, 19, 37, 39, 44, 71};
    // The reading options the fixture's program starts on, by field.
    static std::map<int, QString> ReadingSettings();
    static QString Sen(const QString& english, const QString& chinese, const QString& start, const QString& end);

protected:
    void SetUp() override;
    // What a fixture adds to the program folder before the program starts on it.
    virtual void AddToProgramFolder() {}
    Form1& w();
    // The menus of every window.
    Form2& m();
    // A left click on sentence study's panel, beside its buttons and words: the reading pauses.
    void PauseBySentencePanel();
    // A key pressed and released the given number of times where the control has the focus.
    static void PressKeys(platform::Windowed& control, int key, int times = 1);

    // Writes lesson n of the course as the old control saved it.
    void WriteLesson(int n, const QStringList& records, const QString& course = QStringLiteral("日常英语口语句库"));
    // Writes lesson n of the course with the given plain text.
    void WriteLessonText(int n, const QString& text, const QString& course = QStringLiteral("日常英语口语句库"));
    // Opens lesson n in a study mode with a click on its node in the course tree, the mode entered
    // as the learner enters it, then goes on to the sentence with the next-sentence key.
    void Open(int n = 1, int sentence = 1, int mode = 1, const QString& course = QStringLiteral("日常英语口语句库"));
    // The sentence player's position, seconds, on the engine in use.
    double Position();
    bool Playing();
    // How many times the sentence player was sought to a position (ms) since the log was cleared.
    int Seeks(int ms) const;
    static QString Lesson1Path();
    // Keeps every job of the shared timer array pending once armed, so a test can see what the
    // player armed without the job itself running.
    void HoldTimerJobs();
};
