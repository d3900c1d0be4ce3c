#include "wordcard_fixture.h"

#include <QFile>

#include "menus/menu_holder.h"
#include "modes/modes.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"

class CardTest : public WordCardTest
{
protected:
    QString Note() { return Card().Label1(WordPictureForm::kInflectionType).Caption(); }
    QString Part(int row) { return Card().Label1(WordPictureForm::PartWord(row)).Caption(); }
};

// The clicked form and its kind, by the form's ending as written; the last rule that matches
// wins, and a form that differs only in case shows no note.
TEST_F(CardTest, TheInflectionNoteNamesTheClickedForm)
{
    UseLibrary(QStringLiteral("$watch[w5t8]v. 看 n. 手表$box[b5ks]n. 盒子$run[r4n]v. 跑 n. 奔跑$big[big]adj. 大的$"
                              "$end[end]v. 结束$go[g2u]v. 去$the[72]art. 这$"));
    const struct { const char* clicked; const char* base; const char* form; const char* note; } cases[] = {
        {"watched", "watch", "watched：", "过去式/分词"}, {"boxes", "box", "boxes：", "复数"},
        {"runs", "run", "runs：", "第三人称单数/复数"},     {"bigger", "big", "bigger：", "比较级"},
        {"biggest", "big", "biggest：", "最高级"},          {"ending", "end", "ending：", "现在分词"},
        {"went", "go", "went：", ""},                       {"WATCHED", "watch", "watched：", ""},
    };
    for (const auto& c : cases) {
        w().WordPictureHeadword.clear();
        LookUpClicked(QString::fromUtf8(c.clicked), QString::fromUtf8(c.base));
        EXPECT_TRUE(Card().Picture7(WordPictureForm::kInflectionNote).Visible()) << c.clicked;
        EXPECT_EQ(Card().Label1(WordPictureForm::kInflectedForm).Caption(), QString::fromUtf8(c.form)) << c.clicked;
        EXPECT_EQ(Note(), QString::fromUtf8(c.note)) << c.clicked;
    }
    w().WordPictureHeadword.clear();
    LookUpClicked(QStringLiteral("The"), QStringLiteral("the"));
    EXPECT_FALSE(Card().Picture7(WordPictureForm::kInflectionNote).Visible());
}

// The same headword again is not rebuilt: "going" after "goes" keeps the note built for "goes".
TEST_F(CardTest, TheSameHeadwordKeepsItsCard)
{
    UseLibrary(QStringLiteral("$go[g2u]v. 去$"));
    LookUpClicked(QStringLiteral("goes"), QStringLiteral("go"));
    LookUpClicked(QStringLiteral("going"), QStringLiteral("go"));
    EXPECT_EQ(Card().Label1(WordPictureForm::kInflectedForm).Caption(), QStringLiteral("goes："));
}

// A phrase splits at its first and second separator, a hyphen before a blank; each part is looked
// up on its own, through its base form, else "[]" and "暂无解释".
TEST_F(CardTest, APhraseShowsItsParts)
{
    UseLibrary(QStringLiteral("$take[teik]v. 拿$care[k92]n. 照顾$of[5v]prep. 的$look[luk]v. 看$"));
    const struct { const char* phrase; QStringList parts; } cases[] = {
        {"take care of", {"take", "care", "of"}},
        {"a piece of cake", {"a", "piece", "of cake"}},
        {"well-known fact", {"well", "known fact"}},
        {"look-out post", {"look", "out post"}},
        {"looked after", {"look", "after"}},
    };
    for (const auto& c : cases) {
        const QString phrase = QString::fromUtf8(c.phrase);
        LookUpClicked(phrase, phrase);
        for (int row = 1; row <= int(c.parts.size()); ++row)
            EXPECT_EQ(Part(row), c.parts[row - 1]) << c.phrase << row;
        EXPECT_EQ(Card().Label1(WordPictureForm::kPartRule3).Visible(), c.parts.size() == 3) << c.phrase;
        EXPECT_FALSE(Card().Picture7(WordPictureForm::kInflectionNote).Visible()) << c.phrase;
    }
    LookUpClicked(QStringLiteral("take care of"), QStringLiteral("take care of"));
    EXPECT_EQ(Card().Label1(WordPictureForm::kPartPron1).Caption(), QStringLiteral("[teik]"));
    LookUpClicked(QStringLiteral("a piece of cake"), QStringLiteral("a piece of cake"));
    EXPECT_EQ(Card().Label1(WordPictureForm::kPartPron2).Caption(), QStringLiteral("[]"));
    EXPECT_EQ(Card().Label1(WordPictureForm::kPartMeaning2).Caption(), QStringLiteral("暂无解释"));
}

