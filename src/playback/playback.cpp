#include "playback/playback.h"

#include "app/form1.h"

void Playback::connect()
{
}
