/*
 * Lays out a study progress window and answers its events. The constructor places the controls and
 * connects the handlers; Form_Load then adds pictures, frames and threshold choices and fills the
 * lists. The records and the threshold live in Form1, and the lists are a snapshot of them that is
 * cleared and filled again on a reload. List_Click changes the records and shows the tip, and
 * Timer1_Timer hides it once the pointer has moved up or down from the height kept in TipCursorY.
 */
#include "wordwindows/word_progress.h"

#include <algorithm>
#include <tuple>

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/strings.h"
#include "platform/place_controls.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "wordcard/word_tip.h"
#include "wordwindows/study_progress.h"

namespace {
constexpr int kBadgeLevels = 11;
// The least space, in twips, between a legend text and its badge.
constexpr double kLegendGap = 90;
const char* const kThresholds[] = {"3", "5", "8", "10", "15", "20", "25", "30", "35", "40", "45", "50"};

double LegendRowTop(int level)
{
    // In twips within Picture1: level 10 stands at 135 + 3300 = 3435, which leaves room for a
    // badge of 210 in the panel's height of 3825.
    return 135 + 330 * level;
}

QString BadgeFile(int level)
{
    return ProgramPath(QStringLiteral("\\Bitmap\\w%1.jpg").arg(level));
}

int PointerY()
{
    // In pixels, so the tolerance of 2 in Timer1_Timer is one of pixels, not twips.
    return platform::Screen::ToPixelsY(platform::Screen::CursorPos().y());
}
}  // namespace

