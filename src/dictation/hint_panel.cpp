#include "dictation/dictation.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/color.h"
#include "wordcard/word_card.h"

namespace {
// The five slots of the hint panel: meaning (F1), first letters (F2), reading (F3), phonetic
// (F4) and the whole word (F5), on rows CueOrderPicture(1..5).
enum Slot { kMeaning = 1, kLetters = 2, kReading = 3, kPhonetic = 4, kWholeWord = 5 };

platform::Label& SlotLabel(Form1& w, int slot)
{
    switch (slot) {
    case kMeaning: return w.CueChineseLabel;
    case kLetters: return w.CueFristLabel;
    case kReading: return w.WordReadLabel;
    case kPhonetic: return w.CuePronLabel;
    default: return w.CueWordTextLabel;
    }
}

QString KeyCaption(int slot)
{
    return QStringLiteral("(F%1)").arg(slot);
}

// The look of a slot's text: font, size, top in its row and colour; sizes scale with DpiRatio.
void StyleSlot(Form1& w, int slot, const QString& font, double size, double top, platform::VbColor colour,
               bool bold = false)
{
    platform::Label& label = SlotLabel(w, slot);
    label.SetFontName(font);
    label.SetFontSize(float(size * w.DpiRatio));
    label.SetFontBold(bold);
    label.SetTop(top * w.DpiRatio);
    label.SetForeColor(colour);
}

// Meaning and reading: the Chinese face where it is installed, higher in the row.
void ShowChineseStyled(Form1& w, int slot, const QString& text)
{
    if (w.WinOrder == 1)
        StyleSlot(w, slot, QStringLiteral("微软雅黑"), 10.5, 45, platform::RGB(20, 20, 20));
    else
        StyleSlot(w, slot, QStringLiteral("Arial"), 10.5, 90, platform::RGB(30, 30, 30));
    SlotLabel(w, slot).SetCaption(text);
}

void ResetSlot(Form1& w, int slot)
{
    if (w.WinOrder == 1)
        StyleSlot(w, slot, QStringLiteral("微软雅黑"), 9, 75, platform::RGB(30, 30, 30));
    else
        StyleSlot(w, slot, QStringLiteral("新宋体"), 9, 120, platform::RGB(50, 50, 50));
    SlotLabel(w, slot).SetCaption(KeyCaption(slot));
}

WordPictureForm& Card()
{
    return app().WordPictureForm();
}

// Row k grows to hold its measured element, and the panel to hold the row.
void FitRow(Form1& w, int row, double right)
{
    platform::PictureBox& r = w.CueOrderPicture(row);
    if (right > r.Width())
        r.SetWidth(right);
    platform::PictureBox& panel = w.WordCuePicture;
    const double rowsLeft = w.CueOrderPicture(1).Left();
    if (panel.Width() - rowsLeft < r.Width())
        panel.SetWidth(rowsLeft + r.Width() + 15 * w.DpiRatio);
}
}  // namespace

bool Dictation::SlotShown(int slot)
{
    return SlotLabel(w, slot).Caption() != KeyCaption(slot);
}

void Dictation::SetCueChineseLabel()
{
    ShowChineseStyled(w, kMeaning, Card().WordChineseTextLabel.Caption());
}

void Dictation::SetCueFristLabel()
{
    StyleSlot(w, kLetters, QStringLiteral("Arial"), 12, 75, platform::RGB(30, 30, 30));
    w.CueFristLabel.SetCaption(Left(Card().WordEnglishTextLabel.Caption(), qMax(0, w.wnt)));
}

void Dictation::SetWordReadLabel()
{
    ShowChineseStyled(w, kReading, QStringLiteral("复读"));
}

void Dictation::SetCuePronLabel()
{
    StyleSlot(w, kPhonetic, QStringLiteral("pron"), 9.75, 90, platform::RGB(30, 30, 30), true);
    w.CuePronLabel.SetCaption(Card().WordPronTextLabel.Caption());
}

// The headword with its stars, exam-level tag and study count beside it.
void Dictation::SetCueWordTextLabel()
{
    const double r = w.DpiRatio;
    StyleSlot(w, kWholeWord, QStringLiteral("Arial"), 12, 75, platform::RGB(30, 30, 30));
    platform::Label& word = w.CueWordTextLabel;
    word.SetCaption(Card().WordEnglishTextLabel.Caption());
    platform::Image& stars = w.IconImage(kHintWordStars);
    stars.SetLeft(word.Left() + word.Width() + 120 * r);
    stars.SetVisible(true);
    platform::PictureBox& level = w.Picture7(kLevelLabelsHolder);
    level.SetLeft(stars.Left() + stars.Width() + 90 * r);
    level.SetVisible(true);
    platform::PictureBox& count = w.Picture7(kWordLevelHolder);
    count.SetLeft(level.Left() + level.Width());
    count.SetVisible(true);
    w.Label1(kLevelMasteredTick).SetLeft(w.Label1(kLevelStudyCount).Left() + w.Label1(kLevelStudyCount).Width() + 30 * r);
    w.wordcard.SetWordLevel();
}

