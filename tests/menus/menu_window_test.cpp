/*
 * Checks the menus of Form2 by walking them as a user would see them and comparing captions,
 * bullets and item addresses with tables of expected values. Shown drops the hidden items and At
 * steps through what is left, so below the top level a position counts visible entries, separators
 * included. Hiding, showing or inserting one item therefore shifts the expected positions after
 * it. The notebook cases restart the program, write the list file and only then ask for the
 * window, because the names are taken in as it loads.
 */
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "app/app.h"
#include "menus/menu_holder.h"
#include "platform/menu.h"
#include "support/app_test.h"

namespace {
// The items a popped menu shows, in order: hidden items take no place.
std::vector<platform::Menu*> Shown(const platform::Menu& menu)
{
    // The pointers still belong to the menu; the list is a snapshot and does not follow a later
    // change of Visible.
    std::vector<platform::Menu*> out;
    for (platform::Menu* item : menu.Items())
        if (item->Visible)
            out.push_back(item);
    return out;
}

QString Text(const platform::Menu& item)
{
    // A non-empty ShownCaption takes the place of Caption on screen, so tests of what the user
    // reads go through here, while tests of the stored name read Caption directly.
    return item.ShownCaption.isEmpty() ? item.Caption : item.ShownCaption;
}

QStringList ShownTexts(const platform::Menu& menu)
{
    QStringList out;
    for (platform::Menu* item : Shown(menu))
        out << Text(*item);
    return out;
}

// The submenu reached from a top-level menu through the shown positions of a path.
const platform::Menu* At(Form2& m, std::initializer_list<int> path)
{
    // Stays null only until the first number is used, which picks from TopMenus directly; the
    // later numbers pick among shown items. {9, 32, 0} is top menu 9, its shown item 32, and that
    // item's first shown entry.
    const platform::Menu* menu = nullptr;
    for (int p : path) {
        if (!menu) {
            menu = m.TopMenus()[size_t(p)];
            continue;
        }
        const auto items = Shown(*menu);
        // A path that runs past the shown items gives null, which the table test reports with the
        // group's name instead of crashing.
        if (p >= int(items.size()))
            return nullptr;
        menu = items[size_t(p)];
    }
    return menu;
}

class MenuWindowTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        UseProgramFolder(QStringLiteral("lesson"));
    }
    // The bytes go to disk as given, so a case can hold broken or binary content. The file is
    // closed when this returns, so a window loaded afterwards reads all of it. A failed open ends
    // only this helper, not the test that called it.
    void WriteNotebookList(const QByteArray& bytes)
    {
        QDir(ProgramFolder()).mkpath(QStringLiteral("SETTING/booklist"));
        QFile f(ProgramFolder() + QStringLiteral("/SETTING/booklist/我的笔记本.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    Form2& m() { return a().Form2(); }
};
}  // namespace

TEST_F(MenuWindowTest, TopLevelMenusCarryTheirCaptionsInOrder)
{
    // A caption's place in this list is the number that opens a path given to At: 9 is "全文模式设置",
    // 14 is "单词列表".
    const char* const captions[] = {"跟读对比", "迷你模式设置", "逆向听写设置", "句子排序设置", "右键菜单",
                                    "英汉互译设置", "听写测试设置", "句子回想设置", "句子浏览设置", "全文模式设置",
                                    "自由拼写设置", "单词填空设置", "单词菜单", "视频播放设置", "单词列表"};
    for (int p = 0; p < 15; ++p)
        EXPECT_EQ(m().TopMenus()[size_t(p)]->Caption, QString::fromUtf8(captions[p])) << "menu " << p;
}

// Each option group lies at the path its menu gives it, its items at positions equal to their
// indexes (or at the stated positions), and carries round bullets.
TEST_F(MenuWindowTest, EveryOptionGroupSitsAtItsPathWithBullets)
{
    // Must stay an aggregate: brace initialisation keeps the array behind path alive as long as
    // the case, while a constructor taking the list would leave path dangling.
    struct Case
    {
        const char* group;
        std::initializer_list<int> path;
        // The highest index of the group, not its count: 13 stands for fourteen items.
        int last;
        // The shown position of item 0. ClickListWord starts at 14, so its items 0 to 3 are
        // expected at positions 14 to 17.
        int firstPosition;
    };
    const Case cases[] = {
        {"PenModeReadSet", {10, 4}, 7, 0},       {"PenReadTimeSet", {10, 5}, 13, 0},
        {"MiniModeReadSet", {1, 7}, 7, 0},       {"MiniReadTimeSet", {1, 8}, 13, 0},
        {"BackModeReadSet", {2, 12}, 7, 0},      {"BackReadTimeSet", {2, 13}, 13, 0},
        {"OrderModeReadSet", {3, 0}, 7, 0},      {"OrderReadTimeSet", {3, 1}, 13, 0},
        {"ClickModeReadSet", {7, 0}, 7, 0},      {"ClickReadTimeSet", {7, 1}, 13, 0},
        {"WriteModeReadSet", {6, 15}, 7, 0},     {"WriteReadTimeSet", {6, 16}, 13, 0},
        {"SenModeReadSet", {8, 0}, 7, 0},        {"SenReadTimeSet", {8, 1}, 13, 0},
        {"AllModeReadSet", {9, 32, 0}, 7, 0},    {"AllReadTimeSet", {9, 32, 1}, 13, 0},
        {"PlaySpeedSet", {4}, 1, 0},             {"RSW", {5}, 2, 0},
        {"RecordModeSet", {0, 13}, 1, 0},        {"LessonReturnSet", {1, 5}, 1, 0},
        {"WriteFraSet", {6, 10}, 4, 0},          {"AllSpeedSet", {9, 32, 2}, 1, 0},
        {"PenStudySet", {6, 4}, 1, 0},           {"SenReadSet", {8, 7}, 1, 0},
        {"RecordSpeedSet", {0, 10}, 1, 0},       {"MiniSpeedSet", {1, 9}, 1, 0},
        {"BackSpeedSet", {2, 14}, 1, 0},         {"OrderSpeedSet", {3, 2}, 1, 0},
        {"YlSpeedSet", {5, 4}, 1, 0},            {"WriteSpeedSet", {6, 17}, 1, 0},
        {"PenSpeedSet", {10, 6}, 1, 0},          {"SenSpeedSet", {8, 2}, 1, 0},
        {"ClickSpeedSet", {7, 2}, 1, 0},         {"CurrentWordSpeedSet", {11, 1}, 1, 0},
        {"CurrentNoteIndex", {9, 7}, 19, 0},     {"CueOrderNum", {6, 6}, 1, 0},
        {"VideoSpeedSet", {13, 8}, 1, 0},        {"WordPoint", {9, 25}, 3, 0},
        {"ClickListWord", {14}, 3, 14},          {"SenRecSet", {8, 8}, 1, 0},
        {"WordReadNumSet", {0, 4}, 6, 0},        {"WordIntTimeSet", {0, 5}, 8, 0},
        {"RecordModeReadSet", {0, 7}, 7, 0},     {"RecordReadTimeSet", {0, 8}, 13, 0},
        {"BackTestSet", {2, 4}, 1, 0},           {"BackOrderNum", {2, 5}, 1, 0},
        {"SetPass", {2, 7}, 4, 0},               {"WordOrderTab", {3, 4}, 1, 0},
        {"BackColorSet", {9, 22, 0}, 2, 0},      {"ReadEnd", {9, 32, 8}, 2, 0},
        {"ShowTextMode", {9, 4}, 1, 0},          {"ClickModeNum", {7, 4}, 2, 0},
        {"WordDic", {12, 7, 6}, 3, 0},           {"TextStyle", {9}, 1, 0},
        {"FillWordMode", {6, 22}, 2, 0},         {"SetTheFill", {11, 8}, 1, 0},
        {"CueReadInt", {7, 9}, 6, 0},            {"SetTheMode", {11, 7}, 1, 0},
        {"WordLate", {0}, 2, 0},
    };
    for (const Case& c : cases) {
        const platform::Menu* menu = At(m(), c.path);
        ASSERT_NE(menu, nullptr) << c.group;
        MenuArray& group = *m().ArrayNamed(QString::fromUtf8(c.group));
        const auto items = Shown(*menu);
        for (int i = 0; i <= c.last; ++i) {
            const size_t position = size_t(c.firstPosition + i);
            // Stops the test before a menu that is too short is read past its end.
            ASSERT_LT(position, items.size()) << c.group << " item " << i;
            // Compares addresses, so another item with the same caption in that place does not
            // pass.
            EXPECT_EQ(items[position], &group(i)) << c.group << " item " << i;
            EXPECT_TRUE(group(i).RadioCheck) << c.group << " item " << i;
        }
    }
    // Position 13 lies directly above the first ClickListWord item, which shows that the bullets
    // begin with the group.
    EXPECT_FALSE(Shown(*At(m(), {14}))[13]->RadioCheck) << "the word list's items above its views";
}

// The three sub-mode groups share bullets in their menus with the other groups; their menus
// read ordered, reverse, free from the top, and the entries select indexes 0, 1, 2.
TEST_F(MenuWindowTest, DictationSubModeMenusReadInTheShownOrder)
{
    const QStringList expected = {QStringLiteral("单词顺序听写"), QStringLiteral("听出哪词写哪词"),
                                  QStringLiteral("句子自由拼写")};
    // These are the menus for reverse dictation, the dictation test and free spelling; all three
    // must open with the same three entries.
    for (int top : {2, 6, 10}) {
        const auto items = Shown(*At(m(), {top}));
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(Text(*items[size_t(p)]), expected[p]) << "menu " << top;
            EXPECT_EQ(items[size_t(p)]->Index, p) << "menu " << top;
        }
    }
    // Reads the stored Caption on purpose: item 1 of the array holds "句子自由拼写", although position 1
    // of the menu reads "听出哪词写哪词". Array index and shown text must not be taken for each other
    // here.
    EXPECT_EQ(m().BackWriteModeSet(1).Caption, QStringLiteral("句子自由拼写"));
}

