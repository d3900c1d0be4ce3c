/*
 * Fills the study panels with the current sentence's English, Chinese and note, then sizes and
 * places those lines and the controls around them. SetSentenceTexts writes the main English label,
 * and later steps read captions and boxes back from labels set before them, so the order in
 * ShowCurrentSen matters. WrapEnglishLines leaves SenLineWidth for the Chinese lines and
 * WriteLineWidth for the typing box. UnderlineSentence leaves SenTokenBase, from which
 * SizeTypingBoxAndTimes finds the sentence's first token.
 */
#include "sentence/sentence.h"

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "video/subtitle_bar.h"

namespace {
const QString kTimes = QStringLiteral("Times New Roman");
const QString kArial = QStringLiteral("Arial");

// A line wider than the wrap width is cut to it, as many lines tall as its one-line width needs.
void WrapToWidth(platform::Label& label, double wrapWidth, double lineHeight, double r)
{
    // Auto-size comes first so that Width is the width of the text on one line, not the box left
    // by the previous sentence.
    label.SetAutoSize(true);
    if (label.Width() <= wrapWidth)
        return;
    // The extra 45 leaves room for lines that break early. At scale 1 and wrap width 1000, a text
    // 1980 wide gives 2025, so 2 whole widths and 3 lines; without the 45 it would get only 2.
    qint64 lines = 0;
    if (!IntDiv(label.Width() + 45 * r, wrapWidth, lines))
        return;
    // Auto-size has to be off before the box is set, or the label would keep fitting itself to its
    // text.
    label.SetAutoSize(false);
    label.SetHeight(double(lines + 1) * lineHeight);
    label.SetWidth(wrapWidth);
}
}  // namespace

// Without a record the line is emptied, because the label for f may still hold an earlier lesson's
// text. CopySentenceTexts and WrapEnglishLines both work from this label.
void Sentence::SetSentenceTexts()
{
    w.SenEnglishTextLabel.SetCaption(CurrentRecord().isEmpty() ? QString() : w.EnglishTextLabel(w.f).Caption());
}

// The Chinese line and its copies, the free-spelling sentence shown or masked, the note.
void Sentence::CopySentenceTexts()
{
    const QString english = w.SenEnglishTextLabel.Caption();
    w.SenChineseLabel.SetCaption(CurrentRecord().isEmpty() ? QString() : w.ChineseTextLabel(w.f).Caption());
    const QString chinese = w.SenChineseLabel.Caption();
    app().Form15().Label2.SetCaption(chinese);
    w.MiniChineseTextLabel.SetCaption(chinese);
    w.MiniChineseTextLabel.SetAutoSize(true);
    w.VoiceEnglishTextLabel.SetCaption(english);
    w.VoiceChineseTextLabel.SetCaption(chinese);
    w.Label1(kReverseChinese).SetCaption(chinese);
    Form2& menus = app().Form2();
    // The menu caption names what the next click does, so it offers to show the English while it
    // is masked and to hide it while it is plain.
    if (w.WriteEnglishCheck == 0) {
        w.dictation.SetWriteSenEnglishLabel();
        menus.SetEnglishText.Caption = QStringLiteral("显示英文");
    } else {
        w.WriteSenEnglishLabel.SetCaption(english);
        w.RichTextBox2.SetText(english);
        menus.SetEnglishText.Caption = QStringLiteral("隐藏英文");
    }
    w.notebook.ShowSentenceNote(Trim(w.S3));
    // The picture for an empty note depends on the note box's text, so this test follows the call
    // that shows the note.
    w.NoneNotePicture.SetVisible(w.SenChineseCheck == 1 && w.SenNoteText.Text().isEmpty());
}

void Sentence::WrapEnglishLines()
{
    const double r = w.DpiRatio;
    // The menu caption doubles as the full-screen state: while it still offers full-screen play,
    // the text panel sets the width, otherwise Picture8 does. Changing that caption's wording
    // changes this test too.
    const bool fullScreenOff = app().Form2().AllScreen.Caption == QStringLiteral("全屏播放");
    w.SenLineWidth = (fullScreenOff ? w.TextPicture.Width() : w.Picture8.Width()) - 800 * r;
    WrapToWidth(w.SenEnglishTextLabel, w.SenLineWidth, w.Label1(kEnglishFontLabel).Height(), r);
    // The copy takes the box after wrapping, so both panels break the sentence at the same width.
    w.VoiceEnglishTextLabel.SetWidth(w.SenEnglishTextLabel.Width());
    w.VoiceEnglishTextLabel.SetHeight(w.SenEnglishTextLabel.Height());
    w.VoiceEnglishTextLabel.SetFontSize(w.SenEnglishTextLabel.FontSize());
    w.WriteLineWidth = w.TextPicture.Width() - 760 * r;
    w.dictation.SetWriteSenLayout();
    // The font is switched before FitSentenceBox, so that the box is fitted to the font finally
    // shown.
    if (w.WriteEnglishCheck == 1 && w.WriteSenEnglishLabel.FontName() == kTimes) {
        w.WriteSenEnglishLabel.SetFontName(kArial);
        w.RichTextBox2.SetFontName(kArial);
    }
    w.dictation.FitSentenceBox();
}