void Dictation::CueChineseLabelF1() { ResetSlot(w, kMeaning); }
void Dictation::CueFristLabelF2() { ResetSlot(w, kLetters); }
void Dictation::WordReadLabelF3() { ResetSlot(w, kReading); }

void Dictation::CuePronLabelF4()
{
    ResetSlot(w, kPhonetic);
    w.CuePronLabel.SetFontBold(false);
}

// The word's study is counted as the whole-word slot is cleared.
void Dictation::CueWordTextLabelF5()
{
    w.words.WordStudyAdd();
    ResetSlot(w, kWholeWord);
    w.IconImage(kHintWordStars).SetVisible(false);
    w.Picture7(kLevelLabelsHolder).SetVisible(false);
    w.Picture7(kWordLevelHolder).SetVisible(false);
}

void Dictation::SetCueStart()
{
    CueChineseLabelF1();
    CueFristLabelF2();
    WordReadLabelF3();
    CuePronLabelF4();
    CueWordTextLabelF5();
}

namespace {
// The steps of the two hint orders and the tops of the rows F1 to F5 (twips).
struct HintOrder
{
    int steps[5];
    double tops[5];
};
constexpr HintOrder kHintOrders[] = {
    {{1, 2, 3, 4, 5}, {60, 480, 900, 1320, 1745}},
    {{4, 2, 1, 3, 5}, {1320, 480, 60, 900, 1745}},
};
}  // namespace

// The hint order decides the step of each hint and the rows' order from the top, and both
// dictation menus tick it; an order other than 1 or 2 is taken as 1. Only the tick is set: the
// menus untick the other item when the learner chooses.
void Dictation::WriteCueOrder()
{
    const int index = w.CueOrderMode == 2 ? 1 : 0;
    const HintOrder& order = kHintOrders[index];
    int* steps[] = {&w.ah1, &w.ah2, &w.ah3, &w.ah4, &w.ah5};
    for (int i = 0; i < 5; ++i) {
        *steps[i] = order.steps[i];
        w.CueOrderPicture(i + 1).SetTop(order.tops[i] * w.DpiRatio);
    }
    Form2& m = app().Form2();
    m.CueOrderNum(index).Checked = true;
    m.BackOrderNum(index).Checked = true;
}

void Dictation::SetOrderWidth()
{
    const double rowWidth = w.WordCuePicture.Width() - 538 * w.DpiRatio;
    for (int i = 1; i <= 5; ++i) {
        w.CueOrderPicture(i).SetWidth(rowWidth);
        w.WordCueImage(i).SetWidth(w.WordCuePicture.Width());
    }
}

// The rows and the panel widen to the texts shown; they never narrow here.
void Dictation::SetCueWidth()
{
    const double r = w.DpiRatio;
    for (int slot : {kMeaning, kLetters, kPhonetic}) {
        const platform::Label& label = SlotLabel(w, slot);
        FitRow(w, slot, label.Left() + label.Width() + 185 * r);
    }
    const platform::PictureBox& count = w.Picture7(kWordLevelHolder);
    const platform::PictureBox& last = count.Visible() ? count : w.Picture7(kLevelLabelsHolder);
    FitRow(w, kWholeWord, last.Left() + last.Width() + 60 * r);
    platform::PictureBox& panel = w.WordCuePicture;
    w.Shape1.SetWidth(panel.Width());
    w.ModeShape(kCueFrame).SetWidth(panel.Width() - 45 * r);
    for (int i = 1; i <= 5; ++i) {
        w.WordCueImage(i).SetWidth(panel.Width());
        w.CueOrderPicture(i).SetWidth(panel.Width() - w.CueOrderPicture(1).Left() - 15 * r);
    }
}

// Under word CueWordIndex, kept inside the window's right edge; shown unless the sentence is done.
void Dictation::SetCueXY()
{
    PlaceHintPanelUnder(w.CueWordIndex, 1700);
    if (!w.Picture7(kDictationDoneBanner).Visible())
        w.WordCuePicture.SetVisible(true);
}

void Dictation::PlaceHintPanelUnder(int word, double gap)
{
    platform::PictureBox& panel = w.WordCuePicture;
    const platform::Label& label = w.ClickWordLabel(word);
    panel.SetLeft(w.BackModePicture.Left() + label.Left());
    panel.SetTop(label.Top() + label.Height() + gap * w.DpiRatio);
    KeepHintPanelInside();
}
