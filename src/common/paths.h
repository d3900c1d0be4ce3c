#pragma once

#include <QString>

// Paths under the program folder. The data spell one folder in several cases ("\SETTING\",
// "\setting\"), so every component is matched against the names on disk without regard to case.

// The program folder; by default the folder of the executable. Tests point it at a copy.
void SetProgramFolder(const QString& folder);
QString ProgramFolder();

// An old program-relative path ("\SETTING\SetFile.dat", "/" also accepted) as an absolute path
// with "/" separators. Each existing component is spelled as on disk; the rest are kept as given,
// so a file created there lands in the existing folder. Empty when the path would leave the
// program folder: a ".." component, a control character, an empty inner component.
QString ProgramPath(const QString& oldPath);
// Forgets the cached listing of one folder (after creating, renaming or removing a file in it).
void ForgetFolderListing(const QString& folder);
void ForgetAllFolderListings();
// The folder's modification stamp, 0 when it is no folder: taken before the program replaces a
// file the folder holds, and handed to KeepFolderListing after it.
qint64 FolderStamp(const QString& folder);
// After the program replaced a file the folder already held (a temporary file renamed over it),
// the folder's names are the ones it held before: a listing that was current at the stamp taken
// before is kept for the folder's new time, where it would be listed again at every look-up while
// the change is recent (a lesson saved at every step would list its course folder at each step).
// Any other listing of the folder is forgotten.
void KeepFolderListing(const QString& folder, qint64 stampBefore);

// A name from data or the learner may become one path component only when it is not empty, holds
// no "/" or "\", no control character, no drive prefix ("C:") and is not "." or "..".
bool IsSafeName(const QString& name);
// The name itself when it is safe; otherwise a text that makes ProgramPath refuse any path built
// with it, so a refused name can never name another file.
QString SafeName(const QString& name);
// True when the path, with its existing part's links resolved, lies inside the program folder.
bool IsInProgramFolder(const QString& path);
