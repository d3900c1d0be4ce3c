#include "platform/pictures_ahead.h"

#include <system_error>

namespace platform {

PicturesAhead::PicturesAhead(std::function<std::vector<QImage>()> draw)
{
    try {
        drawn_ = std::async(std::launch::async, draw).share();
    } catch (const std::system_error&) {
        drawn_ = std::async(std::launch::deferred, std::move(draw)).share();
    }
}

QPixmap PicturesAhead::Take(size_t i) const
{
    const std::vector<QImage>& images = drawn_.get();
    return i < images.size() ? QPixmap::fromImage(images[i]) : QPixmap();
}

}  // namespace platform
