#include <QCoreApplication>
#include <QMouseEvent>

#include <functional>

#include "app/app.h"
#include "app/form1.h"
#include "common/rtf.h"
#include "exercise_fixture.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"

// The sentence-recall screen on a lesson of "Go home now." (letter words 1, 3 and 5; 2 and 4
// spaces, 6 the full stop) and "Come back." , opened by its tab in sub-mode `TM27`, with a word
// library of the lesson's words.
class RecallTest : public ExerciseTest
{
protected:
    void AddToProgramFolder() override
    {
        ExerciseTest::AddToProgramFolder();
        WriteProgramFile(QStringLiteral("SETTING/lib.dll"),
                         QStringLiteral("$go[gəʊ]v.去$home[həʊm]n.家$now[naʊ]adv.现在$come[kʌm]v.来$back[bæk]adv.回$").toUtf8());
    }
    void SetUp() override
    {
        ExerciseTest::SetUp();
        for (const char* sound : {"MouDown.wav", "MouUp.wav"})
            WriteProgramFile(QStringLiteral("SETTING/Sound/") + QLatin1String(sound), QByteArrayLiteral("RIFF"));
    }
    // The Chinese line shown or hidden as a run that chose it stored it.
    void OpenRecall(const QString& subMode, int chineseShown = 1)
    {
        if (w().ClickChineseCheck != chineseShown)
            RestartWithSettings({{21, QString::number(chineseShown)}});
        ASSERT_EQ(w().ClickChineseCheck, chineseShown);
        OpenInMode({Sen(QStringLiteral("Go home now."), QStringLiteral("现在回家。")),
                    Sen(QStringLiteral("Come back."), QStringLiteral("回来。"), QStringLiteral("3"), QStringLiteral("4"))},
                   SentenceRecallMode);
        app().Form2().ClickModeNum(subMode.toInt()).Click();
        ASSERT_EQ(w().TM27, subMode);
        ASSERT_EQ(w().SenWordCount, 6);
    }
    platform::PictureBox& Panel() { return w().ClickWordModePicture; }
    void Click(int word, Qt::MouseButton button = Qt::LeftButton)
    {
        ClickLabel(Panel(), w().ClickWordLabel(word), button);
    }
    void Mouse(int word, QEvent::Type type) { MouseOnLabel(Panel(), w().ClickWordLabel(word), type); }
    // A click on the page below the sentence.
    void ClickPage() { ClickAt(Panel(), 7000, 4500); }
    bool Hidden(int word)
    {
        return w().ClickWordLabel(word).BackColor() == w().Label1(kEnglishMask).BackColor();
    }
    // The words as the learner sees them: "#" hidden, "-" shown.
    QString Words()
    {
        QString seen;
        for (int i = 1; i <= w().SenWordCount; ++i)
            seen += Hidden(i) ? u'#' : u'-';
        return seen;
    }
    bool CardUp() { return app().WordPictureForm.Loaded() && app().WordPictureForm().Visible(); }
    QString Tip() { return w().Picture7(kRecallTip).Visible() ? w().Label1(kRecallTipText).Caption() : QString(); }
    void ShowAll() { w().ClickWordModeCommand(2).Click(); }
};

// Every sentence starts with its letter words under the mask and its other tokens shown; the
// hint line names the sub-mode's gestures.
TEST_F(RecallTest, TheSentenceStartsCoveredWithTheSubModesHintLine)
{
    OpenRecall(QStringLiteral("1"));
    EXPECT_EQ(Words(), QStringLiteral("#-#-#-"));
    EXPECT_TRUE(w().ClickWordLine(1).Visible());
    EXPECT_FALSE(w().ClickWordLine(2).Visible());
    EXPECT_EQ(w().Label1(kRecallHint).Caption(), QStringLiteral("单击显示/隐藏单词，双击显示/隐藏整句，左键单词提示"));
    EXPECT_TRUE(w().ClickWordModeCommand(4).Visible()) << "重置";
    EXPECT_EQ(Tip(), QString());
}

