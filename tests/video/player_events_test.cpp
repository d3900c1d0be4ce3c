#include "app/app.h"
#include "app/form1.h"
#include "menus/menu_holder.h"
#include "platform/fake_media_backend.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "player_mouse.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"
#include "video_lesson_fixture.h"
#include "wordcard/word_card.h"
#include "words/controls.h"
#include "support/lesson_opener.h"

namespace {
class PlayerEvents : public VideoLessonTest
{
protected:
    VideoForm& Video() { return a().VideoForm(); }
    // The pointer well below the subtitle bar, away from its words.
    void PointerBesideTheWords()
    {
        Form15& bar = a().Form15();
        platform::Screen::SetTestCursor(QPointF(platform::Screen::ToPixelsX(bar.Left() + 300),
                                                platform::Screen::ToPixelsY(bar.Top() + bar.Height() + 600)));
    }
    static Qt::MouseButton QtButton(int button)
    {
        return button == platform::vbRightButton    ? Qt::RightButton
               : button == platform::vbMiddleButton ? Qt::MiddleButton
                                                    : Qt::LeftButton;
    }
    void Press(int button)
    {
        SendToPlayer(Video().WindowsMediaPlayer1, QEvent::MouseButtonPress, QtButton(button), QtButton(button));
    }
    void Release(int button)
    {
        SendToPlayer(Video().WindowsMediaPlayer1, QEvent::MouseButtonRelease, QtButton(button), Qt::NoButton);
    }
    bool LongPressArmed() { return w().Timer25(kSentenceLongPressBrowseJob).Enabled(); }
};
}  // namespace

// Beside the words a left click plays or pauses, a middle press only arms the long press, and a
// right release opens the video settings menu.
TEST_F(PlayerEvents, PressesBesideTheWordsInTheVideoMode)
{
    OpenVideo();
    PointerBesideTheWords();
    HoldTimerJobs();
    platform::Menu::ClearLastPopup();
    ASSERT_TRUE(w().VideoTimer.Enabled());
    Press(platform::vbLeftButton);
    EXPECT_FALSE(w().VideoTimer.Enabled()) << "a left press pauses continuous play";
    EXPECT_TRUE(w().VideoWrite);
    EXPECT_TRUE(LongPressArmed());
    Release(platform::vbLeftButton);
    EXPECT_FALSE(w().VideoWrite);
    EXPECT_FALSE(LongPressArmed());
    EXPECT_EQ(platform::Menu::LastPopup(), nullptr);
    Press(platform::vbLeftButton);
    EXPECT_TRUE(w().VideoTimer.Enabled()) << "the next left press plays on";
    Release(platform::vbLeftButton);

    Press(platform::vbMiddleButton);
    EXPECT_TRUE(w().VideoTimer.Enabled()) << "a middle press neither plays nor pauses";
    EXPECT_TRUE(LongPressArmed());
    Release(platform::vbMiddleButton);

    Press(platform::vbRightButton);
    EXPECT_EQ(w().VideoButton, platform::vbRightButton);
    Release(platform::vbRightButton);
    EXPECT_EQ(platform::Menu::LastPopup(), &a().Form2().VideoModeSet);
}

TEST_F(PlayerEvents, OutsideTheVideoModeAReleaseOpensTheVideoWindowMenu)
{
    Open(1, 1, SentenceStudyMode);
    PointerBesideTheWords();
    for (const int button : {platform::vbLeftButton, platform::vbRightButton}) {
        platform::Menu::ClearLastPopup();
        Press(button);
        EXPECT_FALSE(w().VideoWrite);
        EXPECT_FALSE(LongPressArmed());
        Release(button);
        EXPECT_EQ(platform::Menu::LastPopup(), &a().Form4().VideoWin) << button;
    }
}

// The word screens and the notebook step through sentences silently unless a command sounds one.
TEST_F(PlayerEvents, SilentScreensPauseASentenceThatStartsPlaying)
{
    const struct
    {
        int mode;
        bool noteReadSen;
        bool paused;
    } cases[] = {{WordBrowseMode, false, true},
                 {WordFillInMode, false, true},
                 {WordBrowseMode, true, false},
                 {SentenceStudyMode, false, false}};
    for (const auto& c : cases) {
        Open(1, 1, SentenceStudyMode);
        EnterMode(w(), c.mode);
        w().NoteReadSen = c.noteReadSen;
        platform::MediaPlayer& player = Video().WindowsMediaPlayer1;
        player.controls.pause();
        platform::FakeMedia::Log().clear();
        player.controls.play();
        EXPECT_EQ(platform::FakeMedia::Log().contains(QStringLiteral("pause")), c.paused)
            << c.mode << " " << c.noteReadSen << " " << platform::FakeMedia::Log().join(u',').toStdString();
    }
}

