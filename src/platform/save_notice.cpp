#include "platform/save_notice.h"

#include <QDir>

#include "platform/msgbox.h"
#include "platform/vb.h"

namespace platform {
namespace {
bool told = false;
}  // namespace

bool TellIfUnsaved(bool saved, const QString& path)
{
    if (saved || told)
        return saved;
    told = true;
    MsgBox(QStringLiteral("无法保存文件：\n%1\n\n本次的设置或学习记录可能没有保存。请检查该文件夹是否可以写入，"
                          "以及该文件是否被占用。")
               .arg(QDir::toNativeSeparators(path)),
           vbExclamation, QStringLiteral("提示"));
    return false;
}

void TellTooLarge(const QString& path)
{
    MsgBox(QStringLiteral("文件过大，无法打开：\n%1\n\n该文件保持原样，没有被修改。").arg(QDir::toNativeSeparators(path)),
           vbExclamation, QStringLiteral("提示"));
}

void BeginSaveNoticeRun()
{
    told = false;
}

}  // namespace platform
