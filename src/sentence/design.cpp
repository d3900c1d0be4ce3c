#include <array>

#include "app/floating_panels.h"
#include "app/form1.h"
#include "lesson/panel_elements.h"
#include "platform/place_controls.h"

namespace {
void LabelLook(platform::Label& label, const QString& font, float size)
{
    label.SetFontName(font);
    label.SetFontSize(size);
    label.SetAutoSize(true);
    label.SetBackStyle(platform::vbTransparent);
    label.SetForeColor(platform::vbBlack);
}

void Button(platform::CommandButton& b, platform::Container& panel, const QString& caption, double left)
{
    b.SetContainer(&panel);
    b.SetCaption(caption);
    b.Move(left, 30, 1065, 375);
}

template <class T>
void Template(T& templ, platform::Container& panel)
{
    templ.SetContainer(&panel);
    templ.SetVisible(false);
}

// The end-of-lesson tip: a panel of the window itself, so that it shows over whichever mode's
// first/next buttons are on screen, at the place the sentence-study panel's buttons give it.
// "点击    或按Home键返回首句" in the fixed-pitch face, whose four blanks leave the room of two
// characters after "点击" for the link "这里".
void DesignEndTip(Form1& f)
{
    platform::PictureBox& tip = FloatingPanel(f, 17, 0, 0);
    f.Label1.Load(127);
    f.Label1.Load(128);
    platform::Label& text = f.Label1(127);
    platform::Label& link = f.Label1(128);
    PlaceLabel(text, tip, QStringLiteral("点击    或按Home键返回首句"), 90, 60);
    PlaceLabel(link, tip, QStringLiteral("这里"), 0, 60);
    link.SetForeColor(platform::RGB(0, 0, 255));
    link.SetMousePointer(platform::vbCustom);
    const double left = f.SenModePicture.Left();
    platform::Control::ArrangeWhenNeeded({&text, &link, &tip}, [&text, &link, &tip, left] {
        link.SetLeft(text.Left() + link.Width());
        tip.Move(left, 2085, text.Left() + text.Width() + 90, 330);
    });
}
}  // namespace