// Single clicks per sub-mode: "1" flips the word each time; "0" uncovers it, then each click
// brings its card back and a right click covers it again. A click on a space does nothing.
TEST_F(RecallTest, ClicksUncoverAndCoverPerSubMode)
{
    const struct {
        const char* subMode;
        Qt::MouseButton buttons[3];
        const char* after[3];
        bool cardAfterLast;
    } cases[] = {
        {"1", {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton}, {"-", "#", "-"}, false},
        {"0", {Qt::LeftButton, Qt::LeftButton, Qt::RightButton}, {"-", "-", "#"}, false},
        {"0", {Qt::LeftButton, Qt::RightButton, Qt::LeftButton}, {"-", "#", "-"}, false},
        {"0", {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton}, {"-", "-", "-"}, true},
    };
    for (const auto& c : cases) {
        OpenRecall(QString::fromUtf8(c.subMode));
        for (int k = 0; k < 3; ++k) {
            Click(3, c.buttons[k]);
            EXPECT_EQ(Hidden(3) ? "#" : "-", std::string(c.after[k])) << c.subMode << " click " << k;
        }
        EXPECT_EQ(CardUp(), c.cardAfterLast) << c.subMode;
        EXPECT_TRUE(Hidden(1) && Hidden(5)) << "the other words stay covered";
        Click(2);
        Click(6, Qt::RightButton);
        EXPECT_FALSE(Hidden(2) || Hidden(6));
    }
}

// In sub-mode "0" a right click covers the word again and reads it, and the word loop may go
// on; the press that follows stops the reading.
TEST_F(RecallTest, ARightClickInListenModeCoversAndReadsTheWord)
{
    OpenRecall(QStringLiteral("0"));
    Click(1);
    Click(1, Qt::RightButton);
    EXPECT_TRUE(Hidden(1));
    EXPECT_TRUE(w().ClickWordRead);
    EXPECT_EQ(w().CurrentWord, QStringLiteral("go"));
    EXPECT_EQ(TakeSounds().mid(0, 4), QStringList({"MouDown.wav", "MouUp.wav", "MouDown.wav", "MouUp.wav"}));
    Mouse(3, QEvent::MouseButtonPress);
    EXPECT_FALSE(w().ClickWordRead);
    EXPECT_FALSE(w().Timer25(kWordRepeatJob).Enabled());
}

// Uncovering the last hidden word shows the tip, and a click on the page then moves on; a click
// that finds the card up only closes it.
TEST_F(RecallTest, ThePageMovesOnOnceEveryWordIsShown)
{
    OpenRecall(QStringLiteral("1"));
    ClickPage();
    EXPECT_EQ(w().f, 1) << "words still covered";
    for (int word : {1, 3, 5})
        Click(word);
    EXPECT_EQ(Tip(), QStringLiteral("点击页面空白处可以进入下一句"));
    Click(5, Qt::RightButton);
    EXPECT_TRUE(CardUp()) << "a right click on a shown word shows its card";
    ClickPage();
    EXPECT_EQ(w().f, 1);
    EXPECT_FALSE(CardUp());
    ClickPage();
    EXPECT_EQ(w().f, 2);
    EXPECT_EQ(Words(), QStringLiteral("#-#-"));
    EXPECT_EQ(Tip(), QString());
}

