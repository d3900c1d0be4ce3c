#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/common_dialog.h"
#include "platform/msgbox.h"

namespace {
const QString kMark = QStringLiteral("◆");
// New words stay findable by colour while highlighting is off: near-black, never the plain colour.
constexpr platform::VbColor kPlainNewWord = platform::RGB(2, 2, 2);

// Position (1-based) of the second "$" of the word token that opens with the "^" at caret, 0 when
// no word token opens there.
int BaseFormEnd(const QString& record, int caret)
{
    if (caret < 1 || caret > record.size() || record.at(caret - 1) != u'^')
        return 0;
    const int close = InStr(caret + 1, record, QStringLiteral("^"));
    const int d1 = InStr(caret + 1, record, QStringLiteral("$"));
    const int d2 = d1 > 0 ? InStr(d1 + 1, record, QStringLiteral("$")) : 0;
    return d2 > 0 && (close == 0 || d2 < close) ? d2 : 0;
}

// A chosen highlight that black or the plain text colour would hide becomes its nearest other
// colour, so that new words never look, or read, like plain ones.
platform::VbColor HighlightColour(platform::VbColor chosen, platform::VbColor plain)
{
    if (chosen == 0)
        return platform::RGB(1, 1, 1);
    return chosen == plain ? (chosen ^ 1) : chosen;
}

// Recolours every new word of a word-label array (those not in the template's colour).
void RecolourNewWords(platform::ControlArray<platform::Label>& labels, int last, platform::VbColor colour)
{
    const platform::VbColor plain = labels(0).ForeColor();
    for (int i = 1; i <= last; ++i)
        if (labels(i).ForeColor() != plain)
            labels(i).SetForeColor(colour);
}
}  // namespace

// Ctrl with a click on a word of a sentence screen marks it as a new word, or takes the mark away.
void Words::SetSenKeyWord()
{
    if (!w.SenSetWord)
        return;
    ToggleNewWord(MarkChange::Toggle, w.SenWordLabel, w.CurrentWriteIndex, w.AllWordTextLabel,
                  w.SenTokenBase + w.WordTokenIndex);
}

// The same for a word of the full text.
void Words::SetAllKeyWord()
{
    if (!w.AllSetWord)
        return;
    ToggleNewWord(MarkChange::Toggle, w.AllWordTextLabel, w.AllCurrentWord, w.SenWordLabel,
                  w.AllCurrentWord - w.AllWordScan);
}

// Sets or clears the mark of the word token whose "^" is at TokenCaretPos in the current record.
// The token decides: a token without the mark gets one right after its second "$", a marked token
// loses exactly that character. The picked label and its twin on the other view take the new
// colour; the lesson is saved at once and the new-word list rebuilt.
void Words::ToggleNewWord(MarkChange change, platform::ControlArray<platform::Label>& picked, int pickedIndex,
                          platform::ControlArray<platform::Label>& twin, int twinIndex)
{
    QString record = w.BasicLabel(w.f).Caption();
    const int q = BaseFormEnd(record, w.TokenCaretPos);
    if (q == 0)
        return;
    const bool marked = Mid(record, q + 1, 1) == kMark;
    if (marked)
        record.remove(q, 1);
    else if (change == MarkChange::Toggle)
        record.insert(q, kMark);
    else
        return;
    w.BasicLabel(w.f).SetCaption(record);
    const bool highlight = app().Form2().nlf(kHighlightItem).Checked;
    const platform::VbColor colour = highlight ? w.WordColor : kPlainNewWord;
    picked(pickedIndex).SetForeColor(marked ? picked(0).ForeColor() : colour);
    twin(twinIndex).SetForeColor(marked ? twin(0).ForeColor() : colour);
    w.lesson.SaveData();
    w.lesson.RecountTestPanels();
    LoadWordList();
    ListMode();
    w.ListHoverWord = 0;
}

