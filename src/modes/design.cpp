#include "app/form1.h"

#include <QPainter>
#include <QPixmap>

#include "platform/pictures_ahead.h"
#include "platform/screen.h"

namespace {
const double kTabTop = 1290, kTabWidth = 765, kTabHeight = 375, kTabStep = 775, kFirstTabLeft = 3125;

// A tab face at 96-dpi pixel size; the image stretches it to its twips. Drawn on a thread of its
// own: the font is made here, not taken from the cache.
QImage TabPicture(const QString& caption)
{
    QImage pm(int(kTabWidth / 15), int(kTabHeight / 15), QImage::Format_ARGB32_Premultiplied);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x9a, 0xb4, 0xd6));
    p.setBrush(QColor(0xe4, 0xec, 0xf7));
    p.drawRoundedRect(QRectF(0.5, 0.5, pm.width() - 1, pm.height() + 4), 4, 4);
    if (!caption.isEmpty()) {
        QFont f = platform::FontSpec{QStringLiteral("宋体"), 9, true}.ToQFont();
        f.setPixelSize(11);
        p.setFont(f);
        p.setPen(QColor(0x1f, 0x4f, 0x8a));
        p.drawText(pm.rect(), Qt::AlignCenter, caption);
    }
    return pm;
}

QPixmap MarkerPicture()
{
    QPixmap pm(int(kTabWidth / 15), 3);
    pm.fill(QColor(0xf0, 0x8a, 0x24));
    return pm;
}

// The place of each tab in the strip; the three dictation sub-modes share one place and the video
// tab comes last.
int TabPlace(int mode)
{
    static const int places[12] = {0, 0, 1, 2, 4, 8, 3, 4, 5, 6, 7, 4};
    return places[mode];
}

void DesignShape(platform::Shape& s, platform::Container* c, double l, double t, double w, double h,
                 platform::VbColor fill)
{
    s.SetContainer(c);
    s.Move(l, t, w, h);
    s.SetFillStyle(0);
    s.SetFillColor(fill);
    s.SetBorderColor(fill);
    s.SetVisible(true);
}
}  // namespace

// The tab strip: one tab per study mode above the panels, the marker on the current tab, and the
// cover that the exam lays over the strip.
void Form1::DesignModesControls()
{
    ModeShape.Load(18);
    ModeShape.Load(27);
    DesignShape(ModeShape(18), this, kFirstTabLeft - 30, kTabTop - 30, kTabWidth + 60, kTabHeight + 30,
                platform::RGB(0xf0, 0x8a, 0x24));
    DesignShape(ModeShape(27), this, kFirstTabLeft - 15, kTabTop - 15, kTabWidth + 30, kTabHeight + 15,
                platform::vbWhite);
    static const char* const captions[12] = {"", "全文浏览", "句子学习", "课文回想", "听写练习", "",
                                             "单词浏览", "听写练习", "听辨句子", "句子填空", "句子排序",
                                             "听写练习"};
    TabImage(0).SetContainer(this);
    TabImage(0).SetStretch(true);
    TabImage(0).Move(kFirstTabLeft, kTabTop, kTabWidth, kTabHeight);
    TabImage(0).SetVisible(false);
    const platform::PicturesAhead faces([] {
        std::vector<QImage> faces;
        for (int mode = 1; mode <= 11; ++mode)
            faces.push_back(TabPicture(QString::fromUtf8(captions[mode])));
        return faces;
    });
    for (int mode = 1; mode <= 11; ++mode) {
        TabImage.Load(mode);
        platform::Image& tab = TabImage(mode);
        tab.SetPictureAhead(faces, size_t(mode - 1));
        tab.Move(kFirstTabLeft + TabPlace(mode) * kTabStep, kTabTop, kTabWidth, kTabHeight);
        tab.SetMousePointer(platform::vbCustom);
        // The three dictation tabs share one place, all shown until a dictation screen is asked for
        // and only the chosen way's tab stays.
        tab.SetVisible(mode != VideoMode);
    }
    Label1.Load(44);
    Label1(44).SetContainer(this);
    Label1(44).SetBackStyle(platform::vbTransparent);
    Label1(44).SetFont(platform::FontSpec{QStringLiteral("宋体"), 9, true});
    Label1(44).SetForeColor(platform::RGB(0x1f, 0x4f, 0x8a));
    Label1(44).SetAlignment(platform::vbCenter);
    Label1(44).Move(TabImage(5).Left(), kTabTop + 90, kTabWidth, 210);
    Label1(44).SetCaption(QStringLiteral("视频播放"));
    Label1(44).SetVisible(false);
    // The caption lies over the video tab and shows its hand; a click on it opens the tab.
    Label1(44).SetMousePointer(platform::vbCustom);
    IconImage.Load(20);
    IconImage(20).SetContainer(this);
    IconImage(20).Move(TabImage(5).Left(), kTabTop, kTabWidth, kTabHeight);
    IconImage(20).SetVisible(true);
    IconImage.Load(16);
    IconImage(16).SetContainer(this);
    IconImage(16).SetStretch(true);
    IconImage(16).SetPicture(MarkerPicture());
    IconImage(16).Move(kFirstTabLeft, kTabTop + kTabHeight - 45, kTabWidth, 45);
    IconImage(16).SetVisible(true);
    Image1.SetContainer(this);
    Image1.Move(0, kTabTop, IconImage(20).Left(), kTabHeight);
    Image1.SetVisible(false);
}
