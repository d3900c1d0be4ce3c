#include "words_fixture.h"

#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/vb.h"
#include "textview/controls.h"
#include "wordwindows/word_selector.h"
#include "support/lesson_opener.h"

namespace {
constexpr int kAltKey = 18;
}  // namespace

// The full text with its new-word list: "cat" and "dog" marked in two sentences.
class ListRows : public WordsTest
{
protected:
    void SetUp() override
    {
        WordsTest::SetUp();
        OpenLesson({QStringLiteral("The *cat sat."), QStringLiteral("A *dog ran.")});
        EnterMode(w(), FullTextMode);
    }
    // A left click on row k of a column; true when it asked for the word's reading.
    bool ClickRow(platform::ControlArray<platform::Label>& column, int k)
    {
        column.MouseDown(k, platform::vbLeftButton, 0, 0, 0);
        w().Timer25(kPlayWordSoundJob).SetEnabled(false);
        column.MouseUp(k, platform::vbLeftButton, 0, 0, 0);
        column.Click(k);
        return w().Timer25(kPlayWordSoundJob).Enabled();
    }
    bool Hidden(const platform::Label& cell) { return cell.ForeColor() == w().AllWordTextPicture.BackColor(); }
};

// A row press makes its word and sentence current; a click reads it where the list's study mode
// shows the column, else reveals or hides the column's cells; the count tag comes up beside the row.
TEST_F(ListRows, ClickReadsOrTogglesByStudyMode)
{
    ASSERT_EQ(w().WordListCount, 2);
    const struct {
        int mode;
        bool english;
        bool reads;
    } cases[] = {{0, true, true}, {0, false, true}, {1, true, true}, {1, false, false},
                 {2, true, false}, {2, false, true}, {3, true, false}, {3, false, false}};
    for (const auto& c : cases) {
        a().Form2().WordPoint(c.mode).Click();
        auto& column = c.english ? w().EnglishClickLabel : w().ChineseClickLabel;
        platform::Label& cell = c.english ? w().WordEnglishLabel(2) : w().WordChineseLabel(2);
        const bool hiddenBefore = Hidden(cell);
        EXPECT_EQ(ClickRow(column, 2), c.reads) << c.mode << c.english;
        EXPECT_EQ(w().f, 2) << c.mode << c.english;
        EXPECT_EQ(w().WordTokenBase, QStringLiteral("dog")) << c.mode << c.english;
        EXPECT_TRUE(w().Picture7(kWordListCountTip).Visible()) << c.mode << c.english;
        if (c.reads) {
            EXPECT_FALSE(Hidden(cell)) << c.mode << c.english;
        } else {
            EXPECT_NE(Hidden(cell), hiddenBefore) << c.mode << c.english;
            ClickRow(column, 2);
            EXPECT_EQ(Hidden(cell), hiddenBefore) << c.mode << c.english;
        }
    }
}

