#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "notebook/notebook_course.h"
#include "platform/msgbox.h"
#include "textview/controls.h"
#include "wordcard/word_card.h"

namespace {
// The list menu's own items, by name, in menu order; the word-sentence items and the study modes
// follow them from the menu window's arrays.
constexpr const char* kListItems[][2] = {
    {"添加单词至列表", "ListAddWord"}, {"删除当前单词", "ListDelWord"}, {"-", "smu"},
    {"查看单词详解", "ToRecordMode"},  {"用当前单词做填空", "ListToWrite"}, {"词组单词解释", "LookWordFind"},
    {"拆分词组", "CutListWord"},
};
constexpr const char* kWordSentenceItems[] = {"编辑当前单词", "网络查词", "-", "查看并朗读单词所在句",
                                              "将单词所在句设为重点句", "将单词所在句导入笔记本", "-"};
constexpr const char* kStudyModes[] = {"浏览模式", "看单词点出词义", "看词义点出单词", "听发音点出单词和词义"};
}  // namespace

// Builds the list menu and gives the menu window's list items their captions and handlers.
void Words::BuildListMenu()
{
    platform::Menu& menu = w.WordListSet;
    for (const auto& item : kListItems)
        menu.Add(QString::fromUtf8(item[0]), QString::fromUtf8(item[1]));
    Form2& menus = app().Form2();
    ListItem("ListAddWord").Click = [this] { w.wordwindows.ShowWordSelector(); };
    ListItem("ListDelWord").Click = [this] { ListDelWord_Click(); };
    ListItem("ToRecordMode").Click = [this] { ToRecordMode_Click(); };
    ListItem("ListToWrite").Click = [this] { ListToWrite_Click(); };
    ListItem("LookWordFind").Click = [this] {
        w.WordEditMode = true;
        LookChinese();
    };
    ListItem("CutListWord").Click = [this] { w.editing.CutListSet(); };
    for (int i = 0; i < 7; ++i) {
        if (menus.WebListWord(i).Caption.isEmpty())
            menus.WebListWord(i).Caption = QString::fromUtf8(kWordSentenceItems[i]);
        menus.WebListWord(i).Click = [this, i] { WebListWord_Click(i); };
        menu.Add(QString());
    }
    for (int i = 0; i < 4; ++i) {
        menus.ClickListWord(i).Caption = QString::fromUtf8(kStudyModes[i]);
        menus.ClickListWord(i).RadioCheck = true;
        menus.ClickListWord(i).Click = [this, i] { SetListStudyMode(i); };
        menus.WordPoint(i).Caption = QString::fromUtf8(kStudyModes[i]);
        menus.WordPoint(i).RadioCheck = true;
        menus.WordPoint(i).Click = [this, i] { SetListStudyMode(i); };
        menu.Add(QString());
    }
    menus.CloseWordList.Click = [this] { CloseWordList_Click(); };
}

platform::Menu& Words::ListItem(const char* name)
{
    return *w.WordListSet.Find(QString::fromUtf8(name));
}

// The list menu for the list word: the key-sentence item names the sentence's state, the phrase
// items show for a phrase only, the study modes on the full text only.
void Words::PrepareListMenu()
{
    Form2& menus = app().Form2();
    const bool keySentence = w.AllWordTextLabel(FullTextSentenceBase() + 1).BackStyle() == platform::vbOpaque;
    menus.WebListWord(4).Caption = keySentence ? QStringLiteral("取消单词所在句为重点句")
                                               : QStringLiteral("将单词所在句设为重点句");
    ListItem("ListDelWord").Caption = QStringLiteral("删除当前单词");
    for (platform::Menu* item : {&ListItem("ListAddWord"), &menus.WebListWord(3), &ListItem("ToRecordMode")})
        item->Visible = true;
    const QString& word = w.Label1(kHeadword).Caption();
    const bool phrase = word.contains(u'-') || word.contains(u' ');
    ListItem("CutListWord").Visible = phrase;
    ListItem("LookWordFind").Visible = phrase;
    tzb();
}

// The full-text label before sentence f's first piece: the sentence-end label of the sentence
// before it, 0 for the first.
int Words::FullTextSentenceBase() const
{
    int ends = 0;
    for (int k = 1; k <= w.AllWordCount && ends < w.f - 1; ++k)
        if (w.AllWordTextLabel(k).Caption().startsWith(u'#') && ++ends == w.f - 1)
            return k;
    return 0;
}

