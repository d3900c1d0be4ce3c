#include "textview/textview.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/records.h"
#include "menus/menu_holder.h"
#include "textview/text_rules.h"

using namespace textrules;
using platform::BottomOf;
using platform::RightOf;

namespace {
// The full text holds labels for a lesson's first 32,767 tokens: the tokens past them have no
// label to place, and asking for one would make a stand-in for each.
int LastLaidLabel(const Form1& w)
{
    return std::min(w.AllWordCount, w.AllWordTextLabel.UBound());
}
}  // namespace

// Steps both passes share: the prose layout taken back, the view scrolled to its top, the left
// edge of the text X (510 with speaker icons, 570 with numbers) and sentence 1's icons placed
// against word label 1.
double TextView::PrepareLayout(bool withChinese)
{
    const double r = w.DpiRatio;
    for (int i = 1; i <= w.LessonImage.UBound(); ++i)
        w.LessonImage(i).SetVisible(false);
    for (int i = 1; i <= w.CharLabel.UBound(); ++i)
        w.CharLabel(i).SetVisible(false);
    NoTip();
    Form2& menus = app().Form2();
    menus.ShowIndex.Enabled = true;
    menus.ShowNumForm.Enabled = true;
    w.AllWordMainPicture.Move(0, 0, w.AllWordTextPicture.Width() - 300 * r);
    w.AllWordMoveImage.SetTop(255 * r);
    const double X = (w.SenIndexCheck == 0 ? 510 : 570) * r;
    platform::Label& templ = w.AllWordTextLabel(0);
    templ.Move(X - templ.Width(), 140 * r);
    if (withChinese)
        w.ChineseLineWidth = w.MainPicture.Width() - w.EnglishTextLabel(0).Left() - 60 * r;
    for (int s = 1; s <= w.AllSenCount; ++s)
        w.AllChineseLabel(s).SetVisible(false);
    const platform::Label& first = w.AllWordTextLabel(1);
    PlaceSentenceIcons(1, first.Top(), first.Height());
    return X;
}

// The speaker icon centred on a line, the number label 15 twips above it.
void TextView::PlaceSentenceIcons(int s, double lineTop, double lineHeight)
{
    const double r = w.DpiRatio;
    platform::Image& icon = w.AllVoiceImage(s);
    icon.SetTop(lineTop + lineHeight / 2 - icon.Height() / 2 - 15 * r);
    w.SenNumLabel(s).SetTop(icon.Top() - 15 * r);
}

void TextView::PlaceNumberLabel(int s)
{
    platform::Label& number = w.SenNumLabel(s);
    number.SetCaption(SentenceNumberCaption(s));
    number.SetLeft(w.SenNumLabel(0).Left() - (s < 100 ? 75 : 165) * w.DpiRatio);
}

void TextView::PlaceNoteIcon(int s, const platform::Label& lastWord, double top)
{
    platform::Image& note = w.NoteImage(s);
    note.Move(NoteIconLeft(lastWord.Caption(), RightOf(lastWord), w.DpiRatio), top);
}

// The label auto-sized, or as wide as the block and as high as its lines when its caption runs
// past the width. Measured without switching auto-size on first, so that a label already in its
// place is left untouched and is not drawn again.
void TextView::WrapBlock(platform::Label& label, double width, double lineHeight)
{
    const int lines = WrappedLineCount(label.FittedSize().width(), width, w.DpiRatio);
    if (lines == 0) {
        label.SetAutoSize(true);
        return;
    }
    label.SetAutoSize(false);
    label.Move(label.Left(), label.Top(), width, lines * lineHeight);
}

void TextView::Underline(int k)
{
    const platform::Label& label = w.AllWordTextLabel(k);
    w.AllWordLine(k).SetEnds(label.Left(), BottomOf(label), RightOf(label), BottomOf(label));
}

// Full text with Chinese lines: every sentence after the first starts on the line of the previous
// sentence's closing label, 60 under its Chinese line, which stands 60 under its last word.
void TextView::ShowEnglishChinese()
{
    const double r = w.DpiRatio;
    const double X = PrepareLayout(true);
    const double margin = w.AllWordMainPicture.Width() - 300 * r;
    int s = 1, c = 0, n = 0, h = 1;
    double M = 0;
    for (int k = 1; k <= LastLaidLabel(w); ++k) {
        platform::Label& label = w.AllWordTextLabel(k);
        platform::Label& prev = w.AllWordTextLabel(k - 1);
        if (IsClosingLabel(prev)) {
            M = 0;
            ++s;
            const platform::Label& chinese = w.AllChineseLabel(c);
            prev.Move(X + 15 * r, BottomOf(chinese) + 60 * r);
            PlaceNumberLabel(s);
            PlaceSentenceIcons(s, prev.Top(), label.Height());
        }
        FlowAfter(label, prev, X, margin);
        if (IsClosingLabel(label)) {
            ++c;
            platform::Label& chinese = w.AllChineseLabel(c);
            chinese.Move(X, BottomOf(prev) + 60 * r);
            WrapBlock(chinese, w.ChineseLineWidth, w.AllChineseLabel(0).Height());
            chinese.SetVisible(true);
            PlaceNoteIcon(c, prev, prev.Top());
        }
        if (EndLabel(k, X, M, n, h))
            h = k;
    }
    FinishLayout(false, s);
}