// Ten pixels right of and below the pointer, inside the screen's right edge and above the task bar
// unless the video plays full screen.
TEST_F(CardTest, TheCardIsPlacedAtThePointerInsideTheScreen)
{
    UseLibrary(QStringLiteral("$go[g2u]v. 去$"));
    const struct { QPointF pointer; bool fullScreen; bool right, bottom; } cases[] = {
        {{100, 100}, false, false, false}, {{1275, 100}, false, true, false},
        {{100, 790}, false, false, true},  {{100, 790}, true, false, true}};
    for (const auto& c : cases) {
        platform::Screen::SetTestCursor(c.pointer);
        a().Form2().AllScreen.Caption = c.fullScreen ? QStringLiteral("退出全屏") : QStringLiteral("全屏播放");
        LookUpClicked(QStringLiteral("go"), QStringLiteral("go"));
        const double width = Card().Width(), height = Card().Height();
        EXPECT_DOUBLE_EQ(Card().Left(), c.right ? 1280 * 15 - width : c.pointer.x() * 15 + 150) << c.pointer.x();
        const double bottom = (c.fullScreen ? 800 : 760) * 15;
        EXPECT_DOUBLE_EQ(Card().Top(), c.bottom ? bottom - height : c.pointer.y() * 15 + 150) << c.pointer.y();
    }
}

class CardEditTest : public CardTest
{
protected:
    void Open(const QString& library, const QString& word)
    {
        UseLibrary(library);
        LookUpClicked(word, word);
    }
    // Types text into edit box index and presses Enter.
    void TypeAndEnter(int index, const QString& text)
    {
        Card().Text1(index).SetText(text);
        int key = platform::vbKeyReturn;
        Card().Text1.KeyDown(index, key, 0);
    }
};

// The meaning loses the blank after each "；" and its line breaks become blanks; every identical
// entry changes, a case twin does not.
TEST_F(CardEditTest, AMeaningEditIsCleanedAndStoredInEveryIdenticalEntry)
{
    Open(QStringLiteral("$box[b5ks]n. 盒子$Box[b5ks]n. 盒子$box[b5ks]n. 盒子$"), QStringLiteral("box"));
    Card().Label5.Click(1);
    EXPECT_TRUE(Card().Text1(WordPictureForm::kMeaningBox).Visible());
    EXPECT_TRUE(w().WordEditMode);
    TypeAndEnter(WordPictureForm::kMeaningBox, QStringLiteral("n. 盒子；  箱子\r\n拳击;  x"));
    const QString meaning = QStringLiteral("n. 盒子； 箱子 拳击;  x");
    EXPECT_EQ(LibraryFile(), QStringLiteral("$box[b5ks]") + meaning + QStringLiteral("$Box[b5ks]n. 盒子$box[b5ks]") +
                                 meaning + u'$');
    EXPECT_EQ(Card().WordChineseTextLabel.Caption(), meaning);
    EXPECT_FALSE(Card().Text1(WordPictureForm::kMeaningBox).Visible());
    EXPECT_FALSE(w().WordEditMode);
}

