#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "platform/control_array.h"
#include "platform/list_controls.h"
#include "platform/option_controls.h"
#include "platform/timer.h"
#include "platform/tool_window.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// One sentence's place in the difficulty order: 100 less its capped difficulty points as three
// digits ("000" hardest, "100" without a word), then its shown text.
struct SentenceDifficulty
{
    int sentence;
    QString key;
    QString text;
};

// The difficulty of every sentence of a lesson (records 1-based by position in the list), from
// the exam level of each word's base form as its first token in the lesson has it and whether
// that first token is new. examLists holds the seven exam-level lists 初中 to GRE, each word between
// "$" marks. Sorted hardest first; equal keys by text without regard to case, then by position.
std::vector<SentenceDifficulty> RankByDifficulty(const QStringList& records, const QStringList& examLists);

// The key-sentence selector "重点句选择器": every sentence of the open lesson as a row to tick,
// in lesson order or from the hardest sentence to the easiest. Confirming gives every ticked
// sentence the key mark and takes it from every other one, saves and reloads the lesson. It acts
// only on the lesson it was built for: another lesson open by then closes it unapplied.
class Form20 : public platform::ToolWindow
{
public:
    static constexpr int kHelpIcon = 2;  // IconImage the help icon beside the order buttons

    Form20();

    void Form_Load() override;
    void Timer2_Timer();
    void Timer3_Timer();
    void Option1_MouseUp();
    void Option2_MouseUp();
    void Command2_Click();
    void Command1_Click();
    void IconImage_Click(int Index);

    platform::Label Label1;
    platform::PictureBox Picture2;
    platform::ListBox List1;
    platform::ListBox List3;
    platform::PictureBox Picture1;
    platform::Label Label5;
    platform::Shape Shape1;
    platform::Label Label4;
    platform::OptionButton Option1;
    platform::OptionButton Option2;
    platform::CommandButton Command2;
    platform::CommandButton Command1;
    platform::Timer Timer2;
    platform::Timer Timer3;

private:
    void Design();
    void BindLesson();
    bool SameLesson() const;
    void ApplyTicks(const platform::ListBox& list);

    // The lesson the rows were built for.
    QString book_;
    int lesson_ = 0;
    QString lessonData_;
};