// The study modes and their separator belong to the list under the full text.
void Words::tzb()
{
    Form2& menus = app().Form2();
    const bool fullText = w.ModeIndex == FullTextMode;
    for (int i = 0; i < 4; ++i)
        menus.ClickListWord(i).Visible = fullText;
    menus.WebListWord(6).Visible = fullText;
}

// Pops the list menu with the menu window's word-sentence items and study modes as they stand.
void Words::PopListMenu()
{
    Form2& menus = app().Form2();
    const auto& items = w.WordListSet.Items();
    const size_t own = std::size(kListItems);
    for (size_t i = own; i < items.size(); ++i) {
        const int k = int(i - own);
        platform::Menu& source = k < 7 ? menus.WebListWord(k) : menus.ClickListWord(k - 7);
        platform::Menu& mirror = *items[i];
        mirror.Caption = source.Caption;
        mirror.Enabled = source.Enabled;
        mirror.Visible = source.Visible;
        mirror.Checked = source.Checked;
        mirror.RadioCheck = source.RadioCheck;
        mirror.Click = source.Click;
    }
    w.PopupMenu(w.WordListSet);
}

// "删除当前单词": on the full text the row's mark goes; on word browse the current word's mark is
// toggled as a Ctrl click would.
void Words::ListDelWord_Click()
{
    if (w.ModeIndex == FullTextMode) {
        DelKeyWord();
    } else if (w.ModeIndex == WordBrowseMode) {
        AddKeyWord();
        const bool held = w.SenSetWord;
        w.SenSetWord = true;
        SetSenKeyWord();
        w.SenSetWord = held;
    }
    GetWord();
}

void Words::ListToWrite_Click()
{
    if (app().Form2().CurrentWordRead.Checked)
        ReadWord();
    OpenWordScreen(WordFillInMode, true);
}

// The word card for the current word.
void Words::LookChinese()
{
    w.CurrentWord = w.WordTokenBase;
    w.wordcard.FindCurrentWord();
    w.wordcard.WordPictureSet();
    w.wordcard.ShowWordPicture();
    SetWordCommand();
}

void Words::WebListWord_Click(int Index)
{
    switch (Index) {
    case 0:
        platform::MsgBox(QStringLiteral("请在弹出的查词窗口中点击文本图标，在菜单中选择“编辑当前单词”并选择需要修改的项目，完成修改后请点击空白处或按回车保存"),
                         platform::vbInformation, QStringLiteral("提示"));
        w.WordEditMode = true;
        LookChinese();
        break;
    case 1: LookUpOnline(w.Label1(kHeadword).Caption()); break;
    case 3:
        w.MenuWordSen = true;
        WordSenTip();
        hdw();
        break;
    case 4:
        w.AllSetWord = true;
        w.notebook.SetAllKeySen();
        w.AllSetWord = false;
        break;
    case 5: SentenceToNotebook(); break;
    default: break;
    }
}

// Outside the notebook the word's sentence goes into it; in the notebook it is deleted from the
// notebook lesson, from the whole text only.
void Words::SentenceToNotebook()
{
    if (w.CurrentBook != NotebookCourse()) {
        w.notebook.SetNote();
    } else if (w.ShowLessonMode == 1) {
        platform::MsgBox(QStringLiteral("请切换回“显示全文”模式再删除"), platform::vbInformation, QStringLiteral("提示"));
    } else {
        w.notebook.ToDel();
    }
}

// Study mode i of the list, ticked alike in the list menu and the full-text menu.
void Words::SetListStudyMode(int i)
{
    Form2& menus = app().Form2();
    for (int k = 0; k < 4; ++k) {
        menus.ClickListWord(k).Checked = k == i;
        menus.WordPoint(k).Checked = k == i;
    }
    w.WordStudyIndex = i;
    ListMode();
}

// Hides or shows the list under the full text; its study modes are offered while it shows.
void Words::CloseWordList_Click()
{
    Form2& menus = app().Form2();
    const bool show = w.CloseWord == 1;
    w.CloseWord = show ? 0 : 1;
    menus.CloseWordList.Caption = show ? QStringLiteral("隐藏生词列表") : QStringLiteral("显示生词列表");
    menus.WordStudyMode.Enabled = show;
    SetWordTop();
}

// The word goes to the online dictionary chosen in the dictionary menu.
void Words::LookUpOnline(const QString& word)
{
    w.wordcard.OpenOnlineDictionary(word);
}
