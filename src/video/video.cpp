#include "video/video.h"

#include "app/form1.h"

void Video::connect()
{
}
