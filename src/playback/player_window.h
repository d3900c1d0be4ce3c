#pragma once

// Whether the media-player window is known not to come up (a test stands in a broken media
// player); start-up then chooses the backup engine without loading the window.
bool MediaPlayerWindowBroken();