TEST_F(MenuWindowTest, HiddenItemsTakeNoPlaceAndTheOrderingPassMarksNeverShow)
{
    for (platform::Menu* hidden : {&m().OrderRightSet(1), &m().ModeSelect, &m().ModeSelect2, &m().HelpTool(4),
                                   &m().HelpTool(5), &m().EditSet(3), &m().LookThisSen})
        EXPECT_FALSE(hidden->Visible) << hidden->Caption.toStdString();
    for (int i = 0; i <= 5; ++i)
        EXPECT_FALSE(m().RightNum(i).RadioCheck);
    // Each "-" is a separator and takes a position, which puts "单词顺序" at 4, the place where the
    // path table looks for WordOrderTab.
    EXPECT_EQ(ShownTexts(*At(m(), {3})),
              (QStringList{"朗读次数", "间隔时间", "播放速度", "-", "单词顺序", "隐藏中文", "-", "重新开始", "查看成绩"}));
    EXPECT_EQ(ShownTexts(*At(m(), {14})).mid(3, 3), (QStringList{"查看单词详解", "用当前单词做填空", "词组单词解释"}));
    EXPECT_EQ(ShownTexts(*At(m(), {9, 32})),
              (QStringList{"朗读次数", "间隔时间", "播放速度", "-", "启用中文朗读", "中文朗读设置", "-", "句子连续播放",
                           "连续播放完成后", "-", "音量调节", "选择发音引擎"}));
}

