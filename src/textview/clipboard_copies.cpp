#include "textview/textview.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/clipboard.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");

void PutOnClipboard(const QString& text)
{
    platform::Clipboard::Clear();
    platform::Clipboard::SetText(text);
}
}  // namespace

// The lesson as the text views show it: the number label when numbers are shown, the English
// line, the Chinese line when the full text shows Chinese, an empty line after every sentence.
QString TextView::LessonCopyText() const
{
    const bool numbers = app().Form2().ShowIndex.Caption == QStringLiteral("隐藏句子序号");
    QString text;
    for (int k = 1; k <= w.AllSenCount; ++k) {
        if (numbers)
            text += w.SenNumLabel(k).Caption();
        text += w.EnglishTextLabel(k).Caption() + kCrLf;
        if (w.AllChineseCheck != 0)
            text += w.ChineseTextLabel(k).Caption() + kCrLf;
        text += kCrLf;
    }
    return text;
}

// The current sentence: its English alone, or with its Chinese line and its note.
QString TextView::SentenceCopyText(int chineseCheck) const
{
    const QString english = w.EnglishTextLabel(w.f).Caption();
    if (chineseCheck == 0)
        return english;
    return english + kCrLf + w.ChineseTextLabel(w.f).Caption() + kCrLf + w.SenNoteText.Text();
}

QString TextView::ChineseCopyText() const
{
    const bool numbers = app().Form2().ShowIndex.Caption == QStringLiteral("隐藏句子序号");
    QString text;
    for (int k = 1; k <= w.AllSenCount; ++k)
        text += (numbers ? w.SenNumLabel(k).Caption() : QString()) + w.ChineseTextLabel(k).Caption() + kCrLf + kCrLf;
    return text;
}

void TextView::CopyTo()
{
    PutOnClipboard(LessonCopyText());
}

void TextView::AllSenCopyTo()
{
    PutOnClipboard(SentenceCopyText(w.AllChineseCheck));
}

void TextView::SenCopyTo()
{
    PutOnClipboard(SentenceCopyText(w.SenChineseCheck));
}

void TextView::CopyChinese()
{
    PutOnClipboard(ChineseCopyText());
}