// A row click shows the word's grades beside the row, each after the one before: the star text
// after the star picture (one to five stars wide), the exam tag after the star tag, the count box
// after the exam tag; a word without a star has its exam tag in the star tag's place.
TEST_F(WordsTest, RowGradesStandSideBySide)
{
    const std::pair<const char*, const char*> lists[] = {{"5.dat", "$cat$"}, {"1.dat", "$hen$"}, {"S1.dat", "$cat$hen$dog$"}};
    for (const auto& [file, words] : lists)
        WriteProgramFile(QStringLiteral("SETTING/Level/") + QLatin1String(file), QByteArray(words));
    UseBundledPictures({"word1.gif", "word5.gif"});
    a().Form4.Unload();
    a().Form4();
    OpenLesson({QStringLiteral("The *cat sat."), QStringLiteral("A *hen ran."), QStringLiteral("A *dog ran.")});
    EnterMode(w(), FullTextMode);
    ASSERT_EQ(w().WordListCount, 3);
    const platform::PictureBox& starTag = w().Picture7(kWordListFrequencyTip);
    const platform::PictureBox& examTag = w().Picture7(kWordListLevelTip);
    const platform::PictureBox& countBox = w().Picture7(kWordListCountTip);
    const struct { int row; bool star; } rows[] = {{1, true}, {2, true}, {3, false}};
    for (const auto& c : rows) {
        w().ChineseClickLabel.MouseDown(c.row, platform::vbLeftButton, 0, 0, 0);
        w().ChineseClickLabel.MouseUp(c.row, platform::vbLeftButton, 0, 0, 0);
        w().ChineseClickLabel.Click(c.row);
        EXPECT_EQ(starTag.Visible(), c.star) << c.row;
        EXPECT_TRUE(examTag.Visible()) << c.row;
        EXPECT_TRUE(countBox.Visible()) << c.row;
        if (c.star) {
            const platform::Image& picture = w().IconImage(kWordListStars);
            const platform::Label& text = w().Label1(kWordListFrequencyText);
            EXPECT_GT(picture.Width(), 15) << c.row;
            EXPECT_GE(text.Left(), picture.Left() + picture.Width()) << c.row;
            EXPECT_LE(text.Left() + text.Width(), starTag.Width()) << c.row;
            EXPECT_GE(examTag.Left(), starTag.Left() + starTag.Width()) << c.row;
        } else {
            EXPECT_DOUBLE_EQ(examTag.Left(), starTag.Left()) << c.row;
        }
        EXPECT_DOUBLE_EQ(countBox.Left(), examTag.Left() + examTag.Width()) << c.row;
    }
}

// Held 300 ms a row opens word browse for its word, with Alt word fill-in; the row's icon always
// word fill-in; a release before that opens nothing.
TEST_F(ListRows, LongPressOpensAWordScreen)
{
    const struct {
        bool icon, alt;
        int heldMs, mode;
    } cases[] = {{false, false, 400, WordBrowseMode}, {false, true, 400, WordFillInMode},
                 {true, false, 400, WordFillInMode}, {false, false, 100, FullTextMode}};
    for (const auto& c : cases) {
        EnterMode(w(), FullTextMode);
        int alt = kAltKey;
        if (c.alt)
            w().KeyDown(alt, 4);
        if (c.icon)
            w().WordAddImage.MouseDown(2, platform::vbLeftButton, 0, 0, 0);
        else
            w().EnglishClickLabel.MouseDown(2, platform::vbLeftButton, 0, 0, 0);
        Advance(c.heldMs);
        if (c.heldMs < 300) {
            w().EnglishClickLabel.MouseUp(2, platform::vbLeftButton, 0, 0, 0);
            Advance(400);
        }
        EXPECT_EQ(w().ModeIndex, c.mode) << c.icon << c.alt << c.heldMs;
        if (c.mode == WordBrowseMode) {
            EXPECT_TRUE(w().Picture7(kBrowseReturnTip).Visible());
        }
        if (c.mode != FullTextMode) {
            EXPECT_EQ(w().WordTokenBase, QStringLiteral("dog"));
        }
        if (c.alt)
            w().KeyUp(alt, 0);
    }
}

// In the listening mode a row whose word is hidden is read after 250 ms of pointing, once until
// another row is armed; leaving for the list background first drops the reading.
TEST_F(ListRows, HoverReadsHiddenWordsOnce)
{
    a().Form2().ClickListWord(3).Click();
    w().EnglishClickLabel.MouseMove(2, 0, 0, 0, 0);
    Advance(300);
    EXPECT_EQ(w().WordTokenBase, QStringLiteral("dog"));
    EXPECT_TRUE(w().ModeShape(kWordListRowMarker).Visible());
    w().EnglishClickLabel.MouseMove(1, 0, 0, 0, 0);
    Advance(100);
    w().WordListPicture.MouseMove(0, 0, 0, 0);
    Advance(300);
    EXPECT_EQ(w().WordTokenBase, QStringLiteral("dog"));
    w().EnglishClickLabel.MouseMove(1, 0, 0, 0, 0);
    Advance(300);
    EXPECT_EQ(w().WordTokenBase, QStringLiteral("dog"));
}

