#include "layout/layout.h"

#include <utility>

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "notebook/notebook_course.h"
#include "video/subtitle_bar.h"

namespace {
double HalfWhole(double a)
{
    qint64 q = 0;
    IntDiv(a, 2, q);
    return double(q);
}
}  // namespace

// The right-hand frame pieces to the front again and the divider's height.
void Layout::LayFrameEdges()
{
    const double H = w.Height(), r = w.DpiRatio;
    w.Image14(0).ZOrder();
    w.Label1(kRightResizeStrip).ZOrder();
    w.Image9(1).ZOrder();
    w.Label1(kPaneDivider).SetHeight(H - w.Label1(kPaneDivider).Top() - 405 * r);
}

// The frame's edges, the typing box, the hint panel of reverse dictation and the markers of the
// word being worked on.
void Layout::LayTypingBoxAndMarkers()
{
    const double H = w.Height(), r = w.DpiRatio;
    LayFrameEdges();
    w.WriteText.SetWidth(w.WriteLineWidth - 60 * r);
    w.WriteText.SetHeight(w.WriteModePicture.Height() - w.WriteText.Top() - 780 * r);
    w.Label1(kReverseKeyHelp).SetTop(w.Label1(kReverseHint).Top());
    if (w.ModeIndex == ReverseDictationMode)
        LayReverseDictationHints();
    if (w.BackLabel.Exists(w.BackWordIndex) && w.BackWordIndex > 0) {
        const platform::Label& word = w.BackLabel(w.BackWordIndex);
        w.Picture7(kReversePointer).Move(word.Left() + word.Width() / 2 - 30 * r, word.Top() + word.Height() + 15 * r);
    }
    w.dictation.SetBackXY();
    if (w.OrderLabel.Exists(w.OrderExpectIndex) && w.OrderExpectIndex > 0) {
        const platform::Label& slot = w.OrderLabel(w.OrderExpectIndex);
        w.Label1(kOrderingMarker)
            .Move(slot.Left() + slot.Width() / 2 - 60 * r, slot.Top() + slot.Height() / 2 - 60 * r);
    }
    w.Picture7(kVideoLastSentenceTip).SetTop(H - 550 * r);
    if (w.ShowClickLabel.Exists(w.SenTestWordCount) && w.SenTestWordCount > 0) {
        const platform::Label& pool = w.ShowClickLabel(w.SenTestWordCount);
        w.Label1(kOrderingChineseLine).SetTop(pool.Top() + pool.Height() + 150 * r);
        w.Label1(kOrderingChineseMask).SetTop(w.Label1(kOrderingChineseLine).Top());
    }
    w.sentence.SetChineseLabel();
    w.Picture7(kReverseInputArea)
        .SetTop(w.Label1(kReverseChineseLine).Top() + w.Label1(kReverseChineseLine).Height() + 45 * r);
    w.Picture7(kVideoPanelTip).SetTop(H - 565 * r);
}

// The hint panel of reverse dictation sits under the input box, its right edge kept 180r inside
// the window.
void Layout::LayReverseDictationHints()
{
    const double W = w.Width(), r = w.DpiRatio;
    platform::PictureBox& hints = w.WordCuePicture;
    hints.SetLeft(w.BackModePicture.Left() + w.Picture7(kReverseInputArea).Left() + w.BackText.Left() - 15);
    hints.SetTop(w.Picture7(kReverseInputArea).Top() + 2160 * r);
    if (float(hints.Left() + hints.Width()) > float(W - 180 * r))
        hints.SetLeft(W - hints.Width() - 180 * r);
}

