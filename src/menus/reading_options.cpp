#include "menus/menus.h"

#include "app/app.h"
#include "app/form1.h"
#include "exercises/speed_items.h"
#include "menus/gap_code.h"
#include "menus/menu_holder.h"
#include "menus/option_groups.h"
#include "platform/msgbox.h"
#include "video/video_form.h"

namespace {
constexpr int kReadCounts[] = {0, 1, 2, 3, 5, 8, 10, 20};

// A read-count group, its element of MenuChoice and the count it sets. Word browse's word
// count has no "不朗读": its items start at one reading.
struct ReadCountGroup
{
    MenuArray& group;
    int element;
    int& count;
    bool word = false;
};

std::vector<ReadCountGroup> ReadCountGroups(Form1& w, Form2& m)
{
    return {{m.AllModeReadSet, choice::AllModeReadSet, w.AllReadCount},
            {m.SenModeReadSet, choice::SenModeReadSet, w.SenReadCount},
            {m.WriteModeReadSet, choice::WriteModeReadSet, w.WriteReadCount},
            {m.ClickModeReadSet, choice::ClickModeReadSet, w.ClickReadCount},
            {m.PenModeReadSet, choice::PenModeReadSet, w.PenReadCount},
            {m.OrderModeReadSet, choice::OrderModeReadSet, w.OrderReadCount},
            {m.BackModeReadSet, choice::BackModeReadSet, w.BackReadCount},
            {m.MiniModeReadSet, choice::MiniModeReadSet, w.MiniReadCount},
            {m.RecordModeReadSet, choice::RecordModeReadSet, w.RecordReadCount},
            {m.WordReadNumSet, choice::WordReadNumSet, w.WordReadCount, true}};
}

// A sentence-gap group, its element, the timer it times and the code the mode keeps.
struct GapGroup
{
    MenuArray& group;
    int element;
    platform::Timer& timer;
    double& code;
};

std::vector<GapGroup> GapGroups(Form1& w, Form2& m)
{
    return {{m.AllReadTimeSet, choice::AllReadTimeSet, w.Timer5, w.Timer5Interval},
            {m.SenReadTimeSet, choice::SenReadTimeSet, w.Timer3, w.Timer3Interval},
            {m.ClickReadTimeSet, choice::ClickReadTimeSet, w.Timer6, w.Timer6Interval},
            {m.PenReadTimeSet, choice::PenReadTimeSet, w.Timer7, w.Timer7Interval},
            {m.OrderReadTimeSet, choice::OrderReadTimeSet, w.Timer9, w.Timer9Interval},
            {m.BackReadTimeSet, choice::BackReadTimeSet, w.Timer10, w.Timer10Interval},
            {m.MiniReadTimeSet, choice::MiniReadTimeSet, w.Timer12, w.Timer12Interval},
            {m.RecordReadTimeSet, choice::RecordReadTimeSet, w.Timer25(kSentenceRepeatJob), w.RecordInterval},
            {m.WriteReadTimeSet, choice::WriteReadTimeSet, w.Timer4, w.Timer4Interval}};
}

// The thirteen speed menus in the order they tick, with their elements.
struct SpeedGroup
{
    MenuArray& group;
    int element;
};

std::vector<SpeedGroup> SpeedGroups(Form2& m)
{
    return {{m.PlaySpeedSet, choice::PlaySpeedSet},   {m.AllSpeedSet, choice::AllSpeedSet},
            {m.OrderSpeedSet, choice::OrderSpeedSet}, {m.SenSpeedSet, choice::SenSpeedSet},
            {m.WriteSpeedSet, choice::WriteSpeedSet}, {m.ClickSpeedSet, choice::ClickSpeedSet},
            {m.MiniSpeedSet, choice::MiniSpeedSet},   {m.CurrentWordSpeedSet, choice::CurrentWordSpeedSet},
            {m.PenSpeedSet, choice::PenSpeedSet},     {m.BackSpeedSet, choice::BackSpeedSet},
            {m.YlSpeedSet, choice::YlSpeedSet},       {m.RecordSpeedSet, choice::RecordSpeedSet},
            {m.VideoSpeedSet, choice::VideoSpeedSet}};
}
}  // namespace

