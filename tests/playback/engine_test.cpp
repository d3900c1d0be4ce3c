/*
 * Checks the choice between two playback engines, the media player and a backup, both when the
 * learner switches and when the program starts. A switch changes the unit of the sentence and
 * lesson times, seconds for the media player and milliseconds for the backup, and stores the
 * choice in field 34 of the settings file, "2" or "1". Start-up reads that field back. A flag that
 * makes the media player count as broken stands in for a real failure.
 */
#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/shell.h"
#include "reference/web_pages.h"
#include "support/course_fixture.h"
#include "support/lesson_opener.h"
#include "support/playback_fixture.h"
#include "video/video_form.h"

namespace {
class EngineSwitch : public PlaybackTest
{
protected:
    void TearDown() override
    {
        // The flag is set without any object, so it would outlast this test and push later ones to
        // the backup engine.
        Playback::SetMediaPlayerBroken(false);
        PlaybackTest::TearDown();
    }

    // Field k of the settings file as written.
    QString StoredField(int k) const
    {
        // Fields are parted by slashes and k counts from 1, while section counts from 0: field 34
        // is section 33.
        const QString line = LoadRichTextFile(ProgramFolder() + QStringLiteral("/SETTING/SetFile.dat")).text;
        return line.section(u'/', k - 1, k - 1);
    }

};

TEST_F(EngineSwitch, ToTheBackupEngineTakesMillisecondsAndSavesTheChoice)
{
    Open(1, 2, FullTextMode);
    ChooseEngine(w(), true);
    EXPECT_EQ(w().PlaybackEngine, QStringLiteral("1"));
    // The lesson was opened at sentence 2; the switch goes back to the first.
    EXPECT_EQ(w().f, 1);
    EXPECT_EQ(w().S1, QStringLiteral("500"));
    EXPECT_EQ(w().S2, QStringLiteral("2000"));
    EXPECT_DOUBLE_EQ(w().LessonEndBase + w().LessonEndSpan, 6250);
    EXPECT_FALSE(a().VideoForm.Loaded()) << "the media-player window is unloaded";
    EXPECT_FALSE(a().Form2().PlayRate.Visible);
    EXPECT_FALSE(w().Picture7(kEngineChoice).Visible());
    EXPECT_EQ(StoredField(34), QStringLiteral("1"));
    Advance(520);
    EXPECT_TRUE(Playing()) << "sentence 1 plays on the backup engine";
    // Position still answers in seconds. The range of 0.499 to 0.521 fits a voice that started at
    // 0.5 about half a second after the switch.
    EXPECT_NEAR(Position(), 0.51, 0.011);
}

TEST_F(EngineSwitch, SwitchingTwiceKeepsTheLessonEndRight)
{
    Open(1, 2, FullTextMode);
    ChooseEngine(w(), true);
    // Choosing the engine already in use must not convert the times again, or the lesson end of
    // 6250 would become 6250000.
    ChooseEngine(w(), true);
    EXPECT_DOUBLE_EQ(w().LessonEndBase + w().LessonEndSpan, 6250);
    ChooseEngine(w(), false);
    EXPECT_EQ(w().PlaybackEngine, QStringLiteral("2"));
    EXPECT_TRUE(w().Option4.Value());
    EXPECT_DOUBLE_EQ(w().LessonEndBase + w().LessonEndSpan, 6.25);
    EXPECT_EQ(w().S1, QStringLiteral("0.5"));
    EXPECT_TRUE(a().Form2().PlayRate.Visible);
    EXPECT_EQ(StoredField(34), QStringLiteral("2"));
    Advance(520);
    EXPECT_TRUE(a().VideoForm.Loaded());
    EXPECT_TRUE(Playing()) << "sentence 1 plays on the media player";
    EXPECT_NEAR(Position(), 0.51, 0.011);
}

// The repair page is a setting: without one the learner is told that no address is set.
TEST_F(EngineSwitch, BrokenMediaPlayerKeepsTheBackupEngineAndShowsTheRepairPage)
{
    Open(1, 1, FullTextMode);
    for (const char* page : {"https://help.example/repair", ""}) {
        SetHelpPageAddress(HelpPage::MediaRepair, QString::fromUtf8(page));
        // Each round begins on the backup engine, so the click on Option4 below is a real attempt
        // to leave it.
        ChooseEngine(w(), true);
        Playback::SetMediaPlayerBroken(true);
        // Both logs outlive a round, so they are emptied for the counts below to cover this
        // attempt alone.
        platform::ShellOpenLog().clear();
        platform::MsgBox::script().shown.clear();
        a().Form2().bjk(9).Click();
        ClickControl(w(), w().Option4);
        EXPECT_TRUE(w().Option3.Value());
        EXPECT_FALSE(w().Option4.Value());
        const auto& shown = platform::MsgBox::script().shown;
        // With an address there is one message and the page opens; with an empty one a second
        // message replaces the page. The assertion also guards the indexing of shown below.
        ASSERT_EQ(shown.size(), *page ? 1u : 2u) << page;
        EXPECT_EQ(shown[0].title, QStringLiteral("提示"));
        EXPECT_TRUE(shown[0].prompt.startsWith(QStringLiteral("本程序的默认发音引擎（GStreamer 媒体引擎）出现问题")));
        EXPECT_EQ(platform::ShellOpenLog(), *page ? QStringList{QString::fromUtf8(page)} : QStringList()) << page;
        if (!*page) {
            EXPECT_EQ(shown[1].prompt, QStringLiteral("没有设置默认发音引擎修复帮助页的地址。"));
        }
        EXPECT_TRUE(a().Form2().PlayRate.Visible) << "the speed menu shows and refuses by itself";
        EXPECT_EQ(StoredField(34), QStringLiteral("1"));
    }
}

// Field 34 at start-up.
struct StartCase
{
    // The text put in field 34 before the restart.
    const char* field;
    bool broken;
    // Whether the backup engine is expected to be selected.
    bool backup;
    // The PlaybackEngine text expected afterwards, which can differ from the stored field.
    const char* engine;
};

// Builds on EngineSwitch so that its TearDown clears the broken flag after each case.
class EngineAtStart : public EngineSwitch, public testing::WithParamInterface<StartCase> {};

TEST_P(EngineAtStart, ChoosesByTheStoredFieldAndTheMediaPlayer)
{
    const StartCase& c = GetParam();
    // Must come before the restart, since the engine is chosen while the program starts.
    Playback::SetMediaPlayerBroken(c.broken);
    RestartWithSettings({{34, QString::fromLatin1(c.field)}});
    EXPECT_EQ(w().Option3.Value(), c.backup);
    EXPECT_EQ(w().Option4.Value(), !c.backup);
    EXPECT_EQ(w().PlaybackEngine, QString::fromLatin1(c.engine));
    EXPECT_EQ(a().Form2().PlayRate.Visible, !c.backup);
    EXPECT_EQ(a().VideoForm.Loaded(), !c.backup) << "the lesson reopened at start-up opens on the engine chosen";
    EXPECT_TRUE(platform::MsgBox::script().shown.empty());
}

// A stored "2" gives way to "1" when the media player is broken. Empty or unknown text selects the
// media player and is kept as it stands, so "abc" stays "abc".
INSTANTIATE_TEST_SUITE_P(Fields, EngineAtStart,
                         testing::Values(StartCase{"2", false, false, "2"}, StartCase{"2", true, true, "1"},
                                         StartCase{"1", false, true, "1"}, StartCase{"", false, false, ""},
                                         StartCase{"abc", false, false, "abc"}));
}  // namespace
