#include "platform/pictures_ahead.h"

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

}  // namespace platform
