/*
 * Lays clickable cells over a chart picture and plays the sound that belongs to the cell clicked.
 * The constructor builds the cells from a fixed table, so a cell's number ties together its place,
 * its sound and its mouse events. While a button is down, one shared outline stands over the
 * pressed cell; the click that follows turns the cell number into a sound path and hands it to the
 * main window's player.
 */
#include "reference/phonetic_chart.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "platform/vb.h"

namespace {
struct Cell
{
    double left, top;
    const char* sound;
};

// The cells over the chart's symbols, in twips at 96 pixels per inch: rows 1 to 5 the consonants,
// 6 and 7 the long and short vowels, 8 the diphthongs. Cells 35 and 37 share one sound.
constexpr Cell kCellTable[Form19::kCells] = {
    {2835, 1410, "p.mp3"}, {3435, 1410, "t.mp3"}, {4020, 1410, "k.mp3"}, {4620, 1410, "f.mp3"},
    {5235, 1410, "si.mp3"}, {5835, 1410, "s.mp3"}, {6435, 1410, "ss.mp3"}, {7065, 1410, "h.mp3"},
    {2820, 1965, "tss.mp3"}, {3435, 1965, "ts.mp3"}, {4005, 1965, "tr.mp3"},
    {2835, 2595, "b.mp3"}, {3420, 2595, "d.mp3"}, {4020, 2595, "g.mp3"}, {4620, 2595, "v.mp3"},
    {5235, 2595, "qq.mp3"}, {5835, 2595, "z.mp3"}, {6435, 2595, "n3.mp3"}, {7065, 2595, "r.mp3"},
    {2820, 3180, "d3.mp3"}, {3405, 3165, "dz.mp3"}, {4005, 3180, "dr.mp3"},
    {2820, 3735, "j.mp3"}, {3405, 3735, "w.mp3"}, {4005, 3735, "m.mp3"}, {4620, 3720, "n.mp3"},
    {5220, 3735, "ng.mp3"}, {5820, 3735, "l.mp3"},
    {2820, 4605, "i-sound2.mp3"}, {3420, 4575, "er-sound.mp3"}, {4035, 4575, "a-sound2.mp3"},
    {4650, 4575, "o-sound2.mp3"}, {5235, 4590, "u-sound2.mp3"},
    {2820, 5250, "i-sound.mp3"}, {3420, 5250, "e-sound.mp3"}, {4020, 5250, "an-sound.mp3"},
    {4635, 5250, "e-sound.mp3"}, {5235, 5250, "^-sound.mp3"}, {5835, 5250, "o-sound.mp3"},
    {6435, 5250, "u-sound.mp3"},
    {2820, 5865, "ei.mp3"}, {3420, 5865, "ai.mp3"}, {4020, 5865, "oi.mp3"}, {4620, 5865, "eu.mp3"},
    {5235, 5865, "ao.mp3"}, {5835, 5865, "ir.mp3"}, {6435, 5865, "er.mp3"}, {7035, 5865, "uer.mp3"},
};
// The rows above hold 8, 3, 8, 3, 6, 5 and 7 cells, 40 in all, so the diphthongs start at 41.
// Adding a cell before them shifts this number.
constexpr int kFirstDiphthong = 41;    // cells from here on are 585 twips wide, the others 570
}  // namespace

Form19::Form19() : ToolWindow("Form19.IconImage")
{
    Move(0, 0, 8160, 7185);
    Label1.HideTemplateIn(this);
    Label1.Load(kTitle);
    DesignTitleBand(QStringLiteral("音标教程"), Label1(kTitle), {90, 105, 390, 120, 7515});
    SetCaption(QStringLiteral("音标"));
    ExitCommand.Click = [] { app().Form19.Unload(); };
    DesignCells();
}

void Form19::DesignCells()
{
    Shape1.SetContainer(this);
    Shape1.SetShape(4);  // rounded rectangle
    Shape1.SetFillStyle(1);
    Shape1.SetBorderColor(0x00808080);
    Shape1.SetBorderWidth(2);
    Shape1.Move(0, 0, 570, 540);
    Shape1.SetVisible(false);
    // Element 0 is the hidden template. Its container and pointer are set before the loop because
    // the loaded cells copy them; they copy its hidden state too, so each is made visible by
    // itself.
    Image1(0).SetContainer(this);
    Image1(0).SetVisible(false);
    Image1(0).SetMousePointer(platform::vbCustom);
    for (int i = 1; i <= kCells; ++i) {
        const Cell& c = kCellTable[i - 1];
        Image1.Load(i);
        Image1(i).Move(c.left, c.top, i >= kFirstDiphthong ? 585 : 570, 525);
        Image1(i).SetVisible(true);
    }
    Image1.MouseDown = [this](int i, int, int, double, double) { Image1_MouseDown(i); };
    Image1.MouseUp = [this](int, int, int, double, double) { Image1_MouseUp(); };
    Image1.Click = [this](int i) { Image1_Click(i); };
}

void Form19::Form_Load()
{
    LoadFrame(QStringLiteral("yb.jpg"));
    CentreOnScreen();
}

QString Form19::CellSound(int index)
{
    // Cells count from 1 and table rows from 0: cell 1 gives "p.mp3", cell 48 "uer.mp3", while 0
    // and 49 give an empty string.
    if (index < 1 || index > kCells)
        return QString();
    return QString::fromLatin1(kCellTable[index - 1].sound);
}

void Form19::Image1_MouseDown(int index)
{
    // The place is read from the cell itself, not from the table, so the outline lands where the
    // cell now stands.
    Shape1.Move(Image1(index).Left(), Image1(index).Top());
    Shape1.SetVisible(true);
}

void Form19::Image1_MouseUp()
{
    Shape1.SetVisible(false);
}

void Form19::Image1_Click(int index)
{
    const QString sound = CellSound(index);
    if (sound.isEmpty())
        return;
    PronSoundPath = QStringLiteral("\\SETTING\\Sound\\pron\\") + sound;
    app().Form1().playback.PlayWordFile(ProgramPath(PronSoundPath));
}