// The word-browse screen's word is found in the current sentence: the first word label showing the
// first token whose base form it is.
void Words::AddKeyWord()
{
    const QString& record = w.BasicLabel(w.f).Caption();
    const int p = InStr(record, u'$' + w.Label1(kHeadword).Caption() + u'$');
    if (p == 0)
        return;
    const int s = InStrRev(record, QStringLiteral("^"), p);
    const QString shown = Mid(record, s + 1, p - s - 1);
    for (int i = 1; i <= w.SenWordCount; ++i) {
        if (w.SenWordLabel(i).Caption() == shown) {
            w.CurrentWriteIndex = i;
            return;
        }
    }
}

// Takes the mark away from the word of the list row in hand (full text) or of the word-browse
// screen: its first marked place in the lesson. It only ever removes.
void Words::DelKeyWord()
{
    const QString word = w.ModeIndex == FullTextMode ? w.WordEnglishLabel(w.ListRowIndex).Caption()
                                                     : w.Label1(kHeadword).Caption();
    const int p = InStr(w.LessonData, u'$' + word + QStringLiteral("$◆"));
    if (p == 0)
        return;
    const int s = InStrRev(w.LessonData, QStringLiteral("^"), p);
    const QString shown = Mid(w.LessonData, s + 1, p - s - 1);
    const platform::VbColor plain = w.AllWordTextLabel(0).ForeColor();
    int label = 0;
    for (int i = 1; i <= w.AllWordCount && label == 0; ++i)
        if (w.AllWordTextLabel(i).Caption() == shown && w.AllWordTextLabel(i).ForeColor() != plain)
            label = i;
    if (label == 0)
        return;
    w.AllCurrentWord = label;
    w.AllWordScan = 0;
    for (int j = label; j >= 1; --j) {
        if (w.AllWordTextLabel(j).Caption().startsWith(u'#')) {
            w.AllWordScan = j;
            break;
        }
    }
    ToggleNewWord(MarkChange::Remove, w.AllWordTextLabel, w.AllCurrentWord, w.SenWordLabel,
                  w.AllCurrentWord - w.AllWordScan);
}

// "生词设置": how to mark words, the new-word selector, highlighting off and on, its colour.
void Words::nlf_Click(int Index)
{
    Form2& menus = app().Form2();
    switch (Index) {
    case kHowToMarkItem:
        platform::MsgBox(QStringLiteral("添加生词方法：鼠标右键点击句中单词，在弹出的查词窗口中点击文本图标并选择“将当前单词设为"
                                        "生词”，取消生词请重复该操作（快捷键：Ctrl+鼠标右键点击单词）。"),
                         platform::vbInformation, QStringLiteral("提示"));
        break;
    case kSelectorItem:
        w.wordwindows.ShowWordSelector();
        break;
    case kHighlightItem:
        SwitchHighlight(!menus.nlf(kHighlightItem).Checked);
        break;
    case kHighlightColourItem:
        ChooseHighlightColour();
        break;
    default:
        break;
    }
}

// Highlighting off draws the new words near-black and keeps their colour for later.
void Words::SwitchHighlight(bool on)
{
    Form2& menus = app().Form2();
    menus.nlf(kHighlightItem).Checked = on;
    menus.nlf(kHighlightColourItem).Visible = on;
    if (on)
        w.WordColor = w.LastWordColor;
    RecolourNewWords(w.AllWordTextLabel, w.AllWordCount, on ? w.WordColor : kPlainNewWord);
    RecolourNewWords(w.SenWordLabel, w.SenWordLabel.UBound(), on ? w.WordColor : kPlainNewWord);
    if (!on) {
        w.LastWordColor = w.WordColor;
        w.WordColor = kPlainNewWord;
    }
}

// A cancelled dialog changes nothing; black becomes a near-black, so that new words never take the
// plain colour.
void Words::ChooseHighlightColour()
{
    platform::CommonDialog dialog;
    dialog.Color = platform::VbColor(w.WordColor);
    if (!dialog.ShowColor())
        return;
    w.WordColor = HighlightColour(dialog.Color, w.AllWordTextLabel(0).ForeColor());
    RecolourNewWords(w.AllWordTextLabel, w.AllWordCount, w.WordColor);
    RecolourNewWords(w.SenWordLabel, w.SenWordLabel.UBound(), w.WordColor);
}