// The first sentence's icons and number, the new-word list, the banners under the sentence lines,
// then the toolbar, the video window and the subtitle bar; last the exam banner, centred.
void Layout::LayFullTextAndClosingSteps()
{
    const double W = w.Width(), r = w.DpiRatio;
    PlaceFirstSentenceIcons();
    w.Label1(kWordBrowseProgress).Move(w.Label1(kFillInProgress).Left(), w.Label1(kFillInProgress).Top());
    LayNewWordList();
    w.words.SetWordTop();
    w.Picture7(kDictationDoneBanner).SetTop(w.SenChineseLabel.Top() + w.SenChineseLabel.Height() + 180 * r);
    w.Picture7(kTypingDoneTip).SetTop(w.WriteText.Top() + w.RichTextBox2.Height() + 140 * r);
    w.Picture7(kEndTip).SetLeft(w.SenModePicture.Left());
    w.Picture7(kFirstSentenceTip).SetLeft(w.SenModePicture.Left());
    SetOptionPicture();
    w.Picture4.SetLeft(HalfWhole(w.VideoModePicture.Width()) - HalfWhole(w.Picture4.Width()));
    w.video.SetMovieSize();
    if (w.ModeIndex == VideoMode) {
        w.VideoLayoutMark = VideoMode;
        app().Form15().SetVisible(true);
    }
    if (w.CurrentBook == NotebookCourse())
        w.video.SetNoteTreeView();
    w.IconImage(kFullTextBarIcon).SetTop(w.IconImage(kSentenceBarIcon).Top());
    w.Label1(kFullTextHint).SetTop(w.Label1(kSentenceHint).Top());
    w.Label1(kFullTextKeyHelp).SetTop(w.Label1(kFullTextHint).Top());
    PlaceKeyHelpLinks();
    if (w.Picture7(kOrderingDoneBanner).Visible())
        w.Picture7(kOrderingPool)
            .SetTop(w.Picture7(kOrderingDoneBanner).Top() + w.Picture7(kOrderingDoneBanner).Height() + 60 * r);
    else
        w.Picture7(kOrderingPool)
            .SetTop(w.Label1(kOrderingChineseLine).Top() + w.Label1(kOrderingChineseLine).Height() + 135 * r);
    w.dictation.SetUseNum();
    w.Picture7(kExamBanner).SetLeft(W / 2 - w.Picture7(kExamBanner).Width() / 2);
}

// Each "更多" link stands 30r after its hint line, whose width is measured in the window's own
// fonts: a place scaled from the design's could reach into the line.
void Layout::PlaceKeyHelpLinks()
{
    const std::pair<int, int> links[] = {{kFullTextKeyHelp, kFullTextHint}, {kDictationKeyHelp, kDictationKeysHint},
                                         {kFillInKeyHelp, kFillInKeysHint}, {kReverseKeyHelp, kReverseHint},
                                         {kTypingKeyHelp, kTypingHint}};
    for (const auto& [link, hint] : links)
        w.Label1(link).SetLeft(w.Label1(hint).Left() + w.Label1(hint).Width() + 30 * w.DpiRatio);
}

// The first sentence's speaker icon is centred on the first text line, 15r higher; the sentence
// page's icon and the sentence number follow it.
void Layout::PlaceFirstSentenceIcons()
{
    const double r = w.DpiRatio;
    platform::Image& voice = w.AllVoiceImage(1);
    const platform::Label& first = w.AllWordTextLabel(1);
    voice.SetTop(first.Height() / 2 - voice.Height() / 2 + first.Top() - 15 * r);
    w.HornImage(1).SetTop(voice.Top() - 15 * r);
    w.SenNumLabel(1).SetTop(voice.Top() - 15 * r);
    w.SenNumLabel(1).SetLeft(w.SenNumLabel(0).Left() - 75 * r);
}

void Layout::LayNewWordList()
{
    const double r = w.DpiRatio;
    w.Label1(kWordListRightEdge).SetLeft(w.AllWordMainPicture.Width());
    w.WordListPicture.SetWidth(w.Label1(kWordListRightEdge).Left() + 30 * r);
    w.WordLineLabel(0).SetWidth(w.WordListPicture.Width() - 90 * r);
    w.Label1(kWordListBar).SetWidth(w.WordListPicture.Width());
    w.Label1(kWordListHeader).SetWidth(w.WordLineLabel(0).Width());
    if (w.WordListCount <= 0)
        return;
    for (int i = 1; i <= w.WordEnglishLabel.UBound(); ++i)
        w.WordLineLabel(i).SetWidth(w.WordListPicture.Width() - 90 * r);
}
