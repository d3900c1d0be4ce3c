#include "playback/playback.h"

#include "app/form1.h"
#include "common/strings.h"

namespace {
const QString kABSet = QStringLiteral("A-B复读");
}  // namespace

bool Playback::ABSectionSet() const
{
    return w.ABReadCommand.Caption() == kABSet;
}

// The tip beside the A-B button says what the next press does; it fits its text.
void Playback::ShowABTip(const QString& text)
{
    w.Label1(kABTipText).SetCaption(text);
    w.Picture7(kABTip).SetWidth(w.Label1(kABTipText).Width() + 150 * w.DpiRatio);
    w.Picture7(kABTip).SetVisible(true);
}

// One press: the first takes A from the player, every later one takes B; from the third on the
// section is read again from A with the mode's full read count.
void Playback::hms()
{
    w.ABPressCount = w.ABPressCount + 1;
    QString tip;
    if (w.ABPressCount == 1) {
        w.ABReadCommand.SetCaption(QStringLiteral("结束点"));
        VoiceGetPosition();
        w.S1 = CStr(w.GetCurrentPosition);
        tip = QStringLiteral("点击选取朗读结束点");
    }
    if (w.ABPressCount >= 2) {
        w.ABReadCommand.SetCaption(kABSet);
        VoiceGetPosition();
        w.S2 = CStr(w.GetCurrentPosition);
        tip = QStringLiteral("点击可进行A-B复读");
    }
    if (w.ABPressCount >= 3) {
        tip = QStringLiteral("点击“朗读”按钮恢复整句朗读");
        w.CurrentReadCount = 0;
        StartReading();
    }
    ShowABTip(tip);
}

void Playback::ClearABSection()
{
    w.ABReadCommand.SetCaption(QStringLiteral("A-B"));
    w.ABPressCount = 0;
    w.Picture7(kABTip).SetVisible(false);
}

void Playback::ABReadCommand_MouseDown(int, int, double, double)
{
    hms();
}

void Playback::ABReadCommand_MouseMove(int, int, double, double)
{
    if (w.ABPressCount != 0)
        return;
    w.ABReadCommand.SetCaption(QStringLiteral("开始点"));
    ShowABTip(QStringLiteral("点击选取朗读开始点"));
}