// The sentence-study panel, and the templates of every panel's word labels: each first line
// begins at the template's right edge, 390 twips from the panel's left.
void Form1::DesignSentenceControls()
{
    const QString english = QStringLiteral("Arial"), chinese = QStringLiteral("新宋体");
    platform::PictureBox& panel = SenModePicture;
    Template(SenEnglishTextLabel, panel);
    LabelLook(SenEnglishTextLabel, english, 14);
    SenChineseLabel.SetContainer(&panel);
    LabelLook(SenChineseLabel, chinese, 10.5f);
    SenChineseLabel.Move(390, 1200);
    SenNoteText.SetContainer(&panel);
    SenNoteText.SetMultiLine(true);
    SenNoteText.Move(420, 2400, 8385, 2385);
    NoneNotePicture.SetContainer(&panel);
    NoneNotePicture.SetBorderStyle(0);
    NoneNotePicture.SetBackColor(platform::vbWhite);
    NoneNotePicture.Move(420, 2400, 1800, 300);
    NoneNoteLabel.SetContainer(&NoneNotePicture);
    LabelLook(NoneNoteLabel, chinese, 10.5f);
    NoneNoteLabel.SetCaption(QStringLiteral("[点此添加注释]"));
    NoneNoteLabel.SetForeColor(platform::RGB(1, 76, 182));
    // The note row's check image goes with the note caption, which the box stands over (below).
    SenNoteCheckImage.SetContainer(&panel);
    SenNoteCheckImage.Move(390, 2400);
    SenNoteCheckImage.SetVisible(false);

    // The Chinese toggle on the bottom bar; the relayout brings it in from the left of the panel.
    SenChineseCheckImage.SetContainer(&panel);
    SenChineseCheckImage.SetStretch(true);
    SenChineseCheckImage.SetMousePointer(platform::vbCustom);
    SenChineseCheckImage.Move(-870, 6720, 195, 195);
    SenChineseCheckImage.SetVisible(true);
    SenShowChineseLabel.SetContainer(&panel);
    LabelLook(SenShowChineseLabel, QStringLiteral("宋体"), 9);
    SenShowChineseLabel.SetCaption(QStringLiteral("中文"));
    SenShowChineseLabel.SetMousePointer(platform::vbCustom);
    SenShowChineseLabel.Move(-875, 6735);
    SenShowChineseLabel.SetVisible(true);

    Button(SenBackCommand, panel, QStringLiteral("上一句"), 15);
    Button(Command2, panel, QStringLiteral("上一句"), 15);
    Button(SenNextCommand, panel, QStringLiteral("下一句"), 1095);
    Button(SenBegainCommand, panel, QStringLiteral("首句"), 1095);
    Button(SenPlayCommand, panel, QStringLiteral("播放"), 2175);
    Button(RecordCommand, panel, QStringLiteral("录音"), 3255);
    Button(RecordStopCommand, panel, QStringLiteral("停止"), 3255);
    Button(UserVoiceCommand, panel, QStringLiteral("您的读音"), 4335);
    Button(RepeatCommand, panel, QStringLiteral("对比"), 5415);
    Button(ABReadCommand, panel, QStringLiteral("A-B"), 6495);
    Command2.SetVisible(false);
    SenBegainCommand.SetVisible(false);
    RecordStopCommand.SetVisible(false);

    platform::Label& sen = SenWordLabel(0);
    Template(sen, panel);
    LabelLook(sen, english, 14);
    sen.SetMousePointer(platform::vbCustom);
    struct Copy
    {
        platform::ControlArray<platform::Label>& labels;
        platform::PictureBox& panel;
    };
    for (Copy c : {Copy{RecordWordLabel, VoiceModePicture}, Copy{ClickWordLabel, ClickWordModePicture},
                   Copy{WriteWordLabel, WriteWordModePicture}, Copy{CurrentWordSenLabel, CurrentWordModePicture},
                   Copy{OrderLabel, OrderModePicture}, Copy{ShowClickLabel, OrderModePicture},
                   Copy{BackLabel, BackModePicture}}) {
        Template(c.labels(0), c.panel);
        LabelLook(c.labels(0), english, 14);
        c.labels(0).SetMousePointer(platform::vbCustom);
    }
    RecordWordLabel(0).SetFontSize(14 * 0.79f);
    WriteWordLabel(0).SetMousePointer(platform::vbDefault);
    for (platform::Label* opaque : {&ClickWordLabel(0), &OrderLabel(0), &ShowClickLabel(0), &BackLabel(0)})
        opaque->SetBackStyle(platform::vbOpaque);
    // The other templates stand where the sentence's does, at its size (the word-browse one at its
    // own font's), measured when first needed; the reverse dictation's keeps that size.
    platform::Label& browse = RecordWordLabel(0);
    const std::array<platform::Label*, 6> copies{&ClickWordLabel(0), &WriteWordLabel(0), &CurrentWordSenLabel(0),
                                                 &OrderLabel(0),     &ShowClickLabel(0), &BackLabel(0)};
    platform::Control::ArrangeWhenNeeded(
        {&sen, &browse, copies[0], copies[1], copies[2], copies[3], copies[4], copies[5]}, [&sen, &browse, copies] {
            sen.Move(390 - sen.Width(), 600);
            browse.Move(sen.Left(), sen.Top());
            for (platform::Label* c : copies)
                c->Move(sen.Left(), sen.Top(), sen.Width(), sen.Height());
            copies.back()->SetAutoSize(false);
        });
    Template(ClickWordLine(0), ClickWordModePicture);
    Template(WriteWordLine(0), WriteWordModePicture);
    Template(CurrentWordSenLine(0), CurrentWordModePicture);
    Template(OrderLine(0), OrderModePicture);
    Template(BackLine(0), BackModePicture);
    for (platform::Line* grey : {&ClickWordLine(0), &WriteWordLine(0)})
        grey->SetBorderColor(platform::RGB(160, 160, 160));
}

