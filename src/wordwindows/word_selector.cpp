#include "wordwindows/word_selector.h"

#include <tuple>

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/place_controls.h"
#include "platform/save_notice.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "wordcard/word_tip.h"
#include "wordwindows/tick_list.h"
#include "wordwindows/word_tip.h"

namespace {
const QString kOtherTag = QStringLiteral("[其他]");
const QString kMark = QStringLiteral("◆");

// The rows' marks applied to records that the lesson keeps one per label: the records are joined
// as in the lesson text, so "first occurrence" means the first record that holds the key.
QStringList MarkRecords(const QStringList& records, const std::vector<NewWordItem>& rows)
{
    const QString text = QStringLiteral("*") + records.join(u'*') + QStringLiteral("*");
    QStringList marked = MarkNewWords(text, rows).split(u'*');
    if (marked.size() < 2)
        return records;
    marked.removeFirst();
    marked.removeLast();
    return marked.size() == records.size() ? marked : records;
}

QStringList Captions(platform::ControlArray<platform::Label>& labels, int count)
{
    QStringList captions;
    for (int i = 1; i <= count; ++i)
        captions << labels(i).Caption();
    return captions;
}

void SetCaptions(platform::ControlArray<platform::Label>& labels, const QStringList& captions)
{
    for (int i = 1; i <= captions.size(); ++i)
        labels(i).SetCaption(captions[i - 1]);
}
}  // namespace