// At the last sentence moving on goes back to the first sentence, or to the next lesson when
// "自动跳转下一课" is ticked.
TEST_F(RecallTest, MovingOnFromTheLastSentence)
{
    WriteLesson(2, {Sen(QStringLiteral("See you."), QStringLiteral("再见。"))});
    // The course's results list counts its lessons, so that the next lesson is lesson 2.
    WriteProgramFile(QStringLiteral("SETTING/Results/英语口语句型速成.dat"), PlainTextToRtf(QStringLiteral("^第一课^第二课^第三课^")));
    for (bool nextLesson : {false, true}) {
        OpenRecall(QStringLiteral("1"));
        app().Form2().AutoNextLesson.Checked = nextLesson;
        w().WordNextCommand.Click();
        ASSERT_EQ(w().f, 2);
        EXPECT_TRUE(w().WordBegainCommand.Visible());
        for (int word : {1, 3})
            Click(word);
        ClickPage();
        EXPECT_EQ(w().f, 1) << nextLesson;
        EXPECT_EQ(w().LessonIndex, nextLesson ? 2 : 1);
    }
}

// A left double click in sub-mode "1" leaves the word as it was after its two releases, and
// 200 ms later uncovers the sentence; a double click on a shown sentence covers it all again.
TEST_F(RecallTest, ADoubleClickUncoversOrCoversTheWholeSentence)
{
    OpenRecall(QStringLiteral("1"));
    DoubleClickLabel(Panel(), w().ClickWordLabel(3));
    EXPECT_EQ(Words(), QStringLiteral("#-#-#-"));
    Advance(200);
    EXPECT_EQ(Words(), QStringLiteral("------"));
    EXPECT_EQ(Tip(), QStringLiteral("点击页面空白处可以进入下一句"));
    DoubleClickLabel(Panel(), w().ClickWordLabel(1));
    Advance(200);
    EXPECT_EQ(Words(), QStringLiteral("#-#-#-"));
    EXPECT_EQ(Tip(), QString());
}

// In sub-mode "0" a press held 400 ms uncovers the sentence and its release shows the pressed
// word's card; a shorter press uncovers only its word.
TEST_F(RecallTest, AHeldPressInListenModeUncoversTheSentence)
{
    OpenRecall(QStringLiteral("0"));
    Mouse(3, QEvent::MouseButtonPress);
    Advance(300);
    Mouse(3, QEvent::MouseButtonRelease);
    Advance(400);
    EXPECT_EQ(Words(), QStringLiteral("#---#-"));
    Mouse(1, QEvent::MouseButtonPress);
    Advance(400);
    EXPECT_EQ(Words(), QStringLiteral("------"));
    Mouse(1, QEvent::MouseButtonRelease);
    EXPECT_TRUE(CardUp());
    EXPECT_EQ(w().CurrentWord, QStringLiteral("go"));
}

// Sub-mode "1": the first right click on a hidden word opens the hint panel at its key captions,
// each further one gives the next hint, and after the fifth one more uncovers the word.
TEST_F(RecallTest, RightClicksStepThroughTheHintsOfAHiddenWord)
{
    OpenRecall(QStringLiteral("1"));
    Click(3, Qt::RightButton);
    EXPECT_TRUE(w().WordCuePicture.Visible());
    EXPECT_EQ(w().CueStep, 0);
    EXPECT_EQ(w().CueWordIndex, 3);
    for (int step = 1; step <= 5; ++step) {
        Click(3, Qt::RightButton);
        EXPECT_TRUE(w().WordCuePicture.Visible()) << step;
        EXPECT_TRUE(Hidden(3)) << step;
    }
    Click(3, Qt::RightButton);
    EXPECT_FALSE(Hidden(3));
    EXPECT_FALSE(w().WordCuePicture.Visible());
}

