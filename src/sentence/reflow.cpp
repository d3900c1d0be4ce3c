#include "sentence/sentence.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "sentence/word_layout.h"
#include "wordcard/level_tip.h"

namespace {
void TakeBox(platform::Control& to, const platform::Control& from, double top)
{
    to.Move(from.Left(), top, from.Width(), from.Height());
}
}  // namespace

// The word rows laid out again for the panels' new widths; captions, colours, masks and
// visibility stay as they are. Wrapped lines of the sentence-study panel stand 30 apart here.
void Sentence::SetSenWordPos()
{
    const double r = w.DpiRatio;
    for (int n = 1; n <= w.SenWordCount; ++n) {
        PlaceAfter(w.SenWordLabel, n, w.SenModePicture.Width() - 300 * r, 30 * r);
        PlaceAfter(w.RecordWordLabel, n, w.VoiceModePicture.Width() - 500 * r, 0);
        const platform::Label& source = w.SenWordLabel(n);
        for (platform::Label* copy : {&w.ClickWordLabel(n), &w.WriteWordLabel(n), &w.CurrentWordSenLabel(n),
                                      &w.OrderLabel(n), &w.BackLabel(n)})
            copy->Move(source.Left(), source.Top());
        Underline(w.ClickWordLine(n), w.ClickWordLabel(n));
        Underline(w.OrderLine(n), w.ClickWordLabel(n));
        Underline(w.WriteWordLine(n), w.WriteWordLabel(n));
    }
    ReflowPool();
    const platform::Label& last = w.SenWordLabel(w.SenWordCount);
    platform::PictureBox& badge = w.Picture7(kReverseScoreBadge);
    badge.Move(last.Left() + last.Width() + 30 * r, -800);
    platform::Image& icon = w.IconImage(kKeySentenceIcon);
    icon.Move(badge.Left(), last.Top() + last.Height() / 2 - icon.Height() / 2 - 15);
    w.WriteWordText.Move(w.WriteWordLabel(w.WriteWordIndex).Left(), w.WriteWordLabel(w.WriteWordIndex).Top());
    ReplaceDictationHelpers();
}

// The ordering pool keeps its order: its first row under the sentence's first token, words 180
// apart, further rows 60 below.
void Sentence::ReflowPool()
{
    const double r = w.DpiRatio;
    const platform::Label& lastOrder = w.OrderLabel(w.SenWordCount);
    w.ShowClickLabel(0).SetTop(lastOrder.Top() + lastOrder.Height() + 140 * r);
    w.ShowClickLabel(1).Move(w.OrderLabel(1).Left(), w.ShowClickLabel(0).Top());
    std::vector<platform::Windowless*> raised;
    for (int k = 2; k <= w.SenWriteWordCount; ++k) {
        platform::Label& prev = w.ShowClickLabel(k - 1);
        platform::Label& label = w.ShowClickLabel(k);
        label.Move(prev.Left() + prev.Width() + 180 * r, prev.Top());
        raised.push_back(&label);
        if (label.Left() + label.Width() > w.OrderModePicture.Width() - 300 * r && EndsWithLetter(label.Caption()))
            label.Move(w.ShowClickLabel(1).Left(), prev.Top() + prev.Height() + 60 * r);
    }
    platform::RaiseInOrder(raised);
}

// The word-level tip beside the dictation box, and the hint panel under its word, kept on the
// window.
void Sentence::ReplaceDictationHelpers()
{
    const double r = w.DpiRatio;
    if (w.ModeIndex == WordDictationMode) {
        w.Timer25(kDictationLevelTipJob).SetEnabled(true);
        w.layout.PlaceLevelTipByTypingBox();
        if (w.TM50 == QStringLiteral("1") && w.WriteWordText.Visible())
            app().Form26().SetVisible(true);
        w.modes.SetFoc();
    }
    if (w.ModeIndex == WordDictationMode || w.ModeIndex == SentenceRecallMode) {
        platform::PictureBox& cue = w.WordCuePicture;
        const platform::Label& word = w.ClickWordLabel(w.CueWordIndex);
        cue.Move(w.BackModePicture.Left() + word.Left(), word.Top() + word.Height() + 1700 * r);
        if (cue.Left() + cue.Width() > w.Width() - 180 * r)
            cue.SetLeft(w.Width() - cue.Width() - 180 * r);
    }
}

// The plain and masked Chinese lines of the practice panels take the box of their reference
// line; the ordering panel's stand 150 below the last row of its pool.
void Sentence::SetChineseLabel()
{
    const double r = w.DpiRatio;
    const platform::Label& chinese = w.SenChineseLabel;
    for (int i : {kSentenceChineseMask, kReverseChineseLine, kReverseChineseMask, kFillInChineseLine,
                  kFillInChineseMask, kRecallChineseMask})
        TakeBox(w.Label1(i), chinese, chinese.Top());
    TakeBox(w.Label1(kDictationChineseMask), chinese, w.WriteWordChineseLabel.Top());
    const platform::Label& pool = w.ShowClickLabel(w.SenWriteWordCount);
    for (int i : {kOrderingChineseLine, kOrderingChineseMask})
        TakeBox(w.Label1(i), chinese, pool.Top() + pool.Height() + 150 * r);
    TakeBox(w.Label1(kWordBrowseChineseMask), w.VoiceChineseTextLabel, w.VoiceChineseTextLabel.Top());
}