// Both menus tick the same study mode; hiding the list disables its study modes until it shows.
TEST_F(ListRows, StudyModeMenusAgreeAndTheListHides)
{
    Form2& menus = a().Form2();
    menus.ClickListWord(2).Click();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(menus.WordPoint(i).Checked, i == 2);
        EXPECT_EQ(menus.ClickListWord(i).Checked, i == 2);
    }
    EXPECT_TRUE(Hidden(w().WordEnglishLabel(1)));
    menus.CloseWordList.Click();
    EXPECT_FALSE(w().WordListPicture.Visible());
    EXPECT_EQ(menus.CloseWordList.Caption, QStringLiteral("显示生词列表"));
    EXPECT_FALSE(menus.WordStudyMode.Enabled);
    menus.CloseWordList.Click();
    EXPECT_TRUE(w().WordListPicture.Visible());
    EXPECT_TRUE(menus.WordStudyMode.Enabled);
}

// A right press pops the list menu for the row's word: its study modes on the full text, the phrase
// items for a phrase only.
TEST_F(ListRows, RightPressPopsTheListMenu)
{
    platform::Menu::ClearLastPopup();
    w().EnglishClickLabel.MouseDown(1, platform::vbRightButton, 0, 0, 0);
    ASSERT_EQ(platform::Menu::LastPopup(), &w().WordListSet);
    bool phraseItem = true, studyModes = false;
    for (const auto& item : w().WordListSet.Items()) {
        if (item->Caption == QStringLiteral("拆分词组"))
            phraseItem = item->Visible;
        if (item->Caption == QStringLiteral("听发音点出单词和词义"))
            studyModes = item->Visible;
    }
    EXPECT_FALSE(phraseItem);
    EXPECT_TRUE(studyModes);
    // "添加单词至列表" opens the new-word selector over the main window.
    w().WordListSet.Find(QStringLiteral("ListAddWord"))->Click();
    ASSERT_TRUE(app().Form18.Loaded());
    EXPECT_TRUE(app().Form18().Visible());
}

// The tip shows the row word's sentence piece by piece with the word coloured; opened from the
// menu it stands beside the row.
TEST_F(ListRows, WordSentenceTip)
{
    ClickRow(w().EnglishClickLabel, 2);
    w().EnglishClickLabel.DblClick(2);
    w().EnglishClickLabel.MouseUp(2, platform::vbLeftButton, 0, 0, 0);
    const platform::PictureBox& tip = w().Picture7(kWordSentencePanel);
    EXPECT_TRUE(tip.Visible());
    ASSERT_EQ(w().SenTipLabel.UBound(), w().SenWordCount);
    EXPECT_EQ(w().SenTipLabel(3).Caption(), QStringLiteral("dog"));
    EXPECT_NE(w().SenTipLabel(3).ForeColor(), w().SenTipLabel(1).ForeColor());
    EXPECT_EQ(w().Label1(kWordSentenceChinese).Caption(), QStringLiteral("句"));
    a().Form2().WebListWord(3).Click();
    EXPECT_TRUE(w().MenuWordSen);
    EXPECT_DOUBLE_EQ(tip.Left(), w().WordListPicture.Left() + w().AllWordModePicture.Left() +
                                     w().EnglishClickLabel(2).Left() + w().WordEnglishLabel(2).Width());
}

