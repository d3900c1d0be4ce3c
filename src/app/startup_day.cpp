#include "app/startup.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "records/overview_panel.h"

namespace {
const QString kZero = QStringLiteral("0");
}  // namespace

// Today's figures go on during the same day and start from zero on a new one. The test is a
// plain comparison of the stored date text with today's, so any difference counts as a new day.
void StartUp::NewDay()
{
    double value = 0;
    QString text;
    if (Number(79, value))
        w.Label1(overview::kWordStudies.total).SetCaption(CStr(value));
    if (Field(80, text))
        w.Label1(kLastRunDate).SetCaption(text);
    if (w.LastDate != w.Label1(kLastRunDate).Caption()) {
        w.SenStudyData2 = QStringLiteral("*");
        w.Label1(overview::kSentences.today).SetCaption(kZero);
        w.WordStudyData2 = QStringLiteral("*");
        w.Label1(overview::kWords.today).SetCaption(kZero);
        for (int k : {overview::kNewSentences.today, overview::kSentenceStudies.today, overview::kNewWords.today,
                      overview::kWordStudies.today})
            w.Label1(k).SetCaption(kZero);
        w.TodayStudyTime = 0;
        w.Label1(overview::kReadingTime.today).SetCaption(kZero);
        w.TodayWordCount = 0;
        w.TodaySenCount = 0;
    } else {
        const std::pair<int, int> counters[] = {{81, overview::kNewSentences.today},
                                                {82, overview::kSentenceStudies.today},
                                                {83, overview::kNewWords.today},
                                                {84, overview::kWordStudies.today}};
        for (const auto& [field, label] : counters)
            if (Number(field, value))
                w.Label1(label).SetCaption(CStr(value));
        NumberInto(85, w.TodayStudyTime);
        NumberInto(86, w.TodaySpokenTime);
        w.TodayWordCount = Val(w.TM43);
        w.TodaySenCount = Val(w.TM44);
    }
    FirstDayOfUse();
}

// Field 87 holds the first day of use, "0" before it was ever set. A start without it (no
// settings file, or a damaged field) makes today the first day, so the study days count from a
// real date instead of staying unknown for good.
void StartUp::FirstDayOfUse()
{
    QString first;
    Field(87, first);
    first = Replace(first, QStringLiteral("-"), QStringLiteral("/"));
    if (first == kZero || !ParseDate(first).isValid())
        first = w.CurrentTime;
    const int blank = InStr(first, QStringLiteral(" "));
    w.FristDay = blank > 0 ? Left(first, blank - 1) : first;
    qint64 days = 0;
    if (DaysBetween(w.FristDay, w.CurrentTime, days))
        w.StudyDate = int(days + 1);
}

// Fields 1, 2, 3, 8, 33 and 72: where the learner was. Opening the lesson comes later; the
// dictation sub-mode is read first, so that the lesson opens on the chosen dictation screen.
void StartUp::CoursePosition()
{
    if (NumberInto(1, w.NodeIndex)) {
        w.ClickNodeIndex = w.NodeIndex;
        w.PrevNodeIndex = w.NodeIndex;
    }
    NumberInto(2, w.SavedSenIndex);
    // A saved mode that has no screen of its own (0, a damaged field, the mini strip, whose
    // earlier mode is not saved) would open the lesson with no study panel: the full text stays.
    int mode = 0;
    if (NumberInto(3, mode) && mode >= FullTextMode && mode <= ReverseDictationMode) {
        w.ModeIndex = mode;
        w.ReturnMode = mode;
        w.MaxLayoutMode = mode;
    }
    Field(33, w.WriteMode);
    QString text;
    if (Field(8, text) && IsNumeric(text))
        w.ClickMode = CInt(Val(text));
    w.SetFraction = -1000;
    Form2& m = app().Form2();
    for (int i : {4, 3, 2, 1, 0})
        m.WriteFraSet(i).Checked = false;
    CoverModeMenu();
    if (w.ModeIndex >= 1 && w.ModeIndex <= 11)
        w.modes.MoveTabMarker(w.ModeIndex);
    WordBrowseView();
}

// Cover mode 1 covers the Chinese (item 1), 2 the English (item 0), 3 both (item 2).
void StartUp::CoverModeMenu()
{
    Form2& m = app().Form2();
    for (int i : {1, 0, 2})
        m.RSW(i).Checked = false;
    static const int kItem[] = {-1, 1, 0, 2};
    if (w.ClickMode >= 1 && w.ClickMode <= 3)
        m.RSW(kItem[w.ClickMode]).Checked = true;
}

// Field 72: browsing ("1") and clicking out meanings ("2") read the lesson; any other view is the
// meaning choice with its panel and score item.
void StartUp::WordBrowseView()
{
    Form2& m = app().Form2();
    Field(72, w.ViewIndex);
    const QString view = w.ViewIndex;
    const bool reading = view == QStringLiteral("1") || view == QStringLiteral("2");
    m.WordLate(view == QStringLiteral("1") ? 0 : view == QStringLiteral("2") ? 1 : 2).Checked = true;
    w.SelectModePicture.SetVisible(!reading);
    for (platform::Menu* item : {&m.SelectPlayMode(0), &m.SelectPlayMode(1), &m.RecordModeRead, &m.RecordReadTime,
                                 &m.vju, &m.mbn, &m.RecordPlayRate, &m.WordToolColor})
        item->Visible = reading;
    m.SelectPlayMode(2).Visible = !reading;
    m.SelectPlayMode(3).Visible = !reading;
}
