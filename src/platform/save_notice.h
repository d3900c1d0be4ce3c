#pragma once

#include <QString>

namespace platform {

// Tells the learner that a save failed, in the program's message box titled "提示", once per
// run: the first failure is told with the file it concerns, later ones stay quiet, so a folder
// that cannot be written does not bring up a box at every save. Returns `saved`.
bool TellIfUnsaved(bool saved, const QString& path);
// Tells the learner that a file is too large to open and is left as it is, in the program's
// message box titled "提示", each time it is refused.
void TellTooLarge(const QString& path);
// Begins a new run (each program object is one): its first failed save is told again.
void BeginSaveNoticeRun();

}  // namespace platform
