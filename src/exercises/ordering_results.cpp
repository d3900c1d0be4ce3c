#include "exercises/exercises.h"

#include <QStringList>

#include <cmath>

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/records.h"
#include "common/strings.h"
#include "lesson/formats.h"
#include "menus/menu_holder.h"

namespace {
// A sentence record has letter words to order when a token of its English field begins with a
// letter a to z.
bool HasLetterWords(const QString& record)
{
    for (const QString& token : MarkupTokens(RecordField(record, 1)))
        if (BeginsWithLetter(TokenText(token)))
            return true;
    return false;
}
}  // namespace

// An accuracy passes when it is greater than the pass mark.
bool Exercises::OrderPasses(double accuracy) const
{
    return accuracy > w.OrderRightRes;
}

// The last blank filled: the sentence's accuracy (its letter words of the words and wrong clicks,
// the quotient first) into field 13 of its record, the lesson saved, the panel and banner shown.
// A sentence without letter words has nothing to score.
void Exercises::ScoreOrderedSentence()
{
    const double words = w.SenWriteWordCount;
    if (words == 0)
        return;
    w.Picture7(kOrderingDoneBanner).SetVisible(true);
    const double share = words / (words + w.OrderWrongNum);
    w.OrderSenRes = std::floor(100 * share);
    w.Label1(kOrderingAccuracy).SetCaption(CStr(w.OrderSenRes) + u'%');
    QString record = w.BasicLabel(w.f).Caption();
    if (SetRecordField(record, 13, u'#', CStr(w.OrderSenRes))) {
        w.BasicLabel(w.f).SetCaption(record);
        w.lesson.SaveData();
    }
    OrderRes();
    ShowOrderingBanner();
}

void Exercises::ShowOrderingBanner()
{
    const double r = w.DpiRatio;
    const QString accuracy = QStringLiteral("本句正确率：") + CStr(w.OrderSenRes);
    QString text;
    if (!OrderPasses(w.OrderSenRes))
        text = accuracy + QStringLiteral("%，低于句子完成标准（正确率") + CStr(w.OrderRightRes) +
               QStringLiteral("%），您未能完成本句排序，请点击页面空白处重做");
    else if (w.Label1(kOrderingPassed).Caption() != w.Label1(kOrderingSentences).Caption())
        text = accuracy + QStringLiteral("%，您已完成本句排序，请点击页面空白处进入下一句");
    else
        text = accuracy + QStringLiteral("%，恭喜您已完成本课全部句子的排序，如需重新进行测试点击“再次测试”。");
    platform::Label& label = w.Label1(kOrderingDoneText);
    label.SetCaption(text);
    platform::PictureBox& banner = w.Picture7(kOrderingDoneBanner);
    banner.SetWidth(label.Width() + 260 * r);
    w.ModeShape(kOrderingDoneFrame).SetWidth(banner.Width());
    platform::Label& chinese = w.Label1(kOrderingChineseLine);
    chinese.SetTop(w.SenChineseLabel.Top());
    w.Label1(kOrderingChineseMask).SetTop(chinese.Top());
    banner.SetTop(chinese.Top() + chinese.Height() + 138 * r);
    w.Picture7(kOrderingPool).SetTop(banner.Top() + banner.Height() + 60 * r);
}

// The results panel from the stored accuracies: the current sentence's, the sentences passed and
// their average, the lesson score and the progress. A sentence without letter words has nothing
// to order: it counts as passed and stays out of the average.
// Each refresh hides "重新开始" of the ordering menu.
void Exercises::OrderRes()
{
    app().Form2().OrderRightSet(2).Visible = false;
    const double r = w.DpiRatio;
    const platform::PictureBox& banner = w.Picture7(kOrderingDoneBanner);
    const platform::Label& chinese = w.Label1(kOrderingChineseLine);
    w.Picture7(kOrderingPool).SetTop(banner.Visible() ? banner.Top() + banner.Height() + 60 * r
                                                      : chinese.Top() + chinese.Height() + 135 * r);
    const QString stored = RecordField(w.BasicLabel(w.f).Caption(), 13);
    const bool passed = !stored.isEmpty() && OrderPasses(Val(stored));
    w.Label1(kOrderingAccuracy).SetCaption(stored.isEmpty() ? QStringLiteral("-") : stored + u'%');
    w.Label1(kOrderingPassNote).SetCaption(passed ? QStringLiteral("（完成）") : QString());
    w.IconImage(kOrderingRightTick).SetVisible(passed);
    w.Label1(kOrderingWordCount).SetCaption(CStr(w.SenWriteWordCount));
    w.OrderClickNum = 0;
    if (stored.isEmpty())
        w.Label1(kOrderingClicks).SetCaption(QStringLiteral("0"));
    else if (Val(stored) != 0)
        w.Label1(kOrderingClicks).SetCaption(CStr(std::floor(w.SenWriteWordCount / (Val(stored) / 100))));
    FillOrderingCounts();
    LayOrderingRows();
}

