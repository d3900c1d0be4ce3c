#include "menus/menu_holder.h"

#include <utility>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/text_file.h"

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

// "重点句设置" in its order; ShowTextMode and ymk keep their indexes, 2 of ShowTextMode unused.
platform::Menu& Form2::BuildKeySentenceMenu()
{
    platform::Menu& group = AllModeSet.Add(QStringLiteral("重点句设置"), QStringLiteral("wmd"));
    ShowTextMode.Bind(0, group.Add(QStringLiteral("显示全文")));
    ShowTextMode.Bind(1, group.Add(QStringLiteral("只显示重点句")));
    ShowTextMode.Bind(3, group.Add(QStringLiteral("-")));
    group.Add(QStringLiteral("将当前句设为重点句"), QStringLiteral("SetKeySen"));
    const char* const items[] = {"重点句选择器", "-", "将本课所有带生词的句子设为重点句", "将本课所有带注释的句子设为重点句",
                                 "取消本课所有重点句", "-", "将本课所有重点句导入笔记本", "-"};
    for (int i = 0; i < 8; ++i)
        ymk.Bind(i, group.Add(QString::fromUtf8(items[i])));
    group.Add(QStringLiteral("重点句高亮显示"), QStringLiteral("ShowKeySen"));
    group.Add(QStringLiteral("设置重点句高亮色"), QStringLiteral("SetSenColor"));
    for (int i : {0, 1})
        ShowTextMode(i).RadioCheck = true;
    ShowTextMode(0).Checked = true;
    return group;
}

// The notebook group of the full-text settings, by irk's indexes; 4 to 6 stand nowhere.
platform::Menu& Form2::BuildNotebookItems()
{
    irk.Bind(0, AllModeSet.Add(QStringLiteral("重命名笔记本")));
    AllModeSet.Add(QStringLiteral("将当前句导入笔记本"), QStringLiteral("ToNote"));
    AllModeSet.Add(QStringLiteral("选择笔记本"), QStringLiteral("SelectNote"));
    const char* const items[] = {"-", "将课文导入收藏夹", "打开收藏夹", nullptr, nullptr, nullptr, "-",
                                 "查看/添加当前句注释", "查看/添加当前课程笔记", "-", "复制句子文本到剪切板",
                                 "复制课文到剪切板", "-", "查看课文统计", "查看教材简介"};
    for (int i = 1; i <= 15; ++i)
        if (const char* caption = items[i - 1])
            irk.Bind(i, AllModeSet.Add(QString::fromUtf8(caption)));
    irk(0).Visible = false;
    return *AllModeSet.Find(QStringLiteral("ToNote"));
}

Form2::Form2()
    : MiniBack(BuildMiniSet()),
      MiniNext(*MiniSet.Find(QStringLiteral("MiniNext"))),
      MiniPlay(*MiniSet.Find(QStringLiteral("MiniPlay"))),
      MiniPause(*MiniSet.Find(QStringLiteral("MiniPause"))),
      MiniChinese(*MiniSet.Find(QStringLiteral("MiniChinese"))),
      MiniExit(*MiniSet.Find(QStringLiteral("MiniExit"))),
      wmd(BuildKeySentenceMenu()),
      SetKeySen(*wmd.Find(QStringLiteral("SetKeySen"))),
      ShowKeySen(*wmd.Find(QStringLiteral("ShowKeySen"))),
      SetSenColor(*wmd.Find(QStringLiteral("SetSenColor"))),
      ToNote(BuildNotebookItems()),
      SelectNote(*AllModeSet.Find(QStringLiteral("SelectNote")))
{
    SetBorderStyle(0);
    for (int i = 0; i < 20; ++i) {
        CurrentNoteIndex(i).Caption = QStringLiteral("第%1笔记本").arg(i + 1);
        CurrentNoteIndex(i).RadioCheck = true;
    }
    MarkDefinitionChecks();
    BuildStudyStatistics();
}

// The two progress windows are not there yet, so their items stay hidden.
void Form2::BuildStudyStatistics()
{
    const char* const captions[] = {"课文学习进度", "生词学习进度", "学习概况", "每日积分"};
    for (int i = 0; i < 4; ++i)
        OpenWin(i).Caption = QString::fromUtf8(captions[i]);
    OpenWin(0).Visible = false;
    OpenWin(1).Visible = false;
}

