#include "wordcard_fixture.h"

#include "menus/menu_holder.h"

namespace {
const char* const kGo =
    "<单词块>\n<单词><![CDATA[go]]></单词>\n<单词原型><![CDATA[go]]></单词原型>\n<单词音标>\n"
    "<词典音标><![CDATA[g2u]]></词典音标>\n</单词音标>\n<单词解释块>\n<单词项>\n"
    "<单词词性><![CDATA[v.]]></单词词性>\n<基本词义>\n<解释项><![CDATA[去(&I{口语})]]></解释项>\n</基本词义>\n"
    "</单词项>\n<单词项>\n<预解释><![CDATA[课文例句]]></预解释>\n<例句>\n"
    "<例句原型><![CDATA[Let's go.]]></例句原型>\n<例句解释><![CDATA[我们走吧。]]></例句解释>\n</例句>\n"
    "</单词项>\n<词性变化>\n\n\n\n<单词原型><![CDATA[went]]></单词原型>\n</词性变化>\n<自定义>x</自定义>\n"
    "</单词解释块>\n</单词块>\n";
const char* const kGoes = "<单词块>\n<单词><![CDATA[goes]]></单词>\n<单词原型><![CDATA[goes]]></单词原型>\n</单词块>\n";
}  // namespace

class DictionaryTest : public WordCardTest
{
protected:
    void SetUp() override
    {
        WordCardTest::SetUp();
        a().Form2().WordLate(0).Click();   // 浏览模式 of the word screen's menu
        ASSERT_TRUE(a().Form2().WordLate(0).Checked);
    }
    QString Find(const QString& key)
    {
        w().CurrentDic = key;
        w().wordcard.FindDic();
        return w().RichTextBox5.Text();
    }
    // The format of the character at 0-based position at.
    void At(int at)
    {
        w().RichTextBox5.SetSelStart(at);
        w().RichTextBox5.SetSelLength(1);
    }
    int Pos(const QString& part) { return int(w().RichTextBox5.Text().indexOf(part)); }
};

// Only the key's block is shown: from its first word form, with the structural tags gone, the
// inline marks turned into brackets, runs of blank lines made one, and other tags kept.
TEST_F(DictionaryTest, TheKeysBlockIsShownAsText)
{
    WriteWordFile(QStringLiteral("Dic/g/go.txt"), QString::fromUtf8(kGoes) + QString::fromUtf8(kGo));
    EXPECT_EQ(Find(QStringLiteral("go")),
              QStringLiteral("\ngo\n\n[g2u]\n\nv.\n\n去（口语）\n\n课文例句\n\nLet's go.\n我们走吧。\n\n<词性变化>\n\nwent\n\n<自定义>x</自定义>\n\n"));
    EXPECT_TRUE(w().RichTextBox5.Visible());
    EXPECT_TRUE(w().Picture7(kDictionaryStrip).Visible());
}

// Each kind of element takes its look; the markers vanish and the text keeps its format.
TEST_F(DictionaryTest, EachKindOfElementTakesItsLook)
{
    WriteWordFile(QStringLiteral("Dic/g/go.txt"), QString::fromUtf8(kGo));
    Find(QStringLiteral("go"));
    platform::RichTextBox& box = w().RichTextBox5;
    At(Pos(QStringLiteral("went")));
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Arial"));
    EXPECT_TRUE(box.SelBold());
    EXPECT_TRUE(box.SelBullet());
    At(Pos(QStringLiteral("g2u")));
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Kingsoft Phonetic Plain"));
    At(Pos(QStringLiteral("[g2u]")));
    EXPECT_NE(box.SelFontName(), QStringLiteral("Kingsoft Phonetic Plain"));
    At(Pos(QStringLiteral("v.")));
    EXPECT_TRUE(box.SelItalic());
    At(Pos(QStringLiteral("去")));
    EXPECT_TRUE(box.SelBold());
    EXPECT_TRUE(box.SelBullet());
    At(Pos(QStringLiteral("Let's")));
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(box.SelColor(), platform::RGB(99, 99, 99));
    EXPECT_FLOAT_EQ(box.SelFontSize(), 10.5f);
    At(Pos(QStringLiteral("我们")));
    EXPECT_EQ(box.SelColor(), platform::RGB(99, 99, 99));
    At(Pos(QStringLiteral("<词性变化>")));
    EXPECT_EQ(box.SelFontName(), QStringLiteral("仿宋"));
    EXPECT_TRUE(box.SelItalic());
    EXPECT_EQ(box.SelColor(), platform::RGB(60, 60, 60));
}