// The captions, tips, boxes and buttons of the practice panels that the presentation fills.
void Form1::DesignSentencePanels()
{
    LoadOnPanel(Label1, {2, 7, 9, 114}, SenModePicture, true);
    LoadOnPanel(Label1, {115, 71}, WriteWordModePicture, true);
    LoadOnPanel(Label1, {116, 117, 69, 83, 64}, BackModePicture, true);
    LoadOnPanel(Label1, {118, 119, 49}, CurrentWordModePicture, true);
    LoadOnPanel(Label1, {120, 121, 20}, OrderModePicture, true);
    LoadOnPanel(Label1, {122, 43}, ClickWordModePicture, true);
    LoadOnPanel(Label1, {151, 147}, VoiceModePicture, true);
    LoadOnPanel(Label1, {10, 3, 4, 5, 6}, WriteModePicture, true);
    LoadOnPanel(Label1, {57, 53, 220, 221, 89, 153}, *this, false);
    // The note box stands at the Chinese line's left, over the place of its caption, which stays
    // hidden with the row's check image: the box's own placeholder "[点此添加注释]" names it.
    Label1(2).SetCaption(QStringLiteral("注释："));
    Label1(2).Move(390, 2400);
    Label1(2).SetVisible(false);
    Label1(9).Move(9000, 600);
    Label1(114).SetVisible(false);
    // The lesson's title, which the dictation scorer reads, has no place of its own on the panel:
    // at the panel's corner it stood under the first button of the bar.
    Label1(7).SetVisible(false);
    Label1(57).SetFont(platform::FontSpec{QStringLiteral("Arial"), 14});
    Label1(53).SetFont(platform::FontSpec{QStringLiteral("新宋体"), 10.5f});
    Label1(57).SetCaption(QStringLiteral("A"));
    Label1(53).SetCaption(QStringLiteral("中"));
    Label1(220).SetBackColor(platform::RGB(192, 192, 192));
    Label1(221).SetBackColor(platform::RGB(192, 192, 192));
    for (int i : {114, 115, 117, 119, 121, 122, 151}) {
        Label1(i).SetForeColor(Label1(221).BackColor());
        Label1(i).SetMousePointer(platform::vbCustom);
    }

    DesignEndTip(*this);
    LoadOnPanel(Picture7, {29, 39}, SenModePicture, false);
    LoadOnPanel(Picture7, {1, 55}, OrderModePicture, false);
    LoadOnPanel(Picture7, {2, 6, 42, 3}, BackModePicture, false);
    LoadOnPanel(Picture7, {5, 33, 34}, WriteWordModePicture, false);
    LoadOnPanel(Picture7, {16}, AllWordModePicture, false);
    LoadOnPanel(Picture7, {19, 48}, VoiceModePicture, false);
    LoadOnPanel(Picture7, {26, 28, 47}, CurrentWordModePicture, false);
    LoadOnPanel(Picture7, {31}, WriteModePicture, false);
    // Right of the typing panel's frame, a blank panel keeps what runs past the frame out of sight;
    // the layout puts it at the frame's right edge.
    LoadOnPanel(Picture7, {kTypingPanel}, WriteModePicture, true);
    Picture7(kTypingPanel).SetBorderStyle(0);
    Picture7(kTypingPanel).SetBackColor(WriteModePicture.BackColor());
    Picture7(kTypingPanel).Move(8985, 450, 1935, 6045);
    LoadOnPanel(Picture7, {43, 57}, ClickWordModePicture, false);
    LoadOnPanel(Picture7, {85}, SoundChineseModePicture, false);
    LoadOnPanel(Picture7, {20, 22}, *this, false);
    LoadOnPanel(Picture7, {35}, Picture7(27), false);
    LoadOnPanel(IconImage, {28}, SenModePicture, false);
    LoadOnPanel(ModeShape, {14}, BackModePicture, false);
    LoadOnPanel(ModeShape, {31}, ClickWordModePicture, false);
    LoadOnPanel(Text1, {0, 1}, Picture7(20), true);
    LoadOnPanel(Text1, {2}, WriteWordModePicture, false);
    LoadOnPanel(Text1, {3}, VoiceModePicture, true);
    LoadOnPanel(WriteCommand, {0, 1, 2, 4, 5, 6, 9}, WriteWordModePicture, true);
    LoadOnPanel(WriteModeCommand, {2, 3}, WriteModePicture, true);
    LoadOnPanel(BackModeCommand, {0, 1, 2, 6}, BackModePicture, true);
    LoadOnPanel(OrderModeCommand, {0, 1, 2, 5}, OrderModePicture, true);
    LoadOnPanel(ClickWordModeCommand, {1}, ClickWordModePicture, true);
    LoadOnPanel(Command7, {2, 3, 4}, CurrentWordModePicture, true);
    AllNoteText.SetContainer(&Picture7(22));
}