TEST_F(MenuWindowTest, FullTextMenuHoldsEveryItemInOrder)
{
    const QStringList top = ShownTexts(*At(m(), {9}));
    // Checked before the slices, which cover positions 0 to 7 and 22 to 35. "语音选项" falls on 32 and
    // "辅助功能" on 33, the numbers used in the longer paths.
    ASSERT_EQ(top.size(), 36);
    EXPECT_EQ(top.mid(0, 8), (QStringList{"中英对照", "英文模式", "-", "生词设置", "重点句设置", "-",
                                          "将当前句导入笔记本", "选择笔记本"}));
    EXPECT_EQ(top.mid(22, 14), (QStringList{"界面设置", "字体设置", "-", "生词列表设置", "隐藏生词列表", "-", "学习统计",
                                            "课程复习", "考试中心", "-", "语音选项", "辅助功能", "-", "自建课本"}));
    EXPECT_EQ(ShownTexts(*At(m(), {9, 33})), (QStringList{"句子编辑", "语音调整", "音标教程", "语法教程"}));
    EXPECT_EQ(ShownTexts(*At(m(), {9, 33, 0, 2})), (QStringList{"将当前句与上一句合并", "将当前句与下一句合并"}));
}

// The notebook list gives the first items their names; the others keep "第n笔记本". Broken lists
// give what names they hold and never stop the window from loading.
TEST_F(MenuWindowTest, NotebookNamesComeFromTheList)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QStringList first3;
    };
    // Five names more than the twenty notebook items can take: item 19 must get "n20" and the rest
    // of the list is left unused.
    QByteArray twentyFive = "^";
    for (int i = 1; i <= 25; ++i)
        twentyFive += "n" + QByteArray::number(i) + "^";
    // A name is the text between two marks. Text before the first mark or after the last one is
    // dropped, so "甲^乙^" gives only "乙". Two marks side by side give an empty name, which does
    // replace the default. The rtf case spells "甲" as two code page 936 bytes, and the binary case
    // passes its length because it contains a zero byte.
    const Case cases[] = {
        {"two names", "^甲^乙^", {"甲", "乙", "第3笔记本"}},
        {"empty first", "^^乙^", {"", "乙", "第3笔记本"}},
        {"ampersand and slash", "^A&B^C/D^", {"A&B", "C/D", "第3笔记本"}},
        {"no closing mark", "^甲^乙", {"甲", "第2笔记本", "第3笔记本"}},
        {"no opening mark", "甲^乙^", {"乙", "第2笔记本", "第3笔记本"}},
        {"lone mark", "^", {"第1笔记本", "第2笔记本", "第3笔记本"}},
        {"empty file", "", {"第1笔记本", "第2笔记本", "第3笔记本"}},
        {"twenty-five names", twentyFive, {"n1", "n2", "n3"}},
        {"rtf", "{\\rtf1\\ansi\\ansicpg936 ^\\'bc\\'d7^}", {"甲", "第2笔记本", "第3笔记本"}},
        {"truncated rtf", "{\\rtf1\\ansi ^ab^c", {"ab", "第2笔记本", "第3笔记本"}},
        {"binary", QByteArray("\x00\xff\x01^\xfe", 5), {}},
    };
    for (const Case& c : cases) {
        // The order matters: a window that had already loaded would keep the names of the previous
        // case.
        RestartApp();
        WriteNotebookList(c.bytes);
        // The binary case lists no names, so it skips this loop and checks only that the window
        // loads and item 19 keeps its default.
        for (int i = 0; i < c.first3.size(); ++i)
            EXPECT_EQ(m().CurrentNoteIndex(i).Caption, c.first3[i]) << c.name << " item " << i;
        EXPECT_EQ(m().CurrentNoteIndex(19).Caption, c.bytes == twentyFive ? "n20" : "第20笔记本") << c.name;
        EXPECT_TRUE(m().CurrentNoteIndex(19).RadioCheck) << c.name;
    }
    RestartApp();
    QFile::remove(ProgramFolder() + QStringLiteral("/SETTING/booklist/我的笔记本.dat"));
    // A missing file is treated like an empty one, and the default names stay.
    EXPECT_EQ(m().CurrentNoteIndex(0).Caption, QStringLiteral("第1笔记本"));
}

TEST_F(MenuWindowTest, EveryMenuChoiceIsZeroAtLoad)
{
    // A stored choice is an item's index, so a fresh window reads as if the first item of each
    // group had been chosen.
    for (int element : m().MenuChoice)
        EXPECT_EQ(element, 0);
}
