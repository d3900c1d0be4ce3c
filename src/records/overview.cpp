#include "records/records.h"

#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "platform/msgbox.h"
#include "records/overview_panel.h"

namespace {
using namespace overview;

// The overview's figures are texts; read as a number, a figure gives its leading number, 0 when
// it has none.
class Figures
{
public:
    explicit Figures(Form1& w) : w(w) {}

    double Value(int index) { return Val(w.Label1(index).Caption()); }
    QString Text(int index) { return w.Label1(index).Caption(); }
    void Set(int index, const QString& text) { w.Label1(index).SetCaption(text); }
    void Set(int index, double value) { Set(index, CStr(value)); }
    void Copy(int to, int from) { Set(to, Text(from)); }

    // A per-day average; a study day number of 0 leaves the figure as it was.
    void Average(int to, double total)
    {
        double perDay = 0;
        if (SafeDiv(total, w.StudyDate, perDay))
            Set(to, Int(perDay));
    }

private:
    Form1& w;
};

// a / b as a count per item: the decimal text cut (not rounded) after the first digit behind the
// point, then "次": 7 / 3 gives "2.3次", 6 / 3 gives "2次". A text in exponent form stays whole.
// Empty when b is 0.
QString RatioText(double a, double b)
{
    double r = 0;
    if (!SafeDiv(a, b, r))
        return QString();
    QString t = CStr(r);
    const int point = InStr(t, QStringLiteral("."));
    if (point > 0 && InStr(t, QStringLiteral("E")) == 0)
        t = Left(t, point + 1);
    return t + QStringLiteral("次");
}

// Int is taken once, over the sentence, word and time terms; the keyboard terms are whole.
double Points(double sentenceStudies, double words, double studySeconds, double readingSeconds,
              double spelledSentences, double spelledWords)
{
    return Int(5 * sentenceStudies + words + studySeconds / 20 + readingSeconds / 10) + 10 * spelledSentences +
           2 * spelledWords;
}
}  // namespace

// Recomputes every derived figure of the study overview and places the panel; its callers show
// the panel (the menu) or read today's points from it (the daily points window). The time
// figures stand still while the panel is open: both tickers stay off until its close button.
void Records::StudyFace()
{
    Figures fig(w);
    mbw();
    mbl();

    fig.Set(kSpelledWords.total, w.WriteWordCount);
    fig.Set(kSpelledSentences.total, w.WriteSenCount);
    fig.Average(kSpelledWords.average, fig.Value(kSpelledWords.total));
    fig.Average(kSpelledSentences.average, fig.Value(kSpelledSentences.total));
    fig.Set(kSpelledWords.today, w.TodayWordCount);
    fig.Set(kSpelledSentences.today, w.TodaySenCount);

    w.Timer25(kStudyTickerJob).SetEnabled(false);
    w.Timer25(kSpeakTickerJob).SetEnabled(false);
    PlaceOverview();

    fig.Set(kPerSentence.total, RatioText(fig.Value(kSentenceStudies.total), fig.Value(kNewSentences.total)));
    if (fig.Text(kWordStudies.total) == QStringLiteral("0"))
        fig.Set(kPerWord.total, QStringLiteral("0次"));
    else
        fig.Set(kPerWord.total, RatioText(fig.Value(kWordStudies.total), fig.Value(kNewWords.total)));

    w.TotalPoints = Points(fig.Value(kSentenceStudies.total), fig.Value(kNewWords.total), w.StudyTime, w.SpokenTime,
                           w.WriteSenCount, w.WriteWordCount);
    fig.Set(kTotalPoints, w.TotalPoints);

    for (const OverviewRow& row : {kNewSentences, kSentences, kWords, kSentenceStudies})
        fig.Average(row.average, fig.Value(row.total));
    fig.Copy(kPerSentence.average, kPerSentence.total);
    for (const OverviewRow& row : {kNewWords, kWordStudies})
        fig.Average(row.average, fig.Value(row.total));
    fig.Copy(kPerWord.average, kPerWord.total);
    double perDay = 0;
    if (SafeDiv(w.SpokenTime, w.StudyDate, perDay))
        fig.Set(kReadingTime.average, TimeText(Int(perDay)));
    if (SafeDiv(w.StudyTime, w.StudyDate, perDay))
        fig.Set(kStudyTime.average, TimeText(Int(perDay)));
    if (SafeDiv(fig.Value(kTotalPoints), w.StudyDate, perDay)) {
        w.DailyAveragePoints = Int(perDay);
        fig.Set(kAveragePoints, w.DailyAveragePoints);
    }

    TodayRatios();
    w.TodayPoints = Points(fig.Value(kSentenceStudies.today), fig.Value(kWordStudies.today), w.TodayStudyTime,
                           w.TodaySpokenTime, w.TodaySenCount, w.TodayWordCount);
    fig.Set(kTodayPoints, w.TodayPoints);

    if (w.StudyDate == 1)
        FirstDayCopies();
    else
        for (int header : kAverageHeaders)
            fig.Set(header, CStr(w.StudyDate) + QStringLiteral("天平均"));

    StudyStar();
    w.playback.VoicePause();
}

