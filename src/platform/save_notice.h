#pragma once

#include <QString>

namespace platform {

// Tells the learner that a save failed, in the program's message box titled "提示", once per
// run: the first failure is told with the file it concerns, later ones stay quiet, so a folder
// that cannot be written does not bring up a box at every save. Returns `saved`.
bool TellIfUnsaved(bool saved, const QString& path);
// Tells the learner that a file the program keeps from being written over was not saved: a file
// whose content could not be read whole is kept as it is, since writing it would lose what the
// read did not give (told once per file and run); one that could not be read at all (a folder in
// its place, no right to read it) is told as a failed save. Returns false.
bool TellKeptUnwritten(const QString& path);
// A save the learner asked for or finished (a sentence into a notebook, a lesson into the
// favourites, a dictated lesson's mark) that did not happen, told each time under the heading
// with its file: kept as TellKeptUnwritten says when `kept`, else a failed write.
void TellSaveFailed(const QString& path, bool kept, const QString& heading = QStringLiteral("保存失败"));
// Tells the learner that a file whose content could not be read whole was kept under another
// name and a new one made of what could be read, each time it happens (the file then reads whole).
void TellDamagedKept(const QString& path, const QString& kept);
// Tells the learner that a file is too large to open and is left as it is, in the program's
// message box titled "提示", each time it is refused.
void TellTooLarge(const QString& path);
// Tells the learner, where a file is read, that it is left as it was and not read: its content
// could not be read whole, or it is larger than such a file can be. `goesOn` says how the
// program goes on without it.
void TellUnreadAndKept(const QString& path, bool tooLarge, const QString& goesOn);
// Begins a new run (each program object is one): its first failed save is told again.
void BeginSaveNoticeRun();

}  // namespace platform
