/*
 * Routes the events of the exercise screens to Exercises methods, and answers two questions for
 * the tests: whether an exam is on, and where a finished lesson score goes. connect wires word
 * fill-in first, then ordering, sentence recall and the two choice screens, and ends with the
 * random draw and the items on the menu form. The handlers set here hold a pointer or reference to
 * this one Exercises object, so it must live as long as the controls and menus can fire.
 */
#include "exercises/exercises.h"

#include "app/app.h"
#include "app/form1.h"
#include "exercises/recall_screen.h"
#include "menus/menu_holder.h"
#include "platform/clock.h"

namespace {
// The hint menu "填空提示" of word fill-in.
void BuildHintMenu(Form2& menus, Exercises& exercises)
{
    platform::Menu& menu = menus.WordCueMenu;
    // A further run of connect would otherwise append the same five items again.
    if (!menu.Items().empty())
        return;
    int index = 0;
    for (const char* caption : {"词义(F1)", "字母(F2)", "读词(F3)", "音标(F4)", "单词(F5)"}) {
        platform::Menu& item = menu.Add(QString::fromUtf8(caption));
        // index is captured by value, so each item keeps its own number: "读词(F3)", the third
        // caption, passes 2. By reference, the handlers would read a loop counter that no longer
        // exists.
        item.Click = [&exercises, index] { exercises.WordCueMenuSet_Click(index); };
        ++index;
    }
}
}  // namespace

void Exercises::connect()
{
    w.CurrentWordWriteText.Change = [this] { CurrentWordWriteText_Change(); };
    // The key code stays a reference through the lambda, so a change made by the handler reaches
    // the text box.
    w.CurrentWordWriteText.KeyPress = [this](int& KeyAscii) { CurrentWordWriteText_KeyPress(KeyAscii); };
    w.CurrentWordWriteText.MouseUp = [this](int Button, int, double, double) { CurrentWordWriteText_MouseUp(Button); };
    w.Command9.MouseDown = [this](int, int, double, double) { Command9_MouseDown(); };
    w.Command9.MouseUp = [this](int, int, double, double) { Command9_MouseUp(); };
    w.Command7.MouseUp = [this](int Index, int Button, int, double, double) { Command7_MouseUp(Index, Button); };
    w.CurrentWordTextLabel.Click = [this](int) { CurrentWordTextLabel_Click(); };
    w.CurrentWordSenLabel.MouseUp = [this](int Index, int, int, double, double) { CurrentWordSenLabel_MouseUp(Index); };
    w.CurrentWordModePicture.MouseDown = [this](int Button, int, double, double) { FillInResult_MouseDown(Button); };
    w.CurrentWordModePicture.MouseMove = [this](int, int, double, double) { FillInResult_MouseMove(); };
    w.CurrentWordModePicture.MouseUp = [this](int, int, double, double) { CurrentWordModePicture_MouseUp(); };
    ConnectOrdering();
    // This RecallScreen is a temporary, gone when the statement ends; a handler that captured its
    // address would be left dangling.
    RecallScreen(w).connect();
    // An option is a label and an image under the same index, and both lead to one handler, so a
    // click on either counts as the same answer.
    w.Label5.Click = [this](int Index) { ChoiceOption_Click(Index); };
    w.Image4.Click = [this](int Index) { ChoiceOption_Click(Index); };
    w.Label5.MouseMove = [this](int Index, int, int, double, double) { ChoiceOption_MouseMove(Index); };
    w.Image4.MouseMove = [this](int Index, int, int, double, double) { ChoiceOption_MouseMove(Index); };
    w.Label8.Click = [this](int Index) { ListenOption_Click(Index); };
    w.Image7.Click = [this](int Index) { ListenOption_Click(Index); };
    w.Label8.MouseMove = [this](int Index, int, int, double, double) { ListenOption_MouseMove(Index); };
    w.Image7.MouseMove = [this](int Index, int, int, double, double) { ListenOption_MouseMove(Index); };
    w.SoundChineseModePicture.Click = [this] { SoundChineseModePicture_Click(); };
    w.SoundChineseModePicture.MouseDown = [this](int Button, int, double, double) {
        SoundChineseModePicture_MouseDown(Button);
    };
    w.SoundChineseModePicture.MouseMove = [this](int, int, double, double) { SoundChineseModePicture_MouseMove(); };
    // The generator is deterministic: calling SeedListenDraw with a fixed number after connect
    // makes the draws repeatable.
    SeedListenDraw(unsigned(platform::Clock::NowMs()));
    Form2& menus = app().Form2();
    BuildHintMenu(menus, *this);
    // The exam calls this handler directly too, with 2 on entering its third step and with 0 or 1
    // when the kept options are restored.
    for (int k : {0, 1, 2})
        menus.ClickModeNum(k).Click = [this, k] { ClickModeNum_Click(k); };
}

void Exercises::ConnectOrdering()
{
    w.ShowClickLabel.MouseDown = [this](int Index, int, int, double, double) { ShowClickLabel_MouseDown(Index); };
    w.ShowClickLabel.MouseMove = [this](int Index, int, int, double, double) { ShowClickLabel_MouseMove(Index); };
    w.ShowClickLabel.MouseUp = [this](int Index, int Button, int, double, double) {
        ShowClickLabel_MouseUp(Index, Button);
    };
    w.OrderLabel.Click = [this](int Index) { OrderLabel_Click(Index); };
    w.OrderLabel.MouseMove = [this](int Index, int, int, double, double) { OrderLabel_MouseMove(Index); };
    // A press goes to the menu code with its button, while the release below drops the button and
    // acts alike for all of them.
    w.OrderModePicture.MouseDown = [this](int Button, int, double, double) {
        w.menus.PanelPress(Button, app().Form2().OrderSet);
    };
    w.OrderModePicture.MouseMove = [this](int, int, double, double) { OrderModePicture_MouseMove(); };
    w.OrderModePicture.MouseUp = [this](int, int, double, double) { OrderPool_Click(); };
    w.OrderModeCommand.Click = [this](int Index) { OrderModeCommand_Click(Index); };
    w.OrderModeCommand.MouseDown = [this](int Index, int Button, int, double, double) {
        OrderModeCommand_MouseDown(Index, Button);
    };
    w.OrderModeCommand.MouseMove = [this](int Index, int, int, double, double) { OrderModeCommand_MouseMove(Index); };
}

// The banner's visibility is the exam flag itself. StartExam shows it before restarting the tests,
// so those restarts already count as part of the exam, and hiding it ends the exam for every
// caller.
bool Exercises::ExamRunning() const
{
    return w.Picture7(kExamBanner).Visible();
}

// The single-exercise score window keeps the lesson scores; outside an exam it is shown first, on
// the tab of the mode whose score it takes. k is the score history's field.
void Exercises::StoreLessonScore(int k, const QString& score)
{
    // This comes before the score is handed over, also for a k without a case below: with k = 7
    // the window is prepared and wd3 gets the score, with k = 6 nothing is stored.
    w.scorewindows.ShowCompletionResults();
    switch (k) {
    case 5: w.scorewindows.wd1(score); break;
    case 7: w.scorewindows.wd3(score); break;
    case 10: w.scorewindows.wd4(score); break;
    case 12: w.scorewindows.wd5(score); break;
    default: break;
    }
}
