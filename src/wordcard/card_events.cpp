#include "wordcard/wordcard.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "platform/window_drag.h"
#include "wordcard/word_card.h"
#include "wordcard/word_menu.h"

namespace {
using Card = WordPictureForm;

bool IsPartWord(int index)
{
    return index == Card::kFirstPhrasePart || index == Card::kSecondPhrasePart || index == Card::kThirdPhrasePart;
}

int PartRowOfWord(int index)
{
    return index == Card::kFirstPhrasePart ? 1 : index == Card::kSecondPhrasePart ? 2 : 3;
}

// With the left button alone held, the card moves so that the point pressed stays under the pointer.
void DragCard(Card& card, int button)
{
    if (button == platform::vbLeftButton)
        platform::MoveUnderPointer(card, {card.DragOriginX, card.DragOriginY});
}

bool IsKey(int index)
{
    return (index >= Card::kFirstDigitKey && index < Card::kFirstDigitKey + 10) ||
           (index >= Card::kFirstSymbolKey && index <= Card::kBlankKey);
}
}  // namespace

void WordCard::connect()
{
    Form2& m = app().Form2();
    for (int i = 0; i <= 3; ++i)
        m.WordDic(i).Click = [this, i] { WordDic_Click(i); };
    WordMenuActions(w).connect();
}

// The card's handlers are given when the card loads, at start-up; the card is never unloaded.
void WordCard::ConnectCard(WordPictureForm& card)
{
    card.MouseDown = [this](int, int, double x, double y) { CardSurface_MouseDown(x, y); };
    card.MouseMove = [&card](int button, int, double, double) { DragCard(card, button); };
    card.WordPicture.MouseDown = [this, &card](int, int, double x, double y) {
        const QPointF p = platform::PointInWindow(card.WordPicture, x, y);
        CardSurface_MouseDown(p.x(), p.y());
    };
    card.WordPicture.MouseMove = [this](int button, int, double x, double y) { CardSurface_MouseMove(button, x, y); };
    card.IconImage.MouseDown = [this](int index, int button, int, double, double) {
        if (index == Card::kHeadArea)
            HeadArea_MouseDown(button);
        else if (index >= Card::kPartSound1 && index < Card::kPartSound1 + 3)
            Part_MouseDown(index - Card::kPartSound1 + 1, button);
    };
    card.IconImage.MouseUp = [this](int index, int, int, double, double) {
        if (index == Card::kHeadArea)
            HeadArea_MouseUp();
        else if (index >= Card::kPartSound1 && index < Card::kPartSound1 + 3)
            Part_MouseUp(index - Card::kPartSound1 + 1, false);
    };
    card.IconImage.Click = [this](int index) {
        if (index == Card::kHeadArea)
            HeadArea_Click();
        else if (index >= Card::kFrequencyStars && index < Card::kPartStars1 + 3)
            skl();
    };
    card.IconImage.MouseMove = [this](int index, int, int, double, double) {
        if (index >= Card::kFrequencyStars && index < Card::kPartStars1 + 3)
            StarIcon_MouseMove(index);
    };
    card.WordMoreImage.MouseDown = [this](int button, int, double, double) { MoreImage_MouseDown(button); };
    card.WordMoreImage.MouseUp = [this](int, int, double, double) { MoreImage_MouseUp(); };
    card.WordMoreImage.Click = [this] { MoreImage_Click(); };
    card.Label1.MouseMove = [this](int index, int, int, double, double) {
        if (index == Card::kExamLevelText)
            LevelTag_MouseMove();
    };
    card.Label1.MouseDown = [this](int index, int button, int, double, double) {
        if (IsPartWord(index))
            Part_MouseDown(PartRowOfWord(index), button);
    };
    card.Label1.MouseUp = [this](int index, int, int, double, double) {
        if (index == Card::kExamLevelText)
            LevelTag_MouseUp();
        else if (IsPartWord(index))
            Part_MouseUp(PartRowOfWord(index), true);
        else if (index == Card::kInflectionType || index == Card::kInflectedForm)
            WordFormsHelp();
        else if (IsKey(index))
            KeyPad_MouseUp(index);
    };
    card.WordPronTextLabel.Click = [this] { w.reference.ShowPhoneticChart(); };
    card.Label5.Click = [this](int) { MeaningClick(); };
    card.WordChineseTextLabel.Click = [this] { MeaningClick(); };
    card.Image1.MouseMove = [this](int, int, double, double) { Mastered_MouseMove(); };
    card.Image1.MouseUp = [this](int, int, double, double) { Mastered_MouseUp(); };
    card.Text1.KeyDown = [this](int index, int& code, int) { EditBox_KeyDown(index, code); };
    card.Text1.KeyPress = [](int, int& ascii) {
        if (ascii == platform::vbKeyReturn)
            ascii = 0;
    };
    card.Text1.LostFocus = [this](int index) { EditBox_LostFocus(index); };
}

