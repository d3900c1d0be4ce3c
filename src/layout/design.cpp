#include "app/form1.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "platform/pictures_ahead.h"

namespace {
const QColor kBand(0x2f, 0x6d, 0xb5), kBandDark(0x24, 0x5a, 0x99), kTabRow(0xd3, 0xdf, 0xef),
    kBorder(0x1f, 0x4f, 0x8a);
constexpr double kBandHeight = 1665, kTabRowTop = 1290;

// The title band at 96-dpi pixel size: a blue gradient over the light row the tabs stand in.
// Drawn on a thread of its own with the title: fonts are made here, not taken from the cache.
QImage BandPicture(double widthTwips, bool withTitle)
{
    QImage pm(int(widthTwips / 15), int(kBandHeight / 15), QImage::Format_RGB32);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, kTabRowTop / 15);
    g.setColorAt(0, kBand);
    g.setColorAt(1, kBandDark);
    p.fillRect(QRectF(0, 0, pm.width(), kTabRowTop / 15), g);
    p.fillRect(QRectF(0, kTabRowTop / 15, pm.width(), pm.height()), kTabRow);
    if (withTitle) {
        QFont f = platform::FontSpec{QStringLiteral("Arial"), 18, true}.ToQFont();
        f.setPixelSize(26);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(24, 18, 400, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Yarvenly"));
        QFont sub = platform::FontSpec{QStringLiteral("宋体"), 10}.ToQFont();
        sub.setPixelSize(14);
        p.setFont(sub);
        p.setPen(QColor(0xdc, 0xe8, 0xf7));
        p.drawText(QRectF(26, 52, 400, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("英语口语学习"));
    }
    return pm;
}

QPixmap Filled(int w, int h, const QColor& c)
{
    QPixmap pm(w, h);
    pm.fill(c);
    return pm;
}

// The grip: three rows of dots towards the corner.
QPixmap GripPicture()
{
    QPixmap pm(25, 31);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col <= row; ++col)
            p.fillRect(QRectF(pm.width() - 6 - 5 * col, pm.height() - 6 - 5 * (2 - row) - 4, 2, 2), QColor(0x7a, 0x8a, 0x9c));
    return pm;
}

// The divider beside the left pane: a light line in a transparent column.
QPixmap DividerPicture()
{
    QPixmap pm(22, 69);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.fillRect(QRectF(10, 0, 1, pm.height()), QColor(0xc5, 0xd0, 0xdc));
    return pm;
}

void DesignTile(platform::Image& tile, platform::Container* c, double l, double t, double w, double h,
                const QPixmap& picture)
{
    tile.SetContainer(c);
    tile.SetStretch(true);
    tile.SetPicture(picture);
    tile.Move(l, t, w, h);
    tile.SetVisible(true);
}

void DesignButton(platform::CommandButton& b, platform::Container* c, double l, double t, double w, double h,
                  const QString& caption)
{
    b.SetContainer(c);
    b.Move(l, t, w, h);
    b.SetCaption(caption);
    b.SetBackColor(platform::FromQColor(kBand));
    b.SetForeColor(platform::vbWhite);
    b.SetFont(platform::FontSpec{QStringLiteral("Arial"), 10, true});
    b.SetTabStop(false);
}

void DesignLabel(platform::Label& l, platform::Container* c, double left, double top, const QString& caption,
                 platform::VbColor fore, const platform::FontSpec& font)
{
    l.SetContainer(c);
    l.SetBackStyle(platform::vbTransparent);
    l.SetFont(font);
    l.SetForeColor(fore);
    l.SetAutoSize(true);
    l.Move(left, top);
    l.SetCaption(caption);
    l.SetVisible(true);
}
}  // namespace

