#pragma once

#include <QImage>
#include <QPixmap>

#include <functional>
#include <future>
#include <vector>

namespace platform {

// Pictures drawn on a thread of their own while the window is being built: text drawn into a
// picture loads its font engines and renders its glyphs, which a second processor pays while the
// first builds the window. The drawing must use no cached font of the program's (make fonts with
// FontSpec::ToQFont). Take() waits for the drawing; where no thread can be had, the pictures are
// drawn at the first Take().
class PicturesAhead
{
public:
    explicit PicturesAhead(std::function<std::vector<QImage>()> draw);
    // Picture i as a pixmap; a null pixmap past the last.
    QPixmap Take(size_t i) const;

private:
    std::shared_future<std::vector<QImage>> drawn_;
};

// The picture readers made ready on a thread of their own while the window is built. The first
// picture of a kind loads its reader (JPEG's brings its library, after a look at every reader the
// system has): about 2 ms on the window's first pictures otherwise. Make it once the application
// object stands; it waits for the readers as it goes. Where no thread can be had, the first
// pictures make their readers ready themselves.
class PictureReadersAhead
{
public:
    PictureReadersAhead();

private:
    std::future<void> readers_;
};

}  // namespace platform
