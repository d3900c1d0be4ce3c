#include "selfbooks/selfbooks.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "selfbooks/voice_maker.h"

// The save step of the voice-making window: its two boxes become the start and the end of the
// sentence it shows (fields 3 and 4), every other character kept. The first sentence never keeps
// a start of "0". Times that are no numbers, a negative start or a start not before the end are
// refused and the record stays.
void SelfBooks::SavePickSound()
{
    Form9* maker = app().Form9.IfLoaded();
    if (!maker)
        return;
    if (maker->Text3.Text() == QStringLiteral("0") && maker->Target().index == 1)
        maker->Text3.SetText(QStringLiteral("0.01"));
    double start = 0, end = 0;
    if (!CDbl(maker->Text3.Text(), start) || !CDbl(maker->Text4.Text(), end)) {
        platform::MsgBox(QStringLiteral("开始点和结束点必须是数字。"), platform::vbInformation, QStringLiteral("提示"));
        return;
    }
    if (start < 0 || start >= end) {
        platform::MsgBox(QStringLiteral("开始点不能小于0，并且必须小于结束点。"), platform::vbInformation,
                         QStringLiteral("提示"));
        return;
    }
    QString record;
    if (!w.editing.TargetRecord(maker->Target(), record) ||
        !SetRecordFields(record, 3, u'#', CStr(start), CStr(end)))
        return;
    w.editing.StoreTargetRecord(maker->Target(), record);
}
