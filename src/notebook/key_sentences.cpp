#include "notebook/notebook.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "notebook/key_sentence_selector.h"
#include "platform/msgbox.h"

namespace {
const QString kMarkCaption = QStringLiteral("将当前句设为重点句");

bool HasNewWordUnmarked(Form1& w, int i)
{
    const QString& record = w.BasicLabel(i).Caption();
    return !IsKeySentence(record) && record.contains(QStringLiteral("◆"));
}

bool HasNoteUnmarked(Form1& w, int i)
{
    return !IsKeySentence(w.BasicLabel(i).Caption()) && w.NoteImage(i).Visible();
}

bool IsMarked(Form1& w, int i)
{
    return IsKeySentence(w.BasicLabel(i).Caption());
}

int ShownSentenceCount(Form1& w)
{
    return int(Val(w.SenCountLabel.Caption()));
}
}  // namespace

// Ctrl and a left click on a word of a sentence, in any view: the sentence's mark flips. The
// record gains or loses only its final "@#"; the full-text words of the sentence show the mark.
void Notebook::SetAllKeySen()
{
    if (w.ShowLessonMode != 0 || !w.AllSetWord)
        return;
    if (w.f < 1 || w.f > w.AllSenCount)
        return;
    const QString record = w.BasicLabel(w.f).Caption();
    MarkCurrentSentence(!IsKeySentence(record));
    w.BasicLabel(w.f).SetCaption(ToggleKeyMark(record));
    ColourKeySentences();
    w.lesson.SaveData();
}

// The current sentence's full-text words, from its first word through the label that closes it,
// and its key icons.
void Notebook::MarkCurrentSentence(bool mark)
{
    for (int k = w.SenTokenBase + 1; k <= w.AllWordCount; ++k) {
        platform::Label& label = w.AllWordTextLabel(k);
        label.SetBackStyle(mark ? platform::vbOpaque : platform::vbTransparent);
        if (label.Caption().startsWith(u'#'))
            break;
    }
    w.IconImage(kKeySentenceIcon).SetVisible(mark);
    w.KeyImage(w.f).SetVisible(mark && !app().Form2().ShowKeySen.Checked);
}

// Every opaque full-text word takes the highlight colour, or the page colour while highlighting
// is off; the underlines stay in front of the highlight.
void Notebook::ColourKeySentences()
{
    const bool plain = w.TM25 == QStringLiteral("0");
    const platform::VbColor colour = plain ? w.AllWordTextPicture.BackColor() : platform::VbColor(w.SenColor);
    for (int k = 1; k <= w.AllWordCount; ++k) {
        platform::Label& label = w.AllWordTextLabel(k);
        if (label.BackStyle() == platform::vbOpaque)
            label.SetBackColor(colour);
    }
    if (!plain)
        w.AllWordLine.ZOrder(0);
}

// A rule pass changes the qualifying sentences while the whole lesson shows, saving after each,
// and reloads the lesson in every case, keeping the current sentence.
void Notebook::RunRulePass(bool (*qualifies)(Form1&, int), bool mark)
{
    const int count = ShownSentenceCount(w);
    for (int i = 1; i <= count; ++i) {
        if (!qualifies(w, i) || w.ShowLessonMode != 0)
            continue;
        const QString record = w.BasicLabel(i).Caption();
        w.BasicLabel(i).SetCaption(mark ? record + QStringLiteral("@#") : Left(record, Len(record) - 2));
        w.lesson.SaveData();
    }
    w.ShownSentenceNumber = w.f;
    w.lesson.LoadData();
}

void Notebook::AutoWordSen()
{
    RunRulePass(HasNewWordUnmarked, true);
}

void Notebook::AutoNoteSen()
{
    RunRulePass(HasNoteUnmarked, true);
}

void Notebook::AutoDelSen()
{
    RunRulePass(IsMarked, false);
}

// The two menu commands share one use counter: only the first use of a run tells the shortcut.
void Notebook::KeySenMenuCommand(const QString& caption)
{
    w.AllSetWord = true;
    SetAllKeySen();
    w.AllSetWord = false;
    if (++w.KeySenTipCount != 1)
        return;
    platform::MsgBox(caption == kMarkCaption ? QStringLiteral("已将当前句子设为重点句（快捷键：Ctrl+鼠标点击句子）")
                                             : QStringLiteral("已取消当前句子为重点句（快捷键：Ctrl+鼠标点击句子）"),
                     platform::vbInformation, QStringLiteral("提示"));
}

void Notebook::SetKeySen_Click()
{
    KeySenMenuCommand(app().Form2().SetKeySen.Caption);
}

void Notebook::WordSetSen_Click()
{
    KeySenMenuCommand(app().Form2().WordSetSen.Caption);
}

// "重点句高亮显示": the key sentences on the highlight colour, or plain with a key icon beside.
void Notebook::ShowKeySen_Click()
{
    Form2& menus = app().Form2();
    const bool on = !menus.ShowKeySen.Checked;
    menus.ShowKeySen.Checked = on;
    menus.SetSenColor.Visible = on;
    w.TM25 = on ? QStringLiteral("1") : QStringLiteral("0");
    ColourKeySentences();
    platform::Label& templ = w.AllWordTextLabel(0);
    templ.SetBackStyle(platform::vbOpaque);
    templ.SetBackColor(on ? platform::VbColor(w.SenColor) : w.AllWordTextPicture.BackColor());
    templ.SetBackStyle(platform::vbTransparent);
    w.textview.SetKeyImage();
}

void Notebook::ShowTextMode_Click(int Index)
{
    Form2& menus = app().Form2();
    menus.ShowTextMode(0).Checked = false;
    menus.ShowTextMode(1).Checked = false;
    if (Index == 0) {
        w.ShowLessonMode = 0;
        w.textview.ShowAllSen();
        menus.ShowKeySen.Visible = true;
        menus.SetSenColor.Visible = w.TM25 != QStringLiteral("0");
        menus.ShowTextMode(0).Checked = true;
    } else if (Index == 1) {
        w.textview.ShowKeySen();
        menus.ShowKeySen.Visible = false;
        menus.ShowTextMode(1).Checked = true;
    }
}

void Notebook::ymk_Click(int Index)
{
    switch (Index) {
    case 0: ShowKeySenSelector(); break;
    case 2: AutoWordSen(); break;
    case 3: AutoNoteSen(); break;
    case 4: AutoDelSen(); break;
    case 6: smw(); break;
    default: break;
    }
}

void Notebook::KeyImage_Click(int)
{
    platform::MsgBox(QStringLiteral("当前句为重点句"), platform::vbInformation, QStringLiteral("提示"));
}

// Opened again while open, the selector comes to the front with its rows as they are.
void Notebook::ShowKeySenSelector()
{
    app().Form20().Show(platform::vbModeless, &w);
}
