#include "app/form1.h"

#include <QPainter>
#include <QPixmap>

namespace {
QPixmap BlankIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    return pm;
}

// A closed blue book: cover, spine and the page edges.
QPixmap BookIcon()
{
    QPixmap pm = BlankIcon();
    QPainter p(&pm);
    p.setPen(QColor(20, 50, 120));
    p.setBrush(QColor(60, 110, 200));
    p.drawRect(3, 1, 10, 13);
    p.fillRect(3, 1, 2, 14, QColor(30, 70, 150));
    p.fillRect(5, 13, 8, 2, QColor(245, 245, 235));
    return pm;
}

// A page with ruled lines.
QPixmap PageIcon()
{
    QPixmap pm = BlankIcon();
    QPainter p(&pm);
    p.setPen(QColor(110, 110, 110));
    p.setBrush(Qt::white);
    p.drawRect(3, 1, 10, 14);
    p.setPen(QColor(120, 150, 200));
    for (int y = 4; y <= 12; y += 2)
        p.drawLine(5, y, 11, y);
    return pm;
}

// A disc with its centre hole.
QPixmap DiscIcon()
{
    QPixmap pm = BlankIcon();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(90, 90, 110));
    p.setBrush(QColor(200, 205, 225));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(QColor(150, 170, 220));
    p.drawEllipse(QRectF(5, 5, 6, 6));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(7, 7, 2, 2));
    return pm;
}
}  // namespace

// The course tree: its place beside the study panels (the layout moves and sizes it) and its
// three pictures, 1 a closed book, 2 a page, 3 a disc.
void Form1::DesignCatalogControls()
{
    TreeView1.SetContainer(this);
    TreeView1.Move(90, 1665, 3455, 6000);
    TreeView1.SetBackColor(platform::vbWhite);
    TreeView1.SetForeColor(platform::vbBlack);
    TreeView1.SetFontName(QStringLiteral("宋体"));
    TreeView1.SetFontSize(9);
    TreeView1.SetLineStyle(platform::tvwRootLines);
    TreeView1.SetHideSelection(false);
    TreeView1.SetImageList({BookIcon(), PageIcon(), DiscIcon()});
}
