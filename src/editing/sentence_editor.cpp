/*
 * Lays out the two-box sentence editor and keeps its editing state. Loading fills the boxes from
 * the main window, and Editing::OpenSentenceEditor then calls BeginEditing. The confirm button
 * runs Editing::StoreEditedSentence, which reads the boxes and Target() and calls EndEditing once
 * the record is written.
 */
#include "editing/sentence_editor.h"

#include "app/app.h"
#include "app/form1.h"
#include "platform/place_controls.h"

Form6::Form6()
{
    Design();
    Command1.Click = [] { app().Form1().editing.StoreEditedSentence(); };
    Command2.Click = [] { app().Form6.Unload(); };
    ExitCommand.Click = [this] { ExitCommand_Click(); };
}

void Form6::Design()
{
    DesignFrame(QStringLiteral("句子修改"), 6450, 4005, 105, 150, 420, 165);
    platform::PlaceLabel(Label2, *this, QStringLiteral("英文："), 165, 600);
    DesignBoxFrame(1, 120, 855, 6180, 1140);
    DesignTextBox(Text2, QStringLiteral("Arial"), 10.5f, 210, 930, 6015, 1020);
    platform::PlaceLabel(Label3, *this, QStringLiteral("中文："), 135, 2115);
    DesignBoxFrame(2, 105, 2400, 6180, 960);
    DesignTextBox(Text3, QStringLiteral("新宋体"), 9, 210, 2505, 6060, 795);
    platform::PlaceLabel(Label4, *this, QStringLiteral("正在生成句子文件，请稍候..."), 195, 3555);
    Label4.SetFontBold(true);
    Label4.SetVisible(false);
    platform::PlaceButton(Command1, *this, QStringLiteral("确定"), 3480, 3450, 1365, 390);
    platform::PlaceButton(Command2, *this, QStringLiteral("取消"), 4890, 3450, 1380, 390);
}

// The editor loads parked off-screen, where start-up leaves it, with the sentence shown.
void Form6::Form_Load()
{
    SetTop(kParkedTop);
    const Form1& w = app().Form1();
    Text2.SetText(w.SenEnglishTextLabel.Caption());
    Text3.SetText(w.SenChineseLabel.Caption());
    LoadEditorFrame(QStringLiteral("face03.jpg"));
}

void Form6::BeginEditing(const EditTarget& target)
{
    // OpenSentenceEditor compares the old target with the current sentence before this call;
    // setting it earlier would leave another sentence's texts in the boxes.
    target_ = target;
    editing_ = true;
}

void Form6::EndEditing()
{
    // target_ stays as it is, so reopening on the same sentence finds it equal and does not refill
    // the boxes.
    editing_ = false;
    Label4.SetVisible(false);
}

// The close button parks the window off-screen with the typed texts, which stay until the next
// sentence shown.
void Form6::ExitCommand_Click()
{
    EndEditing();
    SetTop(kParkedTop);
}
