/*
 * Routes the events of the main window's timers, buttons, engine options and word player to the
 * methods that run the reading. It only stores handlers and starts nothing; each one holds this
 * object's pointer, so the object must live as long as the events can fire.
 */
#include "playback/playback.h"

#include "app/form1.h"

void Playback::connect()
{
    w.ReadTimer.Timer_ = [this] { ReadTimer_Timer(); };
    w.Timer3.Timer_ = [this] { Timer3_Timer(); };
    w.Timer4.Timer_ = [this] { Timer4_Timer(); };
    w.Timer5.Timer_ = [this] { Timer5_Timer(); };
    w.Timer6.Timer_ = [this] { Timer6_Timer(); };
    w.Timer7.Timer_ = [this] { Timer7_Timer(); };
    w.Timer9.Timer_ = [this] { Timer9_Timer(); };
    w.Timer10.Timer_ = [this] { Timer10_Timer(); };
    w.Timer12.Timer_ = [this] { Timer12_Timer(); };
    w.Timer11.Timer_ = [this] { Timer11_Timer(); };
    w.Timer19.Timer_ = [this] { Timer19_Timer(); };

    w.SenPlayCommand.Click = [this] { SenPlayCommand_Click(); };
    w.SenNextCommand.Click = [this] { SenNextCommand_Click(); };
    w.SenBackCommand.Click = [this] { SenBackCommand_Click(); };
    w.SenBegainCommand.Click = [this] { SenBegainCommand_Click(); };
    // Moving over the button changes its caption only while ABPressCount is 0; the first press
    // makes it 1, and later moves leave the caption alone.
    w.ABReadCommand.MouseDown = [this](int b, int s, double x, double y) { ABReadCommand_MouseDown(b, s, x, y); };
    w.ABReadCommand.MouseMove = [this](int b, int s, double x, double y) { ABReadCommand_MouseMove(b, s, x, y); };
    w.RecordCommand.Click = [this] { RecordCommand_Click(); };
    w.RecordStopCommand.Click = [this] { RecordStopCommand_Click(); };
    w.UserVoiceCommand.Click = [this] { UserVoiceCommand_Click(); };
    w.RepeatCommand.Click = [this] { RepeatCommand_Click(); };

    // Tied to the mouse, not the value: ChooseBackupEngine sets Option3 in code and therefore
    // calls ChangePlayMode itself.
    w.Option3.MouseUp = [this](int, int, double, double) { Option3_MouseUp(); };
    w.Option4.MouseUp = [this](int, int, double, double) { Option4_MouseUp(); };
    w.MMControl3.Done = [this](int code) { MMControl3_Done(code); };
}
