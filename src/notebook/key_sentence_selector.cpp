/*
 * Lets the learner tick the key sentences of the open lesson, listed in lesson order or by
 * difficulty. Form_Load or an order button starts one of two timers, whose handler fills its own
 * list once and remembers the lesson it was filled from. Each row carries its sentence number as
 * item data, so ticks find their sentence in either order. Confirming writes the ticks into the
 * sentence records, saves and reloads the lesson, but only if that lesson is still open. The
 * difficulty order comes from RankByDifficulty, which scores words by exam list and newness.
 */
#include "notebook/key_sentence_selector.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/strings.h"
#include "notebook/exam_lists.h"
#include "platform/msgbox.h"
#include "platform/place_controls.h"
#include "platform/vb.h"

namespace {
// Points of a base form by the first exam list that holds it: 初中 1, 高中 2, 四级 and 六级 3,
// 雅思, 托福 and GRE 4; a word on none counts 1.
constexpr int kLevelPoints[] = {1, 2, 3, 3, 4, 4, 4};
// Added to the level points, so even the easiest new word (1 + 10 = 11) outweighs two known words
// of the top level (4 + 4 = 8).
constexpr int kNewWordPoints = 10;

// Turns each list into a set of lower-case words for quick lookup. The sets keep the order of the
// lists, because the position of a set selects its entry in kLevelPoints.
std::vector<QSet<QString>> WordSets(const QStringList& examLists)
{
    std::vector<QSet<QString>> sets;
    for (const QString& list : examLists) {
        QSet<QString> words;
        for (const QString& word : list.split(u'$', Qt::SkipEmptyParts))
            words.insert(word.toLower());
        sets.push_back(std::move(words));
    }
    return sets;
}

// What one base form adds to a sentence: its level points, and fresh when its first token in the
// lesson carries the new-word mark.
struct WordEntry
{
    int points;
    bool fresh;
};

// Every base form of the lesson at its first token: its level points and whether it is new.
QHash<QString, WordEntry> WordTable(const QStringList& records, const QStringList& examLists)
{
    const std::vector<QSet<QString>> sets = WordSets(examLists);
    QHash<QString, WordEntry> table;
    for (const QString& record : records) {
        const QString english = RecordField(record, 1);
        for (int j = 1; j <= TokenCount(english); ++j) {
            const QString token = Token(english, j);
            // Tokens without "$" have no base form to look up and get no entry.
            if (!token.contains(u'$'))
                continue;
            const QString base = TokenField(token, 2);
            // The first token of a base form decides for the whole lesson; a new-word mark on a
            // later one changes nothing. The table key keeps its case, so "May" and "may" are
            // separate entries, while the exam lists are searched in lower case.
            if (table.contains(base))
                continue;
            int points = 1;
            const QString lower = base.toLower();
            // The search stops at the first list that holds the word, so one found in both the
            // first and the fourth list gets 1 point, not 3. Lists beyond the points table are
            // ignored.
            for (size_t k = 0; k < sets.size() && k < std::size(kLevelPoints); ++k)
                if (sets[k].contains(lower)) {
                    points = kLevelPoints[k];
                    break;
                }
            table.insert(base, {points, token.contains(QStringLiteral("◆"))});
        }
    }
    return table;
}

// Turns points into a text key that sorts the hardest first: 14 points give "086" and 0 give
// "100". The fixed three digits make text order agree with number order. From 100 points up every
// sentence shares the key "000".
QString SortKey(int points)
{
    return QStringLiteral("%1").arg(100 - std::min(points, 100), 3, 10, QLatin1Char('0'));
}
}  // namespace

// Works in two passes, since a word's newness is settled over the whole lesson before any sentence
// is scored. A word counts each time it occurs: a sentence with one new 四级 word and one known 初中
// word scores 3 + 10 + 1 = 14.
std::vector<SentenceDifficulty> RankByDifficulty(const QStringList& records, const QStringList& examLists)
{
    const QHash<QString, WordEntry> table = WordTable(records, examLists);
    std::vector<SentenceDifficulty> ranked;
    for (int i = 0; i < records.size(); ++i) {
        const QString english = RecordField(records[i], 1);
        int points = 0;
        QString text;
        for (int j = 1; j <= TokenCount(english); ++j) {
            const QString token = Token(english, j);
            // The text is collected before the "$" test, so tokens that earn no points still
            // appear in it.
            text += TokenText(token);
            if (!token.contains(u'$'))
                continue;
            const WordEntry entry = table.value(TokenField(token, 2), {1, false});
            points += entry.points + (entry.fresh ? kNewWordPoints : 0);
        }
        ranked.push_back({i + 1, SortKey(points), text});
    }
    // Equal keys are ordered by sentence text without regard to case. The sort is stable, so
    // sentences with the same text as well stay in lesson order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const SentenceDifficulty& a, const SentenceDifficulty& b) {
        if (a.key != b.key)
            return a.key < b.key;
        return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
    });
    return ranked;
}

