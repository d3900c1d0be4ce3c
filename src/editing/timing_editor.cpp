#include "editing/editing.h"

#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "platform/msgbox.h"
#include "platform/vb.h"

namespace {
// Times are typed by the learner: a box that does not hold a number is refused.
bool IsTimeText(const QString& text)
{
    return IsNumeric(Trim(text));
}

void RefuseTimes()
{
    platform::MsgBox(QStringLiteral("请输入数字"), platform::vbInformation, QStringLiteral("提示"));
}
}  // namespace

void Editing::StepTimingBox(int box, double delta)
{
    platform::TextBox& text = w.Text1(box);
    text.SetText(CStr(Val(text.Text()) + delta));
}

// Both boxes go into fields 3 and 4 of the current sentence's record as they stand, every other
// character kept; a box that is not a number leaves the record as it was.
bool Editing::WriteTimingIntoRecord()
{
    const QString start = w.Text1(kTimingStartBox).Text(), end = w.Text1(kTimingEndBox).Text();
    if (!IsTimeText(start) || !IsTimeText(end)) {
        RefuseTimes();
        return false;
    }
    return StoreBoxTimes(w.f);
}

bool Editing::StoreBoxTimes(int n)
{
    QString record = w.BasicLabel(n).Caption();
    if (!SetRecordFields(record, 3, u'#', w.Text1(kTimingStartBox).Text(), w.Text1(kTimingEndBox).Text()))
        return false;
    w.BasicLabel(n).SetCaption(record);
    return true;
}

void Editing::TakeTimingPoint(int index)
{
    w.Text1(index == kTimingStartLink ? kTimingStartBox : kTimingEndBox).SetText(CStr(PlayerSeconds()));
    if (WriteTimingIntoRecord())
        w.lesson.SaveData();
    w.modes.SetFoc();
}

void Editing::PlayEditedTiming()
{
    if (!IsTimeText(w.Text1(kTimingStartBox).Text()) || !IsTimeText(w.Text1(kTimingEndBox).Text())) {
        RefuseTimes();
        return;
    }
    const double scale = w.Option3.Value() ? 1000 : 1;
    w.S1 = CStr(Val(w.Text1(kTimingStartBox).Text()) * scale);
    w.S2 = CStr(Val(w.Text1(kTimingEndBox).Text()) * scale);
    w.playback.SenPlayCommand_Click();
    w.modes.SetFoc();
    if (WriteTimingIntoRecord())
        w.lesson.SaveData();
    w.modes.SetFoc();
}

void Editing::SaveEditedTiming()
{
    if (WriteTimingIntoRecord())
        w.lesson.SaveData();
    w.modes.SetFoc();
}

// "修改": every sentence from the current one to the last is shifted by the batch amount, added to
// the times its record holds. The last sentence stays current, as the views show it.
void Editing::ShiftLaterTimings()
{
    const QString amountText = w.Text1(kTimingBatchBox).Text();
    if (!IsTimeText(amountText)) {
        RefuseTimes();
        return;
    }
    const double amount = Val(amountText);
    const int count = int(Val(w.SenCountLabel.Caption()));
    if (count < 1)
        return;
    for (int n = qBound(1, w.f, count); n <= count; ++n) {
        w.f = n;
        w.sentence.ShowCurrentSen();
        w.Text1(kTimingStartBox).SetText(CStr(Val(w.Text1(kTimingStartBox).Text()) + amount));
        w.Text1(kTimingEndBox).SetText(CStr(Val(w.Text1(kTimingEndBox).Text()) + amount));
        StoreBoxTimes(n);
    }
    const bool saved = w.lesson.SaveData();
    w.modes.SetFoc();
    if (saved)
        platform::MsgBox(QStringLiteral("修改完成"), platform::vbInformation, QStringLiteral("提示"));
}

void Editing::ShowBatchRow()
{
    w.Picture7(kTimingEditor).SetHeight(2300 * w.DpiRatio);
}

void Editing::CloseTimingEditor()
{
    w.Picture7(kTimingEditor).SetVisible(false);
    w.records.SetNumForm();
}
