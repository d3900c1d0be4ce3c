#pragma once

namespace platform {

// Work done ahead on a thread of its own that the window does not wait for before its first
// paint (the media stack, the word data) gives way to the window's thread: the calling thread
// takes a lower scheduling priority, so that on a machine with fewer free processors than busy
// threads the window is built and painted first and the thread runs when a processor is free.
void GiveWayToTheWindow();

}  // namespace platform
