#include "settings/settings.h"

#include <QFileInfo>

#include "app/form1.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "common/text_file.h"
#include "platform/save_notice.h"

namespace {
using S = SettingsState;
// The slots of fields 111 to 208 in field order: there is no TM54.
QString S::* const kSlots[] = {
    &S::TM1, &S::TM2, &S::TM3, &S::TM4, &S::TM5, &S::TM6, &S::TM7, &S::TM8,
    &S::TM9, &S::TM10, &S::TM11, &S::TM12, &S::TM13, &S::TM14, &S::TM15, &S::TM16,
    &S::TM17, &S::TM18, &S::TM19, &S::TM20, &S::TM21, &S::TM22, &S::TM23, &S::TM24,
    &S::TM25, &S::TM26, &S::TM27, &S::TM28, &S::TM29, &S::TM30, &S::TM31, &S::TM32,
    &S::TM33, &S::TM34, &S::TM35, &S::TM36, &S::TM37, &S::TM38, &S::TM39, &S::TM40,
    &S::TM41, &S::TM42, &S::TM43, &S::TM44, &S::TM45, &S::TM46, &S::TM47, &S::TM48,
    &S::TM49, &S::TM50, &S::TM51, &S::TM52, &S::TM53, &S::TM55, &S::TM56, &S::TM57,
    &S::TM58, &S::TM59, &S::TM60, &S::TM61, &S::TM62, &S::TM63, &S::TM64, &S::TM65,
    &S::TM66, &S::TM67, &S::TM68, &S::TM69, &S::TM70, &S::TM71, &S::TM72, &S::TM73,
    &S::TM74, &S::TM75, &S::TM76, &S::TM77, &S::TM78, &S::TM79, &S::TM80, &S::TM81,
    &S::TM82, &S::TM83, &S::TM84, &S::TM85, &S::TM86, &S::TM87, &S::TM88, &S::TM89,
    &S::TM90, &S::TM91, &S::TM92, &S::TM93, &S::TM94, &S::TM95, &S::TM96, &S::TM97,
    &S::TM98, &S::TM99,
};
static_assert(std::size(kSlots) == 98);

const QChar kSeparator = u'/';

// The line the program writes is a few KB: its longest values are a path or a short list. A file
// or a value far beyond that is no settings file of the program's, and reading its values into
// the fonts, names and menus would hold the start for minutes.
constexpr qint64 kMaxSetFileBytes = 256 * 1024;
constexpr qsizetype kMaxSetFieldChars = 16 * 1024;

// True when a field of the line, up to its 208th separator, is longer than any value can be.
bool HoldsOverlongField(const QString& text)
{
    qsizetype from = 0;
    for (int k = 1; k <= 208; ++k) {
        const qsizetype at = text.indexOf(kSeparator, from);
        if (at < 0)
            return false;
        if (at - from > kMaxSetFieldChars)
            return true;
        from = at + 1;
    }
    return false;
}
}  // namespace

QString& Settings::FieldSlot(int k)
{
    static QString none;
    if (k < 111 || k > 208)
        return none = QString();
    return w.*kSlots[k - 111];
}

// A missing file leaves the box empty. One that exists but cannot be read, whose content could not
// be read whole, or that is larger than a settings file, leaves it empty too, so that the start
// values stand, and is kept from being written over: the last two are told here, once, where the
// file is read; one that cannot be read at all is told by the first save.
void Settings::LoadSetFile()
{
    const QString path = SettingsPath();
    w.SetFileUnreadable = false;
    w.SetFileToldKept = false;
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        const FileText read = LoadRichTextFile(path, RichFileType::Rtf, kMaxSetFileBytes);
        const bool tooLarge = read.tooLarge || (read.status == ReadStatus::Ok && HoldsOverlongField(read.text));
        const bool readWhole = (read.status == ReadStatus::Ok || read.status == ReadStatus::Empty) && read.clean;
        if (readWhole && !tooLarge) {
            w.SetRichTextBox.SetText(read.text);
        } else {
            w.SetFileUnreadable = true;
            w.SetFileToldKept = tooLarge || read.status == ReadStatus::Ok;
            if (w.SetFileToldKept)
                platform::TellUnreadAndKept(path, tooLarge, QStringLiteral("程序使用默认设置启动，本次的设置不会保存到该文件。"));
        }
    }
    wtl();
}

// Every separator after the first missing one is missing too: a short line never lends an
// earlier field to a later one.
void Settings::wtl()
{
    const QString text = w.SetRichTextBox.Text();
    w.SepPos.fill(0);
    int from = 0;
    for (int k = 1; k <= 208; ++k) {
        const int at = int(text.indexOf(kSeparator, from));
        if (at < 0)
            break;
        w.SepPos[size_t(k)] = at + 1;
        from = at + 1;
    }
    for (int k = 111; k <= 208; ++k)
        if (!SettingsField(k, FieldSlot(k)))
            return;
}

bool Settings::SettingsField(int k, QString& value) const
{
    if (k < 1 || k > 208 || w.SepPos[size_t(k)] == 0)
        return false;
    const int start = k == 1 ? 1 : w.SepPos[size_t(k - 1)] + 1;
    value = Mid(w.SetRichTextBox.Text(), start, w.SepPos[size_t(k)] - start);
    return true;
}
