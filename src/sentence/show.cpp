#include "sentence/sentence.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "video/video_form.h"
#include "wordcard/level_tip.h"

namespace {
// The timeline's colour for the sentences up to the current one.
constexpr platform::VbColor kTimelineDone = platform::RGB(1, 76, 182);
}  // namespace

// Every step runs whatever the study mode, so that a mode shows the right sentence the moment
// the learner switches to it.
void Sentence::ShowCurrentSen()
{
    w.notebook.CommitNote();
    w.dictation.TellWrongWordsUnsaved();
    ResetForShowing();
    ShowNotebookSource();
    w.WriteKeyRepeat = false;
    w.ChosenWordIndex = 0;
    w.Command7(2).SetEnabled(!w.CurrentWordWriteText.Text().isEmpty());
    PaintTimeline();
    w.LastWord.clear();
    w.LastBack.clear();
    if (w.f < 1 || w.f > SentenceCount())
        w.f = 1;
    for (int i = 1; i <= w.AllSenCount; ++i)
        w.SenLine(i).SetVisible(false);
    w.SenLine(w.f).SetVisible(true);

    const QString record = CurrentRecord();
    ShowListenTranslateResult(record);
    w.records.RefreshStudyCountTag(record);
    TakeSentenceFields(record);
    SetSentenceTexts();
    LoadSenWords();
    CopySentenceTexts();
    ResetDictationHints();
    ShowDoneMarks();
    WrapEnglishLines();
    PlaceChineseLines();
    ShowProgressAndCounters();
    UnderlineSentence();
    PlaceWordLevelPopup();
    FocusAndScroll();
    SizeVideoArea();
    SetNavigation();
    PlaceProgressLabels();
    PlaceVideoWindow();
    PlaceEnglishCheck();
    RestartModes();
    SizeTypingBoxAndTimes();
    SetChineseLines();
    SetLastSentenceTips();
    SetPauses();
    PrepareEditorAndTips();
    PrepareMerges();
    ResetExerciseState();
    HandToStudyCounters();
}

// The current sentence's record; a lesson without sentences has none (the sets above its count
// still hold an earlier lesson's records).
QString Sentence::CurrentRecord() const
{
    return w.f >= 1 && w.f <= w.AllSenCount ? w.BasicLabel(w.f).Caption() : QString();
}

int Sentence::SentenceCount() const
{
    return int(Val(w.SenCountLabel.Caption()));
}

bool Sentence::BackupEngine() const
{
    return w.Option3.Value();
}

// A recording still running is stopped first: the buttons below show the record button again
// and hide the stop button, which would leave the recording without a way to end it.
void Sentence::ResetForShowing()
{
    if (w.RecordStopCommand.Visible())
        w.playback.RecordStopCommand_Click();
    w.SenStudyNum = 0;
    w.CurrentWriteCount = 0;
    w.WordPictureHeadword.clear();
    const bool newWord = !w.bmf.isEmpty();
    w.Picture7(kFillInNewWordTag).SetVisible(newWord);
    w.Picture7(kWordBrowseNewWordTag).SetVisible(newWord);
    if (!newWord) {
        w.Picture7(kWordLevelHolder).SetVisible(false);
        app().Form26().Picture7(Form26::kLabelsHolder).SetVisible(false);
    }
    // A player left silent is heard again; the backup engine has no volume.
    VideoForm* video = app().VideoForm.IfLoaded();
    if (!BackupEngine() && video)
        for (platform::MediaPlayer* player : {&video->WindowsMediaPlayer1, &video->WindowsMediaPlayer2})
            if (player->settings.volume() == 0)
                player->settings.SetVolume(100);
    w.PickReadSen = false;
}

// Cells 1 to f take the timeline colour; an f outside the lesson paints every cell.
void Sentence::PaintTimeline()
{
    const platform::VbColor plain = w.Label3(0).BackColor();
    const bool outside = w.f < 1 || w.f > w.AllSenCount;
    for (int i = 1; i <= w.AllSenCount; ++i)
        w.Label3(i).SetBackColor(outside || i <= w.f ? kTimelineDone : plain);
}

void Sentence::ShowListenTranslateResult(const QString& record)
{
    QString result = RecordField(record, 16);
    if (result.isEmpty())
        result = QStringLiteral("（未测试）");
    w.Label1(kListenResult).SetCaption(result);
    w.exercises.ShowListenTick(result == QStringLiteral("（正确）"));
    platform::Label& retest = w.Label1(kListenRetest);
    platform::PictureBox& tip = w.Picture7(kNotCountedTip);
    tip.SetVisible(false);
    tip.SetTop(retest.Visible() ? retest.Top() + retest.Height() + 90 * w.DpiRatio : retest.Top());
}

void Sentence::TakeSentenceTimes()
{
    const QString record = CurrentRecord();
    const QString start = RecordField(record, 3), end = RecordField(record, 4);
    if (!BackupEngine()) {
        w.S1 = start;
        w.S2 = end;
        return;
    }
    double v = 0;
    if (CDbl(start, v))
        w.S1 = CStr(v * 1000);
    if (CDbl(end, v))
        w.S2 = CStr(v * 1000);
}

void Sentence::TakeSentenceFields(const QString& record)
{
    TakeSentenceTimes();
    w.S3 = RecordField(record, 5);
    w.S4 = RecordField(record, 6);
    double score = 0;
    w.Label1(kSentenceScore).SetCaption(CDbl(w.S4, score) ? CStr(score) : QStringLiteral("0"));
    w.Picture7(kScoredMark)
        .SetLeft(w.Label1(kSentenceScore).Left() + w.Label1(kSentenceScore).Width() + 60 * w.DpiRatio);
}

void Sentence::ResetDictationHints()
{
    w.WriteWordText.SetText(QString());
    w.WriteLetterCount = 0;
    w.WordCuePicture.SetVisible(false);
    w.CueStep = 0;
    w.dictation.SetCueStart();
    w.ShownSentenceNumber = w.f;
}

// In test mode the done marks follow the stored dictation score; in practice mode they stay.
void Sentence::ShowDoneMarks()
{
    const bool scored = !w.S4.isEmpty();
    if (w.WriteTestMode == 1)
        w.Picture7(kScoredMark).SetVisible(scored);
    if (app().Form2().BackTestSet(1).Checked)
        w.Picture7(kReverseScoreBadge).SetVisible(scored);
}
