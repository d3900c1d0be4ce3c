#include "settings/settings.h"

#include <QFontDatabase>

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "records/overview_panel.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"
#include "wordwindows/study_progress.h"

namespace {
const QString kZero = QStringLiteral("0");

// Ticks item index of a radio group of count items and unticks the rest; false when the index
// lies outside the group, which ends the application of the settings there.
bool TickOne(MenuArray& group, int count, int index)
{
    if (index < 0 || index >= count)
        return false;
    for (int i = 0; i < count; ++i)
        group(i).Checked = i == index;
    return true;
}

bool FontInstalled(const QString& family)
{
    return QFontDatabase::families().contains(family);
}
}  // namespace

// The last part of start-up: the remaining slots reach their menus, labels and variables, and a
// new day clears the reviewed-today marks of the open course. A slot whose item is not in its
// menu ends it there.
void Settings::GetTime()
{
    Form26& levelTip = app().Form26();
    levelTip.Show(platform::vbModeless, &w);
    levelTip.Hide();
    if (w.Option3.Value()) {
        w.playback.VoiceOpen();
        w.playback.SenPlayCommand_Click();
    }
    w.SeeMode = 1;
    Form2& m = app().Form2();
    TickOne(m.TextStyle, 2, w.AllChineseCheck == 1 ? 0 : 1);
    w.WinOrder = FontInstalled(QStringLiteral("微软雅黑")) ? 1 : 0;
    const double left = (w.WinOrder == 0 ? 645 : 690) * w.DpiRatio;
    for (platform::Label* hint : {&w.CueChineseLabel, &w.CueFristLabel, &w.WordReadLabel, &w.CuePronLabel, &w.CueWordTextLabel})
        hint->SetLeft(left);
    app().Form4().VideoSize(3).Caption = w.TM29 == kZero ? QStringLiteral("关闭视频") : QStringLiteral("打开视频");
    w.video.CloseVideo();
    if (!ApplyFillAndWordOptions())
        return;
    ApplyCountersAndDay();
    ApplyTestAndLevelOptions();
    ApplyExamState();
    ApplyRecallSubMode();
}

bool Settings::ApplyFillAndWordOptions()
{
    Form2& m = app().Form2();
    w.FillModeIndex = CInt(Val(w.TM32));
    if (!TickOne(m.FillWordMode, 3, w.FillModeIndex))
        return false;
    w.TheFillIndex = CInt(Val(w.TM33));
    if (!TickOne(m.SetTheFill, 2, w.TheFillIndex))
        return false;
    m.ReadAfterWrite.Checked = w.TM34 != kZero;
    w.Label1(overview::kSentences.total).SetCaption(CStr(Val(w.TM35)));
    w.Label1(overview::kWords.total).SetCaption(CStr(Val(w.TM36)));
    if (!TickOne(m.CueReadInt, 7, CInt(Val(w.TM37))))
        return false;
    static const int kPauses[] = {300, 500, 800, 1000, 2000, 3000, 5000};
    for (int i = 0; i < 7; ++i)
        if (w.TM37 == CStr(i))
            w.WordSoundLen = kPauses[i];
    return true;
}

// Counters, and on a new day the study list of the open course without its "^" marks, in the
// file and in memory alike.
void Settings::ApplyCountersAndDay()
{
    if (w.TM42 == kZero)
        w.TM42 = QStringLiteral("10");
    w.WordPassNum = PassNumFrom(w.TM42, w.WordPassNum);   // a threshold that is no positive number is ignored
    w.WriteWordCount = Val(w.TM45);
    w.WriteSenCount = Val(w.TM46);
    if (w.LastDate != w.Label1(kLastRunDate).Caption()) {
        w.StudyListData = Replace(w.StudyListData, QStringLiteral("^"), QString());
        w.lesson.SaveStudyList();
    }
    if (w.TM47 == kZero)
        w.TM47 = QStringLiteral("1");
}

void Settings::ApplyTestAndLevelOptions()
{
    Form2& m = app().Form2();
    // Word fill-in is tested only when "1" is stored; anything else, a first start's empty slot
    // too, is practice, so that the menu, the layout and the scoring agree.
    if (w.TM48 != QStringLiteral("1"))
        w.TM48 = kZero;
    const bool practice = w.TM48 == kZero;
    m.SetTheWord(2).Enabled = practice;
    TickOne(m.SetTheMode, 2, practice ? 0 : 1);
    w.Picture7(kFillInResults).SetVisible(!practice);
    w.exercises.tzm();
    WordPictureForm& card = app().WordPictureForm();
    const bool mastered = Val(card.Label6.Caption()) >= w.WordPassNum;
    card.Image1.SetVisible(mastered);
    for (int k : {kFillInMasteredTick, kBrowseMasteredTick, kLevelMasteredTick, kListMasteredTick})
        w.Label1(k).SetVisible(mastered);
    app().Form26().Label1(Form26::kMasteredTick).SetVisible(mastered);
    // The word-level items are ticked unless "0" is stored, and their tags show on "1": a slot
    // that is not "0" (a first start's empty one too) is on, as its ticked item says.
    for (QString* level : {&w.TM49, &w.TM50, &w.TM51})
        if (*level != kZero)
            *level = QStringLiteral("1");
    m.CueWordLevel.Checked = w.TM49 != kZero;
    m.WriteSetNum(0).Checked = w.TM50 != kZero;
    m.BackSetNum(2).Checked = w.TM51 != kZero;
    m.ShowNumForm.Caption = w.TM52 == kZero ? QStringLiteral("显示句子学习次数") : QStringLiteral("隐藏句子学习次数");
    w.TestNum = Val(w.TM53);
}

// Only a stored exam state locks the menus: an empty TM55 (no settings file, a first start) is
// no running exam.
void Settings::ApplyExamState()
{
    const bool running = !w.TM55.isEmpty() && w.TM55 != kZero;
    w.Picture7(kExamBanner).SetVisible(running);
    w.Image1.SetVisible(running);
    if (running)
        w.exercises.MenuTest();
}

// The sub-mode of sentence recall: the word repeat options only in "0", the choice panel only
// in "2"; any other text changes nothing.
void Settings::ApplyRecallSubMode()
{
    const QString& mode = w.TM27;
    if (mode != kZero && mode != QStringLiteral("1") && mode != QStringLiteral("2"))
        return;
    Form2& m = app().Form2();
    const bool words = mode == kZero, choice = mode == QStringLiteral("2");
    m.CueWordPlay.Visible = words;
    m.SetReadInt.Visible = words;
    w.SoundChineseModePicture.SetVisible(choice);
    m.CueWordLevel.Visible = !choice;
    m.ClickSetChinese.Visible = !choice;
    m.CurrentClickMode(2).Visible = choice;
    w.ClickWordModeCommand(4).SetVisible(!choice);
}
