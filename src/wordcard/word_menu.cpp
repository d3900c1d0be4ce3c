#include "wordcard/word_menu.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "textview/controls.h"
#include "wordcard/controls.h"
#include "wordcard/word_card.h"
#include "words/controls.h"

namespace {
using CardForm = WordPictureForm;

// A token with a hyphen or a blank is a phrase that "拆分词组" can split.
bool IsPhrase(const QString& token)
{
    return token.contains(u'-') || token.contains(u' ');
}

QString LookUpCaption(const QString& word)
{
    return QStringLiteral("查询“") + word + QStringLiteral("”");
}

// The word of look-up item k: the headword, the form as written in the sentence, or a phrase part.
QString WebWordOf(Form1& w, CardForm& card, int k)
{
    switch (k) {
    case 0: return card.WordEnglishTextLabel.Caption();
    case 1: return w.SenWordLabel(w.CurrentWriteIndex).Caption();
    case 2: return card.Label1(CardForm::kFirstPhrasePart).Caption();
    case 3: return card.Label1(CardForm::kSecondPhrasePart).Caption();
    case 4: return card.Label1(CardForm::kThirdPhrasePart).Caption();
    default: return QString();
    }
}
}  // namespace

// The handlers hold no state of their own: each click runs on a fresh handler object.
void WordMenuActions::connect()
{
    Form2& m = app().Form2();
    Form1& w = this->w;
    for (int i = 0; i <= 3; ++i)
        m.WordAction(i).Click = [&w, i] { WordMenuActions(w).WordAction_Click(i); };
    for (int i = 0; i <= 2; ++i)
        m.EditSet(i).Click = [&w, i] { WordMenuActions(w).EditSet_Click(i); };
    for (int i = 0; i <= 4; ++i)
        m.WebFindWord(i).Click = [&w, i] { WordMenuActions(w).WebFindWord_Click(i); };
}

// The menu is named afresh at every opening: the key-sentence item for the current sentence, the
// new-word item for the word's colour, and the look-ups for the word's forms and parts.
void WordMenuActions::WordMoreSet()
{
    Form2& m = app().Form2();
    CardForm& card = app().WordPictureForm();
    const bool key = w.AllWordTextLabel(w.SenTokenBase + 1).BackStyle() == platform::vbOpaque;
    m.WordSetSen.Caption = key ? QStringLiteral("取消当前句为重点句") : QStringLiteral("将当前句设为重点句");
    auto& words = w.ModeIndex == FullTextMode ? w.AllWordTextLabel : w.SenWordLabel;
    const int current = w.ModeIndex == FullTextMode ? w.AllCurrentWord : w.CurrentWriteIndex;
    m.WordAction(1).Caption = words(current).ForeColor() == words(0).ForeColor() ? QStringLiteral("将该单词设为生词")
                                                                                 : QStringLiteral("取消该单词为生词");
    m.CutThisWord.Visible = IsPhrase(w.SenWordLabel(w.CurrentWriteIndex).Caption());
    for (int k = 0; k <= 4; ++k)
        m.WebFindWord(k).Caption = LookUpCaption(WebWordOf(w, card, k));
    for (int k = 1; k <= 4; ++k)
        m.WebFindWord(k).Visible = false;
    if (m.CutThisWord.Visible) {
        m.WebFindWord(2).Visible = true;
        m.WebFindWord(3).Visible = true;
        m.WebFindWord(4).Visible = w.PartPos2 != 0;
    }
    if (card.Picture7(CardForm::kInflectionNote).Visible())
        m.WebFindWord(1).Visible = true;
    // The dictionary in use carries the one tick, also before the learner has chosen one.
    double chosen = -1;
    const bool known = CDbl(w.DicIndex, chosen);
    for (int k = 0; k <= 3; ++k)
        m.WordDic(k).Checked = known && chosen == k;
    w.PopupMenu(m.WordMenu);
}

// "修改单词" warns first, with the card out of the way, that only the card's word changes.
void WordMenuActions::EditSet_Click(int Index)
{
    w.WordEditMode = true;
    switch (Index) {
    case 2:
        app().WordPictureForm().Hide();
        platform::MsgBox(QStringLiteral("注意：此处修改的是查词窗口中的单词，并非句子中的单词，如需修改句子中的单词，请在“全文浏览”"
                                        "模式点击“设置”-“辅助功能”-“句子修改”"),
                         platform::vbInformation, QStringLiteral("提示"));
        w.wordcard.ShowWordPicture();
        // The warning took the keys to the main window: the card takes them back for its box.
        app().WordPictureForm().SetFocus();
        w.wordcard.EditWordEnglish();
        break;
    case 1: w.wordcard.EditWordPron(); break;
    case 0: w.wordcard.EditWordChinese(); break;
    default: break;
    }
}

void WordMenuActions::WebFindWord_Click(int Index)
{
    if (Index < 0 || Index > 4)
        return;
    w.wordcard.OpenOnlineDictionary(WebWordOf(w, app().WordPictureForm(), Index));
}

void WordMenuActions::WordAction_Click(int Index)
{
    switch (Index) {
    case 0: w.words.ReadWord(); break;
    case 1:
        w.AllSetWord = true;
        w.SenSetWord = true;
        if (w.ModeIndex == FullTextMode)
            w.words.SetAllKeyWord();
        else
            w.words.SetSenKeyWord();
        w.words.GetWord();
        w.AllSetWord = false;
        w.SenSetWord = false;
        break;
    case 2:
        OpenWordScreenFor(WordBrowseMode);
        w.Timer25(kLookupWordJob).SetEnabled(true);
        break;
    case 3: OpenWordScreenFor(WordFillInMode); break;
    default: break;
    }
}

// Word browse or word fill-in for the card's word, leaving full-screen video and the mini strip
// first; the word is read only when the fill-in hint "提示读音" asks for it.
void WordMenuActions::OpenWordScreenFor(int mode)
{
    Form2& m = app().Form2();
    w.video.LeaveFullScreen();
    if (w.ModeIndex == MiniMode)
        w.layout.MiniClose();
    if (m.CurrentWordRead.Checked)
        w.words.ReadWord();
    w.words.OpenWordScreen(mode, false);
    w.modes.sck();
}