// The tip opened at the pointer stands 150 scaled twips right of and below it; near the window's
// bottom right corner it is pulled 120 and lifted 405 scaled twips inside, on a screen of 96 dpi
// and of 120 dpi alike.
TEST_F(ListRows, WordSentenceTipStandsByThePointerAtAnyResolution)
{
    for (int dpi : {96, 120}) {
        platform::Screen::SetTestDpi(dpi);
        RestartApp();
        OpenLesson({QStringLiteral("The *cat sat."), QStringLiteral("A *dog ran.")});
        EnterMode(w(), FullTextMode);
        const double r = w().DpiRatio, twips = 1440.0 / dpi;
        ASSERT_NEAR(r, 96.0 / dpi, 1e-6);
        const platform::PictureBox& tip = w().Picture7(kWordSentencePanel);
        const auto openAt = [&](QPointF pixels) {
            platform::Screen::SetTestCursor(pixels);
            ClickRow(w().EnglishClickLabel, 2);
            w().EnglishClickLabel.DblClick(2);
            ASSERT_TRUE(tip.Visible()) << dpi;
        };
        openAt(QPointF(300, 200));
        EXPECT_NEAR(tip.Left(), 300 * twips + 150 * r - w().Left(), 0.01) << dpi;
        EXPECT_NEAR(tip.Top(), 200 * twips + 150 * r - w().Top(), 0.01) << dpi;
        openAt(QPointF((w().Left() + w().Width()) / twips, (w().Top() + w().Height()) / twips));
        EXPECT_NEAR(tip.Left(), w().Width() - tip.Width() - 120 * r, 0.01) << dpi;
        EXPECT_NEAR(tip.Top(), w().Height() - tip.Height() - 405 * r, 0.01) << dpi;
    }
}

// The exam tags explain themselves; another caption says nothing.
TEST_F(WordsTest, LevelTagsExplainThemselves)
{
    const struct { const char* tag; const char* says; } cases[] = {
        {"(初中)", "1500"}, {"(六级)", "6000"}, {"(GRE)", "10000以上"}, {"", nullptr}, {"(小学)", nullptr}};
    for (const auto& c : cases) {
        w().Label1(kBrowseLevelTag).SetCaption(QString::fromUtf8(c.tag));
        platform::MsgBox::script().Clear();
        w().Label1.Click(kBrowseLevelTag);
        const auto& shown = platform::MsgBox::script().shown;
        ASSERT_EQ(shown.size(), c.says ? 1u : 0u) << c.tag;
        if (c.says) {
            EXPECT_TRUE(shown[0].prompt.contains(QString::fromUtf8(c.says))) << c.tag;
        }
    }
}

// A click on a word of the word-browse sentence makes it current; on punctuation it only notes the
// place.
TEST_F(WordsTest, BrowseSentenceWordsArePicked)
{
    OpenLesson({QStringLiteral("The *cat sat.")});
    EnterMode(w(), WordBrowseMode);
    w().RecordWordLabel.MouseUp(5, platform::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("sat"));
    w().RecordWordLabel.MouseUp(6, platform::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(w().SenCurrentWord, 6);
    EXPECT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("sat"));
}

// The list menu's online look-up hands the current word to the dictionary chosen in the word menu.
TEST_F(ListRows, OnlineLookUpOpensTheChosenDictionary)
{
    ClickRow(w().EnglishClickLabel, 2);
    ASSERT_EQ(w().Label1(kHeadword).Caption(), QStringLiteral("dog"));
    platform::SaveSetting(QStringLiteral("Yarvenly"), QStringLiteral("Dictionary"), QStringLiteral("Site0"),
                          QStringLiteral("https://d0.example"));
    platform::SaveSetting(QStringLiteral("Yarvenly"), QStringLiteral("Dictionary"), QStringLiteral("Site2"),
                          QStringLiteral("https://d2.example"));
    for (int k : {2, 0}) {
        a().Form2().WordDic(k).Click();
        platform::ShellOpenLog().clear();
        a().Form2().WebListWord(1).Click();    // "网络查词"
        EXPECT_EQ(platform::ShellOpenLog(), QStringList{QStringLiteral("https://d%1.example/dog").arg(k)}) << k;
    }
    platform::DeleteSetting(QStringLiteral("Yarvenly"), QStringLiteral("Dictionary"));
}
