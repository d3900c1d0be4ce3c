#include "wordcard_fixture.h"

#include "menus/menu_holder.h"
#include "menus/option_groups.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/msgbox.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "wordcard/word_tip.h"

namespace {
using WordMenuTest = WordCardTest;

// The look-up items follow the word: the form as written only for an inflected form, the parts
// only for a phrase, the third part only for a phrase of three.
TEST_F(WordMenuTest, LookUpItemsFollowTheWordsFormsAndParts)
{
    UseLibrary(QStringLiteral("$go[g2u]v. 去$take[teik]v. 拿$care[k92]n. 照顾$of[5v]prep. 的$look[luk]v. 看$"));
    const struct { const char* clicked; const char* base; bool split; bool shown[4]; const char* last; } cases[] = {
        {"go", "go", false, {false, false, false, false}, "查询“go”"},
        {"goes", "go", false, {true, false, false, false}, "查询“goes”"},
        {"well-known", "well-known", true, {false, true, true, false}, "查询“known”"},
        {"take care of", "take care of", true, {false, true, true, true}, "查询“of”"},
    };
    for (const auto& c : cases) {
        w().WordPictureHeadword.clear();
        LookUpClicked(QString::fromUtf8(c.clicked), QString::fromUtf8(c.base));
        OpenWordMenu();
        EXPECT_EQ(m().CutThisWord.Visible, c.split) << c.clicked;
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(m().WebFindWord(k).Visible, c.shown[k - 1]) << c.clicked << " item " << k;
        EXPECT_EQ(m().WebFindWord(0).Caption, QStringLiteral("查询“%1”").arg(QString::fromUtf8(c.base)));
        const int last = c.shown[3] ? 4 : c.shown[2] ? 3 : 1;
        EXPECT_EQ(m().WebFindWord(last).Caption, QString::fromUtf8(c.last)) << c.clicked;
    }
}

// "选择词典" names the four dictionaries; as shipped, "有道" chosen from it opens the word on its own
// site.
TEST_F(WordMenuTest, TheShippedDictionariesOpenTheirSites)
{
    const char* names[] = {"词霸", "有道", "海词", "必应"};
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(m().WordDic(k).Caption, QString::fromUtf8(names[k]));
    platform::DeleteSetting(QStringLiteral("Yarvenly"), QStringLiteral("Dictionary"));
    UseLibrary(QStringLiteral("$go[g2u]v. 去$"));
    LookUpClicked(QStringLiteral("went"), QStringLiteral("go"));
    OpenWordMenu();
    m().WordDic(1).Click();
    platform::ShellOpenLog().clear();
    platform::MsgBox::script().Clear();
    m().WebFindWord(1).Click();
    EXPECT_EQ(platform::ShellOpenLog(), QStringList{QStringLiteral("https://dict.youdao.com/search?q=went&keyfrom=dict.index")});
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
}

// The headword and the form in the sentence each go to the chosen dictionary; the choice ticks one.
TEST_F(WordMenuTest, LookUpItemsOpenTheirWordInTheChosenDictionary)
{
    UseLibrary(QStringLiteral("$go[g2u]v. 去$"));
    for (int k = 0; k < 4; ++k)
        platform::SaveSetting(QStringLiteral("Yarvenly"), QStringLiteral("Dictionary"), QStringLiteral("Site%1").arg(k),
                              QStringLiteral("https://d%1.example").arg(k));
    LookUpClicked(QStringLiteral("went"), QStringLiteral("go"));
    OpenWordMenu();
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(m().WordDic(k).Checked, k == 0) << "before a choice, item " << k;
    m().WordDic(2).Click();
    EXPECT_EQ(w().DicIndex, QStringLiteral("2"));
    EXPECT_EQ(m().MenuChoice[choice::WordDic], 2);
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(m().WordDic(k).Checked, k == 2);
    platform::ShellOpenLog().clear();
    m().WebFindWord(0).Click();
    m().WebFindWord(1).Click();
    EXPECT_EQ(platform::ShellOpenLog(), (QStringList{QStringLiteral("https://d2.example/go"), QStringLiteral("https://d2.example/went")}));
    OpenWordMenu();
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(m().WordDic(k).Checked, k == 2) << "reopened, item " << k;
    platform::DeleteSetting(QStringLiteral("Yarvenly"), QStringLiteral("Dictionary"));
}

// "修改单词" warns that only the card's word changes, then opens the box over the headword; the
// other two open their boxes at once. Each keeps the card from hiding while it is edited.
TEST_F(WordMenuTest, EditItemsOpenTheirBoxesWithTheTextSelected)
{
    UseLibrary(QStringLiteral("$go[g2u]v. 去$"));
    const struct { int item; int box; const char* text; size_t messages; } cases[] = {
        {2, WordPictureForm::kHeadwordBox, "go", 1},
        {1, WordPictureForm::kPhoneticBox, "g2u", 0},
        {0, WordPictureForm::kMeaningBox, nullptr, 0},  // the meaning as the card shows it
    };
    const QString library = LibraryFile();
    for (const auto& c : cases) {
        LookUpClicked(QStringLiteral("go"), QStringLiteral("go"));
        w().wordcard.ShowWordPicture();
        ASSERT_FALSE(w().WordEditMode) << c.item;
        platform::MsgBox::script().Clear();
        OpenWordMenu();
        m().EditSet(c.item).Click();
        const platform::TextBox& box = Card().Text1(c.box);
        EXPECT_TRUE(w().WordEditMode) << c.item;
        EXPECT_TRUE(box.Visible()) << c.item;
        EXPECT_TRUE(Card().Visible()) << c.item;
        EXPECT_EQ(box.Text(), c.text ? QString::fromUtf8(c.text) : Card().WordChineseTextLabel.Caption()) << c.item;
        EXPECT_EQ(box.SelLength(), int(box.Text().size())) << c.item;
        EXPECT_EQ(platform::MsgBox::script().shown.size(), c.messages) << c.item;
        if (c.box == WordPictureForm::kPhoneticBox) {
            EXPECT_TRUE(Card().Picture7(WordPictureForm::kKeyPad).Visible()) << "the phonetic box brings its key pad";
        }
        // Enter ends the edit, the text unchanged.
        int enter = platform::vbKeyReturn;
        Card().Text1.KeyDown(c.box, enter, 0);
        EXPECT_FALSE(box.Visible()) << c.item;
        EXPECT_EQ(LibraryFile(), library) << c.item;
    }
}
// On a finer screen the tip keeps its pixel size and its load shows it; at 96 dpi it waits for
// its user. The pointer reaching the tip hides it.
TEST_F(WordMenuTest, WordTipScalesOnLoadAndHidesUnderThePointer)
{
    const struct { int dpi; double ratio; bool shown; } cases[] = {{96, 1.0, false}, {120, 0.8f, true}};
    for (const auto& c : cases) {
        platform::Screen::SetTestDpi(c.dpi);
        a().Form22.Unload();
        Form22& tip = a().Form22();
        EXPECT_EQ(tip.Visible(), c.shown) << c.dpi;
        EXPECT_DOUBLE_EQ(tip.Picture1.Width(), 3000 * c.ratio) << c.dpi;
        tip.Show();
        tip.Picture1.MouseMove(0, 0, 30, 30);
        EXPECT_FALSE(tip.Visible()) << c.dpi;
    }
    platform::Screen::SetTestDpi(96);
}
}  // namespace
