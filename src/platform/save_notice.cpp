/*
 * Builds the message boxes about files that were not saved, not read whole or too large, and
 * decides which of them may repeat. Failed saves are silenced after the first by one flag, files
 * kept unwritten by a set of paths already told. Both last for the process until
 * BeginSaveNoticeRun clears them; the other notices show at each call.
 */
#include "platform/save_notice.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "platform/msgbox.h"
#include "platform/vb.h"

namespace platform {
namespace {
bool told = false;
QSet<QString>& KeptTold()
{
    static QSet<QString> paths;
    return paths;
}

const QString kCheckFolder = QStringLiteral("请检查该文件夹是否可以写入，以及该文件是否被占用。");
const QString kKeptAsItIs = QStringLiteral("该文件的内容无法完整读取，为免丢失其中的内容，文件保持原样，没有被修改。");

// A file that stands and can be opened was read, but not whole; anything else could not be read.
bool ReadButNotWhole(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isReadable();
}

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}
}  // namespace

bool TellIfUnsaved(bool saved, const QString& path)
{
    if (saved || told)
        return saved;
    // Set before the box is shown, so a save that fails while it is up stays quiet.
    told = true;
    MsgBox(QStringLiteral("无法保存文件：\n%1\n\n本次的设置或学习记录可能没有保存。").arg(Shown(path)) + kCheckFolder,
           vbExclamation, QStringLiteral("提示"));
    return false;
}

bool TellKeptUnwritten(const QString& path)
{
    // What cannot be read shares the flag of the failed saves, so it stays quiet if one was
    // already told in this run.
    if (!ReadButNotWhole(path))
        return TellIfUnsaved(false, path);
    if (KeptTold().contains(path))
        return false;
    KeptTold().insert(path);
    MsgBox(QStringLiteral("无法保存文件：\n%1\n\n").arg(Shown(path)) + kKeptAsItIs +
               QStringLiteral("本次的设置或学习记录没有保存到该文件。"),
           vbExclamation, QStringLiteral("提示"));
    return false;
}

void TellSaveFailed(const QString& path, bool kept, const QString& heading)
{
    const QString cause = kept && ReadButNotWhole(path) ? kKeptAsItIs : kCheckFolder;
    MsgBox(heading + QStringLiteral("：\n%1\n\n").arg(Shown(path)) + cause, vbExclamation, QStringLiteral("提示"));
}

void TellDamagedKept(const QString& path, const QString& kept)
{
    // Both paths go into a single arg call, so a "%2" inside the first path is not taken for a
    // place marker.
    MsgBox(QStringLiteral("文件的内容无法完整读取：\n%1\n\n原文件已另存为：\n%2\n\n程序用其中可以读取的记录建立了新的文件。")
               .arg(Shown(path), Shown(kept)),
           vbExclamation, QStringLiteral("提示"));
}

void TellTooLarge(const QString& path)
{
    MsgBox(QStringLiteral("文件过大，无法打开：\n%1\n\n该文件保持原样，没有被修改。").arg(Shown(path)), vbExclamation,
           QStringLiteral("提示"));
}

void TellUnreadAndKept(const QString& path, bool tooLarge, const QString& goesOn)
{
    const QString why = tooLarge ? QStringLiteral("文件过大，无法打开：\n%1\n\n该文件保持原样，没有被修改。")
                                 : QStringLiteral("文件的内容无法完整读取：\n%1\n\n为免丢失其中的内容，文件保持原样，没有被修改。");
    MsgBox(why.arg(Shown(path)) + goesOn, vbExclamation, QStringLiteral("提示"));
}

void BeginSaveNoticeRun()
{
    told = false;
    KeptTold().clear();
}

}  // namespace platform
