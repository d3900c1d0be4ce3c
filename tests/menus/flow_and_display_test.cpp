#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QWidget>

#include "app/app.h"
#include "support/lesson_opener.h"
#include "app/form1.h"
#include "exercises/controls.h"
#include "layout/controls.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"
#include "platform/clipboard.h"
#include "platform/common_dialog.h"
#include "platform/fake_media_backend.h"
#include "platform/menu.h"
#include "platform/msgbox.h"
#include "platform/shell.h"
#include "platform/sounds.h"
#include "platform/speech.h"
#include "platform/vb.h"
#include "playback/controls.h"
#include "playback/volume_window.h"
#include "sentence/controls.h"
#include "support/playback_fixture.h"
#include "wordcard/word_card.h"

namespace {
class MenuOptions : public PlaybackTest
{
protected:
    Form2& m() { return a().Form2(); }
    size_t Messages() { return platform::MsgBox::script().shown.size(); }
};

TEST_F(MenuOptions, NextLessonSwitchShowsOneStateInBothMenus)
{
    Open(1, 1, SentenceStudyMode);
    for (platform::Menu* clicked : {&m().AutoNextLesson, &m().htm(1), &m().htm(1), &m().AutoNextLesson}) {
        const bool before = m().AutoNextLesson.Checked;
        clicked->Click();
        EXPECT_EQ(m().AutoNextLesson.Checked, !before);
        EXPECT_EQ(m().htm(1).Checked, !before);
    }
}

TEST_F(MenuOptions, OptionGroupsSetTheirValuesWithOneTick)
{
    Open(1, 1, FullTextMode);
    m().ReadEnd(2).Click();
    EXPECT_EQ(w().TM10, QStringLiteral("2"));
    m().LessonReturnSet(1).Click();
    EXPECT_EQ(w().MiniNextLesson, 1);
    m().SenReadSet(0).Click();
    EXPECT_EQ(w().PlayMode, 0);
    m().ReadEnd(0).Click();
    EXPECT_EQ(w().TM10, QStringLiteral("0"));
    for (MenuArray* g : {&m().ReadEnd, &m().LessonReturnSet, &m().SenReadSet}) {
        int ticks = 0;
        for (int i = 0; i <= 2; ++i)
            ticks += (*g)(i).Checked ? 1 : 0;
        EXPECT_EQ(ticks, 1);
    }
    EXPECT_EQ(m().MenuChoice[choice::ReadEnd], 0);
    EXPECT_EQ(m().MenuChoice[choice::LessonReturnSet], 1);
}

// Either engine, also the one in use, greys the play-back of the learner's recording.
TEST_F(MenuOptions, RecordingEngineChoiceGreysThePlayBack)
{
    Open(1, 1, SentenceStudyMode);
    for (int i : {1, 0, 0}) {
        w().UserVoiceCommand.SetEnabled(true);
        m().SenRecSet(i).Click();
        EXPECT_EQ(w().RecordMode, i + 1);
        EXPECT_FALSE(w().UserVoiceCommand.Enabled());
        EXPECT_TRUE(m().SenRecSet(i).Checked);
        EXPECT_FALSE(m().SenRecSet(1 - i).Checked);
    }
}

TEST_F(MenuOptions, ChineseReadingTipComesOnlyWhenTurnedOn)
{
    Open(1, 1, FullTextMode);
    ASSERT_EQ(w().TM14, QStringLiteral("0")) << "the program starts with the Chinese reading off";
    platform::MsgBox::script().Clear();
    m().bjk(2).Click();
    EXPECT_EQ(w().TM14, QStringLiteral("1"));
    EXPECT_EQ(m().bjk(2).Caption, QStringLiteral("关闭中文朗读"));
    EXPECT_EQ(Messages(), 1u);
    m().bjk(2).Click();
    EXPECT_EQ(w().TM14, QStringLiteral("0"));
    EXPECT_EQ(m().bjk(2).Caption, QStringLiteral("开启中文朗读"));
    EXPECT_EQ(Messages(), 1u);
    // A settings file holding another value.
    RestartWithSettings({{kChineseReadingField, QStringLiteral("7")}});
    EXPECT_EQ(m().bjk(2).Caption, QStringLiteral("关闭中文朗读"));
    m().bjk(2).Click();
    EXPECT_EQ(w().TM14, QStringLiteral("0")) << "any value but 0 counts as on";
}

TEST_F(MenuOptions, ContinuousPlayGatesItsEndMenuAndReplaysWhenTurnedOn)
{
    Open(1, 1, FullTextMode);
    if (m().bjk(5).Checked)
        m().bjk(5).Click();
    EXPECT_EQ(w().TM24, QStringLiteral("0"));
    EXPECT_FALSE(m().bjk(6).Enabled);
    Advance(2000);
    ASSERT_GE(w().CurrentReadCount, 1);
    m().bjk(5).Click();
    EXPECT_EQ(w().TM24, QStringLiteral("1"));
    EXPECT_TRUE(m().bjk(6).Enabled);
    EXPECT_EQ(w().CurrentReadCount, 0);
    EXPECT_TRUE(Playing());
}

TEST_F(MenuOptions, VolumeWindowIsRefusedWithTheBackupEngine)
{
    Open(1, 1, FullTextMode);
    ChooseEngine(w(), true);
    platform::MsgBox::script().Clear();
    m().bjk(8).Click();
    EXPECT_EQ(Messages(), 1u);
    EXPECT_FALSE(a().Form17.Loaded());
    ChooseEngine(w(), false);
    m().bjk(8).Click();
    EXPECT_EQ(Messages(), 1u);
    EXPECT_TRUE(a().Form17().Visible());
}

TEST_F(MenuOptions, ExamCentreLabelsTheKeySentenceViewOnce)
{
    Open(1, 1, FullTextMode);
    const QString title = w().lesson.LessonTitle();
    m().SetKeySen.Click();         // 设当前句为重点句
    m().ShowTextMode(1).Click();   // 只显示重点句
    ASSERT_EQ(w().ShowLessonMode, 1);
    m().LessonFace(3).Click();
    m().LessonFace(3).Click();
    EXPECT_EQ(w().Label1(kExamLessonTitle).Caption(), QStringLiteral("[重点句]") + title);
    EXPECT_TRUE(w().Picture7(kExamCentre).Visible());
    m().bjk(9).Click();
    EXPECT_TRUE(w().Picture7(kEngineChoice).Visible());
}

// Hiding puts the cover in the line's place; showing takes it away again.
TEST_F(MenuOptions, ChineseSwitchesCoverTheirLines)
{
    Open(1, 1, ReverseDictationMode);
    ASSERT_EQ(w().BackChineseCheck, 1) << "a first start shows the Chinese";
    m().BackSetChinese.Click();
    EXPECT_EQ(w().BackChineseCheck, 0);
    EXPECT_EQ(m().BackSetChinese.Caption, QStringLiteral("显示中文"));
    EXPECT_FALSE(w().Label1(kReverseChineseLine).Visible());
    EXPECT_TRUE(w().Label1(kReverseChineseMask).Visible());
    m().BackSetChinese.Click();
    EXPECT_EQ(w().BackChineseCheck, 1);
    EXPECT_EQ(m().BackSetChinese.Caption, QStringLiteral("隐藏中文"));
    EXPECT_TRUE(w().Label1(kReverseChineseLine).Visible());
    EXPECT_FALSE(w().Label1(kReverseChineseMask).Visible());
}

TEST_F(MenuOptions, SentenceStudyChineseTakesItsNoteAlong)
{
    Open(1, 1, SentenceStudyMode);
    ASSERT_EQ(w().SenChineseCheck, 1) << "a first start shows the Chinese";
    m().SenModeChinese.Click();
    EXPECT_EQ(w().SenChineseCheck, 0);
    EXPECT_FALSE(w().SenNoteText.Visible());
    EXPECT_FALSE(w().NoneNotePicture.Visible());
    EXPECT_TRUE(w().Label1(kSentenceChineseMask).Visible());
    m().SenModeChinese.Click();
    EXPECT_TRUE(w().SenChineseLabel.Visible());
    EXPECT_EQ(m().SenModeChinese.Caption, QStringLiteral("隐藏中文"));
}

TEST_F(MenuOptions, FreeTypingChineseLineShowsTheMaskedCopy)
{
    Open(1, 1, SentenceTypingMode);
    ASSERT_EQ(w().WriteChineseCheck, 1) << "a first start shows the Chinese";
    m().SetChineseText.Click();
    EXPECT_EQ(w().WriteSenChineseLabel.Caption(), w().Label1(kSentenceChineseMask).Caption());
    EXPECT_EQ(m().SetChineseText.Caption, QStringLiteral("显示中文"));
    m().SetChineseText.Click();
    EXPECT_EQ(w().WriteSenChineseLabel.Caption(), w().SenChineseLabel.Caption());
    ASSERT_EQ(w().WriteEnglishCheck, 0) << "a first start hides the English";
    m().SetEnglishText.Click();
    EXPECT_EQ(w().WriteSenEnglishLabel.Caption(), w().SenEnglishTextLabel.Caption());
    EXPECT_EQ(w().WriteSenEnglishLabel.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(m().SetEnglishText.Caption, QStringLiteral("隐藏英文"));
}

TEST_F(MenuOptions, WordHintUntickedEmptiesItsRow)
{
    Open(1, 1, WordFillInMode);
    a().WordPictureForm().WordEnglishTextLabel.SetCaption(QStringLiteral("hello"));
    m().CurrentWordEnglish.Checked = true;
    m().CurrentWordEnglish.Click();
    EXPECT_FALSE(m().CurrentWordEnglish.Checked);
    EXPECT_TRUE(w().CurrentWordTextLabel(0).Caption().isEmpty());
    m().CurrentWordEnglish.Click();
    EXPECT_TRUE(m().CurrentWordEnglish.Checked);
    EXPECT_EQ(w().CurrentWordTextLabel(0).Caption(), QStringLiteral("hello  "));
}

// What a learner can see or hear change: every menu's captions and marks, the windows on the
// screen, the boxes, dialogs, pages and sounds opened, the clipboard, the mode and sentence, and,
// where asked, the main window's picture.
class Observed
{
public:
    explicit Observed(Form1& w) : w_(w) {}
    void Take(bool withScreen)
    {
        menus_ = MenuMarks();
        windows_ = Windows();
        sounded_ = Sounded();
        asked_ = Asked();
        clipboard_ = platform::Clipboard::GetText();
        place_ = {w_.ModeIndex, w_.f};
        screen_ = withScreen ? Screen() : QByteArray();
    }
    // Whether anything moved since Take, at once.
    bool Moved() const
    {
        return MovedLater() || Windows() != windows_ || Sounded() != sounded_ || std::pair{w_.ModeIndex, w_.f} != place_ ||
               (!screen_.isEmpty() && Screen() != screen_);
    }
    // Whether anything moved since Take that the clock alone does not move: the reading loop
    // plays, moves on and redraws by itself, and timers show and hide tips, but the clock opens
    // no box, dialog, page or sound file and ticks nothing.
    bool MovedLater() const
    {
        return MenuMarks() != menus_ || Asked() != asked_ || platform::Clipboard::GetText() != clipboard_;
    }
    // The windows on the screen, each a top-level widget shown.
    static std::vector<QWidget*> Shown()
    {
        std::vector<QWidget*> shown;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible())
                shown.push_back(t);
        return shown;
    }

private:
    static QString MenuMarks()
    {
        QString s;
        std::function<void(const platform::Menu&)> walk = [&](const platform::Menu& menu) {
            for (const platform::Menu* i : menu.Items()) {
                s += i->Caption + i->ShownCaption + QChar(i->Checked ? u'1' : u'0') + QChar(i->Enabled ? u'1' : u'0') +
                     QChar(i->Visible ? u'1' : u'0');
                walk(*i);
            }
        };
        for (const platform::Menu* top : app().Form2().TopMenus())
            walk(*top);
        walk(app().Form4().VideoWin);
        return s;
    }
    static QString Windows()
    {
        QString s;
        for (const QWidget* t : Shown())
            s += QString::fromLatin1(t->metaObject()->className()) + u' ' + t->windowTitle() + u';';
        return s;
    }
    // The boxes, dialogs and pages shown and the sound files opened.
    static std::vector<size_t> Asked()
    {
        const QStringList& media = platform::FakeMedia::Log();
        const auto opened = std::count_if(media.begin(), media.end(),
                                          [](const QString& e) { return e.startsWith(QStringLiteral("open ")); });
        return {platform::MsgBox::script().shown.size(), platform::CommonDialog::script().shown.size(),
                size_t(platform::ShellOpenLog().size()), size_t(opened)};
    }
    // What the players, the voice and the feedback sounds were told to do.
    static std::vector<size_t> Sounded()
    {
        return {size_t(platform::FakeMedia::Log().size()), size_t(platform::SpVoice::SpokenLog().size()),
                size_t(platform::FeedbackSoundLog().size())};
    }
    QByteArray Screen() const
    {
        const QImage shown = w_.Window()->grab().toImage();
        return QCryptographicHash::hash(QByteArrayView(shown.constBits(), shown.sizeInBytes()), QCryptographicHash::Md5);
    }
    Form1& w_;
    QString menus_, windows_, clipboard_;
    std::vector<size_t> sounded_, asked_;
    std::pair<int, int> place_;
    QByteArray screen_;
};

struct MenuItem
{
    platform::Menu* item;
    std::vector<const platform::Menu*> above;  // the sub-menus it is chosen through
    QString path;
    bool chosen = false, seen = false;
};

std::vector<MenuItem> HandledItems(Form2& m)
{
    std::vector<MenuItem> items;
    std::vector<const platform::Menu*> above;
    std::function<void(platform::Menu&, const QString&)> collect = [&](platform::Menu& menu, const QString& path) {
        for (platform::Menu* item : menu.Items()) {
            const QString at = path + u'/' + item->Caption;
            if (item->Click && item->Caption != QStringLiteral("-"))
                items.push_back({item, above, at});
            above.push_back(item);
            collect(*item, at);
            above.pop_back();
        }
    };
    for (platform::Menu* top : m.TopMenus())
        collect(*top, top->Caption);
    return items;
}

// A learner chooses an item only while it and the sub-menus it lies in are shown and enabled.
bool Choosable(const MenuItem& i)
{
    if (!i.item->Visible || !i.item->Enabled)
        return false;
    for (const platform::Menu* m : i.above)
        if (!m->Visible || !m->Enabled)
            return false;
    return true;
}

class EveryItem : public MenuOptions
{
protected:
    // Chooses the items in the order given, every one or only those the learner can choose; an
    // item not yet seen to act, and choosable, is watched, on the screen the mode showed: the
    // windows other items opened are closed before, as the learner closes them.
    void ChooseAll(std::vector<MenuItem*>& order, bool withScreen, bool every)
    {
        Observed seen(w());
        const std::vector<QWidget*> modeWindows = Observed::Shown();
        for (MenuItem* i : order) {
            const bool choosable = Choosable(*i);
            if (!every && !choosable)
                continue;
            const bool watched = !i->seen && choosable;
            if (watched) {
                for (QWidget* opened : Observed::Shown())
                    if (std::find(modeWindows.begin(), modeWindows.end(), opened) == modeWindows.end())
                        opened->close();
                seen.Take(withScreen);
            }
            i->item->Click();
            if (watched) {
                i->chosen = true;
                i->seen = seen.Moved();
                Advance(50);
                i->seen = i->seen || seen.MovedLater();
            }
        }
    }
    // The word menus act on the word they were opened on: the card's menu of the text's first
    // word, right-clicked, and the new-word list's menu of its first row.
    void ChooseOnTheFirstWords(std::vector<MenuItem*>& order)
    {
        for (platform::ControlArray<platform::Label>* words : {&w().AllWordTextLabel, &w().EnglishClickLabel}) {
            words->MouseDown(1, platform::vbRightButton, 0, 0, 0);
            words->MouseUp(1, platform::vbRightButton, 0, 0, 0);
            Advance(1000);
            if (words == &w().AllWordTextLabel)
                a().WordPictureForm().WordMoreImage.Click();
            ChooseAll(order, true, false);
        }
    }
    void InEveryMode(std::vector<MenuItem*>& order, bool withScreen, bool every)
    {
        for (int mode = 1; mode <= 11; ++mode) {
            w().TabImage.Click(mode);
            Advance(50);
            ChooseAll(order, withScreen, every);
        }
        w().MiniLabel.MouseDown(platform::vbLeftButton, 0, 0, 0);
        w().MiniLabel.MouseUp(platform::vbLeftButton, 0, 0, 0);
        Advance(50);
        ChooseAll(order, withScreen, every);
    }
};

// Every item a learner can be shown runs something when chosen: the items of the menu window's
// menus, of the video window's menu and of the new-word list's menu that the main window pops (the
// menu window's own copy of that list menu is never popped). Only submenu headers, separators and
// the items that are never shown or that stand for the mode already entered have none.
TEST_F(MenuOptions, EveryItemThatCanShowHasItsHandler)
{
    Form2& menus = m();
    const std::vector<const platform::Menu*> without = {&menus.WordMode2,   &menus.PenMode1,    &menus.LookThisSen,
                                                        &menus.HelpTool(4), &menus.HelpTool(5), &menus.EditSet(3)};
    QStringList unhandled;
    std::function<void(const platform::Menu&, const QString&)> walk = [&](const platform::Menu& menu,
                                                                          const QString& path) {
        for (const platform::Menu* item : menu.Items()) {
            const QString at = path + u'/' + item->Caption;
            if (item->Items().empty() && item->Caption != QStringLiteral("-") && !item->Caption.isEmpty() &&
                !item->Click && std::find(without.begin(), without.end(), item) == without.end())
                unhandled << at;
            walk(*item, at);
        }
    };
    for (const platform::Menu* top : menus.TopMenus())
        if (top != &menus.WordListSet)
            walk(*top, top->Caption);
    walk(w().WordListSet, w().WordListSet.Caption);
    walk(a().Form4().VideoWin, QStringLiteral("VideoWin"));
    EXPECT_TRUE(unhandled.isEmpty()) << unhandled.join(u'\n').toStdString();
}

// Every item of every menu, in every mode reached by its tab and in the mini strip, with and
// without a lesson, also where it is hidden or grey: nothing breaks. Each item, chosen where the
// learner can choose it, shows or sounds something at least once. Dialogs are cancelled and boxes
// take their first button, so an item that asks first counts by its question. The items are then
// chosen in seeded orders, as a learner could choose them, so that an item that shows or hides
// others, or a tick of a group, meets each of them in both states; the picture of the main window
// is compared for the items that nothing else showed acting.
TEST_F(EveryItem, EveryHandledItemRunsInEveryMode)
{
    std::vector<MenuItem> items = HandledItems(m());
    ASSERT_GT(items.size(), 100u);
    std::vector<MenuItem*> order;
    for (MenuItem& i : items)
        order.push_back(&i);
    platform::MsgBox::script().Clear();
    InEveryMode(order, false, true);
    Open(1, 1, FullTextMode);
    InEveryMode(order, false, true);
    std::minstd_rand draw(43);
    for (int pass = 0; pass < 3; ++pass) {
        std::shuffle(order.begin(), order.end(), draw);
        InEveryMode(order, false, false);
    }
    // The items that nothing showed acting, each on a fresh program, where a panel an earlier item
    // left open does not hide what it shows, after the other items of its menu; its picture is
    // compared too.
    for (size_t k = 0; k < items.size(); ++k) {
        if (items[k].seen)
            continue;
        RestartApp();
        Open(1, 1, FullTextMode);
        std::vector<MenuItem> fresh = HandledItems(m());
        ASSERT_EQ(fresh.size(), items.size());
        // Its neighbours first, unwatched, so that an item of a group is chosen while another is
        // ticked.
        std::vector<MenuItem*> one;
        for (MenuItem& other : fresh)
            if (&other != &fresh[k] && other.above == fresh[k].above) {
                other.seen = true;
                one.push_back(&other);
            }
        one.push_back(&fresh[k]);
        ChooseOnTheFirstWords(one);
        InEveryMode(one, true, false);
        items[k].chosen = items[k].chosen || fresh[k].chosen;
        items[k].seen = fresh[k].seen;
    }
    // These act on a word of the lesson that the fixture does not give them: a word with its own
    // sound to read again, a word-library entry to edit, a word of the list whose sentence to mark.
    const QStringList needTheirWord = {
        QStringLiteral("单词菜单/复读单词"), QStringLiteral("单词菜单/设重点词"),
        QStringLiteral("单词菜单/编辑当前单词/修改词义"), QStringLiteral("单词菜单/编辑当前单词/修改音标"),
        QStringLiteral("单词列表/将单词所在句设为重点句")};
    QStringList silent;
    for (const MenuItem& i : items)
        if (i.chosen && !i.seen && !needTheirWord.contains(i.path))
            silent << i.path;
    EXPECT_TRUE(silent.isEmpty()) << silent.join(u'\n').toStdString();
}
}  // namespace