// "$" in either box and "[" or "]" in the phonetic are refused with a message; the library stays.
TEST_F(CardEditTest, ValuesThatBreakTheLibraryAreRefused)
{
    const QString library = QStringLiteral("$box[b5ks]n. 盒子$");
    const struct { int box; const char* typed; } cases[] = {
        {WordPictureForm::kMeaningBox, "n. $盒子"}, {WordPictureForm::kPhoneticBox, "b5]ks"},
        {WordPictureForm::kPhoneticBox, "[b5ks"},   {WordPictureForm::kPhoneticBox, "b$"}};
    for (const auto& c : cases) {
        Open(library, QStringLiteral("box"));
        platform::MsgBox::script().Clear();
        OpenWordMenu();
        m().EditSet(c.box == WordPictureForm::kMeaningBox ? 0 : 1).Click();
        ASSERT_TRUE(Card().Text1(c.box).Visible()) << c.typed;
        TypeAndEnter(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(LibraryFile(), library) << c.typed;
        EXPECT_EQ(platform::MsgBox::script().shown.size(), 1u) << c.typed;
        EXPECT_EQ(Card().WordPronTextLabel.Caption(), QStringLiteral("b5ks")) << c.typed;
        EXPECT_EQ(Card().WordChineseTextLabel.Caption(), QStringLiteral("n. 盒子")) << c.typed;
    }
}

// A phonetic typed with the key pad replaces the selection; an entry that no longer reads as the
// card shows it is not found, which is told, and the card shows what was typed.
TEST_F(CardEditTest, ThePhoneticKeyPadTypesDigits)
{
    Open(QStringLiteral("$this[7is]pron. 这$"), QStringLiteral("this"));
    OpenWordMenu();
    m().EditSet(1).Click();
    platform::TextBox& box = Card().Text1(WordPictureForm::kPhoneticBox);
    EXPECT_TRUE(Card().Picture7(WordPictureForm::kKeyPad).Visible());
    box.SetSelStart(0);
    box.SetSelLength(1);
    Card().Label1.MouseUp(WordPictureForm::kFirstSymbolKey + 5, 1, 0, 0, 0);   // the sixth key types "6"
    EXPECT_EQ(box.Text(), QStringLiteral("6is"));
    box.SetSelStart(3);
    box.SetSelLength(0);
    Card().Label1.MouseUp(WordPictureForm::kFirstDigitKey + 9, 1, 0, 0, 0);
    Card().Label1.MouseUp(WordPictureForm::kBlankKey, 1, 0, 0, 0);
    EXPECT_EQ(box.Text(), QStringLiteral("6is0"));
    TypeAndEnter(WordPictureForm::kPhoneticBox, QStringLiteral("7is"));
    EXPECT_EQ(LibraryFile(), QStringLiteral("$this[7is]pron. 这$"));
    w().WordData = QStringLiteral("$this[X]pron. 这$");
    OpenWordMenu();
    m().EditSet(1).Click();
    platform::MsgBox::script().Clear();
    TypeAndEnter(WordPictureForm::kPhoneticBox, QStringLiteral("7is"));
    EXPECT_EQ(platform::MsgBox::script().shown.size(), 1u);
    EXPECT_EQ(Card().WordPronTextLabel.Caption(), QStringLiteral("7is"));
    EXPECT_FALSE(Card().Picture7(WordPictureForm::kKeyPad).Visible());
}

// Each dictionary takes the word in its own address form under its own site, or under the site
// the learner set in its place; an index outside 0 to 3, or a site set that is no web address,
// opens nothing.
TEST_F(CardTest, TheOnlineDictionaryOpensItsAddressForTheWord)
{
    const struct { const char* index; const char* word; const char* address; } shipped[] = {
        {"0", "went", "https://www.iciba.com/went"},
        {"1", "went", "https://dict.youdao.com/search?q=went&keyfrom=dict.index"},
        {"2", "look after", "https://dict.cn/look%20after"},
        {"3", "look after", "https://cn.bing.com/dict/search?q=look%20after&go=&qs=bs&form=CM"},
    }, own[] = {
        {"0", "went", "https://d0.example/went"},
        {"1", "went", "https://d1.example/search?q=went&keyfrom=dict.index"},
        {"2", "look after", "https://d2.example/look%20after"},
        {"3", "look after", "https://d3.example/dict/search?q=look%20after&go=&qs=bs&form=CM"},
        // A word that holds the address's own separators stays one word: one path segment, or one
        // query value.
        {"0", "a/../b", "https://d0.example/a%2F..%2Fb"},
        {"2", "x?y#z%", "https://d2.example/x%3Fy%23z%25"},
        {"1", "R&D=#1", "https://d1.example/search?q=R%26D%3D%231&keyfrom=dict.index"},
        {"3", "a+b/c", "https://d3.example/dict/search?q=a%2Bb%2Fc&go=&qs=bs&form=CM"},
    };
    // The dictionary chosen by its item of the word menu, or kept as a start read it ("" keeps it).
    const auto opens = [this](const char* index, const char* word) {
        platform::ShellOpenLog().clear();
        if (*index)
            m().WordDic(QString::fromUtf8(index).toInt()).Click();
        w().wordcard.OpenOnlineDictionary(QString::fromUtf8(word));
        return platform::ShellOpenLog();
    };
    platform::DeleteSetting(QStringLiteral("Yarvenly"), QStringLiteral("Dictionary"));
    for (const auto& c : shipped)
        EXPECT_EQ(opens(c.index, c.word), QStringList{QString::fromUtf8(c.address)}) << c.index << " " << c.word;
    for (int k = 0; k < 4; ++k)
        platform::SaveSetting(QStringLiteral("Yarvenly"), QStringLiteral("Dictionary"), QStringLiteral("Site%1").arg(k),
                              QStringLiteral("https://d%1.example").arg(k));
    for (const auto& c : own)
        EXPECT_EQ(opens(c.index, c.word), QStringList{QString::fromUtf8(c.address)}) << c.index << " " << c.word;
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
    // An index outside 0 to 3 comes only from the settings file a start reads, in the program's
    // SETTING folder.
    UseLibrary(QStringLiteral("$went[went]v. 去$"));
    RestartWithSettings({{109, QStringLiteral("7")}});
    ASSERT_EQ(w().DicIndex, QStringLiteral("7"));
    EXPECT_TRUE(opens("", "went").isEmpty());
    for (const char* site : {"file:///etc", "javascript:alert(1)", "ftp://d1.example"}) {
        platform::SaveSetting(QStringLiteral("Yarvenly"), QStringLiteral("Dictionary"), QStringLiteral("Site1"),
                              QString::fromUtf8(site));
        EXPECT_TRUE(opens("1", "went").isEmpty()) << site;
    }
    platform::DeleteSetting(QStringLiteral("Yarvenly"), QStringLiteral("Dictionary"));
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
}

// The card follows the pointer while the left button drags its surface fast, under a window
// manager that lags behind the moves asked for and under one that keeps up, the pressed point
// staying under the pointer; a move over the surface keeps the card from being hidden.
TEST_F(CardTest, TheCardIsDraggedByItsSurface)
{
    UseLibrary(QStringLiteral("$go[g2u]v. 去$"));
    LookUpClicked(QStringLiteral("go"), QStringLiteral("go"));
    const platform::PictureBox& surface = Card().WordPicture;
    const QPointF at(surface.Left() + surface.Width() - 150, surface.Top() + surface.Height() - 150);
    const struct { const char* name; bool managerLags; } drags[] = {
        {"the window manager lagging", true}, {"the window manager keeping up", false}};
    const QPointF step(450, 180);
    for (const auto& d : drags) {
        const double left = Card().Left(), top = Card().Top();
        w().Timer25(kHideWordPopupJob).SetEnabled(true);
        DragFast(Card(), at, step, 4, d.managerLags);
        EXPECT_DOUBLE_EQ(Card().Left(), left + 4 * step.x()) << d.name;
        EXPECT_DOUBLE_EQ(Card().Top(), top + 4 * step.y()) << d.name;
        EXPECT_FALSE(w().Timer25(kHideWordPopupJob).Enabled()) << d.name;
    }
}

// A phonetic in the phonetic font shows the symbols its digits stand for: it takes the room of
// the symbols, and the caption keeps its digits.
TEST_F(CardTest, PhoneticDigitsShowAsTheirSymbols)
{
    UseLibrary(QStringLiteral("$station[1stei82n]n. 车站$"));
    LookUpClicked(QStringLiteral("station"), QStringLiteral("station"));
    const platform::Label& pron = Card().WordPronTextLabel;
    EXPECT_EQ(pron.Caption(), QStringLiteral("1stei82n"));
    platform::Label symbols;
    symbols.SetFont(pron.Font());
    symbols.SetAutoSize(true);
    symbols.SetCaption(QStringLiteral("ˈsteiʃən"));
    EXPECT_DOUBLE_EQ(pron.Width(), symbols.Width());
    platform::Label digits;
    digits.SetFont({QStringLiteral("Arial"), pron.FontSize(), true});
    digits.SetAutoSize(true);
    digits.SetCaption(QStringLiteral("1stei82n"));
    digits.SetFontName(QStringLiteral("pron"));
    EXPECT_DOUBLE_EQ(digits.Width(), symbols.Width());
}

// A course lesson of one sentence open, on a word library the test writes.
class CardInLesson : public CourseTest
{
protected:
    void OpenSentence(const QString& library, const QString& record)
    {
        WriteProgramFile(QStringLiteral("SETTING/lib.dll"), library.toUtf8());
        a().Form4.Unload();
        WriteCourse(1, {record});
        OpenCourseLesson(1);
        a().Form4();
    }
};

// A phrase clicked in a lesson's sentence: a part the library lacks is looked up through the
// word card's row of its ending, to the candidates that take every letter away ("fed": f, fe, y).
class PhraseCardInLesson : public CardInLesson
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        OpenSentence(QStringLiteral("$fed up[]吃饱了$up[ʌp]adv. 向上$Y[waɪ]n. 字母Y$"),
                     QStringLiteral("^fed up$fed up$$$$$^ ^now$now$$$$$^#吃饱了#1#2#############"));
        EnterMode(w(), SentenceStudyMode);
    }
    QString Part(int row, int (*label)(int)) { return a().WordPictureForm().Label1(label(row)).Caption(); }
};