Form18::Form18() : ToolWindow("Form18.IconImage")
{
    Design();
    ExitCommand.Click = [] { app().Form18.Unload(); };
    Timer1.Timer_ = [this] { Timer1_Timer(); };
    Timer2.Timer_ = [this] { Timer2_Timer(); };
    Timer3.Timer_ = [this] { Timer3_Timer(); };
    Option1.MouseUp = [this](int, int, double, double) { Option1_MouseUp(); };
    Option2.MouseUp = [this](int, int, double, double) { Option2_MouseUp(); };
    List2.MouseUp = [this](int, int, double x, double) { List2_MouseUp(x); };
    List2.MouseMove = [this](int, int, double, double) { List2.SetFocus(); };
    Command2.Click = [this] { Command2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
}

void Form18::Design()
{
    Move(0, 0, 7080, 9000);
    Label1.HideTemplateIn(this);
    Label1.Load(kTitle);
    DesignTitleBand(QStringLiteral("生词选择器"), Label1(kTitle), {135, 135, 450, 150, 6435});
    Picture2.SetContainer(this);
    Picture2.SetBorderStyle(0);
    Picture2.Move(90, 538, 6870, 7950);
    List2.SetContainer(&Picture2);
    List2.SetFont({QStringLiteral("新宋体"), 10.5});
    List2.Move(-15, -15, 6915, 7980);
    Shape1.SetContainer(this);
    Shape1.SetBorderColor(platform::RGB(183, 183, 183));
    Picture1.SetContainer(this);
    Picture1.SetBorderStyle(0);
    Picture1.SetBackColor(platform::vbWhite);
    Picture1.Move(120, 555, 4920, 225);
    Picture1.SetVisible(false);
    platform::PlaceLabel(Label2, Picture1, QStringLiteral("正在读取单词列表，请稍候..."), 0, 0);
    DesignOrderAndButtons();
}

void Form18::DesignOrderAndButtons()
{
    platform::PlaceLabel(Label3, *this, QStringLiteral("排序："), 135, 8640);
    for (auto [option, caption, left, top] :
         {std::tuple{&Option1, "词频", 750, 8580}, std::tuple{&Option2, "级别", 1635, 8595}}) {
        option->SetContainer(this);
        option->SetCaption(QString::fromUtf8(caption));
        option->SetBackColor(platform::RGB(240, 247, 255));
        option->SetFont({QStringLiteral("新宋体"), 9});
        option->Move(left, top, 825, 330);
    }
    platform::PlaceButton(Command2, *this, QStringLiteral("确定"), 4500, 8565, 1245, 345);
    platform::PlaceButton(Command1, *this, QStringLiteral("取消"), 5775, 8565, 1215, 345);
    for (auto [timer, ms] : {std::pair{&Timer1, 10}, std::pair{&Timer2, 10}, std::pair{&Timer3, 300}}) {
        timer->SetInterval(ms);
        timer->SetEnabled(false);
    }
}

// The stored order's list is built 10 ms after the window opens, so the window and its banner
// show first.
void Form18::Form_Load()
{
    LoadFrame(QStringLiteral("face08.jpg"));
    CentreOnScreen();
    const Form1& w = app().Form1();
    Move(w.Left() + (w.Width() - Width()) / 2, w.Top() + (w.Height() - Height()) / 2);
    Picture1.SetVisible(true);
    if (w.TM40 == QStringLiteral("0")) {
        Option1.SetValue(true);
        Timer1.SetEnabled(true);
    } else {
        Option2.SetValue(true);
        Timer2.SetEnabled(true);
    }
    Timer3.SetEnabled(true);
    PlaceOutline(Shape1, Picture2);
}

void Form18::Timer1_Timer()
{
    BuildList(false);
}

void Form18::Timer2_Timer()
{
    BuildList(true);
}

// Every distinct key of the lesson text once, in its group's place, ticked where the lesson
// marks it as a new word.
void Form18::BuildList(bool byLevel)
{
    (byLevel ? Timer2 : Timer1).SetEnabled(false);
    Picture1.SetVisible(true);
    List2.Clear();
    const Form1& w = app().Form1();
    const Form4& lists = app().Form4();
    const std::vector<WordGroup> groups = byLevel
        ? LevelGroups({lists.WordSort1, lists.WordSort2, lists.WordSort3, lists.WordSort4, lists.WordSort5,
                       lists.WordSort6, lists.WordSort7})
        : FrequencyGroups({lists.WordLevel5, lists.WordLevel4, lists.WordLevel3, lists.WordLevel2, lists.WordLevel1});
    const std::vector<NewWordItem> items = NewWordItems(w.LessonData, LessonWordKeys(w.LessonData), groups, kOtherTag,
                                                        byLevel ? QStringLiteral(":H") : QStringLiteral(":F"));
    for (const NewWordItem& item : items)
        AddTickRow(List2, item.Text(), item.ticked);
    List2.SetListIndex(-1);
    Picture1.SetVisible(false);
}

void Form18::Option1_MouseUp()
{
    Picture1.SetVisible(true);
    Timer1.SetEnabled(true);
    app().Form1().TM40 = QStringLiteral("0");
}

void Form18::Option2_MouseUp()
{
    Picture1.SetVisible(true);
    Timer2.SetEnabled(true);
    app().Form1().TM40 = QStringLiteral("1");
}

QString Form18::RowKey(const QString& row)
{
    const qsizetype close = row.indexOf(u']');
    return close < 0 ? QString() : row.mid(close + 1);
}

// A release right of the check-box column shows the word's tip at the pointer and plays the
// word the look-up found; a release on the check box only ticks. A release with no row chosen
// (below the last row) does nothing.
void Form18::List2_MouseUp(double X)
{
    const int row = List2.ListIndex();
    if (row < 0)
        return;
    Form1& w = app().Form1();
    const QString text = List2.List(row);
    if (text != LastTipItem) {
        TipWord = RowKey(text);
        Tip = FindTipWord(w.WordData, TipWord);
    }
    LastTipItem = text;
    if (X > 300 * w.DpiRatio) {
        WordTipContent content;
        content.entry = Tip;
        ShowWordTip(w, *this, content);
        PlayTipWord(w, Tip.headword);
    }
    List2.SetFocus();
    TipCursorY = platform::Screen::ToPixelsY(platform::Screen::CursorPos().y());
}

void Form18::Timer3_Timer()
{
    const int y = platform::Screen::ToPixelsY(platform::Screen::CursorPos().y());
    if (y > TipCursorY + 2 || y < TipCursorY - 2)
        HideWordTip();
}

std::vector<NewWordItem> Form18::Rows() const
{
    std::vector<NewWordItem> rows;
    for (int i = 0; i < List2.ListCount(); ++i)
        rows.push_back({QString(), RowKey(List2.List(i)), RowTicked(List2, i)});
    return rows;
}

// The window hides at once; the lesson's marks follow the ticks, the lesson is saved and opened
// again in the view it was shown in, and the window closes. A failed save puts every record back
// as it was and brings the window back with its ticks. The lesson save names the file it could
// not write; its notice, told once per run, is armed again first, so that every failed "确定"
// is told, and told once.
void Form18::Command2_Click()
{
    Hide();
    const Form1& w = app().Form1();
    if (w.PrevBook.isEmpty()) {
        app().Form18.Unload();
        return;
    }
    platform::BeginSaveNoticeRun();
    if (!SaveMarks(Rows())) {
        Show(platform::vbModeless, &app().Form1());
        return;
    }
    app().Form18.Unload();
}

// In the key-sentence view the shown records stand for the key sentences, and each goes back to
// its own record of the whole lesson when the lesson is saved. A ticked key that none of them
// marks takes its first unmarked occurrence among them; one that a shown record already marks
// still marks the first unmarked occurrence in the first key sentence holding it; one that none
// of them holds changes nothing; an unticked key loses its marks in every sentence of the lesson.
bool Form18::SaveMarks(std::vector<NewWordItem> rows)
{
    Form1& w = app().Form1();
    const int shown = w.AllSenCount;
    const int whole = w.FilteredView ? w.FullSenCount : 0;
    const QStringList shownBefore = Captions(w.BasicLabel, shown);
    const QStringList wholeBefore = Captions(w.Label2, whole);
    const QString lessonBefore = w.LessonData;
    QStringList shownAfter = shownBefore;
    if (w.FilteredView) {
        const QString shownText = shownBefore.join(u'*');
        std::vector<NewWordItem> unticked;
        std::erase_if(rows, [&](const NewWordItem& row) {
            if (!row.ticked)
                unticked.push_back(row);
            if (!row.ticked || !shownText.contains(QStringLiteral("$") + row.key + QStringLiteral("$") + kMark + u'$'))
                return false;
            for (QString& record : shownAfter)
                if (record.contains(QStringLiteral("$") + row.key + u'$')) {
                    record = MarkNewWords(record, {row});
                    break;
                }
            return true;
        });
        SetCaptions(w.Label2, MarkRecords(wholeBefore, unticked));
    }
    SetCaptions(w.BasicLabel, MarkRecords(shownAfter, rows));
    if (!w.lesson.SaveData()) {
        SetCaptions(w.BasicLabel, shownBefore);
        SetCaptions(w.Label2, wholeBefore);
        w.LessonData = lessonBefore;
        return false;
    }
    w.ShownSentenceNumber = w.f;
    w.lesson.LoadData();
    return true;
}

void Form18::Command1_Click()
{
    app().Form18.Unload();
}

void Form18::Form_Unload(int& Cancel)
{
    (void)Cancel;
    if (!app().Form22.Loaded())
        return;
    app().Form22().Hide();
    app().Form22().SetOwner(&app().Form1());
}
