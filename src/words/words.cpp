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
    w.VoiceModePicture.MouseMove = [this](int, int, double, double) { ChoiceResult_MouseMove(); };
    w.VoiceModePicture.MouseDown = [this](int Button, int, double, double) { VoiceModePicture_MouseDown(Button); };
    w.VoiceModePicture.MouseUp = [this](int Button, int, double, double) { VoiceModePicture_MouseUp(Button); };
    w.VoiceModeCommand.Click = [this](int Index) { VoiceModeCommand_Click(Index); };
    w.VoiceModeCommand.MouseDown = [this](int Index, int Button, int, double, double) {
        VoiceModeCommand_MouseDown(Index, Button);
    };
    w.VoiceModeCommand.MouseMove = [this](int Index, int, int, double, double) { VoiceModeCommand_MouseMove(Index); };
    w.VoiceChineseTextLabel.Click = [this] { VoiceChineseTextLabel_Click(); };
    SeedOptionDraw(unsigned(platform::Clock::NowMs()));
    Form2& menus = app().Form2();
    const char* const captions[] = {"添加/取消生词", "生词选择器", "-", "生词高亮显示", "设置生词高亮色"};
    for (int i = 0; i < 3; ++i)
        menus.WordLate(i).Click = [this, i] { WordLate_Click(i); };
    for (int i = 0; i < 5; ++i) {
        menus.nlf(i).Caption = QString::fromUtf8(captions[i]);
        menus.nlf(i).Click = [this, i] { nlf_Click(i); };
    }
}


void Words::RevealMeaning()
{
    w.Label1(kHeadwordMeaning).SetForeColor(platform::RGB(0, 0, 0));
    w.Label1(kHeadwordMeaning).SetCaption(app().WordPictureForm().WordChineseTextLabel.Caption());
    w.RichTextBox5.SetVisible(true);
    w.Picture7(kDictionaryStrip).SetVisible(true);
}
