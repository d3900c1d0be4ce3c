#include "common/paths.h"

#include <sys/stat.h>
#include <time.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringList>

namespace {
// One folder's names as last listed, with the folder's modification time at that moment: a
// folder whose time moved on is listed again, so files made by other code are found too.
struct Listing {
    qint64 modifiedNs = 0;
    qint64 listedAtNs = 0;
    // Carried over the program's own replacing of a file the folder held: the names are the
    // ones listed, though the folder's time moved on just now.
    bool carried = false;
    QSet<QString> exact;
    QHash<QString, QString> byFolded;
};

QString& FolderSetting()
{
    static QString folder;
    return folder;
}

QHash<QString, Listing>& Listings()
{
    static QHash<QString, Listing> listings;
    return listings;
}

// The listings are shared with the threads that read files ahead of the window.
QMutex& ListingsGuard()
{
    static QMutex guard;
    return guard;
}

bool HasControlCharacter(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

bool HasDrivePrefix(const QString& text)
{
    return text.size() >= 2 && text.at(1) == u':' && text.at(0).isLetter()
           && text.at(0).unicode() < 0x80;
}

// File systems stamp times from a coarse clock (a few ms, or seconds on some), so a folder changed
// just after it was listed can keep the same time. A listing is trusted only when it was taken
// well after the folder's last change; a folder in the midst of changes is listed each time.
bool IsSettled(const Listing& listing)
{
    constexpr qint64 kStampGrainNs = 2'000'000'000;
    return listing.carried || listing.listedAtNs - listing.modifiedNs > kStampGrainNs;
}

// The folder's modification time in nanoseconds since the epoch, read with one stat call and no
// time-zone work (the paths of a course tree ask for it thousands of times); false when the path
// is no folder.
bool FolderModified(const QString& folder, qint64& modifiedNs)
{
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return true;
}

qint64 NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

const Listing* CurrentListing(const QString& folder)
{
    qint64 modified = 0;
    if (!FolderModified(folder, modified))
        return nullptr;
    auto it = Listings().find(folder);
    if (it != Listings().end() && it->modifiedNs == modified && IsSettled(*it))
        return &*it;
    Listing listing;
    listing.modifiedNs = modified;
    listing.listedAtNs = NowNs();
    const QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        listing.exact.insert(name);
        const QString folded = name.toCaseFolded();
        if (!listing.byFolded.contains(folded))
            listing.byFolded.insert(folded, name);
    }
    return &*Listings().insert(folder, listing);
}

// The name as the folder spells it, or the name as given when the folder holds no such name.
QString SpelledAsOnDisk(const QString& folder, const QString& name)
{
    const QMutexLocker lock(&ListingsGuard());
    const Listing* listing = CurrentListing(folder);
    if (!listing || listing->exact.contains(name))
        return name;
    return listing->byFolded.value(name.toCaseFolded(), name);
}

bool AcceptableComponent(const QString& part)
{
    return part != QStringLiteral("..") && !HasControlCharacter(part);
}

// The deepest existing ancestor resolved through its links, with the rest appended.
QString ResolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QDir(ProgramFolder()).absoluteFilePath(path));
    QString tail;
    for (int guard = 0; guard < 4096 && !existing.isEmpty(); ++guard) {
        const QFileInfo info(existing);
        if (info.exists())
            return info.canonicalFilePath() + tail;
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash <= 0)
            break;
        tail.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    return existing + tail;
}
}  // namespace

void SetProgramFolder(const QString& folder)
{
    FolderSetting() = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
    ForgetAllFolderListings();
}

QString ProgramFolder()
{
    if (!FolderSetting().isEmpty())
        return FolderSetting();
    if (QCoreApplication::instance())
        return QDir::cleanPath(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(QDir::currentPath());
}

QString ProgramPath(const QString& oldPath)
{
    QStringList parts = QString(oldPath).replace(u'\\', u'/').split(u'/');
    while (!parts.isEmpty() && parts.first().isEmpty())
        parts.removeFirst();
    const bool folderPath = !parts.isEmpty() && parts.last().isEmpty();
    if (folderPath)
        parts.removeLast();
    if (!parts.isEmpty() && HasDrivePrefix(parts.first()))
        return {};
    QString path = ProgramFolder();
    for (const QString& part : parts) {
        if (part.isEmpty() || !AcceptableComponent(part))
            return {};
        if (part == QStringLiteral("."))
            continue;
        path += u'/' + SpelledAsOnDisk(path, part);
    }
    return folderPath ? path + u'/' : path;
}

qint64 FolderStamp(const QString& folder)
{
    qint64 modified = 0;
    return FolderModified(QDir::cleanPath(folder), modified) ? modified : 0;
}

void KeepFolderListing(const QString& folder, qint64 stampBefore)
{
    const QString key = QDir::cleanPath(folder);
    const QMutexLocker lock(&ListingsGuard());
    auto it = Listings().find(key);
    if (it == Listings().end())
        return;
    qint64 now = 0;
    if (stampBefore == 0 || it->modifiedNs != stampBefore || !FolderModified(key, now)) {
        Listings().erase(it);
        return;
    }
    it->modifiedNs = now;
    it->carried = true;
}

void ForgetFolderListing(const QString& folder)
{
    const QString key = QDir::cleanPath(folder);
    const QMutexLocker lock(&ListingsGuard());
    Listings().remove(key);
}

void ForgetAllFolderListings()
{
    const QMutexLocker lock(&ListingsGuard());
    Listings().clear();
}

bool IsSafeName(const QString& name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..")
           && !name.contains(u'/') && !name.contains(u'\\') && !HasControlCharacter(name)
           && !HasDrivePrefix(name);
}

QString SafeName(const QString& name)
{
    return IsSafeName(name) ? name : QStringLiteral("\x01");
}

bool IsInProgramFolder(const QString& path)
{
    if (path.isEmpty() || HasControlCharacter(path))
        return false;
    const QString root = ResolvedPath(ProgramFolder());
    const QString resolved = ResolvedPath(path);
    return resolved == root || resolved.startsWith(root + u'/');
}
