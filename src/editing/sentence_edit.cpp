#include "editing/editing.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/records.h"
#include "editing/sentence_editor.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "playback/chinese_speech.h"

namespace {
// While the learner edits, the reading loop stands still: the page keeps the edited sentence
// underlined, where the reading under way, a pending repeat or the advance after a Chinese
// reading moved it on to the next sentence behind the editor.
void HoldReading(Form1& w)
{
    w.ReadTimer.SetEnabled(false);
    w.playback.VoicePause();
    if (Form16* chinese = app().Form16.IfLoaded())
        chinese->DropPendingReading();
}
}  // namespace

// "修改句子": the editor opens on the current sentence with the texts its boxes hold (they follow
// the sentence shown, and keep what was typed when the close button parked the window before
// another sentence was shown). An editor last opened on another sentence takes the current one's
// texts, open still or parked after the learner moved on while it was open. The reading stops on
// the sentence. The editor stands 360 twips (scaled) right of the middle of a window of the main
// window's size at the screen's top left: the main window's own left and top are not added.
void Editing::OpenSentenceEditor()
{
    HoldReading(w);
    Form6& editor = app().Form6();
    const EditTarget target = CurrentTarget();
    if (editor.Target() != target) {
        editor.Text2.SetText(w.SenEnglishTextLabel.Caption());
        editor.Text3.SetText(w.SenChineseLabel.Caption());
    }
    editor.BeginEditing(target);
    qint64 left = 0, top = 0;
    IntDiv(w.Width(), 2, left);
    IntDiv(w.Height(), 2, top);
    qint64 halfWidth = 0, halfHeight = 0;
    IntDiv(editor.Width(), 2, halfWidth);
    IntDiv(editor.Height(), 2, halfHeight);
    editor.Move(360 * w.DpiRatio + double(left - halfWidth), double(top - halfHeight));
    editor.Show(platform::vbModeless, &w);
    editor.Text2.SetFocus();
}

// "确定": field 1 built from the English box, field 2 the Chinese box, every later field of the
// sentence kept. A failed save keeps the window open with the typed texts and the lesson as it was.
void Editing::StoreEditedSentence()
{
    Form6* editor = app().Form6.IfLoaded();
    if (!editor)
        return;
    QString record;
    if (!TargetRecord(editor->Target(), record))
        return;
    editor->Label4.SetVisible(true);
    QString rebuilt;
    if (!RebuiltRecord(record, BuildSentenceMarkup(editor->Text2.Text()), ToRecordText(editor->Text3.Text()),
                       rebuilt) ||
        !WriteReplacedRecords(editor->Target().index, 1, {rebuilt})) {
        editor->Label4.SetVisible(false);
        return;
    }
    editor->EndEditing();
    editor->Hide();
    ReloadAt(w.f);
    platform::MsgBox(QStringLiteral("句子修改完毕"), platform::vbInformation, QStringLiteral("提示"));
}
