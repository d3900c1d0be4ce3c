/*
 * Lays out the splitter and fills it from the sentence shown. The learner marks both texts with
 * "*", plays the sentence and takes the cut time into Text10 through Editing::TakeCutTime.
 * Editing::SplitSentence then reads the three boxes and Target(), and unloads the window once both
 * halves are stored.
 */
#include "editing/sentence_splitter.h"

#include "app/app.h"
#include "app/form1.h"
#include "platform/place_controls.h"

Form12::Form12()
{
    Design();
    Command2.Click = [] { app().Form12.Unload(); };
    ExitCommand.Click = [] { app().Form12.Unload(); };
    Command3.Click = [] { app().Form1().editing.SplitSentence(); };
    Command4.Click = [] { app().Form1().playback.SenPlayCommand_Click(); };
    Command5.Click = [] { app().Form1().editing.TakeCutTime(); };
}

void Form12::Design()
{
    DesignFrame(QStringLiteral("句子拆分"), 7950, 5490, 90, 150, 375, 165);
    platform::PlaceLabel(Label4, *this, QStringLiteral("（正在生成句子文件，请稍候...）"), 1275, 165);
    Label4.SetForeColor(platform::vbWhite);
    Label4.SetFontBold(true);
    Label4.SetVisible(false);
    platform::PlaceLabel(Label2, *this, QStringLiteral("请在英文句子中需要拆分的位置插入分隔符*"), 180, 630);
    DesignBoxFrame(1, 135, 960, 7620, 1560);
    DesignTextBox(Text7, QStringLiteral("Arial"), 12, 225, 1050, 7395, 1290);
    platform::PlaceLabel(Label3, *this, QStringLiteral("请在中文句子中需要拆分的位置插入分隔符*"), 180, 2640);
    DesignBoxFrame(0, 150, 2955, 7605, 1560);
    DesignTextBox(Text9, QStringLiteral("新宋体"), 10.5f, 255, 3060, 7320, 1365);
    platform::PlaceLabel(Label5, *this,
                         QStringLiteral("请点击“朗读”按钮，当朗读至分隔符时点击“语音截取”按钮，然后点击拆分按钮："), 210, 4650);
    platform::PlaceButton(Command4, *this, QStringLiteral("朗读"), 150, 4965, 1380, 390);
    platform::PlaceButton(Command5, *this, QStringLiteral("语音截取"), 1545, 4965, 1380, 390);
    DesignBoxFrame(2, 2970, 4965, 1965, 390);
    DesignTextBox(Text10, QStringLiteral("新宋体"), 9, 3075, 5025, 1515, 285, false);
    // "0" stands for no time taken, and CutTimeInside refuses it for a timed sentence. With times
    // 12.5 to 18, a cut at 15.2 passes, while 12.5 itself is refused.
    Text10.SetText(QStringLiteral("0"));
    platform::PlaceButton(Command3, *this, QStringLiteral("拆分"), 4980, 4965, 1380, 390);
    platform::PlaceButton(Command2, *this, QStringLiteral("取消"), 6390, 4965, 1380, 390);
}

void Form12::Form_Load()
{
    LoadEditorFrame(QStringLiteral("face04.jpg"));
    const Form1& w = app().Form1();
    Text7.SetText(w.SenEnglishTextLabel.Caption());
    Text9.SetText(w.SenChineseLabel.Caption());
    // SplitSentence looks the record up by this target, so the halves replace the sentence whose
    // texts were loaded, whichever one is current by then.
    target_ = w.editing.CurrentTarget();
}
