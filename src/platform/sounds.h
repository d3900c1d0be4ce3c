#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Plays a feedback sound from a wave file without waiting, as the old sndPlaySound did with
// its asynchronous flag: a new sound cuts the one still playing; a missing or unreadable file
// plays nothing. Under tests no sound is made and the played files are logged instead.
void sndPlaySound(const QString& path);
// Cuts the sound that is playing.
void StopFeedbackSound();
// Deletes every feedback sound at once, the one playing and those cut or ended but not yet
// deleted, which the event loop would have deleted: the program's end, while the application
// object still stands.
void ReleaseFeedbackSounds();
QStringList& FeedbackSoundLog();

}  // namespace platform