// Sentence i's ordering result as the counts take it, read again only when its record changed.
const Exercises::OrderingValueOf& Exercises::OrderingValue(int i, const QString& record)
{
    if (orderingValues_.size() < size_t(i))
        orderingValues_.resize(size_t(i));
    OrderingValueOf& kept = orderingValues_[size_t(i - 1)];
    if (!kept.known || kept.record != record) {
        const bool scored = HasLetterWords(record);
        kept = {record, scored ? Val(RecordField(record, 13)) : 0, scored, true};
    }
    return kept;
}

// The passed sentences of the lesson, the sum and average of their accuracies and the lesson
// score; a lesson without a scored sentence has no ordering score.
void Exercises::FillOrderingCounts()
{
    const int count = int(Val(w.SenCountLabel.Caption()));
    w.Label1(kOrderingSentences).SetCaption(w.SenCountLabel.Caption());
    int passed = 0, scored = 0;
    w.OrderTotal = 0;
    for (int i = 1; i <= count && w.BasicLabel.Exists(i); ++i) {
        const OrderingValueOf& v = OrderingValue(i, w.BasicLabel(i).Caption());
        if (!v.scored) {
            ++passed;
        } else if (OrderPasses(v.value)) {
            w.OrderTotal = w.OrderTotal + v.value;
            ++passed;
            ++scored;
        }
    }
    w.Label1(kOrderingPassed).SetCaption(CStr(passed));
    qint64 average = 0;
    if (scored > 0 && IntDiv(w.OrderTotal, scored, average))
        w.OrderLesson = ThreeDigitScore(double(average));
    else
        w.OrderLesson.clear();
    w.Label1(kOrderingAverage).SetCaption(CStr(double(average)) + u'%');
    const bool all = w.Label1(kOrderingPassed).Caption() == w.Label1(kOrderingSentences).Caption();
    w.IconImage(kOrderingDoneIcon).SetVisible(all);
    w.Label1(kOrderingRetest).SetVisible(all);
    platform::Label& fill = w.Label1(kOrderingFill);
    fill.SetVisible(passed > 0);
    if (passed > 0 && count > 0)
        fill.SetWidth(w.Picture7(kOrderingTrack).Width() * (double(passed) / count));
}

// Row 5: the progress figures, pass label and done mark in a row; row 3: the tick and the note.
void Exercises::LayOrderingRows()
{
    const double r = w.DpiRatio;
    w.Label1(kOrderingSlash).SetLeft(platform::RightOf(w.Label1(kOrderingPassed)) + 75 * r);
    w.Label1(kOrderingSentences).SetLeft(platform::RightOf(w.Label1(kOrderingSlash)) + 75 * r);
    w.Label1(kOrderingSpacer).SetLeft(platform::RightOf(w.Label1(kOrderingSentences)) + 75 * r);
    w.Label1(kOrderingPass).SetLeft(platform::RightOf(w.Label1(kOrderingSpacer)) - 30 * r);
    w.IconImage(kOrderingDoneIcon).SetLeft(platform::RightOf(w.Label1(kOrderingPass)) + 60 * r);
    w.IconImage(kOrderingRightTick).SetLeft(platform::RightOf(w.Label1(kOrderingAccuracy)) + 120 * r);
    w.Label1(kOrderingPassNote).SetLeft(platform::RightOf(w.IconImage(kOrderingRightTick)) + 30 * r);
}

// After each left click on the pool: once every sentence has passed, the lesson's score joins
// its ordering history, and in an exam the ordering step ends. A lesson with no sentence to order
// has no score to store.
void Exercises::CompleteOrderingLesson()
{
    if (w.Label1(kOrderingPassed).Caption() != w.Label1(kOrderingSentences).Caption() || w.OrderLesson.isEmpty())
        return;
    StoreLessonScore(5, w.OrderLesson);
    if (ExamRunning())
        ExamStepHandOver(4, w.OrderLesson);
}
