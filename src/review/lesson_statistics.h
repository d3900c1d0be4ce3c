#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

#include "platform/control_array.h"
#include "platform/option_controls.h"
#include "platform/timer.h"
#include "platform/tool_window.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

class WordListSet;

// The lesson statistics window "课文统计": words with and without repeats, sentences, words per
// sentence, the share of the distinct words in each frequency class and exam level, a difficulty
// shown as ten squares and the reading speed, of the open lesson (本课) or of the whole course
// (本册, kept in \Book\<course>\Book.txt once counted). The figures live in the labels' captions;
// two one-shot timer passes compute them after the window has painted its busy banner.
class Form29 : public platform::ToolWindow
{
public:
    // Elements of the window's arrays.
    static constexpr int kRepeatedCaption = 1;      // Label6 "（重复）"
    static constexpr int kDistinctCaption = 2;      // Label6 "（不重复）"
    static constexpr int kPerSentenceCaption = 18;  // Label6 "每句单词数："
    static constexpr int kWordUnit = 24;            // Label6 "词"
    static constexpr int kPerUnit = 25;             // Label6 "/"
    static constexpr int kMinuteUnit = 26;          // Label6 "分"
    static constexpr int kFrequencyClasses = 6;     // Label7, Label8, Label11: other, one to five stars
    static constexpr int kExamLevels = 8;           // Label9, Label10, Label12: other, GRE … 初中
    static constexpr int kSquares = 10;             // Shape1 elements 1 to 10

    Form29();
    ~Form29() override;
    void Form_Load() override;
    void Option3_Click();
    void Option4_Click();
    void Label16_Click();
    void ExitCommand_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Command3_Click();

    // The text under analysis: "*" and each sentence record followed by "*".
    QString StatText;

    platform::Label TitleLabel;
    platform::OptionButton Option3;
    platform::OptionButton Option4;
    platform::Label Label16;
    platform::PictureBox Picture1;
    platform::Label Label2;
    platform::Label Label4, Label5, Label13, Label14, Label15, Label17, Label18;
    platform::ControlArray<platform::Label> Label6{"Form29.Label6"};
    platform::ControlArray<platform::Label> Label7{"Form29.Label7"}, Label8{"Form29.Label8"}, Label11{"Form29.Label11"};
    platform::ControlArray<platform::Label> Label9{"Form29.Label9"};
    platform::ControlArray<platform::Label> Label10{"Form29.Label10"};
    platform::ControlArray<platform::Label> Label12{"Form29.Label12"};
    platform::ControlArray<platform::Shape> Shape1{"Form29.Shape1"};
    platform::Timer Timer1;
    platform::Timer Timer2;

private:
    void Design();
    void DesignCaptions();
    void DesignRows();
    void ShowBusy(bool on);
    void psw();
    void BookWord();
    // Bars of 3000 twips at 100 % at every resolution; one whose percent reads "0%" hides.
    static void SizeBars(platform::ControlArray<platform::Label>& percents,
                         platform::ControlArray<platform::Label>& bars, int count);
    void LabelWidth1();
    void LabelWidth2();
    void ShapeWidth();
    void LessonSpeed();
    void PlaceFirstRows();
    void CountExamLevels();
    void ScoreDifficulty();
    void MeasureSpeed();
    void WriteCache();
    bool ReadCache();
    QString CachePath() const;
    // Whether a lesson file of the course was written after `since`.
    bool LessonFileNewerThan(const QDateTime& since) const;
    bool UsableCache(const QString& path, QStringList& values) const;
    const WordListSet& List(int k, bool examLevel);

    // The level lists as sets, made at the first pass that needs them.
    std::unique_ptr<WordListSet> lists_[12];
};