void Menus::ConnectReadingOptions()
{
    Form2& m = app().Form2();
    for (const ReadCountGroup& g : ReadCountGroups(w, m))
        for (int i = 0; i <= (g.word ? 6 : 7); ++i)
            g.group(i).Click = [this, &group = g.group, i] { ReadCountSet_Click(group, i); };
    for (const GapGroup& g : GapGroups(w, m))
        for (int i = 0; i <= 13; ++i)
            g.group(i).Click = [this, &group = g.group, i] { ReadTimeSet_Click(group, i); };
    for (int i = 0; i <= 8; ++i)
        m.WordIntTimeSet(i).Click = [this, i] { WordIntTimeSet_Click(i); };
    for (const SpeedGroup& g : SpeedGroups(m))
        for (int i = 0; i <= 1; ++i)
            g.group(i).Click = [this, &group = g.group, i] { SpeedSet_Click(group, i); };
    for (int i = 0; i <= 1; ++i)
        m.YlSpeedSet(i).Click = [this, i] { YlSpeedSet_Click(w, i); };
}

// Neither the sentence being read nor its readings so far change: the reading loop compares the
// new count at its next decision.
void Menus::ReadCountSet_Click(MenuArray& group, int Index)
{
    Form2& m = app().Form2();
    for (const ReadCountGroup& g : ReadCountGroups(w, m)) {
        if (&g.group != &group)
            continue;
        const int last = g.word ? 6 : 7;
        if (Index < 0 || Index > last)
            return;
        g.count = kReadCounts[g.word ? Index + 1 : Index];
        m.ChooseOption(group, g.element, last, Index);
    }
}

// The timer is re-timed, not started or stopped; a length gap takes the current sentence's.
void Menus::ReadTimeSet_Click(MenuArray& group, int Index)
{
    if (Index < 0 || Index > 13)
        return;
    Form2& m = app().Form2();
    for (const GapGroup& g : GapGroups(w, m)) {
        if (&g.group != &group)
            continue;
        g.timer.SetInterval(GapInterval(Index, w.ReadInterval));
        g.code = kGapCodes[Index];
        m.ChooseOption(group, g.element, 13, Index);
    }
}

// The word gap has no code: the word loop's interval is what the settings keep.
void Menus::WordIntTimeSet_Click(int Index)
{
    if (Index < 0 || Index > 8)
        return;
    w.Timer25(kWordLoopJob).SetInterval(GapInterval(Index, 0));
    app().Form2().ChooseOption(app().Form2().WordIntTimeSet, choice::WordIntTimeSet, 8, Index);
}

void Menus::SpeedSet_Click(MenuArray& group, int Index)
{
    if (Index < 0 || Index > 1)
        return;
    w.SpeedChoice = Index;
    if (!SetRateMenu())
        return;
    Form2& m = app().Form2();
    for (const SpeedGroup& g : SpeedGroups(m))
        if (&g.group == &group)
            m.RememberOption(group, g.element, Index);
}

bool Menus::SetRateMenu()
{
    if (w.Option3.Value()) {
        platform::MsgBox(QStringLiteral("您当前使用的备用发音引擎不支持变速播放，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，"
                                        "选择“默认引擎”。"),
                         platform::vbInformation, QStringLiteral("提示"));
        return false;
    }
    const int k = w.SpeedChoice == 1 ? 1 : 0;
    for (const SpeedGroup& g : SpeedGroups(app().Form2())) {
        g.group(k).Checked = true;
        g.group(1 - k).Checked = false;
    }
    app().VideoForm().WindowsMediaPlayer1.settings.SetRate(k == 0 ? 1.0 : 0.5);
    w.ReadTimer.SetEnabled(false);
    w.VideoTimer.SetEnabled(false);
    w.playback.SenPlayCommand_Click();
    return true;
}

// The key's switch: the other speed in every menu and on the sentence player, with either engine
// and without the refusal, the timers or the replay of a menu's choice (the key replays itself).
// With the backup engine, whose player window is closed, the ticks tell the speed in force.
void Menus::ToggleSpeed()
{
    Form2& m = app().Form2();
    VideoForm* video = app().VideoForm.IfLoaded();
    const bool slow = video ? video->WindowsMediaPlayer1.settings.rate() == 0.5 : !m.AllSpeedSet(0).Checked;
    const int k = slow ? 0 : 1;
    for (const SpeedGroup& g : SpeedGroups(m)) {
        g.group(k).Checked = true;
        g.group(1 - k).Checked = false;
    }
    if (video)
        video->WindowsMediaPlayer1.settings.SetRate(k == 0 ? 1.0 : 0.5);
}
