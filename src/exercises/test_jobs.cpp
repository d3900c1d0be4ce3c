/*
 * Timer jobs that complete the screens of the word tests: one fills labels 2 to 4 with wrong
 * translations, the other shows the message that the test is done. Each job first switches its own
 * timer off, so it runs once per start. The index given to WordTestDoneJob picks the label and
 * whether the choice strip is placed or the banner widened.
 */
#include "exercises/exercises.h"

#include <QStringList>

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"

namespace {
const QString kTestDone = QStringLiteral("恭喜您已完成本课单词测试，如需重新测试请点击“再次测试”或按Ctrl键");
}  // namespace

// The three wrong translations of listen-and-pick: the neighbours of the right one in the list
// of the lesson's Chinese lines sorted by length, so they are about as long as the right one.
void Exercises::ListenChoiceJob()
{
    w.Timer25(kListenChoiceJob).SetEnabled(false);
    const QStringList choices = ListenChoiceEntries();
    for (int k = 0; k < 3; ++k) {
        QString text = k < choices.size() ? choices[k] : QString();
        const int close = InStr(text, QStringLiteral("]"));
        // Only the text after "]" is shown; an entry without one, or a missing entry, leaves the
        // label empty.
        text = close > 0 ? Mid(text, close + 1) : QString();
        w.Label8(k + 2).SetCaption(Replace(text, QStringLiteral("*"), QString()));
    }
}

QStringList Exercises::ListenChoiceEntries()
{
    platform::ListBox& list = w.List5;
    const int count = list.ListCount();
    if (count == 0)
        return {};
    const QString key = QStringLiteral("]") + w.ChineseTextLabel(w.f).Caption() + QStringLiteral("*");
    int i = count - 1;
    for (int k = 0; k < count; ++k) {
        if (list.List(k).contains(key)) {
            i = k;
            break;
        }
    }
    // c counts the entries from the match to the list's end; below 4 the offsets shift back so as
    // not to run past it. With 10 entries and the match at 8, c is 2 and entries 6, 7 and 9 are
    // taken. Without a match, i stays on the last entry.
    const int c = count - i;
    int offsets[3] = {1, 2, 3};
    if (c == 3)
        offsets[0] = -1, offsets[1] = 1, offsets[2] = 2;
    else if (c == 2)
        offsets[0] = -2, offsets[1] = -1, offsets[2] = 1;
    else if (c == 1)
        offsets[0] = -3, offsets[1] = -2, offsets[2] = -1;
    QStringList entries;
    for (int offset : offsets) {
        list.SetListIndex(i + offset);
        entries << list.List(i + offset);
    }
    return entries;
}

void Exercises::WordTestDoneJob(int index)
{
    w.Timer25(index).SetEnabled(false);
    const double r = w.DpiRatio;
    const bool fillIn = index == kFillInTestDoneJob;
    platform::Label& text = w.Label1(fillIn ? kFillInDoneText : kChoiceTipText);
    text.SetCaption(kTestDone);
    if (!fillIn) {
        ShowChoiceStrip(w.Label1(kChoiceRetest).Top() + w.Label1(kChoiceRetest).Height() + 90 * r);
        return;
    }
    w.Picture7(kFillInDoneBanner).SetWidth(text.Width() + 180 * r);
    w.ModeShape(kFillInDoneFrame).SetWidth(w.Picture7(kFillInDoneBanner).Width());
}