// A double click toggles full screen and plays on, from a paused video as from a playing one: its
// first press alone plays or pauses, so a double click that only toggled playing would leave the
// paused video paused. Outside the video mode it plays on as well.
TEST_F(PlayerEvents, DoubleClickPlaysOnInEveryMode)
{
    const struct
    {
        int mode;
        bool pausedBefore;
    } cases[] = {{VideoMode, false}, {VideoMode, true}, {SentenceStudyMode, false}};
    for (const auto& c : cases) {
        if (c.mode == VideoMode)
            OpenVideo();
        else
            Open(1, 1, c.mode);
        if (c.pausedBefore)
            w().VideoPauseCommand.Click();
        PointerBesideTheWords();
        const QString before = a().Form2().AllScreen.Caption;
        for (int round = 0; round < 2; ++round) {
            platform::MediaPlayer& player = Video().WindowsMediaPlayer1;
            SendToPlayer(player, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
            SendToPlayer(player, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
            SendToPlayer(player, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
            SendToPlayer(player, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
            const std::string at = std::to_string(c.mode) + (c.pausedBefore ? " paused" : " playing") + " round " +
                                   std::to_string(round);
            EXPECT_TRUE(w().VideoTimer.Enabled()) << at;
            EXPECT_TRUE(Playing()) << at;
            EXPECT_FALSE(w().VideoReadCommand.Visible()) << at;
            EXPECT_EQ(a().Form2().AllScreen.Caption == before, round == 1) << at;
        }
    }
}

// A right press on a subtitle word picks that word, and its release opens no menu over the words.
TEST_F(PlayerEvents, RightPressOnASubtitleWordPicksIt)
{
    OpenVideo();
    HoldTimerJobs();
    platform::Menu::ClearLastPopup();
    Form15& bar = a().Form15();
    ASSERT_GE(w().SenWordCount, 3);
    const platform::Label& word = bar.Label1(Form15::kFirstWord + 2);
    const QPointF centre(bar.Left() + word.Left() + word.Width() / 2, bar.Top() + word.Top() + word.Height() / 2);
    platform::Screen::SetTestCursor(
        QPointF(platform::Screen::ToPixelsX(centre.x()), platform::Screen::ToPixelsY(centre.y())));
    Press(platform::vbRightButton);
    EXPECT_EQ(a().Form15().VideoIndex, 3);
    EXPECT_EQ(w().SenCurrentWord, 3);
    EXPECT_TRUE(w().VideoTimer.Enabled()) << "a press on a word neither plays nor pauses";
    Release(platform::vbRightButton);
    EXPECT_EQ(platform::Menu::LastPopup(), nullptr);
}

// A press on the letters of a subtitle word looks it up and shows its card; a press on the blank
// between two words picks the blank and shows nothing. Held for 300 ms the press opens word
// browse, or word fill-in with Alt, leaving full screen first; released sooner it opens nothing.
TEST_F(PlayerEvents, SubtitleWordsPressedAndHeld)
{
    const struct
    {
        int piece;
        bool alt, fullScreen;
        int hold, mode;
        bool card;
    } cases[] = {{1, false, false, 100, VideoMode, true},
                 {2, false, false, 100, VideoMode, false},
                 {3, false, true, 300, WordBrowseMode, true},
                 {1, true, true, 300, WordFillInMode, true}};
    for (const auto& c : cases) {
        OpenVideo();
        w().VideoPauseCommand.Click();
        if (c.fullScreen)
            a().Form2().AllScreen.Click();
        w().wordcard.HideCard();
        w().AllMiniWord = c.alt;
        platform::Label& piece = a().Form15().Label1(c.piece);
        piece.MouseDown(platform::vbLeftButton, 0, 0, 0);
        EXPECT_EQ(w().SenCurrentWord, c.piece) << c.piece;
        EXPECT_EQ(a().WordPictureForm().Visible(), c.card) << c.piece;
        if (c.card) {
            EXPECT_EQ(w().CurrentWord, piece.Caption().toLower()) << c.piece;
        }
        Advance(c.hold);
        piece.MouseUp(platform::vbLeftButton, 0, 0, 0);
        EXPECT_EQ(w().ModeIndex, c.mode) << c.piece << " held " << c.hold;
        EXPECT_EQ(a().Form2().AllScreen.Caption, QStringLiteral("全屏播放")) << c.piece;
        w().AllMiniWord = false;
    }
}