namespace {
// Both lists fill the same place in the picture box, so whichever timer handler runs must show its
// own list and hide the other. Style 1 gives the rows tick boxes.
void PlaceList(platform::ListBox& list, platform::Container* in, const QString& font)
{
    list.SetContainer(in);
    list.SetStyle(1);
    list.SetFont({font, 10.5});
    list.Move(0, 0, 11775, 7875);
}
}  // namespace

Form20::Form20() : ToolWindow("Form20.IconImage")
{
    Design();
    Timer2.Timer_ = [this] { Timer2_Timer(); };
    Timer3.Timer_ = [this] { Timer3_Timer(); };
    Option1.MouseUp = [this](int, int, double, double) { Option1_MouseUp(); };
    Option2.MouseUp = [this](int, int, double, double) { Option2_MouseUp(); };
    Command2.Click = [this] { Command2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    // The title band's close button shares the cancel handler, so both leave without applying the
    // ticks.
    ExitCommand.Click = [this] { Command1_Click(); };
    IconImage.Click = [this](int i) { IconImage_Click(i); };
    List1.MouseMove = [this](int, int, double, double) { List1.SetFocus(); };
    List3.MouseMove = [this](int, int, double, double) { List3.SetFocus(); };
}

void Form20::Design()
{
    Move(0, 0, 12000, 9000);
    DesignTitleBand(QStringLiteral("重点句选择器"), Label1, {135, 148, 450, 165, 11355});
    IconImage.Load(kHelpIcon);
    IconImage(kHelpIcon).Move(2310, 8595, 240, 240);
    IconImage(kHelpIcon).SetStretch(true);
    IconImage(kHelpIcon).SetVisible(true);
    Picture2.SetContainer(this);
    Picture2.SetBorderStyle(0);
    Picture2.Move(105, 555, 11775, 7875);
    PlaceList(List1, &Picture2, QStringLiteral("宋体"));
    PlaceList(List3, &Picture2, QStringLiteral("新宋体"));
    Picture1.SetContainer(&Picture2);
    Picture1.SetBorderStyle(0);
    Picture1.SetBackColor(platform::vbWhite);
    Picture1.Move(0, 0, 6720, 210);
    platform::PlaceLabel(Label5, Picture1, QStringLiteral("正在读取课文列表，请稍候..."), 0, 0);
    Shape1.SetContainer(this);
    Shape1.SetBorderColor(platform::RGB(183, 183, 183));
    platform::PlaceLabel(Label4, *this, QStringLiteral("排序："), 180, 8625);
    for (auto [option, caption, left, width] : {std::tuple{&Option1, "课文", 765, 990}, std::tuple{&Option2, "难度", 1590, 700}}) {
        option->SetContainer(this);
        option->SetCaption(QString::fromUtf8(caption));
        option->Move(left, 8535, width, 375);
    }
    platform::PlaceButton(Command2, *this, QStringLiteral("确定"), 9090, 8505, 1380, 390);
    platform::PlaceButton(Command1, *this, QStringLiteral("取消"), 10515, 8505, 1365, 390);
    // Both timers start switched off and run only when the window loads or an order is chosen.
    for (platform::Timer* t : {&Timer2, &Timer3}) {
        t->SetInterval(10);
        t->SetEnabled(false);
    }
}

// The stored order's list is built 10 ms after the window opens.
void Form20::Form_Load()
{
    IconImage(kHelpIcon).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Point.gif")));
    LoadFrame(QStringLiteral("face01.jpg"));
    Form1& w = app().Form1();
    CentreOver(w);
    PlaceOutline(Shape1, Picture2);
    Picture1.SetVisible(true);
    // Only "0" means lesson order; any other stored value, an empty one included, opens in
    // difficulty order.
    if (w.TM41 == QStringLiteral("0")) {
        Option1.SetValue(true);
        Timer2.SetEnabled(true);
    } else {
        Option2.SetValue(true);
        Timer3.SetEnabled(true);
    }
}

// Records which lesson the rows belong to. Both fills call it, so the snapshot always matches the
// list on show.
void Form20::BindLesson()
{
    const Form1& w = app().Form1();
    book_ = w.CurrentBook;
    lesson_ = w.LessonIndex;
    lessonData_ = w.LessonData;
}

// The data is compared as well as the book and lesson number, because row numbers and ticks may no
// longer fit a lesson whose text changed while the window was open.
bool Form20::SameLesson() const
{
    const Form1& w = app().Form1();
    return w.CurrentBook == book_ && w.LessonIndex == lesson_ && w.LessonData == lessonData_ && w.ShowLessonMode == 0;
}

// Lesson order: row i is sentence i, ticked when its record ends with the key mark "@#"; an "@"
// elsewhere in the record is no mark, and confirming must not make it one.
void Form20::Timer2_Timer()
{
    // Switched off first, so that one start of the timer gives one fill.
    Timer2.SetEnabled(false);
    Form1& w = app().Form1();
    Picture1.SetVisible(false);
    List1.SetVisible(true);
    List3.SetVisible(false);
    List1.Clear();
    List3.Clear();
    BindLesson();
    const int count = int(Val(w.SenCountLabel.Caption()));
    for (int i = 1; i <= count; ++i) {
        List1.AddItem(w.EnglishTextLabel(i).Caption());
        // The item data is set through NewIndex, the row just added; ApplyTicks later reads the
        // sentence number from it.
        List1.SetItemData(List1.NewIndex(), i);
        List1.SetSelected(List1.NewIndex(), IsKeySentence(ListRecord(w.LessonData, i)));
    }
}

// Difficulty order: the hardest sentence first, each row tied to its own sentence and ticked as in
// the lesson order.
void Form20::Timer3_Timer()
{
    Timer3.SetEnabled(false);
    Form1& w = app().Form1();
    Picture1.SetVisible(true);
    List3.SetVisible(true);
    List1.SetVisible(false);
    List1.Clear();
    List3.Clear();
    BindLesson();
    QStringList records;
    const int count = int(Val(w.SenCountLabel.Caption()));
    // Sentence i goes to index i - 1, which is how the tick test below finds the record of a
    // ranked row.
    for (int i = 1; i <= count; ++i)
        records << w.BasicLabel(i).Caption();
    // The first call of ExamLevelLists loads the word-data window and its files, so the waiting
    // notice stays up until the rows are filled.
    for (const SentenceDifficulty& row : RankByDifficulty(records, ExamLevelLists())) {
        List3.AddItem(w.EnglishTextLabel(row.sentence).Caption());
        List3.SetItemData(List3.NewIndex(), row.sentence);
        List3.SetSelected(List3.NewIndex(), IsKeySentence(records[row.sentence - 1]));
    }
    Picture1.SetVisible(false);
}

// The timer handler refills the list from the lesson's stored marks, so ticks not yet confirmed do
// not carry over to the other order. The choice is kept in TM41 for the next opening.
void Form20::Option1_MouseUp()
{
    Timer2.SetEnabled(true);
    app().Form1().TM41 = QStringLiteral("0");
}

void Form20::Option2_MouseUp()
{
    Picture1.SetVisible(true);
    Timer3.SetEnabled(true);
    app().Form1().TM41 = QStringLiteral("1");
}

// Each row's sentence takes the key mark when ticked and loses it when not.
void Form20::ApplyTicks(const platform::ListBox& list)
{
    Form1& w = app().Form1();
    for (int row = 0; row < list.ListCount(); ++row) {
        const int i = int(list.ItemData(row));
        // Rows whose number lies outside the loaded sentences are passed over, so no label beyond
        // them is addressed.
        if (i < 1 || i > w.AllSenCount)
            continue;
        const QString record = w.BasicLabel(i).Caption();
        // ToggleKeyMark flips the mark, so it may run only where tick and record differ; a ticked
        // sentence that is already a key sentence would otherwise lose its mark.
        if (list.Selected(row) != IsKeySentence(record))
            w.BasicLabel(i).SetCaption(ToggleKeyMark(record));
    }
}

void Form20::Command2_Click()
{
    Form1& w = app().Form1();
    // If another lesson was opened or the data changed meanwhile, the ticks are dropped and the
    // window just closes, since the row numbers would point at other sentences.
    if (SameLesson()) {
        ApplyTicks(Option1.Value() ? List1 : List3);
        // The ticks so far exist only in the label captions, so they are saved before the lesson
        // is loaded again.
        w.lesson.SaveData();
        w.ShownSentenceNumber = w.f;
        w.lesson.LoadData();
    }
    app().Form20.Unload();
}

void Form20::Command1_Click()
{
    app().Form20.Unload();
}

void Form20::IconImage_Click(int)
{
    platform::MsgBox(QStringLiteral("句中包含的单词数量和生词数量越多，单词级别（比如四级、雅思等）越高，句子难度则越高，反之则越低。"),
                     platform::vbInformation, QStringLiteral("提示"));
}
