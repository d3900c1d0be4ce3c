#include "sentence/sentence.h"

#include "app/form1.h"
#include "platform/msgbox.h"

namespace {
void Tell(const QString& text)
{
    platform::MsgBox(text, platform::vbInformation, QStringLiteral("提示"));
}
}  // namespace

// The spelt badges of a sentence explain themselves; the dictation badge also opens the results.
void Sentence::TellSentenceSpelt()
{
    Tell(QStringLiteral("该句已拼写完成"));
}

void Sentence::SpeltBadge_Click()
{
    TellSentenceSpelt();
    w.scorewindows.ShowResults();
}

void Sentence::TellKeySentence()
{
    Tell(QStringLiteral("当前句为重点句"));
}
