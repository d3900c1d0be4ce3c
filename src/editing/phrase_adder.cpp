/*
 * Lays out the window for bracketing a phrase and fills it from the sentence shown; the confirm
 * button hands over to Editing::AddPhrase, which reads Text4 and Target() back from here.
 */
#include "editing/phrase_adder.h"

#include "app/app.h"
#include "app/form1.h"
#include "platform/place_controls.h"

Form13::Form13()
{
    Design();
    Command2.Click = [] { app().Form13.Unload(); };
    ExitCommand.Click = [] { app().Form13.Unload(); };
    Command3.Click = [] { app().Form1().editing.AddPhrase(); };
}

void Form13::Design()
{
    DesignFrame(QStringLiteral("添加词组"), 5685, 3165, 120, 150, 405, 165);
    platform::PlaceLabel(Label2, *this, QStringLiteral("请将需要添加的词组用[ ]号括起来："), 135, 615);
    DesignBoxFrame(1, 60, 870, 5520, 1740);
    DesignTextBox(Text4, QStringLiteral("Arial"), 12, 135, 930, 5370, 1590);
    platform::PlaceLabel(Label4, *this, QStringLiteral("正在生成句子文件，请稍候..."), 135, 2790);
    Label4.SetFontBold(true);
    Label4.SetVisible(false);
    platform::PlaceButton(Command3, *this, QStringLiteral("确定"), 2850, 2670, 1320, 390);
    platform::PlaceButton(Command2, *this, QStringLiteral("取消"), 4200, 2670, 1380, 390);
}

void Form13::Form_Load()
{
    LoadEditorFrame(QStringLiteral("face02.jpg"));
    const Form1& w = app().Form1();
    Text4.SetText(w.SenEnglishTextLabel.Caption());
    // Taken together with the text: the window is shown modeless, and AddPhrase writes to this
    // target even if another sentence has become current meanwhile.
    target_ = w.editing.CurrentTarget();
}
