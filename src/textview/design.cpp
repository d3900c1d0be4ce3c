#include "app/form1.h"

#include <algorithm>

#include <QPainter>
#include <QPixmap>

#include "common/paths.h"
#include "lesson/panel_elements.h"

namespace {
QPixmap Bitmap(const char* name)
{
    return QPixmap(ProgramPath(QStringLiteral("\\Bitmap\\") + QLatin1String(name)));
}

// The note icon: a small yellow sheet with two lines of writing.
QPixmap NoteIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(170, 130, 30));
    p.setBrush(QColor(255, 225, 110));
    p.drawRect(2, 2, 11, 12);
    p.setPen(QColor(150, 110, 30));
    p.drawLine(4, 6, 11, 6);
    p.drawLine(4, 9, 9, 9);
    return pm;
}

// The scroll bar's track and thumb.
QPixmap BarPicture(const QColor& fill, const QColor& edge)
{
    QPixmap pm(14, 60);
    pm.fill(fill);
    QPainter p(&pm);
    p.setPen(edge);
    p.drawRect(0, 0, 13, 59);
    return pm;
}

// A floating tip with one line of text, sized to its text when first needed.
void DesignTip(platform::PictureBox& tip, platform::Label& text, const QString& caption)
{
    tip.SetBorderStyle(1);
    tip.SetBackColor(platform::RGB(255, 255, 225));
    text.SetContainer(&tip);
    text.SetAutoSize(true);
    text.SetCaption(caption);
    text.Move(45, 30);
    text.SetVisible(true);
    platform::Control::ArrangeWhenNeeded({&tip, &text}, [&tip, &text] {
        tip.Move(0, 0, text.Width() + 90, text.Height() + 90);
    });
}
}  // namespace

// The two text pages: a frame on the mode's panel under the band of its settings icon and tip, the
// page inside it (placed at its top-left by the loader and scrolled by the text views), the scroll
// bar, the switches under the pages.
void Form1::DesignTextViewControls()
{
    struct Page
    {
        platform::PictureBox& panel;
        platform::PictureBox& frame;
        platform::PictureBox& page;
        platform::Image& thumb;
        platform::Image& track;
        platform::CommandButton& up;
        platform::CommandButton& down;
    };
    for (Page p : {Page{AllWordModePicture, AllWordTextPicture, AllWordMainPicture, AllWordMoveImage,
                        AllWordVScrollImage, AllWordUpCommand, AllWordDownCommand},
                   Page{TextModePicture, TextPicture, MainPicture, MoveImage, VScrollImage, UpCommand, DownCommand}}) {
        p.frame.SetContainer(&p.panel);
        p.frame.SetBorderStyle(0);
        p.frame.SetBackColor(platform::vbWhite);
        p.frame.Move(60, 360, 8865, 6210);
        p.page.SetContainer(&p.frame);
        p.page.SetBorderStyle(0);
        p.page.SetBackColor(platform::vbWhite);
        p.page.Move(0, 0, p.frame.Width() - 300, p.frame.Height());
        p.track.SetContainer(&p.frame);
        p.track.SetPicture(BarPicture(QColor(240, 240, 240), QColor(220, 220, 220)));
        p.track.SetStretch(true);
        p.track.Move(p.frame.Width() - 240, 0, 240, p.frame.Height());
        p.thumb.SetContainer(&p.frame);
        p.thumb.SetPicture(BarPicture(QColor(190, 200, 215), QColor(150, 160, 180)));
        p.thumb.SetStretch(true);
        p.thumb.Move(p.frame.Width() - 225, 255, 210, 600);
        p.thumb.ZOrder(0);
        for (platform::CommandButton* b : {&p.up, &p.down})
            b->SetContainer(&p.frame);
        p.up.SetCaption(QStringLiteral("▲"));
        p.down.SetCaption(QStringLiteral("▼"));
        p.up.Move(p.frame.Width() - 240, 0, 240, 240);
        p.down.Move(p.frame.Width() - 240, p.frame.Height() - 240, 240, 240);
    }
    AllChineseCheckLabel.SetContainer(&AllWordModePicture);
    AllChineseCheckLabel.SetCaption(QStringLiteral("   显示中文句子"));
    AllChineseCheckLabel.SetAutoSize(true);
    AllChineseCheckLabel.SetBackStyle(platform::vbTransparent);
    AllChineseCheckLabel.SetMousePointer(platform::vbCustom);
    AllChineseCheckImage.SetContainer(&AllWordModePicture);
    AllChineseCheckImage.LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\check_1.jpg")));
    ResetCommand.SetContainer(&TextModePicture);
    ResetCommand.SetCaption(QStringLiteral("重置"));
    OptionCommand.SetContainer(&TextModePicture);
    OptionCommand.SetCaption(QStringLiteral("模式"));
    // The key sinks take the focus and the keys of their page, out of sight.
    Combo1.SetContainer(&TextModePicture);
    Combo2.SetContainer(&AllWordModePicture);
    for (platform::ComboBox* sink : {&Combo1, &Combo2})
        sink->Move(-3000, 0, 1200, 300);
    LessonImage(0).SetContainer(&AllWordMainPicture);
    LessonImage(0).SetVisible(false);
    DesignTextViewTemplates();
    DesignTextViewTips();
}

