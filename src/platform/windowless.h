#pragma once

#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <utility>

#include "platform/control.h"
#include "platform/pictures_ahead.h"

class QPainter;

namespace platform {

// A control without a window of its own: its container draws it and hit-tests it.
class Windowless : public Control
{
public:
    ~Windowless() override;
    void SetContainer(Container* c) override;
    void ZOrder(int position = 0) override;

    // The control's rectangle in the container's pixels.
    QRect PixelRect() const;
    // The pixels its drawing covers: its rectangle, or more where it draws past it.
    virtual QRect PaintedRect() const { return PixelRect(); }
    virtual void Paint(QPainter& p) const = 0;
    // Draws the control where its container repaints `exposed` (pixels); most draw whole.
    virtual void Paint(QPainter& p, const QRect& exposed) const { (void)exposed; Paint(p); }
    // Repaints, when events next run, what the control covers then and what it covered when
    // last drawn, if either its place or its look changed in between; on a container that is not
    // on the screen nothing, as it paints whole when it shows.
    void Invalidate();
    // Repaints pixels of the container, when it is on the screen.
    void InvalidatePixels(const QRect& r) const;
    // Whether the control takes mouse events (labels and images do; lines and shapes do not).
    virtual bool TakesMouse() const { return true; }
    // Whether the control stands above its container's other windowless controls, as a control
    // with a window of its own does.
    virtual bool StandsAsWindow() const { return false; }
    // Whether its drawing fills every pixel of its rectangle, as a window does: the windowless
    // controls that lie wholly under such a control standing as a window are not drawn.
    virtual bool Opaque() const { return false; }
    // The pointer came over the control; its mouse event follows.
    virtual void PointerOver() {}
    // Whether a click on the control raises its Click event (a text box raises none).
    virtual bool RaisesClick() const { return true; }

protected:
    void Changed(bool geometry) override;

private:
    friend class Container;
    friend class Surface;
    // Where the control was drawn last, or was to be drawn after its last repaint was asked for.
    mutable QRect shownRect_;
    // Its look or its place in the stacking order changed since; it waits in its container's
    // repaint queue.
    bool lookChanged_ = false, restacked_ = false, queued_ = false;
};

// A text label; with AutoSize it takes the size of its caption at its font, synchronously.
class Label : public Windowless
{
public:
    Label();
    void Paint(QPainter& p) const override;
    // The size, twips, that auto-size gives the label's caption at its font (wrapped at its
    // width with WordWrap), whether auto-size is on or not.
    QSizeF FittedSize() const;
    bool UseMnemonic = false;
    void CopyDesignFrom(const Control& t) override;
    // Sets each character of a one-line caption in a cell of this many twips, as a fixed-pitch
    // face with cells of that width sets it, whatever the drawn face's own advance (the face
    // drawn for a fixed-pitch Song face is wider); 0, the default, sets the text as the face
    // does. Auto-size fits the cells.
    double CharacterCell() const { return cell_; }
    void SetCharacterCell(double twips);

protected:
    void FitToCaption() override;

private:
    void PaintInCells(QPainter& p, const QRect& box, const QString& text) const;

    double cell_ = 0;
};

// A straight line from (X1, Y1) to (X2, Y2), twips.
class Line : public Windowless
{
public:
    Line();
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void SetX1(double v) { SetEnds(v, y1_, x2_, y2_); }
    void SetY1(double v) { SetEnds(x1_, v, x2_, y2_); }
    void SetX2(double v) { SetEnds(x1_, y1_, v, y2_); }
    void SetY2(double v) { SetEnds(x1_, y1_, x2_, v); }
    void SetEnds(double x1, double y1, double x2, double y2);
    VbColor BorderColor() const { return borderColor_; }
    void SetBorderColor(VbColor c);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w);
    void Paint(QPainter& p) const override;
    QRect PaintedRect() const override;
    bool TakesMouse() const override { return false; }
    void CopyDesignFrom(const Control& t) override;

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    VbColor borderColor_ = vbBlack;
    int borderWidth_ = 1;
};

// A rectangle, square, oval, circle or rounded box.
class Shape : public Windowless
{
public:
    Shape();
    int ShapeKind() const { return shape_; }
    void SetShape(int s);
    VbColor BorderColor() const { return borderColor_; }
    void SetBorderColor(VbColor c);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w);
    VbColor FillColor() const { return fillColor_; }
    void SetFillColor(VbColor c);
    int FillStyle() const { return fillStyle_; }   // 0 solid, 1 transparent
    void SetFillStyle(int s);
    void Paint(QPainter& p) const override;
    QRect PaintedRect() const override;
    bool TakesMouse() const override { return false; }
    void CopyDesignFrom(const Control& t) override;

private:
    int shape_ = 0;
    VbColor borderColor_ = vbBlack, fillColor_ = vbBlack;
    int borderWidth_ = 1, fillStyle_ = 1;
};

// A picture; without Stretch it takes the picture's own size.
class Image : public Windowless
{
public:
    Image();
    // Loads a picture file; an empty path clears the picture, a missing file leaves it empty.
    void LoadPicture(const QString& path);
    void SetPicture(const QPixmap& pm);
    // A stretched image's picture from pictures drawn ahead: it is taken when first read or drawn.
    void SetPictureAhead(const PicturesAhead& pictures, size_t index);
    const QPixmap& Picture() const { TakeAhead(); return picture_; }
    const QString& PicturePath() const { return path_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool s);
    void Paint(QPainter& p) const override;
    QRect PaintedRect() const override;
    void CopyDesignFrom(const Control& t) override;

private:
    void TakeAhead() const;

    mutable QPixmap picture_;
    mutable std::optional<std::pair<PicturesAhead, size_t>> ahead_;
    QString path_;
    bool stretch_ = false;
};

}  // namespace platform
