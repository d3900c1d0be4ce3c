#include "review/lesson_statistics.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "lesson/formats.h"
#include "review/course_statistics.h"
#include "review/statistics_figures.h"

namespace {
const platform::VbColor kSquareBorder = platform::RGB(199, 199, 199);
constexpr int kCacheValues = 20;

// Weights of the exam levels (index k: 0 other, 1 GRE … 7 初中) and of the frequency classes
// (0 other, 1 one star … 5 five stars) in the difficulty.
constexpr double kLevelWeights[] = {1.5, 4, 4, 4, 3, 3, 2, 1};
constexpr double kClassWeights[] = {2, 5, 4, 3, 2, 1};

// Courses whose recordings read every sentence twice: none of the courses here does.
const QStringList& SpeedDoubleBookList()
{
    static const QStringList list;
    return list;
}

// A cached value is a whole number, a one-decimal number or a whole percent.
bool CacheValueFits(const QString& v)
{
    const QString number = v.endsWith(u'%') ? v.chopped(1) : v;
    return !number.isEmpty() && IsNumeric(number) && !number.contains(u' ');
}
}  // namespace

// The second pass: the exam-level shares, the difficulty and the reading speed; a course count
// is cached for the next 本册.
void Form29::Timer2_Timer()
{
    Timer2.SetEnabled(false);
    CountExamLevels();
    LabelWidth2();
    ScoreDifficulty();
    ShapeWidth();
    MeasureSpeed();
    LessonSpeed();
    ShowBusy(false);
    WriteCache();
}

void Form29::CountExamLevels()
{
    int words = 0;
    for (const QString& base : DistinctBaseForms(StatText, words)) {
        int level = 1;
        while (level <= 7 && !List(level, true).Holds(base))
            ++level;
        const int k = level <= 7 ? 8 - level : 0;
        Label9(k).SetCaption(CStr(Val(Label9(k).Caption()) + 1));
    }
    const int distinct = int(Val(Label4.Caption()));
    for (int k = kExamLevels - 1; k >= 0; --k) {
        QString percent;
        if (PercentText(int(Val(Label9(k).Caption())), distinct, percent))
            Label10(k).SetCaption(percent);
    }
}

void Form29::LabelWidth2()
{
    SizeBars(Label10, Label12, kExamLevels);
}

void Form29::ScoreDifficulty()
{
    double level = 0, frequency = 0;
    for (int k = 0; k < kExamLevels; ++k)
        level += CaptionNumber(Label10(k).Caption()) * kLevelWeights[k];
    for (int k = 0; k < kFrequencyClasses; ++k)
        frequency += CaptionNumber(Label8(k).Caption()) * kClassWeights[k];
    const double length = LengthScore(CaptionNumber(Label14.Caption()));
    Label15.SetCaption(CStr(Int((Int(level) + Int(frequency) + length) / 3)));
}

void Form29::ShapeWidth()
{
    const int filled = DifficultySquares(CaptionNumber(Label15.Caption()));
    const platform::VbColor bar = Label11(5).BackColor();
    for (int i = 1; i <= kSquares; ++i) {
        Shape1(i).SetFillColor(i <= filled ? bar : platform::vbWhite);
        Shape1(i).SetBorderColor(i <= filled ? bar : kSquareBorder);
    }
}

// Words per minute over the summed sentence times; without any time the speed is 0 and has
// no class.
void Form29::MeasureSpeed()
{
    double seconds = 0;
    const int sentences = std::max(0, int(StatText.count(u'*')) - 1);
    qsizetype p = StatText.indexOf(u'*');
    for (int i = 0; i < sentences && p >= 0; ++i) {
        const qsizetype q = StatText.indexOf(u'*', p + 1);
        const QString record = StatText.mid(p + 1, q - p - 1);
        seconds += Val(RecordField(record, 4)) - Val(RecordField(record, 3));
        p = q;
    }
    double words = Val(Label5.Caption());
    if (SpeedDoubleBookList().contains(app().Form1().CurrentBook))
        words *= 2;
    double perSecond = 0;
    if (seconds > 0 && SafeDiv(words, seconds, perSecond))
        Label17.SetCaption(CStr(Int(perSecond * 60)));
    else
        Label17.SetCaption(QStringLiteral("0"));
}

