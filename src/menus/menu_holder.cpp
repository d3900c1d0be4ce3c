#include "menus/menu_holder.h"

#include <utility>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/text_file.h"
#include "menus/option_groups.h"
#include "notebook/notebook_course.h"

namespace {
platform::Menu& AddGroup(platform::Menu& menu, const QString& caption, const QString& name,
                         std::initializer_list<const char*> items)
{
    platform::Menu& group = menu.Add(caption, name);
    for (const char* item : items)
        group.Add(QString::fromUtf8(item));
    return group;
}
}  // namespace

// The mini strip's menu in its order: the sentence commands, the reading options, the Chinese
// line, the fonts and the way back.
platform::Menu& Form2::BuildMiniSet()
{
    MiniSet.Add(QStringLiteral("上一句"), QStringLiteral("MiniBack"));
    MiniSet.Add(QStringLiteral("下一句"), QStringLiteral("MiniNext"));
    MiniSet.Add(QStringLiteral("朗读"), QStringLiteral("MiniPlay"));
    MiniSet.Add(QStringLiteral("-"), QStringLiteral("qty"));
    MiniSet.Add(QStringLiteral("暂停"), QStringLiteral("MiniPause"));
    AddGroup(MiniSet, QStringLiteral("播放模式"), QStringLiteral("MiniPlayMode"), {"当前课程内循环播放", "当前教材内循环播放"});
    MiniSet.Add(QStringLiteral("-"), QStringLiteral("uvq"));
    AddGroup(MiniSet, QStringLiteral("朗读次数"), QStringLiteral("MiniModeRead"),
             {"不朗读", "1次", "2次", "3次", "5次", "8次", "10次", "20次"});
    AddGroup(MiniSet, QStringLiteral("间隔时间"), QStringLiteral("MiniReadTime"),
             {"无间隔", "1秒", "2秒", "3秒", "5秒", "10秒", "20秒", "30秒", "60秒", "0.5句长", "1.0句长", "1.5句长",
              "2.0句长", "3.0句长"});
    AddGroup(MiniSet, QStringLiteral("播放速度"), QStringLiteral("MiniPlayRate"), {"常速", "慢速"});
    MiniSet.Add(QStringLiteral("-"), QStringLiteral("tsn"));
    MiniSet.Add(QStringLiteral("隐藏中文"), QStringLiteral("MiniChinese"));
    AddGroup(MiniSet, QStringLiteral("字体设置"), QStringLiteral("MinFont"), {"英文字体", "中文字体", "-", "恢复默认"});
    MiniSet.Add(QStringLiteral("-"), QStringLiteral("MiniExit0"));
    MiniSet.Add(QStringLiteral("退出"), QStringLiteral("MiniExit"));
    return *MiniSet.Find(QStringLiteral("MiniBack"));
}

Form2::Form2()
    : MiniBack(BuildMiniSet()),
      MiniNext(*MiniSet.Find(QStringLiteral("MiniNext"))),
      MiniPlay(*MiniSet.Find(QStringLiteral("MiniPlay"))),
      MiniPause(*MiniSet.Find(QStringLiteral("MiniPause"))),
      MiniChinese(*MiniSet.Find(QStringLiteral("MiniChinese"))),
      MiniExit(*MiniSet.Find(QStringLiteral("MiniExit")))
{
    SetBorderStyle(0);
    Timer1.SetEnabled(false);
    Timer1.SetInterval(500);
    Timer1.Timer_ = [this] { Timer1_Timer(); };
    BuildCatalogue();
    // The whole text shows until a lesson filters it.
    ShowTextMode(0).Checked = true;
}

void Form2::Form_Load()
{
    LoadNotebookNames();
    GiveRadioBullets();
}

// The notebook list is "^" name "^" name ... "^": its first twenty names become the captions of
// the notebook items; the others keep theirs. A missing or unreadable list changes nothing.
void Form2::LoadNotebookNames()
{
    const FileText list = LoadRichTextFile(ProgramPath(QStringLiteral("\\SETTING\\BookList\\") + NotebookCourse() + QStringLiteral(".dat")));
    if (list.status != ReadStatus::Ok)
        return;
    const int names = std::min(TokenCount(list.text), 20);
    for (int k = 1; k <= names; ++k)
        CurrentNoteIndex(k - 1).Caption = Token(list.text, k);
}

// Every option group but the ordering pass marks shows its ticked item with a round bullet. The
// three dictation sub-mode menus read ordered dictation, reverse dictation, free spelling from the
// top: the second entry is item 1 (reverse dictation) and the third item 2 (free spelling), whose
// captions say it the other way round.
void Form2::GiveRadioBullets()
{
    for (const RadioGroup& group : kRadioGroups) {
        MenuArray* items = ArrayNamed(QString::fromUtf8(group.name));
        if (!items)
            continue;
        for (int i = 0; i <= group.last; ++i)
            (*items)(i).RadioCheck = true;
    }
    for (MenuArray* modes : {&LookWriteModeSet, &PenWriteModeSet, &BackWriteModeSet}) {
        (*modes)(1).ShownCaption = (*modes)(2).Caption;
        (*modes)(2).ShownCaption = (*modes)(1).Caption;
    }
}

void Form2::ChooseOption(MenuArray& group, int element, int last, int i, std::initializer_list<MenuArray*> linked)
{
    for (MenuArray* g : linked)
        for (int k = 0; k <= last; ++k)
            (*g)(k).Checked = k == i;
    for (int k = 0; k <= last; ++k)
        group(k).Checked = false;
    RememberOption(group, element, i);
}

void Form2::RememberOption(MenuArray& group, int element, int i)
{
    if (element < 0 || element >= int(MenuChoice.size()))
        return;
    group(i).Checked = true;
    group(MenuChoice[size_t(element)]).Checked = false;
    group(i).Checked = true;
    MenuChoice[size_t(element)] = i;
}

Form4::Form4()
{
    SetBorderStyle(0);
    MoreSoftware.Add(QStringLiteral("常见问题"), QStringLiteral("tsn"));
    MoreSoftware.Add(QStringLiteral("下载离线语音包"), QStringLiteral("DownLoadLesson"));
    MoreSoftware.Add(QStringLiteral("访问主页"), QStringLiteral("WebSite"));
    for (const QString& caption : {QStringLiteral("放大视频"), QStringLiteral("缩小视频"), QStringLiteral("-"), QStringLiteral("关闭视频")})
        VideoWin.Add(caption);
}

// The word data is read only once the main window stands: start-up loads this window while it
// builds the main window, before the first paint, and reads the data after that paint, when the
// last lesson opens.
void Form4::Form_Load()
{
    if (Form1* w = app().Form1.IfLoaded())
        ReadWordLibrary(*w);
}