// Hovering a hidden word frames it and looks it up (read in sub-mode "0"); moving onto a shown
// word or the page takes the frame away.
TEST_F(RecallTest, HoveringAHiddenWordLooksItUp)
{
    OpenRecall(QStringLiteral("0"));
    Mouse(5, QEvent::MouseMove);
    EXPECT_TRUE(w().ModeShape(kRecallWordFrame).Visible());
    EXPECT_EQ(w().CurrentWord, QStringLiteral("now"));
    EXPECT_TRUE(w().ClickWordRead);
    EXPECT_TRUE(w().Timer25(kPlayWordSoundJob).Enabled()) << "the word is read";
    Mouse(6, QEvent::MouseMove);
    EXPECT_FALSE(w().ModeShape(kRecallWordFrame).Visible());
    EXPECT_FALSE(w().ClickWordRead);
    Mouse(5, QEvent::MouseMove);
    MouseAt(Panel(), 7000, 4500, QEvent::MouseMove, Qt::NoButton);
    EXPECT_FALSE(w().ModeShape(kRecallWordFrame).Visible());
    EXPECT_EQ(w().HoverWordIndex, 0);
}

// The word-level popup of a hovered hidden word stands 150 scaled twips right of and below the
// pointer, on a screen of 96 dpi and of 120 dpi alike.
TEST_F(RecallTest, TheLevelPopupStandsBesideThePointerAtAnyResolution)
{
    for (int dpi : {96, 120}) {
        platform::Screen::SetTestDpi(dpi);
        RestartApp();
        platform::Screen::SetTestCursor(QPointF(200, 300));
        OpenRecall(QStringLiteral("0"));
        const double r = w().DpiRatio, twips = 1440.0 / dpi;
        ASSERT_NEAR(r, 96.0 / dpi, 1e-6);
        Mouse(5, QEvent::MouseMove);
        ASSERT_TRUE(app().Form26.Loaded());
        EXPECT_NEAR(app().Form26().Left(), 200 * twips + 150 * r, twips) << dpi;
        EXPECT_NEAR(app().Form26().Top(), 300 * twips + 150 * r, twips) << dpi;
    }
}

// "全显" with the Chinese line off: the words, then the Chinese line, then the next sentence;
// with it on, two presses. Words uncovered by clicks count as shown.
TEST_F(RecallTest, ShowAllStepsThroughWordsChineseAndTheNextSentence)
{
    OpenRecall(QStringLiteral("1"), 0);
    EXPECT_FALSE(w().ClickWordChineseLabel.Visible());
    ShowAll();
    EXPECT_EQ(Words(), QStringLiteral("------"));
    EXPECT_EQ(Tip(), QStringLiteral("继续点击“全显”按钮可以显示中文"));
    ShowAll();
    EXPECT_TRUE(w().ClickWordChineseLabel.Visible());
    EXPECT_FALSE(w().Label1(kRecallChineseMask).Visible());
    EXPECT_EQ(Tip(), QStringLiteral("继续点击“全显”按钮可以进入下一句"));
    ShowAll();
    EXPECT_EQ(w().f, 2);

    OpenRecall(QStringLiteral("1"), 1);
    for (int word : {1, 3, 5})
        Click(word);
    ShowAll();
    EXPECT_EQ(w().f, 2) << "every word shown and the Chinese line up: the first press moves on";
}

// While the listen-and-choose panel lies over the sentence the words take no gestures, "全显"
// answers with a message and "重置" is hidden.
TEST_F(RecallTest, TheChoicePanelStopsTheWordGestures)
{
    OpenRecall(QStringLiteral("2"));
    ASSERT_TRUE(w().SoundChineseModePicture.Visible());
    EXPECT_FALSE(w().ClickWordModeCommand(4).Visible());
    Click(3);
    DoubleClickLabel(Panel(), w().ClickWordLabel(3));
    Advance(400);
    EXPECT_EQ(Words(), QStringLiteral("#-#-#-"));
    ShowAll();
    EXPECT_EQ(TakeMessages(), QStringList({"选择中文后会自动显示英文句子"}));
    EXPECT_EQ(Words(), QStringLiteral("#-#-#-"));
}