Form21::Form21() : ToolWindow("Form21.IconImage")
{
    Design();
    ExitCommand.Click = [] {
        app().Form21.Unload();
        app().Form22.Unload();
    };
    // The handler already in place is kept and called from the new one, as the assignment below
    // would otherwise drop it. A move over the form itself hides the legend that Image1_MouseMove
    // shows.
    const auto drag = MouseMove.Handler();
    MouseMove = [this, drag](int button, int shift, double x, double y) {
        Picture1.SetVisible(false);
        if (drag)
            drag(button, shift, x, y);
    };
    for (platform::ListBox* list : {&List1, &List2, &List3})
        list->Click = [this, list] { List_Click(*list); };
    Combo1.Click = [this] { Combo1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Image1.MouseMove = [this](int, int, double, double) { Image1_MouseMove(); };
    Timer1.Timer_ = [this] { Timer1_Timer(); };
}

void Form21::Design()
{
    Move(0, 0, 12000, 9000);
    DesignTitleBand(QStringLiteral("生词学习进度"), Label5, {135, 135, 420, 150, 11330});
    Label5.SetAutoSize(false);
    Label5.Move(420, 150, 1350, 285);
    Label7(0).SetContainer(this);
    Label7(0).SetVisible(false);
    const std::tuple<const char*, double, double> captions[] = {
        {"已学习生词数量：", 135, 570},   {"已掌握生词数量：", 4050, 570},   {"未掌握生词数量：", 7950, 570},
        {"提示：“未掌握生词”列表中的序号为学习次数，点击单词即可学习并计入学习次数", 390, 8655},
        {"生词掌握标准：>=", 9315, 8640}, {"次", 11640, 8640}};
    int i = 0;
    for (const auto& [caption, left, top] : captions) {
        // Label7(0) stays hidden, so the six captions take the indexes 1 to 6.
        Label7.Load(++i);
        platform::PlaceLabel(Label7(i), *this, QString::fromUtf8(caption), left, top);
        Label7(i).SetVisible(true);
    }
    // The "0" matters beyond looks: LoadCurrentList reads Label4's caption for the badge even when
    // there are no records.
    for (auto [count, left] : {std::pair{&Label3, 1620}, std::pair{&Label4, 5535}, std::pair{&Label6, 9450}})
        platform::PlaceLabel(*count, *this, QStringLiteral("0"), left, 570);
    Image1.SetContainer(this);
    Image1.SetStretch(true);
    Image1.SetMousePointer(platform::vbCustom);
    Image1.Move(5760, 540, 210, 210);
    IconImage.Load(kHintIcon);
    IconImage(kHintIcon).Move(75, 8610, 240, 240);
    IconImage(kHintIcon).SetStretch(true);
    IconImage(kHintIcon).SetVisible(true);
    DesignLists();
    DesignLegend();
    DesignThreshold();
    Timer1.SetInterval(300);
    Timer1.SetEnabled(false);
}

// Each list is 30 twips larger than its panel and 15 twips up and left in it, so the panel hides
// the list's border; a grey frame stands around each panel.
void Form21::DesignLists()
{
    Picture2(0).SetContainer(this);
    Shape1(0).SetContainer(this);
    // Frames 0 to 2 belong to the list panels and 3 to the threshold box. They get their places in
    // Form_Load.
    for (int k = 0; k <= kThresholdFrame; ++k) {
        Shape1.Load(k);
        Shape1(k).SetBorderColor(platform::RGB(192, 192, 192));
        Shape1(k).SetVisible(true);
    }
    // Left to right: learned, mastered, not mastered. Picture2 and Shape1 are indexed by this
    // order, not by the lists' numbers.
    const std::pair<platform::ListBox*, double> lists[] = {{&List2, 105}, {&List3, 4050}, {&List1, 7980}};
    for (int k = 0; k < 3; ++k) {
        auto [list, left] = lists[k];
        Picture2.Load(k);
        Picture2(k).SetBorderStyle(0);
        Picture2(k).Move(left, 840, 3870, 7645);
        Picture2(k).SetVisible(true);
        list->SetContainer(&Picture2(k));
        list->SetFont({QStringLiteral("新宋体"), 9});
        list->Move(-15, -15, 3900, 7680);
    }
}

// One row per badge level, top to bottom: its legend text and its badge. The badges stand in one
// column at 1140 twips, or further right where the font makes a legend text reach them, so that a
// gap always parts each text from its badge.
void Form21::DesignLegend()
{
    Picture1.SetContainer(this);
    Picture1.SetBorderStyle(0);
    Picture1.SetBackColor(platform::RGB(240, 247, 255));
    Picture1.Move(5715, 825, 2700, 3825);
    Picture1.SetVisible(false);
    Label8(0).SetContainer(&Picture1);
    Label8(0).SetVisible(false);
    Image2(0).SetContainer(&Picture1);
    Image2(0).SetVisible(false);
    double badgeLeft = 1140;
    for (int level = 0; level < kBadgeLevels; ++level) {
        Label8.Load(level + 1);
        platform::PlaceLabel(Label8(level + 1), Picture1, BadgeLegend(level), 195, LegendRowTop(level) + 15);
        Label8(level + 1).SetVisible(true);
        // A text that ends at 1100 twips moves the column to 1100 + 90 = 1190; shorter ones leave
        // it at 1140.
        badgeLeft = std::max(badgeLeft, Label8(level + 1).Left() + Label8(level + 1).Width() + kLegendGap);
    }
    // A loop of its own, because the column is known only after every text has been measured.
    for (int level = 0; level < kBadgeLevels; ++level) {
        Image2.Load(level + 1);
        Image2(level + 1).SetStretch(true);
        Image2(level + 1).Move(badgeLeft, LegendRowTop(level), 210, 210);
        Image2(level + 1).SetVisible(true);
    }
}

void Form21::DesignThreshold()
{
    Picture3.SetContainer(this);
    Picture3.SetBorderStyle(0);
    Picture3.Move(10830, 8625, 720, 225);
    Combo1.SetContainer(&Picture3);
    Combo1.SetFont({QStringLiteral("新宋体"), 9});
    // The box reaches past Picture3 on all sides, by 30 twips at the left and top, 55 at the right
    // and 45 at the bottom, so the panel cuts off its edges.
    Combo1.Move(-30, -30, 805, 300);
    // Its top at 10260 twips lies below the window's height of 9000, out of sight.
    platform::PlaceButton(Command2, *this, QStringLiteral("刷新"), 6375, 10260, 1215, 345);
}

void Form21::Form_Load()
{
    LoadFrame(QStringLiteral("face01.jpg"));
    CentreOnScreen();
    IconImage(kHintIcon).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Point.gif")));
    for (int level = 0; level < kBadgeLevels; ++level)
        Image2(level + 1).LoadPicture(BadgeFile(level));
    for (int k = 0; k < 3; ++k)
        PlaceOutline(Shape1(k), Picture2(k));
    PlaceOutline(Shape1(kThresholdFrame), Picture3);
    for (const char* value : kThresholds)
        Combo1.AddItem(QString::fromLatin1(value));
    // Shows the threshold in force, which need not be one of the choices added above.
    Combo1.SetCaption(CStr(app().Form1().WordPassNum));
    Timer1.SetEnabled(true);
    LoadCurrentList();
}

void Form21::LoadCurrentList()
{
    const Form1& w = app().Form1();
    // A record needs an opening and a closing "*", so a text of one character holds none.
    if (w.WordStudyData.size() > 1) {
        const ProgressLists lists = LoadProgressLists(w.WordStudyData, w.WordPassNum);
        // Rows are appended, so a reload has to call ClearLists first or every word would stand
        // twice.
        for (auto [list, rows] : {std::pair{&List2, &lists.learned}, std::pair{&List3, &lists.mastered},
                                  std::pair{&List1, &lists.notMastered}})
            for (const QString& row : *rows)
                list->AddItem(row);
        Label3.SetCaption(CStr(lists.learned.size()));
        Label4.SetCaption(CStr(lists.mastered.size()));
        Label6.SetCaption(CStr(lists.notMastered.size()));
    }
    Image1.LoadPicture(BadgeFile(BadgeLevel(CInt(Val(Label4.Caption())))));
    // Comes after the captions are set, because the badge stands to the right of the mastered
    // count and follows its width.
    Image1.SetLeft(Label4.Left() + Label4.Width() + 90 * Ratio());
}

void Form21::ClearLists()
{
    for (platform::ListBox* list : {&List1, &List2, &List3})
        list->Clear();
}

// A chosen threshold that is no positive number changes nothing.
void Form21::Combo1_Click()
{
    const int row = Combo1.ListIndex();
    // Without a chosen row the box's own text is read. The fallback 0 can be no valid threshold,
    // so it marks a text to ignore.
    const int passNum = PassNumFrom(row < 0 ? Combo1.Caption() : Combo1.List(row), 0);
    if (passNum <= 0)
        return;
    // Has to be stored before the reload, since LoadCurrentList takes the threshold from Form1.
    app().Form1().WordPassNum = passNum;
    ClearLists();
    LoadCurrentList();
}

void Form21::Command2_Click()
{
    ClearLists();
    LoadCurrentList();
}

// The first choice of a row counts a study of its word; choosing the same row again shows and
// plays it again without counting. The lists keep their rows until they are built again.
void Form21::List_Click(platform::ListBox& list)
{
    const int row = list.ListIndex();
    if (row < 0)
        return;
    Form1& w = app().Form1();
    const QString text = list.List(row);
    // Rows are compared by text across all three lists: "go" chosen in List2 and then in List3
    // counts once, but "[03]go" in List1 is another text and counts again.
    if (text != LastTipItem) {
        TipWord = &list == &List1 ? NotMasteredWord(text) : text;
        Tip.entry = FindTipWord(w.WordData, TipWord);
        // The count includes this study: with a threshold of 5, a word that stood at 4 gets "[5]"
        // and the tick. A word without a record gives -1 and shows no count.
        const int count = CountWordStudy(w.WordStudyData, TipWord);
        Tip.count = count < 0 ? QString() : QStringLiteral("[") + CStr(count) + QStringLiteral("]");
        Tip.tick = count >= w.WordPassNum;
    }
    LastTipItem = text;
    // Set on every choice, even of the same text, because the row may now be in another list with
    // its own tip layout.
    Tip.end = &list == &List1 ? WordTipContent::End::TickWhenShown : WordTipContent::End::Tick;
    Tip.pad = &list == &List2 ? 30 : &list == &List3 ? 90 : 60;
    Tip.keepOnScreen = &list == &List1;
    ShowWordTip(w, *this, Tip);
    PlayTipWord(w, Tip.entry.headword);
    list.SetFocus();
    // Timer1_Timer measures the pointer's movement from here.
    TipCursorY = PointerY();
}

void Form21::Image1_MouseMove()
{
    Picture1.SetVisible(true);
}

void Form21::Timer1_Timer()
{
    const int y = PointerY();
    // Only height counts: a move of 3 pixels or more up or down hides the tip at the next tick, at
    // intervals of 300 milliseconds, while a sideways move leaves it.
    if (y > TipCursorY + 2 || y < TipCursorY - 2)
        HideWordTip();
}
