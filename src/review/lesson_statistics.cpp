/*
 * Counts the words, base forms and sentences of a lesson or a whole course and shows the shares as
 * percentages and bars. Each count starts by putting the text into StatText, raising a busy notice
 * and starting Timer1, whose handler does the first pass and then starts Timer2. The labels double
 * as storage: hidden count captions hold the tallies as text, and later steps read them back.
 * Since tallies are added to what a caption holds, psw must zero them before a repeated count.
 */
#include "review/lesson_statistics.h"

#include <QSet>

#include <algorithm>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "lesson/formats.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "platform/place_controls.h"
#include "review/statistics_figures.h"

namespace {
const platform::VbColor kBarColour = platform::RGB(53, 114, 191);

// Frequency class k (5 five stars … 1 one star, 0 other): its caption and row.
struct Row
{
    int k;
    const char* caption;
    double top;
};
constexpr Row kClassRows[] = {{5, "五星级：", 2655}, {4, "四星级：", 2985}, {3, "三星级：", 3315},
                              {2, "二星级：", 3645}, {1, "一星级：", 3960}, {0, "其他：", 4290}};
// Here k runs from 7 down to 0 and picks the elements of Label9, Label10 and Label12, as the class
// rows do for Label7, Label8 and Label11.
constexpr Row kLevelRows[] = {{7, "初中：", 4995}, {6, "高中：", 5325}, {5, "四级：", 5655}, {4, "六级：", 5985},
                              {3, "雅思：", 6315}, {2, "托福：", 6645}, {1, "GRE：", 6975}, {0, "其他：", 7305}};

// Puts a label that sizes itself to its text at gap twips (scaled) right of another's right edge.
void After(platform::Label& label, const platform::Label& before, double gap)
{
    label.SetLeft(before.Left() + before.Width() + gap);
}

void Add(platform::Label& label, int n)
{
    // The caption is the running total: "12" plus 1 becomes "13".
    label.SetCaption(CStr(Val(label.Caption()) + n));
}
}  // namespace

