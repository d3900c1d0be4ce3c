#include "records/records.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/records.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "records/count_tag.h"

namespace {
const QString kTagOn = QStringLiteral("隐藏句子学习次数");

// Where the tag goes on the screen (twips) and whether it shows there; a mode without a sentence
// anchor leaves it where it stands, hidden.
struct TagPlace
{
    bool placed = false;
    double left = 0, top = 0;
    bool shown = false;
};

// The tag is a window of its own, above every panel of the main window: while the exam centre or
// the timing editor is open over the text it stays hidden, as opening them hid it, and so it does
// while word dictation's hint-button tip stands over the sentence, whose text it would cover.
bool FloatingPanelOpen(Form1& w)
{
    return w.Picture7(kExamCentre).Visible() || w.Picture7(kTimingEditor).Visible() ||
           w.dictation.HintButtonTipShown();
}

// The tag shows only while it lies wholly inside its page's visible frame, from top to bottom.
bool InsideViewport(double top, double height, double viewportTop, const platform::PictureBox& viewport)
{
    return viewportTop <= top && top + height <= viewportTop + viewport.Height();
}

// After the last word of the sentence-study panel, at the word's middle height; a word that ends
// with a blank has the tag drawn back over that blank.
TagPlace BesideSentence(Form1& w, double H)
{
    const double r = w.DpiRatio;
    const platform::Label& A = w.SenWordLabel(w.SenWordCount);
    const double gap = A.Caption().endsWith(u' ') ? -60 * r : 90 * r;
    return {true, w.Left() + w.SenModePicture.Left() + A.Left() + A.Width() + gap,
            w.Top() + w.SenModePicture.Top() + A.Top() + A.Height() / 2 - H / 2 - 15 * r, true};
}

// Beside the top right corner of free spelling's sentence box. The box here is drawn with its
// frame line at its edge, so the tag, a window above it, starts 45r past that edge instead of on
// it: standing over the line it would cut it.
TagPlace BesideTypingBox(Form1& w)
{
    const double r = w.DpiRatio;
    const platform::RichTextBox& B = w.RichTextBox2;
    return {true, w.Left() + w.SenModePicture.Left() + B.Left() + B.Width() + 45 * r,
            w.Top() + w.SenModePicture.Top() + B.Top() + 60 * r, true};
}

// After the current sentence's note icon in the full text, further right when the icon shows;
// the page scrolls inside its frame, so the page's top enters the tag's top.
TagPlace InFullText(Form1& w, double H)
{
    const double r = w.DpiRatio;
    const platform::Image& C = w.NoteImage(w.f);
    const double viewportTop = w.Top() + w.AllWordModePicture.Top() + w.AllWordTextPicture.Top();
    TagPlace place{true, w.Left() + w.AllWordModePicture.Left() + C.Left() + (C.Visible() ? 210 * r : 105 * r),
                   viewportTop + w.AllWordMainPicture.Top() + C.Top() + w.AllWordTextLabel(1).Height() / 2 - H / 2 -
                       15 * r};
    place.shown = InsideViewport(place.top, H, viewportTop, w.AllWordTextPicture);
    return place;
}

// After the current sentence's box on the recall page.
TagPlace OnTextPage(Form1& w, double H)
{
    const double r = w.DpiRatio;
    const platform::EditLine& D = w.Text2(w.f);
    const double viewportTop = w.Top() + w.AllWordModePicture.Top() + w.TextPicture.Top();
    TagPlace place{true, w.Left() + w.AllWordModePicture.Left() + D.Left() + D.Width() + 60 * r,
                   viewportTop + w.MainPicture.Top() + D.Top() + 30 * r};
    place.shown = InsideViewport(place.top, H, viewportTop, w.TextPicture);
    return place;
}

TagPlace PlaceOfTag(Form1& w, double H)
{
    switch (w.ModeIndex) {
    case SentenceStudyMode:
    case WordDictationMode:
    case SentenceRecallMode:
    case WordFillInMode:
    case OrderingMode:
    case ReverseDictationMode: return BesideSentence(w, H);
    case SentenceTypingMode: return BesideTypingBox(w);
    case FullTextMode: return app().Form2().ShowNumForm.Enabled ? InFullText(w, H) : TagPlace{};
    case TextRecallMode: return OnTextPage(w, H);
    default: return {};
    }
}
}  // namespace

// The count between the brackets ("0" for a sentence never counted), the window ending after the
// closing bracket. Place and visibility stay as they are.
void Records::RefreshStudyCountTag(const QString& record)
{
    const double r = w.DpiRatio;
    Form32& tag = app().Form32();
    const QString count = RecordField(record, 14);
    tag.Label2.SetCaption(count.isEmpty() ? QStringLiteral("0") : count);
    platform::Label& close = tag.Label1(Form32::kCloseBracket);
    close.SetLeft(tag.Label2.Left() + tag.Label2.Width() + 30 * r);
    tag.SetWidth(close.Left() + close.Width() + 30 * r);
}

// The tag follows the current sentence of the mode shown. With the option off it is hidden and
// the focus stays where it is; otherwise the focus goes back to the mode's input control.
// Until the lesson loads the tag's window there is no tag to place: the lesson places it as it
// loads it, and loading it here, before the first paint, would load the face it is drawn in.
void Records::SetNumForm()
{
    Form32* tag = app().Form32.IfLoaded();
    if (app().Form2().ShowNumForm.Caption != kTagOn) {
        if (tag)
            tag->SetVisible(false);
        return;
    }
    if (tag) {
        const TagPlace place = PlaceOfTag(w, tag->Height());
        if (place.placed)
            tag->Move(place.left, place.top);
        tag->SetVisible(place.shown && !FloatingPanelOpen(w));
    }
    w.modes.SetFoc();
}

// A double click on a speaker icon of the full text shows the tag's study count in a message box.
void Records::StudyCountBoxJob()
{
    w.Timer25(kStudyCountBoxJob).SetEnabled(false);
    platform::MsgBox(app().Form32().Label2.Caption(), platform::vbOKOnly);
}