// The pictures and captions of the loader's templates that the text views show.
void Form1::DesignTextViewTemplates()
{
    AllWordTextLabel(0).SetCaption(QStringLiteral("r"));
    SenNumLabel(0).SetCaption(QStringLiteral("01."));
    AllVoiceImage(0).SetPicture(Bitmap("Read_0.gif"));
    HornImage(0).SetPicture(Bitmap("SenRead.gif"));
    KeyImage(0).SetPicture(Bitmap("Star_1.jpg"));
    NoteImage(0).SetPicture(NoteIcon());
    for (platform::Image* icon : {&AllVoiceImage(0), &HornImage(0), &NoteImage(0)})
        icon->SetMousePointer(platform::vbCustom);
}

// The floating panels of the full text: the translation popup and the first-use tips live in the
// scrolled page, so that they stay beside their words; the Chinese tip sits on the panel.
void Form1::DesignTextViewTips()
{
    LoadOnPanel(Picture7, {16, 30, 41}, AllWordMainPicture, false);
    LoadOnPanel(Picture7, {8}, AllWordModePicture, false);
    LoadOnPanel(Label1, {8}, TextModePicture, true);
    LoadOnPanel(Label1, {129}, Picture7(16), true);
    Label1(129).SetFont({QStringLiteral("新宋体"), 10.5f});
    Label1(129).SetForeColor(platform::vbBlack);
    Label1(129).Move(45, 30);
    Picture7(16).SetBackColor(platform::vbInfoBackground);
    Picture7(16).SetBorderStyle(1);
    for (int tip : {8, 41})
        TextTipLabel.Load(tip);
    DesignTip(Picture7(41), TextTipLabel(41), QStringLiteral("右键点击句中单词可以查词，右键点击空白处可弹出功能菜单"));
    DesignTip(Picture7(8), TextTipLabel(8), QStringLiteral("双击英语句子查看译文"));
    // On the bottom row of the full text, right of its hint line; the relayout gives it its top.
    platform::PictureBox& translationTip = Picture7(8);
    platform::Control::ArrangeWhenNeeded({&translationTip}, [&translationTip] {
        translationTip.Move(4620, 45, std::max(1935.0, translationTip.Width()), 255);
    });
    for (int placeholder : {9, 10})
        LoadOnPanel(IconImage, {placeholder}, AllWordTextPicture, false);
    for (int placeholder : {11, 12})
        LoadOnPanel(IconImage, {placeholder}, TextPicture, false);
}
