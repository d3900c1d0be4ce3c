#include "exercises/exercises.h"

#include <algorithm>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/place_controls.h"
#include "platform/vb.h"
#include "words/option_rows.h"

namespace {
const QString kUntested = QStringLiteral("（未测试）");
const QString kHeardRight = QStringLiteral("（正确）");
const QString kHeardWrong = QStringLiteral("（错误）");
}  // namespace

// Four translations for the shown sentence: its own as option 1 in a drawn row, the three others
// 100 ms later from the lesson's translations nearest in length (in sentence recall only).
void Exercises::ChineseSelect()
{
    const double r = w.DpiRatio;
    const int draw = 1 + int(listenDraw_() % 4u);
    for (int row = 0; row < 4; ++row) {
        const int k = kOptionRows[draw - 1][row];
        platform::Label& option = w.Label8(k);
        platform::FrameLabel(option, false);
        option.SetForeColor(platform::vbBlack);
        option.SetTop((30 + 400 * row) * r);
        w.Image7(k).SetTop(option.Top());
        w.Image7(k).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\option_0.bmp")));
    }
    w.ListenRightMark.SetVisible(false);
    w.ListenWrongMark.SetVisible(false);
    w.ListenMessageBox.SetVisible(false);
    w.Picture7(kListenResults).SetTop(1620 * r);
    w.Label8(1).SetCaption(w.SenChineseLabel.Caption());
    if (w.ModeIndex == SentenceRecallMode)
        w.Timer25(kListenChoiceJob).SetEnabled(true);
}

void Exercises::ListenOption_Click(int Index)
{
    w.ListenOptionIndex = Index;
    wcd();
}

void Exercises::ListenOption_MouseMove(int Index)
{
    for (int k = 1; k <= 4; ++k)
        w.Label8(k).SetForeColor(platform::vbBlack);
    w.Label8(Index).SetForeColor(platform::RGB(0, 0, 255));
}

// The clicked translation judged: the sentence uncovered, the answer marked, stored in field 16
// and counted; the last sentence of the lesson scores the test. A sentence answered once refuses
// further clicks.
void Exercises::wcd()
{
    if (w.Label1(kListenResult).Caption() != kUntested) {
        platform::MsgBox(w.Label1(kListenRetest).Visible()
                             ? QStringLiteral("本课句子已测试完成，请点击“再次测试”重新开始测试")
                             : QStringLiteral("该句子已进行过测试，请点击页面空白处进入下一句"),
                         platform::vbInformation, QStringLiteral("提示"));
        PlaceListenMessage();
        return;
    }
    const int k = w.ListenOptionIndex;
    if (k < 1 || k > 4)
        return;
    ShowWholeRecallSentence();
    w.Image7(k).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\option_1.bmp")));
    const bool right = w.Label8(k).Caption() == w.SenChineseLabel.Caption();
    ShowListenResult(right, k);
    QString record = w.BasicLabel(w.f).Caption();
    if (SetRecordField(record, 16, u'#', right ? kHeardRight : kHeardWrong)) {
        w.BasicLabel(w.f).SetCaption(record);
        w.lesson.SaveData();
    }
    if (CountTestAnswer(2, right, w.ChineseLesson)) {
        w.ListenMessage.SetCaption(QStringLiteral("本课测试完成，如需重新测试请点击“再次测试”"));
        w.ListenMessageBox.SetWidth(w.ListenMessage.Width() + 180 * w.DpiRatio);
        StoreLessonScore(12, w.ChineseLesson);
        if (ExamRunning())
            ExamStepHandOver(3, w.ChineseLesson);
    }
    PlaceListenMessage();
}

void Exercises::ShowListenResult(bool right, int k)
{
    const platform::Label& option = w.Label8(k);
    w.Label1(kListenResult).SetCaption(right ? kHeardRight : kHeardWrong);
    ShowListenTick(right);
    platform::Image& mark = right ? w.ListenRightMark : w.ListenWrongMark;
    mark.Move(option.Left() + option.Width() + 30 * w.DpiRatio, option.Top());
    mark.SetVisible(true);
    (right ? w.ListenWrongMark : w.ListenRightMark).SetVisible(false);
    if (!right)
        platform::FrameLabel(w.Label8(1), true);
    w.ListenMessage.SetCaption(right ? QStringLiteral("回答正确，请点击空白处进入下一句")
                                     : QStringLiteral("回答错误，请点击空白处进入下一句"));
    w.ListenMessageBox.SetWidth(w.ListenMessage.Width() + 180 * w.DpiRatio);
    w.ListenMessageBox.SetVisible(true);
}

void Exercises::ShowListenTick(bool right)
{
    platform::Image& tick = w.IconImage(kListenRightTick);
    tick.SetLeft(platform::RightOf(w.Label1(kListenResult)) + 15 * w.DpiRatio);
    tick.SetVisible(right);
}

// The message strip stands under "再次测试" once it shows, else at its height.
void Exercises::PlaceListenMessage()
{
    const platform::Label& retest = w.Label1(kListenRetest);
    platform::PictureBox& strip = w.ListenMessageBox;
    strip.SetTop(w.Picture7(kListenResults).Top() + retest.Top() +
                 (retest.Visible() ? retest.Height() + 90 * w.DpiRatio : 0));
    // Further left where a narrow window would cut it at the panel's right edge.
    const double room = w.SoundChineseModePicture.Width() - strip.Width() - 90 * w.DpiRatio;
    if (strip.Left() > room)
        strip.SetLeft(std::max(0.0, room));
}

// A click on the page goes on to the next sentence once this one is answered.
void Exercises::SoundChineseModePicture_Click()
{
    ListenResult_Click();
}

void Exercises::SoundChineseModePicture_MouseDown(int Button)
{
    w.menus.PanelPress(Button, app().Form2().ClickSet);
}

void Exercises::SoundChineseModePicture_MouseMove()
{
    for (int k = 1; k <= 4; ++k)
        w.Label8(k).SetForeColor(platform::vbBlack);
}