// (x, y) is the point pressed in the card, from which a drag moves it.
void WordCard::CardSurface_MouseDown(double x, double y)
{
    WordPictureForm& card = Card();
    card.DragOriginX = x;
    card.DragOriginY = y;
}

// A move over the card's surface ends every tip and keeps the card: the pending hide is cancelled.
// With the left button alone held it drags the card, the grabbed point staying under the pointer.
void WordCard::CardSurface_MouseMove(int Button, double, double)
{
    WordPictureForm& card = Card();
    card.Picture7(Card::kStarTip).SetVisible(false);
    card.Picture7(Card::kLevelTip).SetVisible(false);
    card.StarTipPlaced = false;
    card.LevelTipShown = false;
    DragCard(card, Button);
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    for (int row = 0; row < 3; ++row) {
        card.IconImage(Card::kPartStars1 + row).SetVisible(false);
        card.Picture7(Card::kPartTagBox1 + row).SetVisible(false);
    }
    card.Picture7(Card::kMasteredTip).SetVisible(false);
}

void WordCard::HeadArea_MouseDown(int Button)
{
    w.ViewMode = 1;
    if (Button == platform::vbLeftButton)
        w.Timer25(kCardLongPressBrowseJob).SetEnabled(true);
}

void WordCard::HeadArea_MouseUp()
{
    w.Timer25(kCardLongPressBrowseJob).SetEnabled(false);
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    w.WordEditMode = false;
    w.ViewMode = 1;
}

// With Ctrl held the headword goes to the online dictionary; otherwise the word menu opens, which
// comes with the word menu of the menu window.
void WordCard::HeadArea_Click()
{
    if (w.AllSetWord) {
        OpenOnlineDictionary(Card().WordEnglishTextLabel.Caption());
        return;
    }
    MoreImage_Click();
}

void WordCard::MoreImage_MouseDown(int Button)
{
    w.ski = true;
    w.ViewMode = 1;
    if (Button == platform::vbLeftButton)
        w.Timer25(kSentenceLongPressFillInJob).SetEnabled(true);
}

void WordCard::MoreImage_MouseUp()
{
    w.Timer25(kSentenceLongPressFillInJob).SetEnabled(false);
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    w.WordEditMode = false;
    w.ViewMode = 1;
}

// Hides the return tip of the word-browse screen and opens the word menu.
void WordCard::MoreImage_Click()
{
    w.Picture7(kBrowseReturnTip).SetVisible(false);
    WordMenuActions(w).WordMoreSet();
}

// The headword's star tip is placed once per hover and kept inside the card; a part's star tip
// goes under its icon.
void WordCard::StarIcon_MouseMove(int index)
{
    WordPictureForm& card = Card();
    const double r = w.DpiRatio;
    const platform::Image& icon = card.IconImage(index);
    platform::PictureBox& tip = card.Picture7(Card::kStarTip);
    if (index != Card::kFrequencyStars) {
        card.Label1(Card::kStarTipText).SetCaption(w.Label7(index - Card::kFrequencyStars).Caption());
        tip.Move(icon.Left(), icon.Top() + icon.Height() + 30 * r, card.Label1(Card::kStarTipText).Width() + 90 * r);
        tip.SetVisible(true);
        tip.ZOrder();
        return;
    }
    card.LevelTipShown = false;
    card.Label1(Card::kStarTipText).SetCaption(w.Label7(0).Caption());
    tip.SetWidth(card.Label1(Card::kStarTipText).Width() + 90 * r);
    tip.SetVisible(true);
    tip.ZOrder();
    card.Picture7(Card::kLevelTip).SetVisible(false);
    tip.SetTop(icon.Top() + icon.Height() + 30 * r);
    if (!card.StarTipPlaced) {
        tip.SetLeft(icon.Left());
        if (tip.Left() + tip.Width() > card.Width() - 30 * r)
            tip.SetLeft(card.Width() - tip.Width() - 30 * r);
        card.StarTipPlaced = true;
    }
}

// "(四级)" reads "四级词汇"; the tip sits under the tag, 30 inside the card's right edge.
void WordCard::LevelTag_MouseMove()
{
    WordPictureForm& card = Card();
    const double r = w.DpiRatio;
    card.StarTipPlaced = false;
    if (!card.LevelTipShown) {
        QString level = card.Label1(Card::kExamLevelText).Caption();
        level.remove(u'(').remove(u')');
        platform::Label& text = card.Label1(Card::kLevelTipText);
        text.SetCaption(level + QStringLiteral("词汇"));
        platform::PictureBox& tip = card.Picture7(Card::kLevelTip);
        const platform::PictureBox& box = card.Picture7(Card::kExamLevelTag);
        tip.SetWidth(text.Width() + 90 * r);
        tip.SetTop(box.Top() + box.Height());
        card.Picture7(Card::kStarTip).SetVisible(false);
        tip.SetLeft(card.Width() - tip.Width() - 30 * r);
        tip.SetVisible(true);
        tip.ZOrder();
    }
    card.LevelTipShown = true;
}