// "重置", F12 and a change of sub-mode cover the sentence again; the sentence keeps its place.
TEST_F(RecallTest, ResetKeyAndSubModeCoverTheSentenceAgain)
{
    OpenRecall(QStringLiteral("1"));
    const std::function<void()> covers[] = {
        [this] { w().ClickWordModeCommand(4).Click(); },
        [this] { Press(platform::vbKeyF12); },
        [this] { app().Form2().ClickModeNum(0).Click(); },
    };
    for (const auto& cover : covers) {
        Click(1);
        ASSERT_FALSE(Hidden(1));
        cover();
        EXPECT_EQ(Words(), QStringLiteral("#-#-#-"));
        EXPECT_EQ(w().f, 1);
    }
    EXPECT_EQ(w().TM27, QStringLiteral("0"));
    EXPECT_TRUE(app().Form2().ClickModeNum(0).Checked);
}

// "中文" and a click on the line hide the Chinese behind its placeholder; "中文" or a click on the
// placeholder bring it back.
TEST_F(RecallTest, TheChineseLineTogglesByButtonAndClick)
{
    OpenRecall(QStringLiteral("1"));
    platform::Label& chinese = w().ClickWordChineseLabel;
    platform::Label& placeholder = w().Label1(kRecallChineseMask);
    ASSERT_TRUE(chinese.Visible());
    w().ClickWordModeCommand(3).Click();
    EXPECT_FALSE(chinese.Visible());
    EXPECT_TRUE(placeholder.Visible());
    ClickLabel(Panel(), placeholder);
    EXPECT_TRUE(chinese.Visible());
    ClickLabel(Panel(), chinese);
    EXPECT_FALSE(chinese.Visible());
    w().ClickWordModeCommand(3).Click();
    EXPECT_TRUE(chinese.Visible());
    EXPECT_FALSE(placeholder.Visible());
}

// On the first sentence the look-alike "上一句" answers with its tip; the bar's next and previous
// buttons step through the lesson; the pointer over the last-sentence button shows the Home tip
// for a while.
TEST_F(RecallTest, TheBarStepsThroughTheLesson)
{
    OpenRecall(QStringLiteral("1"));
    EXPECT_TRUE(w().ClickWordModeCommand(1).Visible());
    EXPECT_FALSE(w().WordBackCommand.Visible());
    w().ClickWordModeCommand(1).Click();
    EXPECT_TRUE(w().Picture7(kFirstSentenceTip).Visible());
    w().WordNextCommand.Click();
    EXPECT_EQ(w().f, 2);
    EXPECT_TRUE(w().WordBackCommand.Visible());
    QWidget* last = w().WordBegainCommand.Widget();
    ASSERT_NE(last, nullptr);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), last->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(last, &move);
    EXPECT_TRUE(w().Picture7(kEndTip).Visible()) << "the Home tip over the last-sentence button";
    Advance(1500);
    EXPECT_FALSE(w().Picture7(kEndTip).Visible());
    w().WordBackCommand.Click();
    EXPECT_EQ(w().f, 1);
}

// A saved sub-mode that is none of "0", "1", "2" gives the words the gestures of "0" and its
// hint line.
TEST_F(RecallTest, AnUnknownSubModeActsAsListenAndUncover)
{
    for (const char* saved : {"", "7", "abc", "1^"}) {
        RestartWithSettings({{137, QString::fromUtf8(saved)}, {21, QStringLiteral("1")}});
        ASSERT_EQ(w().TM27, QString::fromUtf8(saved));
        OpenInMode({Sen(QStringLiteral("Go home now."), QStringLiteral("现在回家。"))}, SentenceRecallMode);
        EXPECT_EQ(w().Label1(kRecallHint).Caption(),
                  QStringLiteral("鼠标悬停读词，点击显示单词，再点击显示词义，左键重置/复读单词"))
            << saved;
        Click(3);
        EXPECT_EQ(Words(), QStringLiteral("#---#-")) << saved;
        Click(3);
        EXPECT_TRUE(CardUp()) << saved;
        Click(3, Qt::RightButton);
        EXPECT_EQ(Words(), QStringLiteral("#-#-#-")) << saved;
    }
}
