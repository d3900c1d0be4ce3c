#include "scorewindows/wrong_words_window.h"

#include <algorithm>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/strings.h"
#include "platform/place_controls.h"

namespace {
QString Unmarked(const QString& word)
{
    return u'$' + word + QStringLiteral("$$");
}

QString Marked(const QString& word)
{
    return u'$' + word + QStringLiteral("$◆$");
}

// The first unmarked token of the word in the records takes the new-word mark.
bool MarkFirst(platform::ControlArray<platform::Label>& records, int count, const QString& word)
{
    for (int i = 1; i <= count; ++i) {
        QString record = records(i).Caption();
        const qsizetype at = record.indexOf(Unmarked(word));
        if (at < 0)
            continue;
        records(i).SetCaption(record.replace(at, Unmarked(word).size(), Marked(word)));
        return true;
    }
    return false;
}

void UnmarkAll(platform::ControlArray<platform::Label>& records, int count, const QString& word)
{
    for (int i = 1; i <= count; ++i)
        if (records(i).Caption().contains(Marked(word)))
            records(i).SetCaption(Replace(records(i).Caption(), Marked(word), Unmarked(word)));
}
}  // namespace

Form31::Form31() : ToolWindow("Form31.IconImage")
{
    Design();
    ExitCommand.Click = [this] { Hide(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    List3.MouseUp = [this](int, int, double, double) { List3_MouseUp(); };
    // A click on a check box ticks its row only after the release has been handed on; each tick
    // reaches the check-box list's Click, which counts the ticks again.
    List3.Click = [this] { List3_MouseUp(); };
}

void Form31::Design()
{
    Move(0, 0, 5670, 7200);
    DesignTitleBand(QStringLiteral("错词统计"), Label1, {75, 150, 375, 165, 5025});
    ExitCommand.SetTabStop(false);
    for (int i = 1; i <= 2; ++i)
        Label2.Load(i);
    platform::PlaceLabel(Label2(0), *this, QStringLiteral("全部错词（错误次数/单词）："), 120, 600);
    platform::PlaceLabel(Label2(1), *this, QStringLiteral("非生词错词："), 2880, 600);
    platform::PlaceLabel(Label2(2), *this, QStringLiteral("请选中错词后点击“转为生词”"), 375, 6840);
    DesignList(Picture1, List2, 105);
    DesignList(Picture2, List3, 2880);
    List3.SetStyle(1);
    Image1.SetContainer(this);
    Image1.SetStretch(true);
    Image1.Move(75, 6795, 240, 240);
    platform::PlaceButton(Command2, *this, QStringLiteral("转为生词"), 2880, 6750, 1350, 360);
    Command2.SetEnabled(false);
    platform::PlaceButton(Command3, *this, QStringLiteral("退出"), 4260, 6750, 1320, 360);
}

// The list is 30 twips larger than its box and 15 twips up and left in it, so the box hides the
// list's raised border; a thin grey frame stands around the box instead.
void Form31::DesignList(platform::PictureBox& box, platform::ListBox& list, double left)
{
    box.SetContainer(this);
    box.SetBorderStyle(0);
    box.Move(left, 885, 2685, 5790);
    list.SetContainer(&box);
    list.Move(-15, -15, 2715, 5820);
    platform::Shape& frame = &box == &Picture1 ? Shape1 : Shape2;
    frame.SetContainer(this);
    frame.SetBorderColor(platform::RGB(174, 174, 174));
}

void Form31::Form_Load()
{
    Image1.LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Point.gif")));
    LoadFrame(QStringLiteral("face07.jpg"));
    CentreOnScreen();
    PlaceOutline(Shape1, Picture1);
    PlaceOutline(Shape2, Picture2);
}

QString Form31::EntryWord(const QString& entry)
{
    const qsizetype close = entry.indexOf(u']');
    return close < 0 ? QString() : entry.mid(close + 1);
}

QStringList Form31::WrongWordsByCount(const QString& text)
{
    QStringList entries = text.split(u'$');
    if (!entries.isEmpty())
        entries.removeLast();
    entries.removeAll(QString());
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) > 0; });
    return entries;
}

void Form31::Command1_Click()
{
    const Form1& w = app().Form1();
    Command2.SetEnabled(false);
    List2.Clear();
    List3.Clear();
    TickedCount = 0;
    for (const QString& entry : WrongWordsByCount(w.WrongWordData)) {
        List2.AddItem(entry);
        if (w.LessonData.contains(Marked(EntryWord(entry))))
            continue;
        List3.AddItem(entry);
    }
    List2.SetListIndex(-1);
    List3.SetListIndex(-1);
}

bool Form31::Ticked(int index) const
{
    return List3.Selected(index);
}

void Form31::SetTicked(int index, bool on)
{
    List3.SetSelected(index, on);
}

void Form31::List3_MouseUp()
{
    TickedCount = 0;
    for (int i = 0; i < List3.ListCount(); ++i)
        TickedCount += Ticked(i) ? 1 : 0;
    Command2.SetEnabled(TickedCount > 0);
}

void Form31::Command2_Click()
{
    Hide();
    MarkNewWords();
}

// Ticked words take the new-word mark on their first token of the lesson; unticked ones lose
// any mark. The shown records go back into the lesson with the save, and the lesson is opened
// again at its sentence, in the view it was shown in.
void Form31::MarkNewWords()
{
    Form1& w = app().Form1();
    const int shown = w.AllSenCount;
    const int whole = w.FilteredView ? w.FullSenCount : 0;
    for (int i = 0; i < List3.ListCount(); ++i) {
        const QString word = EntryWord(List3.List(i));
        if (word.isEmpty())
            continue;
        if (!Ticked(i)) {
            UnmarkAll(w.BasicLabel, shown, word);
            UnmarkAll(w.Label2, whole, word);
        } else if (!MarkFirst(w.BasicLabel, shown, word)) {
            MarkFirst(w.Label2, whole, word);
        }
    }
    if (!w.lesson.SaveData())
        return;
    w.ShownSentenceNumber = w.f;
    w.lesson.LoadData();
}
