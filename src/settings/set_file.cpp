/*
 * Turns the live state of the main window, its menus and the subtitle bar into one line of text
 * and saves it. SetDat calls SettingsLine, which refreshes the TM slots and then joins four lists
 * of 27, 51, 32 and 98 values, 208 in all. A value is known only by its place in the line, so
 * adding, dropping or moving an entry changes what the reader gets for the fields after it.
 */
#include "settings/settings.h"

#include <QFileInfo>

#include "app/app.h"
#include "app/form1.h"
#include "common/dates.h"
#include "common/paths.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/save_notice.h"
#include "records/overview_panel.h"
#include "video/subtitle_bar.h"

namespace {
// The reader has its own constant for this character; the two must stay equal, because wtl finds
// the fields by searching for it.
const QChar kSeparator = u'/';

QString Flag(bool on)
{
    // A cleared flag is stored as "False", which a comparison with "0" does not match.
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

QString Num(double value)
{
    return CStr(value);
}

// Font sizes as the labels report them: single precision, shortest form.
QString Size(float points)
{
    // Trailing zeros are dropped: 10.5 gives "10.5" and 12 gives "12".
    return QString::number(points, 'g', 7);
}

// No value may hold the separator: a name typed with "/" is kept with "／".
QString Stored(const QString& value)
{
    // A slash left in "A/B" would make two fields of one value and push every later field up by
    // one.
    QString v = value;
    return v.replace(kSeparator, QChar(0xFF0F));
}
}  // namespace

QString Settings::SettingsPath()
{
    return ProgramPath(QStringLiteral("\\SETTING\\SetFile.dat"));
}

// Slots that mirror variables and controls are brought up to date before the line is built.
void Settings::CopySlotsFromVariables()
{
    // Slots not assigned here, TM2 for instance, are saved as they stand. A value that lives in a
    // variable or control must be copied, or the file gets the slot's older text.
    w.TM1 = CStr(w.PickIndex);
    w.TM4 = w.PickBook;
    w.TM6 = w.NewBook1;
    w.TM7 = w.NewBook2;
    w.TM8 = w.NewBook3;
    w.TM38 = w.NewBook4;
    w.TM39 = w.NewBook5;
    w.TM26 = Num(w.OrderRightRes);
    w.TM28 = Flag(app().Form2().nlf(3).Checked);
    // The caption names the action on offer: "关闭视频" means the picture is showing, stored as "0";
    // any other caption gives "1". GetTime turns the slot back into the caption by the same rule.
    w.TM29 = app().Form4().VideoSize(3).Caption == QStringLiteral("关闭视频") ? QStringLiteral("0") : QStringLiteral("1");
    w.TM30 = Num(double(w.LastWordColor));
    w.TM32 = CStr(w.FillModeIndex);
    w.TM33 = CStr(w.TheFillIndex);
    w.TM35 = w.Label1(overview::kSentences.total).Caption();
    w.TM36 = w.Label1(overview::kWords.total).Caption();
    w.TM42 = CStr(w.WordPassNum);
    w.TM43 = Num(w.TodayWordCount);
    w.TM44 = Num(w.TodaySenCount);
    w.TM45 = Num(w.WriteWordCount);
    w.TM46 = Num(w.WriteSenCount);
    w.TM47 = CStr(w.OrderPassCount);
    w.TM53 = Num(w.TestNum);
    // The banner's visibility stands for a running exam; ApplyExamState shows the banner again
    // when it finds the "1".
    w.TM55 = w.Picture7(kExamBanner).Visible() ? QStringLiteral("1") : QStringLiteral("0");
    w.TM56 = w.Label1(kExamMenuState).Caption();
}

// Fields 1 to 27: the learner's place, the views and the reading options of the first modes.
QStringList Settings::PositionAndModeFields()
{
    // From field 10 to field 19 each count is followed by its interval, for example SenReadCount
    // in 10 and Timer3Interval in 11.
    return {CStr(w.NodeIndex), CStr(w.SenIndex), CStr(w.ModeIndex), Num(w.MainPicture.Top()),
            Num(w.MoveImage.Top()), w.WindowsMode, CStr(w.AllChineseCheck), CStr(w.ClickMode),
            Num(w.SetFraction), CStr(w.SenReadCount), Num(w.Timer3Interval), CStr(w.WriteReadCount),
            Num(w.Timer4Interval), CStr(w.AllReadCount), Num(w.Timer5Interval), CStr(w.ClickReadCount),
            Num(w.Timer6Interval), CStr(w.PenReadCount), Num(w.Timer7Interval), CStr(w.SenChineseCheck),
            CStr(w.ClickChineseCheck), CStr(w.WordChineseCheck), CStr(w.WriteEnglishCheck),
            CStr(w.WriteChineseCheck), CStr(w.PlayMode), CStr(w.VideoEnglishCheck), CStr(w.VideoChineseCheck)};
}

// Fields 28 to 78: colours, hints, engines, the remaining modes, the word options and totals.
QStringList Settings::OptionFields()
{
    Form2& m = app().Form2();
    // The two literal "0" entries are fields 46 and 48. They keep the numbering: without the
    // first, UseNum would move from field 47 to 46.
    return {Num(double(w.WordColor)),
            Flag(m.CurrentWordChinese.Checked),
            Flag(m.CurrentWordPron.Checked),
            Flag(m.CurrentWordEnglish.Checked),
            Flag(m.CurrentWordRead.Checked),
            w.WriteMode,
            w.PlaybackEngine,
            CStr(w.ShowSenNum),
            CStr(w.OrderReadCount),
            Num(w.Timer9Interval),
            CStr(w.BackReadCount),
            Num(w.Timer10Interval),
            Num(double(w.SenColor)),
            CStr(w.ShowLessonMode),
            CStr(w.WriteTestMode),
            CStr(w.MiniReadCount),
            Num(w.Timer12Interval),
            CStr(w.MiniShowChinese),
            QStringLiteral("0"),
            CStr(w.UseNum),
            QStringLiteral("0"),
            CStr(w.MiniNextLesson),
            CStr(w.RecordMode),
            Flag(m.CueChinese.Checked),
            Flag(m.CueFrist.Checked),
            Flag(m.CueRead.Checked),
            Flag(m.CuePron.Checked),
            Flag(m.CueWord.Checked),
            CStr(w.AutoCueMode),
            Flag(m.CurrentWordFrist.Checked),
            CStr(w.NoteBookIndex),
            CStr(w.GetChineseCheck),
            CStr(w.OrderChineseCheck),
            CStr(w.BackChineseCheck),
            CStr(w.CueOrderMode),
            CStr(w.WordStudyIndex),
            CStr(w.CloseWord),
            Flag(m.WriteReadWord.Checked),
            Flag(m.BackSetNum(1).Checked),
            Flag(w.WordAutoMode),
            CStr(w.WordReadCount),
            CStr(w.Timer25(kWordLoopJob).Interval()),
            CStr(w.RecordReadCount),
            Num(w.RecordInterval),
            w.ViewIndex,
            Flag(m.AutoNextLesson.Checked),
            Num(w.StudyTime),
            Num(w.SpokenTime),
            Num(w.SpokenNum),
            Flag(m.WordOrderTab(0).Checked),
            Flag(m.ReadWordSen.Checked)};
}

// Fields 79 to 110: the study overview, the dates, the fonts and colours of the views.
QStringList Settings::CounterAndFontFields()
{
    Form15& bar = app().Form15();
    // Fonts are stored size first, then name, except for SenWordLabel, whose name is field 93 and
    // size field 94.
    return {w.Label1(overview::kWordStudies.total).Caption(),
            ToSettingsDate(w.LastDate),
            w.Label1(overview::kNewSentences.today).Caption(),
            w.Label1(overview::kSentenceStudies.today).Caption(),
            w.Label1(overview::kNewWords.today).Caption(),
            w.Label1(overview::kWordStudies.today).Caption(),
            Num(w.TodayStudyTime),
            Num(w.TodaySpokenTime),
            w.FristDay,
            Num(double(w.AllWordTextPicture.BackColor())),
            Size(w.AllWordTextLabel(0).FontSize()),
            w.AllWordTextLabel(0).FontName(),
            Size(w.AllChineseLabel(0).FontSize()),
            w.AllChineseLabel(0).FontName(),
            w.SenWordLabel(0).FontName(),
            Size(w.SenWordLabel(0).FontSize()),
            Size(w.SenChineseLabel.FontSize()),
            w.SenChineseLabel.FontName(),
            Size(bar.Label1(Form15::kWordTemplate).FontSize()),
            bar.Label1(Form15::kWordTemplate).FontName(),
            Size(bar.Label2.FontSize()),
            bar.Label2.FontName(),
            Size(w.MiniEnglishTextLabel(0).FontSize()),
            w.MiniEnglishTextLabel(0).FontName(),
            Size(w.MiniChineseTextLabel.FontSize()),
            w.MiniChineseTextLabel.FontName(),
            w.ToolColor,
            CStr(w.CurrentVideoSize),
            Num(double(w.Label1(kEnglishMask).BackColor())),
            Num(double(w.Label1(kChineseMask).BackColor())),
            w.DicIndex,
            w.GraLesson};
}

// Fields 111 to 208: the slots as they stand.
QStringList Settings::SlotFields()
{
    QStringList fields;
    // FieldSlot steps over the absent TM54: field 163 is TM53 and field 164 is TM55.
    for (int k = 111; k <= 208; ++k)
        fields << FieldSlot(k);
    return fields;
}

QString Settings::SettingsLine()
{
    // Has to come before SlotFields, which would otherwise collect the values of an earlier save.
    CopySlotsFromVariables();
    // Converted in the variable itself, because field 87 takes it unchanged, while LastDate is
    // converted inside its list.
    w.FristDay = ToSettingsDate(w.FristDay);
    const QStringList fields = PositionAndModeFields() + OptionFields() + CounterAndFontFields() + SlotFields();
    QString line;
    line.reserve(2048);
    // The last value gets a separator too: SettingsField returns a field only if its closing
    // separator was found, so field 208, TM99, would otherwise be lost.
    for (const QString& field : fields)
        line += Stored(field) + kSeparator;
    return line;
}

// The whole line is rebuilt and saved; a settings file that exists but could not be read at
// start-up is never written over. Either way a line that did not reach the file is told, unless
// the start told already that the file is kept.
void Settings::SetDat()
{
    // Built even when the file is not written, so the slots and FristDay are refreshed on both
    // paths.
    const QString line = SettingsLine();
    const QString path = SettingsPath();
    if (w.SetFileUnreadable) {
        if (!w.SetFileToldKept)
            platform::TellKeptUnwritten(path);
        return;
    }
    // SepPos keeps the positions of the line read at start-up, so wtl must run again before
    // SettingsField is used on this new text.
    w.SetRichTextBox.SetText(line);
    // With an empty path nothing is written, though the box already holds the new line.
    if (!path.isEmpty())
        platform::TellIfUnsaved(w.SetRichTextBox.SaveFile(path), path);
}