// Full text without Chinese lines: a sentence starts at X, 165 under the previous sentence's
// last line.
void TextView::OnlyShowEnglish()
{
    const double r = w.DpiRatio;
    const double X = PrepareLayout(false);
    const double margin = w.AllWordMainPicture.Width() - 300 * r;
    int s = 1, n = 0, h = 1;
    double M = 0;
    for (int k = 1; k <= LastLaidLabel(w); ++k) {
        platform::Label& label = w.AllWordTextLabel(k);
        platform::Label& prev = w.AllWordTextLabel(k - 1);
        FlowAfter(label, prev, X, margin);
        if (IsClosingLabel(prev)) {
            M = 0;
            ++s;
            label.Move(X, prev.Top() + label.Height() + 165 * r);
            PlaceNoteIcon(s - 1, w.AllWordTextLabel(k - 2), prev.Top());
            PlaceNumberLabel(s);
            PlaceSentenceIcons(s, label.Top(), label.Height());
        }
        if (EndLabel(k, X, M, n, h))
            h = k + 1;
    }
    FinishLayout(true, s);
}

// The steps that end every label of both passes: its underline, the widest line of its sentence,
// and at a closing label that sentence's lines on the text page. True at a closing label.
bool TextView::EndLabel(int k, double X, double& M, int& n, int h)
{
    platform::Label& label = w.AllWordTextLabel(k);
    Underline(k);
    if (!IsClosingLabel(label)) {
        M = std::max(M, RightOf(label) - X);
        return false;
    }
    label.SetVisible(false);
    LayOutRecallSentence(++n, k, h, M);
    return true;
}

// Text page, sentence n: the English label as wide as the sentence's widest full-text line and
// one line high per full-text line, the word-picking box over it, the Chinese line and its cover
// under it.
void TextView::LayOutRecallSentence(int n, int k, int h, double M)
{
    const double r = w.DpiRatio;
    platform::Label& english = w.EnglishTextLabel(n);
    const double height = w.AllWordTextLabel(0).Height() + w.AllWordTextLabel(k).Top() - w.AllWordTextLabel(h).Top();
    // Moved to its size before auto-size goes off, so its caption is never measured for a size
    // that is thrown away.
    english.Move(english.Left(), BottomOf(w.ChineseTextLabel(n - 1)) + 60 * r, M, height);
    english.SetAutoSize(false);
    english.SetBackStyle(platform::vbTransparent);
    PlaceTextPageLines(n);
}

// The text page under an English line that is in place: its picking box, underline, Chinese line
// and cover, the page's height and the speaker icon.
void TextView::PlaceTextPageLines(int n)
{
    const double r = w.DpiRatio;
    const platform::Label& english = w.EnglishTextLabel(n);
    platform::EditLine& box = w.Text2(n);
    box.SetBackColor(w.AllWordTextPicture.BackColor());
    box.Move(box.Left(), english.Top(), box.Width(), english.Height());
    box.ZOrder(0);
    box.SetWidth(english.Width() + 30 * r);
    w.SenLine(n).SetEnds(english.Left(), BottomOf(english), RightOf(english), BottomOf(english));
    platform::Label& chinese = w.ChineseTextLabel(n);
    chinese.SetTop(BottomOf(english) + 60 * r);
    WrapBlock(chinese, w.ChineseLineWidth, w.ChineseTextLabel(0).Height());
    if (!chinese.AutoSize())
        chinese.ZOrder(0);
    platform::Label& cover = w.ChinesePointLabel(n);
    cover.Move(cover.Left(), chinese.Top() - 45 * r, chinese.Width(), chinese.Height() + 90 * r);
    cover.SetVisible(true);
    w.MainPicture.SetHeight(BottomOf(chinese) + 180 * r);
    platform::Image& horn = w.HornImage(n);
    horn.SetTop(english.Top() + (HalfTwips(w.EnglishTextLabel(0).Height()) - HalfTwips(horn.Height())));
    if (w.AllChineseCheck == 1)
        horn.SetVisible(true);
}

void TextView::FinishLayout(bool englishOnly, int s)
{
    w.words.SetWordTop();
    if (englishOnly && w.AllWordCount >= 2)
        PlaceNoteIcon(s, w.AllWordTextLabel(w.AllWordCount - 1), w.AllWordTextLabel(w.AllWordCount).Top());
    const bool numbers = app().Form2().ShowIndex.Caption == QStringLiteral("隐藏句子序号");
    for (int i = 1; i <= w.AllSenCount; ++i) {
        w.SenNumLabel(i).SetVisible(numbers);
        w.AllVoiceImage(i).SetVisible(!numbers);
    }
    SetKeyImage();
}

// With key-sentence highlighting on the key sentences show by their colour; otherwise a key icon
// follows each key sentence's note icon. No icon shows while the text is filtered.
void TextView::SetKeyImage()
{
    const double r = w.DpiRatio;
    const bool highlighted = app().Form2().ShowKeySen.Checked;
    for (int s = 1; s <= w.AllSenCount; ++s) {
        platform::Image& key = w.KeyImage(s);
        if (highlighted) {
            key.SetVisible(false);
            continue;
        }
        const platform::Image& note = w.NoteImage(s);
        key.Move(note.Left() + (note.Visible() ? 180 : 60) * r,
                 note.Top() + w.AllWordTextLabel(1).Height() / 2 - key.Height() / 2 - 30 * r);
        key.SetVisible(w.ShowLessonMode == 0 && IsKeySentence(w.BasicLabel(s).Caption()));
    }
}

// Every created sentence set counts, also those left above the open lesson's sentences by a
// longer lesson; of equal sentences the first wins.
void TextView::GetLonggestSen()
{
    w.LongestSenSize = 0;
    w.LongestSenIndex = 0;
    int best = 0;
    for (int n = 1; n <= w.EnglishTextLabel.UBound(); ++n) {
        const QString english = RecordField(w.BasicLabel(n).Caption(), 1);
        const int units = SeparatorCount(english, u'^') - 1;
        if (units > best) {
            best = units;
            w.LongestSenIndex = n;
            w.LongestSenSize = units + 1;
        }
    }
}
