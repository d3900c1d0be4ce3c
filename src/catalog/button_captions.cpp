#include "catalog/catalog.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"

namespace {
const QString kNextLesson = QStringLiteral("下一课");
const QString kEnterNextLesson = QStringLiteral("进入下一课");
const QString kFirstSentence = QStringLiteral("首句");
const QString kVideoTip = QStringLiteral("继续点击将进入下一课，点击“■”返回首句");
}  // namespace

// The first/next buttons of the study modes name what they will do: back to the first sentence
// (word) or on to the next lesson, as "自动跳转下一课" says. The end-of-lesson tips come into view
// only while they have a next lesson to announce.
void Catalog::CommandCaption()
{
    const bool next = app().Form2().AutoNextLesson.Checked;
    const double r = w.DpiRatio;
    w.LessonEndAction = next ? kEnterNextLesson : QStringLiteral("返回首句");
    w.WordEndAction = next ? kEnterNextLesson : QStringLiteral("返回首词");
    const QString sentence = next ? kNextLesson : kFirstSentence;
    for (platform::CommandButton* b : {&w.SenBegainCommand, &w.WriteCommand(0), &w.WriteModeCommand(3),
                                       &w.WordBegainCommand, &w.OrderModeCommand(0), &w.BackModeCommand(0)})
        b->SetCaption(sentence);
    w.VoiceModeCommand(0).SetCaption(next ? kNextLesson : QStringLiteral("首词"));
    if (!next) {
        w.Picture7(kEndTip).SetTop(-3085 * r);
        w.Picture7(kVideoLastSentenceTip).SetLeft(-4160 * r);
        return;
    }
    w.Label1(kVideoLastSentenceText).SetCaption(kVideoTip);
    w.Picture7(kVideoLastSentenceTip).SetWidth(w.Label1(kVideoLastSentenceText).Width() + 140 * r);
    w.Picture7(kEndTip).SetTop(2085 * r);
    w.Picture7(kVideoLastSentenceTip)
        .SetLeft(w.VideoBegainCommand.Left() + w.Picture4.Left() + w.VideoModePicture.Left());
}