Form29::Form29() : ToolWindow("Form29.IconImage")
{
    // Design runs before the handlers are assigned, so setting Option3's value in it cannot start
    // a count.
    Design();
    Option3.Click = [this] { Option3_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    Label16.Click = [this] { Label16_Click(); };
    ExitCommand.Click = [this] { ExitCommand_Click(); };
    Timer1.Timer_ = [this] { Timer1_Timer(); };
    Timer2.Timer_ = [this] { Timer2_Timer(); };
}

// Defined here, where WordListSet is a complete type, as the unique_ptr elements of lists_ need in
// order to delete their sets.
Form29::~Form29() = default;

void Form29::Design()
{
    Move(0, 0, 6420, 8445);
    DesignTitleBand(QStringLiteral("课文统计"), TitleLabel, {90, 135, 390, 165, 5775});
    ExitCommand.SetTabStop(false);
    for (platform::OptionButton* o : {&Option3, &Option4}) {
        o->SetContainer(this);
        o->SetBackColor(platform::RGB(240, 247, 255));
        o->SetFont({QStringLiteral("新宋体"), 9});
    }
    Option3.SetCaption(QStringLiteral("本课"));
    Option3.Move(195, 600, 900, 270);
    Option3.SetValue(true);
    Option4.SetCaption(QStringLiteral("本册"));
    Option4.Move(1275, 600, 900, 270);
    platform::PlaceLabel(Label16, *this, QStringLiteral("刷新"), 5880, 630);
    Label16.SetFontUnderline(true);
    Label16.SetForeColor(platform::RGB(0, 0, 128));
    Label16.SetMousePointer(platform::vbCustom);
    Label16.SetVisible(false);
    DesignCaptions();
    DesignRows();
    Picture1.SetContainer(this);
    Picture1.SetBorderStyle(0);
    Picture1.SetBackColor(platform::RGB(240, 247, 255));
    Picture1.SetVisible(false);
    platform::PlaceLabel(Label2, Picture1, QStringLiteral("正在进行课文统计，请稍候..."), 1800, 3000);
    // Both timers start disabled and serve as one-shot delays: a step enables one, and control
    // returns to the event loop before the work begins.
    for (platform::Timer* t : {&Timer1, &Timer2}) {
        t->SetInterval(10);
        t->SetEnabled(false);
    }
}

void Form29::DesignCaptions()
{
    const struct { int index; const char* caption; double left, top; bool bold; } captions[] = {
        {0, "综合统计：", 225, 960, true},    {1, "（重复）", 1500, 1305, false},  {2, "（不重复）", 3000, 1305, false},
        {3, "单词数量：", 225, 1305, false},  {4, "句子数量：", 225, 1635, false}, {5, "单词频率：", 225, 2310, true},
        {12, "朗读速度：", 225, 1965, false}, {13, "单词级别：", 225, 4650, true}, {14, "课文难度：", 225, 7620, true},
        {18, "每句单词数：", 1500, 1635, false}, {24, "词", 1500, 1965, false},  {25, "/", 1700, 1965, false},
        {26, "分", 1800, 1965, false},
    };
    for (const auto& c : captions) {
        Label6.Load(c.index);
        platform::PlaceLabel(Label6(c.index), *this, QString::fromUtf8(c.caption), c.left, c.top);
        Label6(c.index).SetFontBold(c.bold);
    }
    // The six class captions take elements 6 to 11, the gap the table above leaves between 5 and
    // 12.
    int index = 6;
    for (const Row& row : kClassRows) {
        Label6.Load(index);
        platform::PlaceLabel(Label6(index++), *this, QString::fromUtf8(row.caption), 225, row.top);
    }
    // The eight level captions take elements 27 to 34, following the table's last index, 26.
    index = 27;
    for (const Row& row : kLevelRows) {
        Label6.Load(index);
        platform::PlaceLabel(Label6(index++), *this, QString::fromUtf8(row.caption), 225, row.top);
    }
    platform::PlaceLabel(Label5, *this, QStringLiteral("0"), 1215, 1305);
    platform::PlaceLabel(Label4, *this, QStringLiteral("0"), 2550, 1305);
    platform::PlaceLabel(Label13, *this, QStringLiteral("0"), 1215, 1635);
    platform::PlaceLabel(Label14, *this, QStringLiteral("0"), 2805, 1635);
    platform::PlaceLabel(Label17, *this, QStringLiteral("0"), 1215, 1965);
    platform::PlaceLabel(Label18, *this, QString(), 2200, 1965);
    platform::PlaceLabel(Label15, *this, QStringLiteral("0"), 1215, 9000);
    Label15.SetVisible(false);
}

// The count, percent text and bar of each frequency class and exam level, and the squares.
void Form29::DesignRows()
{
    auto designRow = [this](platform::ControlArray<platform::Label>& counts, platform::ControlArray<platform::Label>& percents,
                            platform::ControlArray<platform::Label>& bars, const Row& row) {
        counts.Load(row.k);
        percents.Load(row.k);
        bars.Load(row.k);
        // The count only stores a tally for the percentage, so it is hidden and placed at 9000,
        // below the window's design height of 8445.
        platform::PlaceLabel(counts(row.k), *this, QStringLiteral("0"), 1215, 9000);
        counts(row.k).SetVisible(false);
        platform::PlaceLabel(percents(row.k), *this, QStringLiteral("0"), 1215, row.top);
        bars(row.k).SetContainer(this);
        bars(row.k).SetBackStyle(platform::vbOpaque);
        // 3000 twips is the bar's full length, standing for 100%; SizeBars shortens it from there.
        bars(row.k).Move(1680, row.top - 15, 3000, 210);
        bars(row.k).SetVisible(true);
    };
    for (const Row& row : kClassRows)
        designRow(Label7, Label8, Label11, row);
    for (const Row& row : kLevelRows)
        designRow(Label9, Label10, Label12, row);
    Shape1(0).SetContainer(this);
    Shape1(0).SetVisible(false);
    for (int i = 1; i <= kSquares; ++i) {
        Shape1.Load(i);
        // Squares 180 wide at steps of 240 leave gaps of 60: the first stands at 1215, the second
        // at 1455.
        Shape1(i).Move(1215 + 240 * (i - 1), 7650, 180, 180);
        Shape1(i).SetFillStyle(0);
        Shape1(i).SetVisible(true);
    }
}

void Form29::Form_Load()
{
    Form1& w = app().Form1();
    StatText = w.LessonData;
    LoadFrame(QStringLiteral("face10.jpg"));
    CentreOnScreen();
    const double r = Ratio();
    // The notice covers everything below the title band. At ratio 1 and the design size of 6420 by
    // 8445 it measures 6240 by 7845, leaving 90 at each side and 30 at the bottom.
    Picture1.Move(90 * r, 570 * r, Width() - 180 * r, Height() - 570 * r - 30 * r);
    for (int k = 0; k < kFrequencyClasses; ++k)
        Label11(k).SetBackColor(kBarColour);
    for (int k = 0; k < kExamLevels; ++k)
        Label12(k).SetBackColor(kBarColour);
    ShowBusy(true);
    // The count is left to the timer, not called here, so the window and its notice can be painted
    // before the long work blocks them.
    Timer1.SetEnabled(true);
}

void Form29::ShowBusy(bool on)
{
    Picture1.SetVisible(on);
    if (on)
        Picture1.ZOrder(0);
}

// Returns the tallies, percentages and bars to their starting state. The bars have to be shown
// again because SizeBars hides those at 0% and does not bring them back.
void Form29::psw()
{
    for (platform::Label* l : {&Label5, &Label4})
        l->SetCaption(QStringLiteral("0"));
    for (int k = 0; k < kFrequencyClasses; ++k) {
        Label7(k).SetCaption(QStringLiteral("0"));
        Label8(k).SetCaption(QStringLiteral("0"));
        Label11(k).SetVisible(true);
    }
    for (int k = 0; k < kExamLevels; ++k) {
        Label9(k).SetCaption(QStringLiteral("0"));
        Label10(k).SetCaption(QStringLiteral("0"));
        Label12(k).SetVisible(true);
    }
}

void Form29::Option3_Click()
{
    Label16.SetVisible(false);
    psw();
    StatText = app().Form1().LessonData;
    ShowBusy(true);
    Timer1.SetEnabled(true);
}

// The notebook and the self-built textbooks change under the learner's hands: their course
// figures can be counted again with "刷新".
void Form29::Option4_Click()
{
    const QString book = app().Form1().CurrentBook;
    Label16.SetVisible(book == NotebookCourse() || book.startsWith(QStringLiteral("[自建]")));
    // When ReadCache succeeds, the lessons are not read and no timer is started.
    if (ReadCache())
        return;
    BookWord();
}

// Every present lesson of the course joined into one text, in lesson order.
void Form29::BookWord()
{
    const Form1& w = app().Form1();
    ShowBusy(true);
    psw();
    // The joined text begins with one "*", and mid(1) drops the first character of each lesson, so
    // the marks at the joins are not doubled. Lessons "*a*b*" and "*c*" give "*a*b*c*": four
    // marks, three sentences.
    QString joined = QStringLiteral("*");
    // The lesson count comes from a caption. The clamp bounds the number of files tried, and a
    // caption without a number gives 0, which leaves the text at "*".
    const int lessons = std::clamp(int(Val(w.BookLessonCountLabel.Caption())), 0, 5000);
    for (int n = 1; n <= lessons; ++n) {
        const FileText lesson = LoadRichTextFile(ProgramPath(QStringLiteral("\\Book\\") + SafeName(w.CurrentBook) +
                                                             u'\\' + CStr(n) + QStringLiteral(".dat")));
        // A lesson that cannot be read is passed over, and the loop goes on with the next number.
        if (lesson.status == ReadStatus::Ok)
            joined += NormaliseLessonText(Replace(lesson.text, QStringLiteral("\r\n"), QString())).mid(1);
    }
    StatText = joined;
    Timer1.SetEnabled(true);
}

const WordListSet& Form29::List(int k, bool examLevel)
{
    // Slots 0 to 4 hold the frequency lists and 5 to 11 the exam levels: List(5, false) is slot 4,
    // List(1, true) slot 5. k must be at least 1, as class 0 has no list. A set is built on first
    // use and kept, so later changes to Form4's texts do not reach it.
    std::unique_ptr<WordListSet>& set = lists_[(examLevel ? 5 : 0) + k - 1];
    if (!set) {
        Form4& lists = app().Form4();
        const QString* const frequency[] = {&lists.WordLevel1, &lists.WordLevel2, &lists.WordLevel3,
                                            &lists.WordLevel4, &lists.WordLevel5};
        const QString* const levels[] = {&lists.WordSort1, &lists.WordSort2, &lists.WordSort3, &lists.WordSort4,
                                         &lists.WordSort5, &lists.WordSort6, &lists.WordSort7};
        set = std::make_unique<WordListSet>(examLevel ? *levels[k - 1] : *frequency[k - 1]);
    }
    return *set;
}

// The first pass: every word token counted, every base form once in its frequency class.
void Form29::Timer1_Timer()
{
    // Stopped first, so that one start gives one pass.
    Timer1.SetEnabled(false);
    ShowBusy(true);
    int words = 0;
    const QStringList bases = DistinctBaseForms(StatText, words);
    for (const QString& base : bases) {
        // The search runs from five stars down and stops at the first list that holds the word, so
        // a word in several lists counts once, in the highest. One found in none ends at 0, and
        // the class tallies add up to the number of base forms.
        int k = 5;
        while (k >= 1 && !List(k, false).Holds(base))
            --k;
        Add(Label7(k), 1);
    }
    Add(Label5, words);
    Label4.SetCaption(CStr(bases.size()));
    for (int k = kFrequencyClasses - 1; k >= 0; --k) {
        QString percent;
        // When PercentText returns false the caption keeps its "0".
        if (PercentText(int(Val(Label7(k).Caption())), int(bases.size()), percent))
            Label8(k).SetCaption(percent);
    }
    // The bars are sized from the percentage captions, so this has to follow the loop that writes
    // them.
    LabelWidth1();
    // Sentences lie between "*" marks, so there is one fewer than marks: "*a*b*" has three marks
    // and two sentences. The lower bound keeps a text without marks at 0 instead of -1.
    const int sentences = std::max(0, int(StatText.count(u'*')) - 1);
    Label13.SetCaption(CStr(sentences));
    if (sentences > 0)
        Label14.SetCaption(AverageCountText(Val(Label5.Caption()), sentences));
    // The labels' widths follow their text, so the rows are placed only after the figures are in.
    PlaceFirstRows();
    Timer2.SetEnabled(true);
}

void Form29::PlaceFirstRows()
{
    const double r = Ratio();
    // Each label is placed from the right edge of the one before, so the order of these calls
    // matters. The first three build the word row from Label5, the last two the sentence row from
    // Label13.
    After(Label6(kRepeatedCaption), Label5, 120 * r);
    After(Label4, Label6(kRepeatedCaption), 137 * r);
    After(Label6(kDistinctCaption), Label4, 120 * r);
    After(Label6(kPerSentenceCaption), Label13, 180 * r);
    After(Label14, Label6(kPerSentenceCaption), 60 * r);
}

void Form29::SizeBars(platform::ControlArray<platform::Label>& percents, platform::ControlArray<platform::Label>& bars,
                      int count)
{
    for (int k = count - 1; k >= 0; --k) {
        // A caption of "25%" gives 25 / 100 * 3000 = 750 twips.
        bars(k).SetWidth(CaptionNumber(percents(k).Caption()) / 100 * 3000);
        if (percents(k).Caption() == QStringLiteral("0%"))
            bars(k).SetVisible(false);
    }
}

void Form29::LabelWidth1()
{
    SizeBars(Label8, Label11, kFrequencyClasses);
}

void Form29::ExitCommand_Click()
{
    app().Form29.Unload();
}