// The window's own frame: title band and tiles, borders, divider, corners, grips, window
// buttons, toolbar and status line, at the design places of a 96-dpi window.
void Form1::DesignLayoutControls()
{
    DesignTile(TitleImage, this, 0, 0, 10110 + 60, kBandHeight, QPixmap());
    TitleImage.SetPictureAhead(platform::PicturesAhead([] { return std::vector<QImage>{BandPicture(10170, true)}; }), 0);
    DesignTile(FaceImage(0), this, 10110, 0, 1305, kBandHeight, QPixmap::fromImage(BandPicture(1305, false)));
    DesignTile(Image8(0), this, 0, 405, 15, 1065, Filled(1, 71, kBorder));
    DesignTile(Image14(0), this, 13875, 90, 15, 1065, Filled(1, 71, kBorder));
    DesignTile(Image5(0), this, 0, 10830, 1500, 15, Filled(100, 1, kBorder));
    DesignTile(Image6(0), this, 3350, 1650, 330, 1035, DividerPicture());
    Image9.Load(1);
    Image9.Load(2);
    DesignTile(Image9(0), this, 0, 9780, 240, 495, QPixmap());
    DesignTile(Image9(1), this, 12930, 7755, 375, 465, GripPicture());
    Image9(1).SetMousePointer(platform::vbSizeNWSE);
    DesignTile(Image9(2), this, 13320, 0, 15, 405, Filled(1, 27, kBorder));
    DesignPanelPlaces();
    DesignEdgeStrips();
    DesignWindowButtons();
    DesignToolbarAndStatus();
    DesignMiniStrip();
    Timer18.SetEnabled(false);
    Timer18.SetInterval(100);
    WinTimer.SetInterval(10);
    CloseHoldTimer.SetEnabled(false);
    CloseHoldTimer.SetInterval(100);
    SetFocusTimer.SetInterval(500);
}

// The study panels right of the left pane, at the places of the default video-size preset.
void Form1::DesignPanelPlaces()
{
    for (platform::PictureBox* p : {&SenModePicture, &ClickWordModePicture, &OrderModePicture, &VoiceModePicture,
                                    &WriteWordModePicture, &CurrentWordModePicture, &BackModePicture})
        p->Move(3625, 1665, 8985, 7065);
    WriteModePicture.Move(3625, 1665, 8985, 6990);
    TextModePicture.Move(3610, 1665, 9045, 7065);
    AllWordModePicture.Move(3610, 1665, 9045, 7065);
    VideoModePicture.Move(3580, 1665, 9075, 7065);
    // The full text's previous and next lesson buttons on its bottom row; the sentence page's
    // buttons take their places.
    Command12.Load(24);
    Command12.Load(25);
    DesignButton(Command12(24), &AllWordModePicture, 6015, 6660, 1290, 360, QStringLiteral("上一课"));
    DesignButton(Command12(25), &AllWordModePicture, 7350, 6660, 1290, 360, QStringLiteral("下一课"));
    Command12(24).SetVisible(true);
    Command12(25).SetVisible(true);
    Picture6.SetContainer(this);
    Picture6.Move(120, 1665, 3455, 2810);
    Picture6.SetVisible(false);
    // The empty labels behind the video pictures: the video area's, as wide as its picture, and
    // the left pane panel's frame, a twip step larger than the panel, shown with it.
    Label1.Load(kVideoAreaLabel);
    Label1.Load(kLeftVideoBacking);
    const struct { int label; platform::Container* in; double left, top, width, height; bool shown; } backings[] = {
        {kVideoAreaLabel, &VideoModePicture, 75, 360, 8955, 5500, true},
        {kLeftVideoBacking, this, 120, 1665, 3455 + 15, 2810 + 15, false}};
    for (const auto& b : backings) {
        platform::Label& label = Label1(b.label);
        label.SetContainer(b.in);
        label.SetBackStyle(platform::vbTransparent);
        label.Move(b.left, b.top, b.width, b.height);
        label.SetVisible(b.shown);
    }
    Label1(kLeftVideoBacking).SetBorderStyle(platform::vbFixedSingle);
}

void Form1::DesignEdgeStrips()
{
    for (int k : {237, 238, 112})
        Label1.Load(k);
    for (int k : {237, 238}) {
        Label1(k).SetContainer(this);
        Label1(k).SetBackStyle(platform::vbTransparent);
        Label1(k).SetVisible(true);
    }
    Label1(237).Move(14910, 0, 90, 180);
    Label1(238).Move(13950, 2310, 600, 120);
    Label1(112).SetContainer(this);
    Label1(112).SetBackColor(platform::RGB(0xc5, 0xd0, 0xdc));
    Label1(112).Move(3575, 1665, 15, 7095);
    Label1(112).SetVisible(true);
}