void Form29::LessonSpeed()
{
    const double r = Ratio();
    auto after = [](platform::Label& label, const platform::Label& before, double gap) {
        label.SetLeft(before.Left() + before.Width() + gap);
    };
    after(Label6(kWordUnit), Label17, 60 * r);
    after(Label6(kPerUnit), Label6(kWordUnit), 30 * r);
    after(Label6(kMinuteUnit), Label6(kPerUnit), 30 * r);
    const double speed = CaptionNumber(Label17.Caption());
    Label18.SetCaption(speed > 0 ? SpeedClass(speed) : QString());
    after(Label18, Label6(kMinuteUnit), 60 * r);
}

QString Form29::CachePath() const
{
    return CourseStatisticsPath(app().Form1().CurrentBook);
}

// The twenty shown values of a course count, each closed by "\". A cache that could be shown
// stays as it is; a stale or damaged one gives way to the new count.
void Form29::WriteCache()
{
    const QString path = CachePath();
    QStringList cached;
    if (!Option4.Value() || path.isEmpty() || UsableCache(path, cached))
        return;
    QString text;
    for (const platform::Label* l : {&Label5, &Label4, &Label13, &Label14})
        text += l->Caption() + u'\\';
    for (int k = 5; k >= 0; --k)
        text += Label8(k).Caption() + u'\\';
    for (int k = 7; k >= 0; --k)
        text += Label10(k).Caption() + u'\\';
    text += Label15.Caption() + u'\\' + Label17.Caption() + u'\\';
    WriteTextFile(path, text);
}

// A lesson file written in the same tick of the file system's clock as the cache counts as newer:
// counting again is never wrong, keeping a stale count is.
bool Form29::LessonFileNewerThan(const QDateTime& since) const
{
    const Form1& w = app().Form1();
    const int lessons = std::clamp(int(Val(w.BookLessonCountLabel.Caption())), 0, 5000);
    for (int n = 1; n <= lessons; ++n) {
        const QFileInfo lesson(ProgramPath(QStringLiteral("\\Book\\") + SafeName(w.CurrentBook) + u'\\' + CStr(n) +
                                           QStringLiteral(".dat")));
        if (lesson.exists() && lesson.lastModified() >= since)
            return true;
    }
    return false;
}

// The cache's values when it can be shown: present, twenty values, each a figure (what follows
// the twentieth "\" is passed over), and counted after every lesson file of the course was last
// written. A lesson file removed since took the cache with it (ForgetCourseStatistics).
bool Form29::UsableCache(const QString& path, QStringList& values) const
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    const FileText read = ReadTextFile(path);
    values = read.text.split(u'\\');
    return read.status == ReadStatus::Ok && values.size() > kCacheValues &&
           std::all_of(values.begin(), values.begin() + kCacheValues, CacheValueFits) &&
           !LessonFileNewerThan(QFileInfo(path).lastModified());
}

// Shows the cached course figures; false when there is no cache or it is damaged or stale, and
// the course is then counted.
bool Form29::ReadCache()
{
    QStringList values;
    if (!UsableCache(CachePath(), values))
        return false;
    psw();
    int i = 0;
    for (platform::Label* l : {&Label5, &Label4, &Label13, &Label14})
        l->SetCaption(values[i++]);
    for (int k = 5; k >= 0; --k)
        Label8(k).SetCaption(values[i++]);
    for (int k = 7; k >= 0; --k)
        Label10(k).SetCaption(values[i++]);
    Label15.SetCaption(values[i++]);
    Label17.SetCaption(values[i++]);
    PlaceFirstRows();
    LabelWidth1();
    LabelWidth2();
    ShapeWidth();
    LessonSpeed();
    ShowBusy(false);
    return true;
}

void Form29::Command3_Click()
{
    if (!ReadCache())
        BookWord();
}

// "刷新" throws the course's cache away and counts the course again.
void Form29::Label16_Click()
{
    ForgetCourseStatistics(app().Form1().CurrentBook);
    BookWord();
}

QString CourseStatisticsPath(const QString& course)
{
    return ProgramPath(QStringLiteral("\\Book\\") + SafeName(course) + QStringLiteral("\\Book.txt"));
}

void ForgetCourseStatistics(const QString& course)
{
    const QString path = CourseStatisticsPath(course);
    if (!path.isEmpty() && IsInProgramFolder(path) && QFileInfo(path).isFile()) {
        QFile::remove(path);
        ForgetFolderListing(QFileInfo(path).path());
    }
}
