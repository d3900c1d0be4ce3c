/*
 * Ties the word screens' controls and menu items to their handlers by storing a small lambda in
 * each event slot. Most lambdas only drop the event arguments the handler has no use for and pass
 * on the rest, such as the button or the element's index. connect() does this for the browse
 * buttons, panels and menus and calls ConnectList() for the new-word list and the tip's words. The
 * lambdas hold the this pointer and run long after connect() has returned, so the Words object
 * must live as long as those events can fire.
 */
#include "words/words.h"

#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/clock.h"
#include "platform/color.h"
#include "wordcard/word_card.h"

void Words::connect()
{
    w.Command1.Click = [this] { NextWord(); };
    w.Command5.Click = [this] { BackWord(); };
    w.Command6.Click = [this] { FirstWordOrNextLesson(); };
    w.Command8.Click = [this] { PlayWordSen(); };
    w.Command8.MouseDown = [this](int Button, int, double, double) { PlayWordSen_MouseDown(Button); };
    w.VoiceModePicture.MouseMove = [this](int, int, double, double) { ChoicePanel_MouseMove(); };
    // Both pictures share one set of press, move and release handlers, so a change to
    // VoiceModePicture_MouseDown or VoiceModePicture_MouseUp acts on either surface.
    w.SelectModePicture.MouseDown = [this](int Button, int, double, double) { VoiceModePicture_MouseDown(Button); };
    w.SelectModePicture.MouseMove = [this](int, int, double, double) { ChoicePanel_MouseMove(); };
    w.SelectModePicture.MouseUp = [this](int Button, int, double, double) { VoiceModePicture_MouseUp(Button); };
    w.RecordWordLabel.MouseUp = [this](int k, int Button, int, double, double) { RecordWordLabel_MouseUp(k, Button); };
    w.RecordWordLabel.MouseMove = [this](int, int, int, double, double) { w.sentence.HideEndTip(); };
    w.RichTextBox5.GotFocus = [this] { w.RichTextBox5.HideCaret(); };
    w.RichTextBox5.MouseMove = [this](int, int, double, double) { RichTextBox5_MouseMove(); };
    w.RichTextBox5.MouseUp = [this](int, int, double, double) { RichTextBox5_MouseUp(); };
    ConnectList();
    w.VoiceModePicture.MouseDown = [this](int Button, int, double, double) { VoiceModePicture_MouseDown(Button); };
    w.VoiceModePicture.MouseUp = [this](int Button, int, double, double) { VoiceModePicture_MouseUp(Button); };
    w.VoiceModeCommand.Click = [this](int Index) { VoiceModeCommand_Click(Index); };
    w.VoiceModeCommand.MouseDown = [this](int Index, int Button, int, double, double) {
        VoiceModeCommand_MouseDown(Index, Button);
    };
    w.VoiceModeCommand.MouseMove = [this](int Index, int, int, double, double) { VoiceModeCommand_MouseMove(Index); };
    w.VoiceChineseTextLabel.Click = [this] { VoiceChineseTextLabel_Click(); };
    // An unseeded minstd_rand starts from the same state at each run and would repeat the same
    // option orders; the cast keeps just the clock's low bits, which is enough to vary them.
    SeedOptionDraw(unsigned(platform::Clock::NowMs()));
    BuildListMenu();
    Form2& menus = app().Form2();
    const char* const captions[] = {"添加/取消生词", "生词选择器", "-", "生词高亮显示", "设置生词高亮色"};
    for (int i = 0; i < 3; ++i)
        menus.WordLate(i).Click = [this, i] { WordLate_Click(i); };
    // The position in captions is also the Index given to nlf_Click, so the two must be reordered
    // together: i = 3 shows the highlighting caption and calls nlf_Click(3).
    for (int i = 0; i < 5; ++i) {
        menus.nlf(i).Caption = QString::fromUtf8(captions[i]);
        menus.nlf(i).Click = [this, i] { nlf_Click(i); };
    }
}


// The new-word list's rows, their cells and icons, its background and the word-sentence panel.
void Words::ConnectList()
{
    w.WordPronLabel.Click = [this](int k) { WordPronLabel_Click(k); };
    w.WordReadImage.MouseDown = [this](int k, int, int, double, double) { WordReadImage_MouseDown(k); };
    w.WordReadImage.MouseUp = [this](int k, int, int, double, double) { WordReadImage_MouseUp(k); };
    w.WordReadImage.DblClick = [this](int) { WordSenTip(); };
    const std::pair<platform::ControlArray<platform::Label>*, ListColumn> columns[] = {
        {&w.EnglishClickLabel, ListColumn::English}, {&w.ChineseClickLabel, ListColumn::Chinese}};
    // Each pass copies the array pointer and the column into its lambdas, so they stay valid after
    // the local table is gone.
    for (const auto& [cells, column] : columns) {
        cells->MouseDown = [this, column](int k, int Button, int, double, double) { ListRow_MouseDown(column, k, Button); };
        cells->MouseUp = [this](int k, int Button, int, double, double) { ListRow_MouseUp(k, Button); };
        cells->Click = [this, column](int k) { ListRow_Click(column, k); };
        cells->MouseMove = [this, cells](int k, int, int, double, double) { ListRow_MouseMove(k, (*cells)(k)); };
        // The row number is dropped because WordSenTip takes the current sentence and word from
        // the window's state.
        cells->DblClick = [this](int) { WordSenTip(); };
    }
    w.WordListPicture.MouseMove = [this](int, int, double, double) { WordListPicture_MouseMove(); };
    w.WordListPicture.Click = [this] { WordListPicture_Click(); };
    w.WordAddImage.MouseDown = [this](int k, int Button, int, double, double) { WordAddImage_MouseDown(k, Button); };
    w.WordAddImage.MouseUp = [this](int, int Button, int, double, double) { WordAddImage_MouseUp(Button); };
    w.SenTipLabel.Click = [this](int k) { SenTipLabel_Click(k); };
}

void Words::RevealMeaning()
{
    w.Label1(kHeadwordMeaning).SetForeColor(platform::RGB(0, 0, 0));
    // The meaning is copied from the word card as it stands now, so the card must already hold the
    // current word.
    w.Label1(kHeadwordMeaning).SetCaption(app().WordPictureForm().WordChineseTextLabel.Caption());
    w.RichTextBox5.SetVisible(true);
    w.Picture7(kDictionaryStrip).SetVisible(true);
}
