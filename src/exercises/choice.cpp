#include "exercises/exercises.h"

#include <algorithm>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "platform/msgbox.h"
#include "platform/place_controls.h"
#include "platform/vb.h"
#include "wordcard/word_card.h"

namespace {
const QString kUntested = QStringLiteral("（未测试）");
const QString kChosenRight = QStringLiteral("（选择正确）");
const QString kChosenWrong = QStringLiteral("（选择错误）");

void Highlight(platform::ControlArray<platform::Label>& options, int index)
{
    for (int k = 1; k <= 4; ++k)
        options(k).SetForeColor(platform::vbBlack);
    options(index).SetForeColor(platform::RGB(0, 0, 255));
}
}  // namespace

void Exercises::ChoiceOption_Click(int Index)
{
    w.SelectOptionIndex = Index;
    SelectClick();
}

void Exercises::ChoiceOption_MouseMove(int Index)
{
    Highlight(w.Label5, Index);
}

// The clicked meaning judged against the word's own: marked on the panel, and for a new word
// stored and counted. A word answered once refuses further clicks.
void Exercises::SelectClick()
{
    if (w.Label1(kChoiceResult).Caption() != kUntested) {
        platform::MsgBox(w.Label1(kChoiceRetest).Visible()
                             ? QStringLiteral("本课单词已测试完成，请点击“再次测试”重新开始测试")
                             : QStringLiteral("该单词已进行过测试，请点击页面空白处进入下一词"),
                         platform::vbInformation, QStringLiteral("提示"));
        return;
    }
    const int k = w.SelectOptionIndex;
    if (k < 1 || k > 4)
        return;
    const double r = w.DpiRatio;
    const platform::Label& option = w.Label5(k);
    w.Image4(k).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\option_1.bmp")));
    const bool right = option.Caption() == app().WordPictureForm().WordChineseTextLabel.Caption();
    w.Label1(kChoiceResult).SetCaption(right ? kChosenRight : kChosenWrong);
    w.words.PlaceChoiceResult();
    w.IconImage(kChoiceRightTick).SetVisible(right);
    platform::Image& mark = w.IconImage(right ? kChoiceRightMark : kChoiceWrongMark);
    mark.Move(option.Left() + option.Width() + (right ? 0 : 30 * r), option.Top());
    mark.SetVisible(true);
    w.IconImage(right ? kChoiceWrongMark : kChoiceRightMark).SetVisible(false);
    if (!right)
        platform::FrameLabel(w.Label5(1), true);
    platform::Label& message = w.Label1(kChoiceTipText);
    message.SetCaption(right ? QStringLiteral("回答正确，请点击页面空白处进入下一词")
                             : QStringLiteral("回答错误，请点击页面空白处进入下一词"));
    if (w.bmf.isEmpty())
        return;
    ShowChoiceStrip(w.Label1(kChoiceRetest).Top());
    CurrentSelectSave();
}

// The message strip sized to its message at `top` of the results panel: beside "再次测试", or
// further left where the message would run past the choice panel's right edge.
void Exercises::ShowChoiceStrip(double top)
{
    const double r = w.DpiRatio;
    platform::PictureBox& strip = w.Picture7(kChoiceTip);
    strip.SetWidth(w.Label1(kChoiceTipText).Width() + 180 * r);
    w.ModeShape(kChoiceTipFrame).SetWidth(strip.Width());
    const double room = w.SelectModePicture.Width() - w.Picture7(kChoiceResults).Left() - 90 * r;
    strip.Move(std::max(90 * r, std::min(w.Label1(kChoiceRetest).Left(), room - strip.Width())), top);
    strip.SetVisible(true);
}

// The choice result goes into the current word's token, is counted, and the last word of the
// lesson scores the test.
void Exercises::CurrentSelectSave()
{
    const QString result = w.Label1(kChoiceResult).Caption();
    QString record = w.BasicLabel(w.f).Caption();
    if (!StoreTokenResult(record, w.CurrentWriteIndex, 4, result))
        return;
    w.BasicLabel(w.f).SetCaption(record);
    w.lesson.SaveData();
    if (!CountTestAnswer(1, result == kChosenRight, w.SelectLesson))
        return;
    w.Timer25(kChoiceTestDoneJob).SetEnabled(true);
    StoreLessonScore(10, w.SelectLesson);
    if (ExamRunning())
        ExamStepHandOver(1, w.SelectLesson);
}