// The Chinese line stands 135 below the sentence's last word label, the note box under it, and
// the other panels' lines follow.
void Sentence::PlaceChineseLines()
{
    const double r = w.DpiRatio;
    platform::Label& chinese = w.SenChineseLabel;
    // LoadSenWords has set SenWordCount by now. A sentence without tokens leaves it 0, and the
    // template label 0 then serves as the last word.
    platform::Label& last = w.SenWordLabel(w.SenWordCount);
    chinese.SetTop(last.Top() + last.Height() + 135 * r);
    w.SoundChineseModePicture.SetTop(chinese.Top());
    w.SoundChineseModePicture.SetHeight(w.ClickWordModePicture.Height() - w.SoundChineseModePicture.Top() - 550 * r);
    w.Label1(kReverseChinese).SetTop(chinese.Top());
    // The wrapping settles the Chinese line's height, so everything placed under it or copying its
    // size comes after this call.
    WrapToWidth(chinese, w.SenLineWidth, w.Label1(kChineseFontLabel).Height(), r);
    w.VoiceChineseTextLabel.SetWidth(chinese.Width());
    w.VoiceChineseTextLabel.SetHeight(chinese.Height());
    w.SenNoteText.SetTop(chinese.Top() + chinese.Height() + 155 * r);
    w.NoneNotePicture.SetTop(w.SenNoteText.Top());
    w.Label1(kNoteCaption).SetTop(w.SenNoteText.Top());
    w.SenNoteCheckImage.SetTop(w.Label1(kNoteCaption).Top());
    w.words.SetCnTop();
    platform::Label& writeChinese = w.WriteSenChineseLabel;
    writeChinese.SetTop(w.WriteSenEnglishLabel.Top() + w.WriteSenEnglishLabel.Height() + 125 * r);
    // The note box fills the panel down to 690 above its bottom: at scale 1, a panel 8000 high and
    // a box top of 3000 give a height of 4310.
    w.SenNoteText.SetHeight(w.SenModePicture.Height() - w.SenNoteText.Top() - 690 * r);
    writeChinese.SetHeight(chinese.Height());
    writeChinese.SetWidth(chinese.Width());
    w.Label1(kTypingChineseCaption).SetTop(writeChinese.Top());
    // The tick box is centred on the first text line, not on the whole wrapped label. With a line
    // height of 300 and an image height of 200, it starts 150 - 100 - 15 = 35 below the label's
    // top.
    w.ChineseCheckImage.SetTop(w.Label1(kChineseFontLabel).Height() / 2 - w.ChineseCheckImage.Height() / 2 +
                               writeChinese.Top() - 15 * r);
    w.WriteText.SetTop(writeChinese.Top() + writeChinese.Height() + 110 * r);
    w.Label1(kTypingBoxCaption)
        .SetTop(w.Label1(kEnglishFontLabel).Height() / 2 - w.Label1(kTypingBoxCaption).Height() / 2 +
                w.WriteText.Top());
    w.Label1(kTypingBoxCaption2).SetTop(w.Label1(kTypingBoxCaption).Top() - 15);  // 15 twips, not scaled
}

// Runs after PlaceChineseLines, since the Chinese lines of the two word panels copy the position
// and size settled there. The progress text reads like "3 / 12".
void Sentence::ShowProgressAndCounters()
{
    const QString progress = CStr(w.f) + QStringLiteral(" / ") + CStr(w.AllSenCount);
    for (int i :
         {kSentenceProgress, kReverseProgress, kTypingProgress, kRecallProgress, kDictationProgress, kOrderingProgress})
        w.Label1(i).SetCaption(progress);
    w.SenChineseLabel.SetVisible(w.SenChineseCheck != 0);
    for (platform::Label* counter : {&w.WrongCountLabel, &w.NextCueCountLabel, &w.WordCueCountLabel})
        counter->SetCaption(QStringLiteral("0"));
    w.SenFractionLabel.SetCaption(QStringLiteral("100"));
    w.wordcard.HideCard();
    const platform::Label& chinese = w.SenChineseLabel;
    w.WriteWordChineseLabel.SetCaption(chinese.Caption());
    w.WriteWordChineseLabel.Move(w.WriteWordChineseLabel.Left(), chinese.Top() + 30 * w.DpiRatio, chinese.Width(),
                                 chinese.Height());
    w.ClickWordChineseLabel.SetCaption(chinese.Caption());
    w.ClickWordChineseLabel.Move(w.ClickWordChineseLabel.Left(), chinese.Top(), chinese.Width(), chinese.Height());
}

