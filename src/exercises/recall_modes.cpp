#include "exercises/exercises.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"

// The hint line of sentence recall tells what the pointer does in the sub-mode; it stands level
// with the panel's progress at the foot.
void Exercises::ClickText()
{
    QString text = QStringLiteral("鼠标悬停读词，点击显示单词，再点击显示词义，左键重置/复读单词");
    if (w.TM27 == QStringLiteral("1"))
        text = QStringLiteral("单击显示/隐藏单词，双击显示/隐藏整句，左键单词提示");
    else if (w.TM27 == QStringLiteral("2"))
        text = QStringLiteral("听句子读音选择正确的译文");
    w.Label1(kRecallHint).SetCaption(text);
    w.Label1(kRecallHint).SetTop(w.Label1(kRecallProgress).Top());
}

// A sub-mode chosen: the words masked again, the item ticked, and what the sub-mode offers shown;
// the sentence keeps its place.
void Exercises::ClickModeNum_Click(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    Form2& m = app().Form2();
    ClickModeRest();
    for (int k = 0; k <= 2; ++k)
        m.ClickModeNum(k).Checked = k == Index;
    w.TM27 = CStr(Index);
    const bool listen = Index == 2;
    m.CueWordPlay.Visible = Index == 0;
    m.SetReadInt.Visible = Index == 0;
    w.SoundChineseModePicture.SetVisible(listen);
    m.CueWordLevel.Visible = !listen;
    m.ClickSetChinese.Visible = !listen;
    m.CurrentClickMode(2).Visible = listen;
    w.ClickWordModeCommand(4).SetVisible(!listen);
    ClickText();
    m.RememberOption(m.ClickModeNum, choice::ClickModeNum, Index);
}