// The word screen fills the box twice for a word: the second fill keeps the entry and its looks;
// a changed entry file, another word or a box changed meanwhile is shown anew.
TEST_F(DictionaryTest, AnEntryFoundAgainKeepsItsLooksAndAChangedOneShowsAnew)
{
    WriteWordFile(QStringLiteral("Dic/g/go.txt"), QString::fromUtf8(kGo));
    const QString entry = Find(QStringLiteral("go"));
    EXPECT_EQ(Find(QStringLiteral("go")), entry);
    platform::RichTextBox& box = w().RichTextBox5;
    At(Pos(QStringLiteral("went")));
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Arial"));
    EXPECT_TRUE(box.SelBold());
    EXPECT_EQ(box.SelStart(), Pos(QStringLiteral("went")));
    Find(QStringLiteral("go"));
    EXPECT_EQ(box.SelStart(), 0) << "every fill puts the caret at the start";
    WriteWordFile(QStringLiteral("Dic/g/go.txt"), QString::fromUtf8(kGoes) + QString::fromUtf8(kGo));
    EXPECT_EQ(Find(QStringLiteral("Go")), QStringLiteral("\ngoes\n"));
    EXPECT_EQ(Find(QStringLiteral("go")), entry);
    box.SetText(QStringLiteral("x"));
    EXPECT_EQ(Find(QStringLiteral("go")), entry);
    At(Pos(QStringLiteral("去")));
    EXPECT_TRUE(box.SelBold());
    WriteWordFile(QStringLiteral("Dic/g/go.txt"), QString::fromUtf8(kGoes));
    EXPECT_EQ(Find(QStringLiteral("go")), QStringLiteral("\ngoes\n"));
}

// A capital key finds the file but not its block, so the file's first block shows; a file without
// a closing marker shows whole; an empty file shows nothing.
TEST_F(DictionaryTest, AKeyWithoutItsBlockShowsTheFirstBlock)
{
    WriteWordFile(QStringLiteral("Dic/g/go.txt"), QString::fromUtf8(kGoes) + QString::fromUtf8(kGo));
    EXPECT_EQ(Find(QStringLiteral("Go")), QStringLiteral("\ngoes\n"));
    WriteWordFile(QStringLiteral("Dic/g/go.txt"), QStringLiteral("<单词><![CDATA[go]]></单词>\n<单词原型><![CDATA[go]]></单词原型>"));
    EXPECT_EQ(Find(QStringLiteral("go")), QStringLiteral("\ngo"));
    WriteWordFile(QStringLiteral("Dic/g/go.txt"), QString());
    EXPECT_EQ(Find(QStringLiteral("go")), QString());
}

// Without a file, or for a key that cannot name one, the word screen's word, phonetic and the
// card's meaning make the entry.
TEST_F(DictionaryTest, NoFileGivesTheFallbackCard)
{
    w().Label1(kHeadword).SetCaption(QStringLiteral("zebra"));
    Card().WordChineseTextLabel.SetCaption(QStringLiteral("斑马"));
    const struct { const char* key; const char* pron; const char* text; } cases[] = {
        {"zebra", "[zi:br2]", "\r\nzebra\r\n\r\n [zi:br2]\r\n\r\n斑马"},
        {"zebra", "", "\r\nzebra\r\n\r\n \r\n斑马"},
        {"../lib", "", "\r\nzebra\r\n\r\n \r\n斑马"},
        {"a/b", "", "\r\nzebra\r\n\r\n \r\n斑马"},
        {"", "", "\r\nzebra\r\n\r\n \r\n斑马"},
    };
    for (const auto& c : cases) {
        w().Label1(kHeadwordPhonetic).SetCaption(QString::fromUtf8(c.pron));
        EXPECT_EQ(Find(QString::fromUtf8(c.key)), QString::fromUtf8(c.text)) << c.key;
        At(2);
        EXPECT_TRUE(w().RichTextBox5.SelBold()) << c.key;
    }
}

// In the views that hide the meaning the entry is filled but stays hidden.
TEST_F(DictionaryTest, OtherViewsKeepTheEntryHidden)
{
    WriteWordFile(QStringLiteral("Dic/g/go.txt"), QString::fromUtf8(kGo));
    for (int view : {1, 2}) {   // 点出词义 and 词义选择
        a().Form2().WordLate(view).Click();
        EXPECT_FALSE(Find(QStringLiteral("go")).isEmpty()) << view;
        EXPECT_FALSE(w().RichTextBox5.Visible()) << view;
    }
}

// An entry of 102 lines or more is cut at its 101st line, back to its last complete item.
TEST_F(DictionaryTest, ALongEntryIsCutAfterAWholeItem)
{
    const auto entry = [](int items) {
        QString text = QStringLiteral("<单词块>\n<单词><![CDATA[go]]></单词>\n<单词原型><![CDATA[go]]></单词原型>\n");
        for (int i = 1; i <= items; ++i)
            text += QStringLiteral("<单词项>\n<解释项><![CDATA[义%1]]></解释项>\n</单词项>\n").arg(i);
        return text + QStringLiteral("</单词块>");
    };
    WriteWordFile(QStringLiteral("Dic/g/go.txt"), entry(33));   // 101 line feeds before the block's end
    EXPECT_TRUE(Find(QStringLiteral("go")).contains(QStringLiteral("义33")));
    WriteWordFile(QStringLiteral("Dic/g/go.txt"), entry(40));
    const QString cut = Find(QStringLiteral("go"));
    EXPECT_TRUE(cut.contains(QStringLiteral("义33")));
    EXPECT_FALSE(cut.contains(QStringLiteral("义34")));
}
