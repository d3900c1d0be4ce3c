/*
 * Caption tests and placement arithmetic shared by the text layouts; apart from FlowAfter, which
 * moves a label, the functions only read and compute.
 */
#include "textview/text_rules.h"

#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "platform/windowless.h"

namespace textrules {

using platform::BottomOf;
using platform::RightOf;

namespace {
bool IsSmallLetter(QChar c)
{
    return c >= u'a' && c <= u'z';
}
}  // namespace

bool IsClosingLabel(const platform::Label& label)
{
    return label.Caption().startsWith(u'#');
}

// An empty caption counts as starting with a letter, so FlowAfter may wrap it.
bool StartsWithLetter(const QString& caption)
{
    return caption.isEmpty() || BeginsWithLetter(caption);
}

bool EndsWithSmallLetter(const QString& caption)
{
    return !caption.isEmpty() && IsSmallLetter(caption.back());
}

QString SentenceNumberCaption(int s)
{
    return (s < 10 ? QStringLiteral("0") : QString()) + CStr(s) + u'.';
}

double NoteIconLeft(const QString& lastCaption, double lastRight, double r)
{
    // Two spaces are tested first, as such a caption also ends with one.
    if (lastCaption.endsWith(QStringLiteral("  ")))
        return lastRight - 135 * r;
    if (lastCaption.endsWith(u' '))
        return lastRight - 45 * r;
    return lastRight + 30 * r;
}

// 0 means no wrapping, or a failed division. With r = 1, width 1000 and limit 400, 1045 over 400
// gives 2, so 3 lines.
int WrappedLineCount(double width, double limit, double r)
{
    qint64 q = 0;
    if (width <= limit || !IntDiv(width + 45 * r, limit, q))
        return 0;
    return int(q) + 1;
}

double HalfTwips(double height)
{
    qint64 q = 0;
    return IntDiv(height, 2, q) ? double(q) : 0;
}

void FlowAfter(platform::Label& label, const platform::Label& prev, double X, double margin)
{
    label.Move(RightOf(prev), prev.Top());
    label.SetVisible(true);
    // A caption opening with punctuation stays on the line even past the margin.
    if (StartsWithLetter(label.Caption()) && RightOf(label) > margin)
        label.Move(X, BottomOf(prev));
}

int SentenceWordLabelOf(Form1& w, const QString& word)
{
    for (int k = 1; k <= w.SenWordCount; ++k)
        if (w.SenWordLabel(k).Caption() == word)
            return k;
    // A partial match counts only without an exact one, so "he" prefers its own label to an
    // earlier "the".
    for (int k = 1; k <= w.SenWordCount; ++k)
        if (w.SenWordLabel(k).Caption().contains(word))
            return k;
    return 0;
}

}  // namespace textrules
