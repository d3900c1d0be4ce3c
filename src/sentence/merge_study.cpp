#include "sentence/sentence.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "editing/sentence_editor.h"
#include "menus/menu_holder.h"

namespace {
// Both sentences' markup, the two Chinese lines joined by a blank, the earlier start and the
// later end, the two notes; thirteen "#" close it, so the merged record has seventeen.
struct Merged
{
    QString english;
    const QString& earlier;
    const QString& later;
    QString Record() const
    {
        return english + u'#' + RecordField(earlier, 2) + u' ' + RecordField(later, 2) + u'#' +
               RecordField(earlier, 3) + u'#' + RecordField(later, 4) + u'#' + RecordField(earlier, 5) +
               RecordField(later, 5) + QString(13, u'#');
    }
};

// The English of two neighbours joined: a blank separator token goes between them where the
// earlier one ends with a word.
QString JoinedMarkup(const QString& earlier, const QString& later)
{
    QString head = RecordField(earlier, 1);
    head.chop(1);
    if (head.endsWith(u'$'))
        head += QStringLiteral("^ ");
    return head + RecordField(later, 1);
}
}  // namespace

// The sentence editor follows the current sentence unless the learner edits in it; two tips wait
// under their lines.
void Sentence::PrepareEditorAndTips()
{
    const double r = w.DpiRatio;
    w.Label1(kWordBrowseProgress).SetCaption(w.Label1(kFillInProgress).Caption());
    // A loaded editor follows the sentence shown; one not loaded yet takes it when it loads.
    if (Form6* editor = app().Form6.IfLoaded(); editor && !editor->Editing()) {
        editor->Text2.SetText(w.SenEnglishTextLabel.Caption());
        editor->Text3.SetText(w.SenChineseLabel.Caption());
    }
    w.Picture7(kDictationDoneBanner).SetTop(w.SenChineseLabel.Top() + w.SenChineseLabel.Height() + 180 * r);
    w.Picture7(kTypingDoneTip).SetTop(w.WriteText.Top() + w.RichTextBox2.Height() + 140 * r);
}

// The records that merging with the next and with the previous sentence would write: the
// current sentence's neighbours in the whole lesson, which a filtered view may not show.
void Sentence::PrepareMerges()
{
    Form2& menus = app().Form2();
    const QString current = CurrentRecord();
    const int here = w.editing.WholeIndex(w.f);
    const bool last = here < 1 || here >= w.editing.WholeCount();
    menus.TwoSen(1).Enabled = !last;
    if (!last) {
        const QString next = w.editing.WholeRecord(here + 1);
        w.NextSaveSen = Merged{JoinedMarkup(current, next), current, next}.Record();
    }
    const bool first = here <= 1 || current.isEmpty();
    menus.TwoSen(0).Enabled = !first;
    if (!first) {
        const QString previous = w.editing.WholeRecord(here - 1);
        w.LastSaveSen = Merged{JoinedMarkup(previous, current), previous, current}.Record();
    }
}

// The exercises' per-sentence state and the tips and strip that hang under the Chinese line.
void Sentence::ResetExerciseState()
{
    const double r = w.DpiRatio;
    if (w.ModeIndex == VideoMode)
        w.video.xdp();
    w.ModeShape(kRecallWordFrame).SetVisible(false);
    w.exercises.OrderRes();
    w.OrderSenRes = 0;
    if (w.ModeIndex == SentenceRecallMode)
        w.exercises.ClickModeRest();
    platform::Label& chinese = w.ClickWordChineseLabel;
    w.Picture7(kRecallTip).SetTop(chinese.Top() + chinese.Height() + 150 * r);
    w.Picture7(kRecallTip).SetVisible(false);
    w.dictation.SetUseNum();
    w.Label1(kDictationWrongWords).SetCaption(QStringLiteral("*"));
    double gap = 645;
    if (w.ModeIndex == WordDictationMode)
        gap = w.Picture7(kDictationDoneBanner).Visible() ? 590 : 210;
    w.Picture7(kDictationStrip)
        .SetTop(w.SenModePicture.Top() + w.SenChineseLabel.Top() + w.SenChineseLabel.Height() + gap * r);
}

// The sentence is marked studied at once and counted by a job after the showing.
void Sentence::HandToStudyCounters()
{
    w.ShownSentenceKey = CStr(w.NodeIndex) + CStr(w.ShownSentenceNumber);
    w.Timer25(kCountStudiedSentenceJob).SetEnabled(true);
    w.records.StudySave();
    w.records.StudyWin();
    w.records.SetNumForm();
    w.exercises.ChineseSelect();
}