// The check marks the menu definitions carry; start-up clears the per-mode ones before it
// applies the settings.
void Form2::MarkDefinitionChecks()
{
    for (MenuArray* reads : {&SenModeReadSet, &WriteModeReadSet, &AllModeReadSet, &ClickModeReadSet, &PenModeReadSet,
                             &OrderModeReadSet, &BackModeReadSet})
        for (int i = 0; i <= 7; ++i)
            (*reads)(i).Checked = true;
    for (MenuArray* pauses : {&SenReadTimeSet, &WriteReadTimeSet, &AllReadTimeSet, &ClickReadTimeSet, &PenReadTimeSet,
                              &OrderReadTimeSet, &BackReadTimeSet})
        for (int i = 0; i <= 8; ++i)
            (*pauses)(i).Checked = true;
    ClickReadTimeSet(0).Checked = false;
    for (platform::Menu* hint : {&CurrentWordChinese, &CurrentWordRead, &CurrentWordPron, &CurrentWordEnglish, &ReadWordSen})
        hint->Checked = true;
    for (int i = 0; i <= 1; ++i) {
        AllSpeedSet(i).Checked = true;
        PlaySpeedSet(i).Checked = true;
        SenReadSet(i).Checked = true;
    }
    AutoNextLesson.Checked = true;
    nlf(3).Checked = true;
    for (int i = 0; i <= 4; ++i)
        WriteFraSet(i).Checked = true;
    for (int i = 0; i <= 2; ++i)
        RSW(i).Checked = true;
}

Form4::Form4()
{
    SetBorderStyle(0);
    MoreSoftware.Add(QStringLiteral("常见问题"), QStringLiteral("tsn"));
    MoreSoftware.Add(QStringLiteral("下载离线语音包"), QStringLiteral("DownLoadLesson"));
    MoreSoftware.Add(QStringLiteral("访问主页"), QStringLiteral("WebSite"));
}

namespace {
// The whole text of a word-data file; a missing, empty or unreadable file gives "".
QString ReadWordFile(const QString& oldPath, ReadStatus* status = nullptr, bool* clean = nullptr)
{
    const QString path = ProgramPath(oldPath);
    FileText file;
    if (!path.isEmpty())
        file = ReadTextFile(path);
    if (status)
        *status = file.status;
    if (clean)
        *clean = file.clean;
    return file.status == ReadStatus::Ok ? file.text : QString();
}
}  // namespace

// The thirteen lists, and the word library when the main window stands (a load from inside the
// main window's making leaves the library to start-up).
void Form4::Form_Load()
{
    QString* const stars[] = {&WordLevel1, &WordLevel2, &WordLevel3, &WordLevel4, &WordLevel5};
    for (int k = 0; k < 5; ++k)
        *stars[k] = ReadWordFile(QStringLiteral("\\SETTING\\Level\\%1.dat").arg(k + 1));
    QString* const sorts[] = {&WordSort1, &WordSort2, &WordSort3, &WordSort4, &WordSort5, &WordSort6, &WordSort7};
    for (int k = 0; k < 7; ++k) {
        *sorts[k] = ReadWordFile(QStringLiteral("\\SETTING\\Level\\S%1.dat").arg(k + 1));
        if (k == 1)
            WordSort2 += WordLevel5;
    }
    wbr = ReadWordFile(QStringLiteral("\\SETTING\\wg.dll"));
    if (Form1* w = app().Form1.IfLoaded())
        ReadWordLibrary(*w);
}

// A library that exists but could not be read whole is marked, so that no save writes over it.
void Form4::ReadWordLibrary(Form1& w)
{
    if (std::exchange(libraryRead_, true))
        return;
    ReadStatus status = ReadStatus::Missing;
    bool clean = true;
    w.WordData = ReadWordFile(QStringLiteral("\\SETTING\\lib.dll"), &status, &clean);
    w.WordDataUnread = status == ReadStatus::Failed || (status == ReadStatus::Ok && !clean);
}