void Form1::DesignWindowButtons()
{
    DesignButton(ExitCommand, this, 11610, 0, 645, 315, QStringLiteral("×"));
    DesignButton(MaxCommand, this, 11145, 0, 465, 315, QStringLiteral("□"));
    DesignButton(NormalCommand, this, 11145, 15, 465, 300, QStringLiteral("❐"));
    DesignButton(MiniCommand, this, 10680, 0, 465, 315, QStringLiteral("－"));
    NormalCommand.SetVisible(false);
}

void Form1::DesignToolbarAndStatus()
{
    Picture7.Load(7);
    platform::PictureBox& toolbar = Picture7(7);
    toolbar.SetContainer(this);
    toolbar.SetBorderStyle(0);
    toolbar.SetBackColor(platform::FromQColor(kBand));
    toolbar.Move(9255, 0, 1170, 360);
    toolbar.SetVisible(true);
    const platform::FontSpec font{QStringLiteral("宋体"), 9};
    DesignLabel(RegLabel, &toolbar, 120, 90, QStringLiteral("语音"), platform::vbWhite, font);
    DesignLabel(MiniLabel, &toolbar, 660, 90, QStringLiteral("迷你"), platform::vbWhite, font);
    RegLabel.SetMousePointer(platform::vbCustom);
    MiniLabel.SetMousePointer(platform::vbCustom);
    Label1.Load(52);
    DesignLabel(Label1(52), this, 330, 8850, QStringLiteral("Yarvenly 0.1"), platform::RGB(0x60, 0x70, 0x80), font);
    DesignLabel(mailLabel, this, 2550, 8850, QStringLiteral("联系我们"), platform::RGB(0x2f, 0x6d, 0xb5), font);
    mailLabel.SetMousePointer(platform::vbCustom);
}

// The mini strip: a drag handle across its top, the word labels from 137 twips, the Chinese
// line under them, the close and minimise buttons at its right end.
void Form1::DesignMiniStrip()
{
    platform::PictureBox& strip = MiniModePicture;
    strip.Move(0, 0, 2990, 900);
    strip.SetBackColor(platform::RGB(0xf7, 0xfa, 0xfe));
    strip.SetBorderStyle(1);
    DesignTile(Image15, &strip, 0, 0, 2990, 150, Filled(1, 1, kBand));
    Image15.SetMousePointer(platform::vbSizeAll);
    platform::Label& templ = MiniEnglishTextLabel(0);
    DesignLabel(templ, &strip, 0, 240, QStringLiteral("r"), platform::vbBlack,
                platform::FontSpec{QStringLiteral("Arial"), 12});
    templ.SetVisible(false);
    // Each line's first word begins at the template's right edge, 137 twips in.
    platform::Control::ArrangeWhenNeeded({&templ}, [&templ] { templ.SetLeft(137 - templ.Width()); });
    DesignLabel(MiniChineseTextLabel, &strip, 122, 600, QString(), platform::RGB(0x30, 0x30, 0x30),
                platform::FontSpec{QStringLiteral("宋体"), 10.5});
    Label1.Load(76);
    DesignLabel(Label1(76), &strip, 122, 600, QStringLiteral("点击"), platform::vbBlack,
                platform::FontSpec{QStringLiteral("宋体"), 10.5});
    Label1(76).SetVisible(false);
    Label1.Load(75);
    DesignLabel(Label1(75), &strip, 0, 240, QStringLiteral("A"), platform::vbBlack, templ.Font());
    Label1(75).SetVisible(false);
    Command12.Load(2);
    Command12.Load(3);
    DesignButton(Command12(2), &strip, 2990 - 300 - 15, 0, 300, 240, QStringLiteral("×"));
    DesignButton(Command12(3), &strip, 2990 - 600 - 15, 0, 300, 240, QStringLiteral("－"));
    Command12(2).SetVisible(true);
    Command12(3).SetVisible(true);
    strip.SetVisible(false);
}