TEST_F(PhraseCardInLesson, APartTriesEveryCandidateOfItsEnding)
{
    ASSERT_EQ(w().SenWordLabel(1).Caption(), QStringLiteral("fed up"));
    Click(w(), w().SenWordLabel(1));
    ASSERT_TRUE(a().WordPictureForm().Visible());
    EXPECT_EQ(a().WordPictureForm().WordEnglishTextLabel.Caption(), QStringLiteral("fed up"));
    EXPECT_EQ(Part(1, WordPictureForm::PartWord), QStringLiteral("Y"));
    EXPECT_EQ(Part(1, WordPictureForm::PartPron), QStringLiteral("[waɪ]"));
    EXPECT_EQ(Part(1, WordPictureForm::PartMeaning), QStringLiteral("n. 字母Y"));
    EXPECT_EQ(Part(2, WordPictureForm::PartWord), QStringLiteral("up"));
}

// A word of a lesson's sentence clicked open on the card, whose more icon has its picture: a hold
// where a head-row control is drawn opens the word screen of that control.
class CardHeadRowInLesson : public CardInLesson
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        QFile icon(QStringLiteral(YV_DATA_DIR "/Bitmap/Point.gif"));
        ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
        WriteProgramFile(QStringLiteral("Bitmap/Point.gif"), icon.readAll());
        OpenSentence(QStringLiteral("$go[gəʊ]v. 去$now[naʊ]adv. 现在$"),
                     QStringLiteral("^go$go$$$$$^ ^now$now$$$$$^#走#1#2#############"));
    }
};

TEST_F(CardHeadRowInLesson, AHoldOpensTheWordScreenOfTheControlHeld)
{
    WordPictureForm& card = a().WordPictureForm();
    const struct { const char* held; const platform::Control& control; int mode; bool silenced; } cases[] = {
        {"headword", card.WordEnglishTextLabel, WordBrowseMode, false},
        {"more icon", card.WordMoreImage, WordFillInMode, true},
    };
    for (const auto& c : cases) {
        EnterMode(w(), SentenceStudyMode);
        Click(w(), w().SenWordLabel(1));
        ASSERT_TRUE(card.Visible()) << c.held;
        ASSERT_EQ(card.WordEnglishTextLabel.Caption(), QStringLiteral("go"));
        ASSERT_GT(card.WordMoreImage.Width(), 0);
        HoldControl(card, c.control, 300);
        EXPECT_EQ(w().ModeIndex, c.mode) << c.held;
        EXPECT_EQ(w().CurrentWord, QStringLiteral("go")) << c.held;
        EXPECT_EQ(w().ski, c.silenced) << c.held;
    }
}
