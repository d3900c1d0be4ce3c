#include "platform/pictures_ahead.h"

#include <QBuffer>
#include <QImageReader>

namespace platform {

// Where no thread can be had, the drawing waits for the first Take().
PicturesAhead::PicturesAhead(std::function<std::vector<QImage>()> draw)
    : drawn_(std::async(std::launch::async | std::launch::deferred, std::move(draw)).share())
{
}

QPixmap PicturesAhead::Take(size_t i) const
{
    const std::vector<QImage>& images = drawn_.get();
    return i < images.size() ? QPixmap::fromImage(images[i]) : QPixmap();
}

namespace {
// A reader asked about an empty buffer in a kind's name loads that kind's reader, and the look at
// every reader the system has that comes before it.
void MakeReadersReady()
{
    for (const char* kind : {"jpg", "gif", "bmp", "png"}) {
        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        QImageReader(&empty, kind).canRead();
    }
}
}  // namespace

PictureReadersAhead::PictureReadersAhead()
    : readers_(std::async(std::launch::async | std::launch::deferred, MakeReadersReady))
{
}

}  // namespace platform