void WordCard::LevelTag_MouseUp()
{
    w.CurrentWordLevel = Card().Label1(Card::kExamLevelText).Caption();
    w.words.msl();
}

// A press on a part grades it, shows its marks and sinks its sound icon; a left press held
// opens word browse for it.
void WordCard::Part_MouseDown(int row, int Button)
{
    WordPictureForm& card = Card();
    w.CurrentWordCut = card.Label1(Card::PartWord(row)).Caption();
    nsk();
    platform::Image& sound = card.IconImage(Card::kPartSound1 + row - 1);
    sound.Move(sound.Left() + 15, sound.Top() + 15);
    w.ViewMode = 1;
    if (Button == platform::vbLeftButton)
        w.Timer25(kCardLongPressBrowseJob).SetEnabled(true);
    card.IconImage(Card::kPartStars1 + row - 1).SetVisible(!w.Label7(row).Caption().isEmpty());
    card.Picture7(Card::kPartTagBox1 + row - 1)
        .SetVisible(!card.Label1(Card::kPartTag1 + row - 1).Caption().isEmpty());
}

// The release plays the part and shows its dictionary entry; on the word itself the sound starts
// first, and with Ctrl held the part goes to the online dictionary too.
void WordCard::Part_MouseUp(int row, bool onWord)
{
    WordPictureForm& card = Card();
    w.Timer25(kCardLongPressBrowseJob).SetEnabled(false);
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    w.WordEditMode = false;
    w.ViewMode = 1;
    auto play = [this, row] {
        if (row == 1)
            w.playback.PartRead1();
        else if (row == 2)
            w.playback.PartRead2();
        else
            w.playback.PartRead3();
    };
    if (onWord)
        play();
    platform::Image& sound = card.IconImage(Card::kPartSound1 + row - 1);
    sound.Move(sound.Left() - 15, sound.Top() - 15);
    const QString part = card.Label1(Card::PartWord(row)).Caption();
    w.CurrentDic = part;
    FindDic();
    if (!onWord)
        play();
    if (onWord && w.AllSetWord)
        OpenOnlineDictionary(part);
}

void WordCard::WordFormsHelp()
{
    w.reference.ShowInformation(QStringLiteral("单词词形变化说明"), QStringLiteral("\\SETTING\\word.rtf"));
    HideCard();
}

void WordCard::MeaningClick()
{
    w.WordEditMode = true;
    EditWordChinese();
}

void WordCard::Mastered_MouseMove()
{
    WordPictureForm& card = Card();
    platform::PictureBox& tip = card.Picture7(Card::kMasteredTip);
    const platform::Image& mark = card.Image1;
    tip.Move(card.Picture1.Left() + mark.Left() + mark.Width() + w.DpiRatio, card.Picture1.Top() - tip.Height());
    tip.SetVisible(true);
    tip.ZOrder();
}

void WordCard::Mastered_MouseUp()
{
    platform::MsgBox(QStringLiteral("当学习次数达到一定次数时将该单词设为已掌握（设定掌握次数标准请点击“设置”-“统计信息”-“单词进度”）"),
                     platform::vbInformation, QStringLiteral("提示"));
}

// Both rows of the key pad type the digit that the phonetic font draws as the key's symbol, over
// the phonetic box's selection; the box keeps the focus.
void WordCard::KeyPad_MouseUp(int index)
{
    if (index == Card::kBlankKey)
        return;
    const int k = index >= Card::kFirstSymbolKey ? index - Card::kFirstSymbolKey : index - Card::kFirstDigitKey;
    platform::TextBox& box = Card().Text1(Card::kPhoneticBox);
    box.SetSelText(QString::number((k + 1) % 10));
    box.SetFocus();
}

// Enter ends the edit: the focus goes to the card's surface, which commits the box.
void WordCard::EditBox_KeyDown(int index, int& KeyCode)
{
    if (KeyCode != platform::vbKeyReturn)
        return;
    WordPictureForm& card = Card();
    card.WordPicture.SetFocus();
    if (card.Text1(index).Visible())
        EditBox_LostFocus(index);
}

void WordCard::EditBox_LostFocus(int index)
{
    WordPictureForm& card = Card();
    if (committingBox_ != 0 || !card.Text1(index).Visible())
        return;
    committingBox_ = index;
    if (index == Card::kPhoneticBox)
        LostFocus4();
    else if (index == Card::kHeadwordBox) {
        w.editing.LostFocus5();
        card.Text1(index).SetVisible(false);
    }
    else if (index == Card::kMeaningBox)
        LostFocus6();
    committingBox_ = 0;
    w.WordEditMode = false;
}