// The current sentence's tokens are underlined in the full text, the previous sentence's end token
// not; SenTokenBase is that end token (0 for the first sentence, one past the last token when f
// has none).
void Sentence::UnderlineSentence()
{
    // The lines of the whole text are cleared first, since the sentence shown before may have been
    // anywhere in it.
    for (int k = 1; k <= w.AllWordCount; ++k)
        w.AllWordLine(k).SetVisible(false);
    int sentence = 0;
    for (int j = 1; j <= w.AllWordCount; ++j) {
        // A token starting with "#" closes a sentence, and the count goes up only on such tokens.
        // With closing tokens at 4 and 7, sentence 2 is found at j = 7, tokens 6 and 5 are
        // underlined, and the walk back stops at 4, which becomes SenTokenBase.
        if (!w.AllWordTextLabel(j).Caption().startsWith(u'#') || ++sentence != w.f)
            continue;
        int k = j - 1;
        for (; k >= 1; --k) {
            if (w.AllWordTextLabel(k).Caption().startsWith(u'#'))
                break;
            w.AllWordLine(k).SetVisible(true);
        }
        w.SenTokenBase = qMax(k, 0);
        return;
    }
    // One past the end makes SenTokenBase + 1 exceed AllWordCount, which SizeTypingBoxAndTimes
    // checks before it touches a token label.
    w.SenTokenBase = w.AllWordCount + 1;
}

// Picture8 takes the height that Picture4 and a margin leave, and Picture9 is centred in it, 60
// lower. Heights of 5000 and 3000 give 2500 - 1500 + 60 = 1060 at scale 1. If a division fails,
// Picture9 keeps its top.
void Sentence::SizeVideoArea()
{
    const double r = w.DpiRatio;
    w.Picture8.SetHeight(w.VideoModePicture.Height() - w.Picture4.Height() - 520 * r);
    qint64 outer = 0, inner = 0;
    if (IntDiv(w.Picture8.Height(), 2, outer) && IntDiv(w.Picture9.Height(), 2, inner))
        w.Picture9.SetTop(double(outer - inner) + 60 * r);
}

// The width of the sentence-study label places all four labels, so they share one left edge; it is
// read after the progress text has been set.
void Sentence::PlaceProgressLabels()
{
    const double left = w.SenModePicture.Width() - w.Label1(kSentenceProgress).Width() - 270 * w.DpiRatio;
    for (int i : {kSentenceProgress, kReverseProgress, kRecallProgress, kTypingProgress})
        w.Label1(i).SetLeft(left);
}

void Sentence::PlaceEnglishCheck()
{
    w.EnglishCheckImage.SetTop(640 * w.DpiRatio + w.Label1(kEnglishFontLabel).Height() / 2 -
                               w.EnglishCheckImage.Height() / 2);
    w.Label1(kTypingEnglishCaption).SetTop(w.EnglishCheckImage.Top());
}

// The typing box of free spelling, the key-sentence icon and the sentence-time boxes.
void Sentence::SizeTypingBoxAndTimes()
{
    // The width comes from WrapEnglishLines and the top from PlaceChineseLines, so both must have
    // run for this sentence.
    const double r = w.DpiRatio;
    w.WriteText.SetWidth(w.WriteLineWidth - 60 * r);
    w.WriteText.SetHeight(w.WriteModePicture.Height() - w.WriteText.Top() - 780 * r);
    w.LastClickHintWord = 0;
    w.Picture7(kTypingDoneTip).SetVisible(false);
    w.WriteText.SetText(QString());
    // A key sentence's tokens are opaque; with no token to test the icon shows, as the old
    // failing test did.
    const bool hasToken = w.SenTokenBase + 1 <= w.AllWordCount;
    w.IconImage(kKeySentenceIcon)
        .SetVisible(!hasToken || w.AllWordTextLabel(w.SenTokenBase + 1).BackStyle() == platform::vbOpaque);
    // The boxes show seconds with either engine. With the backup engine, S1 and S2 hold
    // milliseconds, so a stored 12.5 became 12500 and is divided back to 12.5.
    QString start = w.S1, end = w.S2;
    if (BackupEngine()) {
        start = CStr(Val(w.S1) / 1000);
        end = CStr(Val(w.S2) / 1000);
    }
    w.Text1(kTimingStartBox).SetText(start);
    w.Text1(kTimingEndBox).SetText(end);
    w.EditStartTime = start;
    w.EditEndTime = end;
}