// Centred on the main window, 760 twips right of the centre, but never left of the sentence-study
// panel; each half is taken of the whole-twip value, dropping the remainder.
void Records::PlaceOverview()
{
    platform::PictureBox& panel = w.Picture7(kPanel);
    qint64 half = 0, panelHalf = 0;
    if (IntDiv(CLng(w.Width()), 2, half) && IntDiv(CLng(panel.Width()), 2, panelHalf)) {
        double left = double(half - panelHalf) + 760 * w.DpiRatio;
        if (left < w.SenModePicture.Left())
            left = w.SenModePicture.Left();
        panel.SetLeft(left);
    }
    if (IntDiv(CLng(w.Height()), 2, half) && IntDiv(CLng(panel.Height()), 2, panelHalf))
        panel.SetTop(double(half - panelHalf));
}

// Today's studies per sentence and per word. A day without sentences keeps the sentence figure as
// it was; a day without words, or without word studies, reads "0次".
void Records::TodayRatios()
{
    Figures fig(w);
    if (fig.Value(kSentences.today) > 0)
        fig.Set(kPerSentence.today, RatioText(fig.Value(kSentenceStudies.today), fig.Value(kSentences.today)));
    if (fig.Value(kWords.today) > 0)
        fig.Set(kPerWord.today, RatioText(fig.Value(kWordStudies.today), fig.Value(kWords.today)));
    if (fig.Text(kWords.today) == QStringLiteral("0") || fig.Text(kWordStudies.today) == QStringLiteral("0"))
        fig.Set(kPerWord.today, QStringLiteral("0次"));
}

// On the first study day today is all there is: today and the average show the totals, and the
// new sentences and words are those studied. The copies become the counters' values.
void Records::FirstDayCopies()
{
    Figures fig(w);
    fig.Copy(kTodayPoints, kTotalPoints);
    fig.Copy(kAveragePoints, kTotalPoints);
    for (const OverviewRow& time : {kStudyTime, kReadingTime}) {
        fig.Copy(time.today, time.total);
        fig.Copy(time.average, time.total);
    }
    fig.Copy(kWordStudies.today, kWordStudies.total);
    fig.Copy(kWordStudies.average, kWordStudies.total);
    fig.Copy(kNewWords.today, kNewWords.total);
    fig.Copy(kSentenceStudies.today, kSentenceStudies.total);
    fig.Copy(kSentenceStudies.average, kSentenceStudies.total);
    fig.Copy(kPerSentence.average, kPerSentence.today);
    fig.Copy(kPerSentence.total, kPerSentence.today);
    fig.Copy(kNewSentences.today, kSentences.today);
    fig.Copy(kNewSentences.average, kSentences.average);
    fig.Copy(kNewSentences.total, kSentences.total);
    fig.Copy(kNewWords.average, kWords.average);
    fig.Copy(kNewWords.total, kWords.total);
}

void Records::WireOverview()
{
    w.GotFocus = [this] { Form_GotFocus(); };
    w.LostFocus = [this] { Form_LostFocus(); };
    w.Frame1.MouseMove = [this](int Index, int, int, double, double) { Frame1_MouseMove(Index); };
}

// The overview stopped the time counters while it was open.
void Records::CloseStudyOverview()
{
    w.Picture7(overview::kPanel).SetVisible(false);
    w.Timer25(kStudyTickerJob).SetEnabled(true);
    w.Timer25(kSpeakTickerJob).SetEnabled(true);
}

void Records::ShowScoringRules()
{
    static const char kScoringRules[] =
        "学习1句（次）：+5分\r\n"
        "学习1词（次）：+1分\r\n"
        "拼写1句（次）：+10分\r\n"
        "拼写1词（次）：+2分\r\n"
        "朗读1分钟：+5分\r\n"
        "学习1分钟：+3分\r\n"
        "【注意】句子和单词需要使用键盘输入（不使用填写功能）才能计入拼写次数。";
    platform::MsgBox(QString::fromUtf8(kScoringRules), platform::vbInformation, QStringLiteral("计分标准"));
}
