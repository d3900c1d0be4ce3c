/*
 * Takes one English sentence with its Chinese and hands the pair to SelfBooks::AddSentences for
 * the lesson chosen in two drop-down lists. book_ and lesson_ hold that target: Form_Load sets
 * them from the main window, and the lists' handlers change them and copy the choice back to
 * PickBook and PickIndex. The batch window reads the same target through Book() and Lesson(), so
 * both ways of adding end in the same lesson.
 */
#include "selfbooks/add_sentence_window.h"

#include <algorithm>
#include <iterator>

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "platform/msgbox.h"
#include "platform/place_controls.h"
#include "platform/vb.h"

namespace {
const QString kWindowTitle = QStringLiteral("添加句子");
}  // namespace

Form8::Form8()
{
    Design();
    Timer1.SetEnabled(false);
    Timer1.SetInterval(100);
    Timer1.Timer_ = [this] {
        // Stopped first, so the timer fires once per opening; left running, it would pull the
        // focus back to the English box every 100 ms.
        Timer1.SetEnabled(false);
        Text2.SetFocus();
    };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [] { app().Form1().selfbooks.ShowBatchWindow(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Label7.Click = [this] { Label7_Click(); };
    // The press shifts the link by 15 and the release takes the same 15 off; the two amounts must
    // stay equal, or the link would wander with each click.
    Label7.MouseDown = [this](int, int, double, double) { Label7.Move(Label7.Left() + 15, Label7.Top() + 15); };
    Label7.MouseUp = [this](int, int, double, double) { Label7.Move(Label7.Left() - 15, Label7.Top() - 15); };
    ExitCommand.Click = [] { app().Form8.Unload(); };
}

void Form8::Design()
{
    DesignFrame(kWindowTitle, 7950, 5505, 120, 150, 420, 165);
    platform::PlaceLabel(Label2, *this, QStringLiteral("请输入英文句子："), 180, 600);
    DesignLink(Label7, QStringLiteral("设置语音"), 7005, 600);
    DesignBoxFrame(1, 135, 930, 7695, 1710);
    DesignTextBox(Text2, QStringLiteral("Arial"), 14.25f, 225, 1020, 7515, 1530);
    platform::PlaceLabel(Label3, *this, QStringLiteral("请输入中文句子："), 195, 2820);
    DesignBoxFrame(0, 135, 3120, 7695, 1485);
    DesignTextBox(Text3, QStringLiteral("新宋体"), 10.5f, 240, 3210, 7500, 1305);
    platform::PlaceLabel(Label5, *this, QStringLiteral("添加至："), 195, 4755);
    for (platform::ComboBox* combo : {&Combo2, &Combo1}) {
        combo->SetContainer(this);
        combo->SetStyle(platform::vbComboDropdownList);
        combo->SetFont({QStringLiteral("新宋体"), 9});
    }
    Combo2.Move(180, 5025, 1650, 300);
    Combo1.Move(1875, 5025, 3000, 300);
    platform::PlaceButton(Command1, *this, QStringLiteral("确定"), 4995, 4965, 1365, 390);
    platform::PlaceButton(Command2, *this, QStringLiteral("批量添加"), 6405, 4965, 1380, 390);
}

// Every opening starts at the main window's textbook and lesson; the lists' handlers act only
// once the window stands, so filling them changes nothing.
void Form8::Form_Load()
{
    LoadEditorFrame(QStringLiteral("face04.jpg"));
    const Form1& w = app().Form1();
    const QString* books[] = {&w.NewBook1, &w.NewBook2, &w.NewBook3, &w.NewBook4, &w.NewBook5};
    // PickIndex counts lessons from 1, while list indexes count from 0, so lesson 3 is entry 2 of
    // Combo1.
    book_ = w.PickBook;
    lesson_ = w.PickIndex;
    // Before any self-built lesson was chosen, the first textbook's first lesson.
    if (std::none_of(std::begin(books), std::end(books), [this](const QString* b) { return *b == book_; })) {
        book_ = w.NewBook1;
        lesson_ = 1;
    }
    // Filled before the index is set below, because filling clears the list and its selection with
    // it.
    FillLessonList(book_);
    Timer1.SetEnabled(true);
    Combo1.SetListIndex(lesson_ - 1);
    for (const QString* name : books)
        Combo2.AddItem(*name);
    // Set after the names are in the list, since a drop-down list can only show a text that is one
    // of its entries.
    Combo2.SetText(book_);
}

void Form8::FillLessonList(const QString& book)
{
    // Cleared before the read, so a title list that is missing or cannot be read leaves no lessons
    // of the previous textbook behind.
    Combo1.Clear();
    const FileText list = LoadRichTextFile(SelfBooks::ListPath(QStringLiteral("booklist"), book));
    if (list.status != ReadStatus::Ok)
        return;
    // InStrRev gives 0 when there is no "^", which leaves an empty text and so an empty list. With
    // n separators the loop takes fields 2 to n: three "^" give two titles.
    const QString text = ::Left(list.text, InStrRev(list.text, QStringLiteral("^")));
    for (int k = 1; k < SeparatorCount(text, u'^'); ++k)
        Combo1.AddItem(RecordField(text, k + 1, u'^'));
}

void Form8::Combo1_Click()
{
    // Form_Load sets the index while the window is still hidden, and a cleared list has index -1;
    // neither may change the lesson.
    if (!Visible() || Combo1.ListIndex() < 0)
        return;
    lesson_ = Combo1.ListIndex() + 1;
    app().Form1().PickIndex = lesson_;
}

// Another textbook starts at its lesson 1; the one the main window works on, at its lesson.
void Form8::Combo2_Click()
{
    const QString chosen = Combo2.Text();
    // Picking the same textbook again keeps the lesson already chosen.
    if (!Visible() || chosen == book_)
        return;
    Form1& w = app().Form1();
    // Worked out before PickBook and PickIndex are overwritten below.
    const int lesson = chosen == w.PickBook ? w.PickIndex : 1;
    book_ = chosen;
    FillLessonList(book_);
    lesson_ = lesson;
    // Should this raise Combo1_Click, the handler stores the same lesson again, so the result does
    // not depend on it.
    Combo1.SetListIndex(lesson - 1);
    w.PickBook = book_;
    w.PickIndex = lesson_;
}

bool Form8::Command1_Click()
{
    if (Text2.Text().isEmpty()) {
        platform::MsgBox(QStringLiteral("请输入英文！"), platform::vbInformation, QStringLiteral("提示"));
        return false;
    }
    Label1(kTitle).SetCaption(QStringLiteral("正在生成句子文件，请稍候..."));
    // Line breaks go without a space in their place: "a", CR LF, "b" becomes "ab". A box holding
    // only a line break passes the test above, becomes empty here and is then refused by
    // AddSentences.
    Text2.SetText(Replace(Text2.Text(), QStringLiteral("\r\n"), QString()));
    Text3.SetText(Replace(Text3.Text(), QStringLiteral("\r\n"), QString()));
    const bool added = app().Form1().selfbooks.AddSentences(book_, lesson_, {{Text2.Text(), Text3.Text()}});
    // By now AddSentences has already reopened the lesson in the main window; the boxes are
    // emptied only for the next sentence.
    if (added) {
        Text2.SetText(QString());
        Text3.SetText(QString());
    }
    // Reached after success and failure alike, so the progress caption never stays.
    Label1(kTitle).SetCaption(kWindowTitle);
    return added;
}

void Form8::Label7_Click()
{
    // Shown modeless, so the call returns at once and the hint appears while the settings window
    // is open.
    app().Form1().selfbooks.ShowSpeechSettings();
    platform::MsgBox(QStringLiteral("“自建课本”中的句子默认使用电子发音，如果您需要使用真人发音，请在句子添加完成后，点击“全文浏览”界面右上角“设置”，"
                                    "在弹出的菜单中点击“添加真人语音”。"),
                     platform::vbInformation, QStringLiteral("提示"));
}
