#include "dictation/dictation.h"
#include "dictation/screen_handlers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <QFontMetricsF>
#include <QSizeF>
#include <QTextDocument>

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/strings.h"
#include "dictation/word_box.h"
#include "dispatch/controls.h"
#include "modes/controls.h"
#include "modes/panel_bars.h"
#include "lesson/panel_elements.h"
#include "menus/menu_holder.h"
#include "platform/color.h"
#include "platform/screen.h"
#include "platform/sounds.h"
#include "platform/vb.h"
#include "textview/text_rules.h"
#include "wordcard/controls.h"
#include "wordcard/word_card.h"

namespace {
constexpr int kTypingDoneText = 92;  // Label1 the message of the free-spelling completion banner
constexpr int kTypingDoneFrame = 25;  // ModeShape the frame of that banner
constexpr int kEnterKey = 13, kBackslashKey = 92;

// Only the 26 Latin letters of either case count; accented and full-width letters do not.
bool IsLetter(QChar c)
{
    const char16_t lower = c.toLower().unicode();
    return lower >= u'a' && lower <= u'z';
}

QString LettersOf(const QString& text)
{
    QString letters;
    for (QChar c : text)
        if (IsLetter(c))
            letters += c.toLower();
    return letters;
}

// Design places of the panel's rows (twips at 96 dpi): the show/hide images, the captions beside
// the rows, and the sentence and Chinese lines. The typing box stands under the sentence box's
// frame; as wide as the layout makes it, it ends inside the panel's frame only from this left.
constexpr double kCheckImageLeft = 45, kRowCaptionLeft = 285, kLineLeft = 900;
}  // namespace

// The sentence box stands over the sentence label with its text where the label's is: as wide
// as the label (and its text on one line while that fits in the panel), as high as its text
// takes at that width, plus what the box keeps around its text (its frame and its document's
// margin), so that no line is cut.
void Dictation::FitSentenceBox()
{
    const platform::Label& label = w.WriteSenEnglishLabel;
    platform::RichTextBox& box = w.RichTextBox2;
    const double r = w.DpiRatio;
    const std::unique_ptr<QTextDocument> text = box.TextLayout();
    if (!text) {
        box.Move(label.Left(), label.Top(), label.Width() + 60 * r, label.Height());
        w.WriteText.SetLeft(box.Left());
        return;
    }
    const double tx = platform::Screen::TwipsPerPixelX(), ty = platform::Screen::TwipsPerPixelY();
    const double margin = text->documentMargin(), frame = box.FrameWidth();
    text->setTextWidth(-1);
    const double room = (w.TextPicture.Width() - 760 * r - label.Left()) / tx;
    const double width = std::ceil(
        std::max((label.Width() + 60 * r) / tx + 2 * margin, std::min(text->size().width(), room)));
    text->setTextWidth(width);
    const double height = std::ceil(std::max(label.Height() / ty + 2 * margin, text->size().height()));
    box.Move(label.Left() - (margin + frame) * tx, label.Top() - (margin + frame) * ty, (width + 2 * frame) * tx,
             (height + 2 * frame) * ty);
    w.WriteText.SetLeft(box.Left());
}

namespace {
void PlaySound(const char* name)
{
    platform::sndPlaySound(ProgramPath(QStringLiteral("\\SETTING\\Sound\\") + QString::fromUtf8(name)));
}

// The bar of free spelling beside its two sentence buttons: caption, tooltip and place (twips).
struct SpellingButton
{
    int index;
    const char16_t* caption;
    double left;
};
constexpr SpellingButton kSpellingBar[] = {
    {0, u"朗读", 2445}, {4, u"删除", 3630}, {5, u"填写", 4815}, {1, u"重置", 6000}};

// The sentence box over its sizing label, the Chinese line, the typing box, their captions and
// the two show/hide images, in rows under the bar; the layout sets the rows' tops per sentence.
void DesignSentenceLines(Form1& w)
{
    platform::PictureBox& panel = w.WriteModePicture;
    const struct {
        int index;
        const char16_t* caption;
        double top;
    } captions[] = {{kTypingEnglishCaption, u"英文：", 660}, {kTypingChineseCaption, u"中文：", 1200},
                    {kTypingBoxCaption, u"拼写：", 1700}, {kTypingBoxCaption2, u"", 1685}};
    LoadOnPanel(w.Label1, {kTypingEnglishCaption, kTypingChineseCaption, kTypingBoxCaption, kTypingBoxCaption2}, panel,
                true);
    for (const auto& c : captions) {
        w.Label1(c.index).SetCaption(QString::fromUtf16(c.caption));
        w.Label1(c.index).Move(kRowCaptionLeft, c.top);
    }
    for (platform::Image* image : {&w.EnglishCheckImage, &w.ChineseCheckImage}) {
        image->SetContainer(&panel);
        image->Move(kCheckImageLeft, image == &w.EnglishCheckImage ? 680 : 1220, 195, 195);
        image->SetVisible(true);
    }
    w.WriteSenEnglishLabel.SetContainer(&panel);
    w.WriteSenEnglishLabel.Move(kLineLeft, 600, 6000, 400);
    w.WriteSenEnglishLabel.SetVisible(false);
    w.RichTextBox2.SetContainer(&panel);
    w.RichTextBox2.Move(kLineLeft, 600, 6060, 400);
    w.RichTextBox2.SetVisible(true);
    // Its right click looks a word up: the box offers no edit menu of its own.
    w.RichTextBox2.SetNoContextMenu(true);
    w.WriteSenChineseLabel.SetContainer(&panel);
    w.WriteSenChineseLabel.Move(kLineLeft, 1200, 6000, 300);
    w.WriteSenChineseLabel.SetVisible(true);
    // The whole sentence is typed into one tall box: it starts at the top, beside its caption, and
    // wraps a long sentence instead of scrolling it out of sight. Enter checks and never breaks a line.
    w.WriteText.SetMultiLine(true);
    w.WriteText.SetContainer(&panel);
    w.WriteText.SetNoContextMenu(true);
    w.WriteText.SetNoInputMethod(true);
    w.WriteText.Move(kLineLeft, 1700, 6000, 1500);
    w.WriteText.SetVisible(true);
}

// The sentence hints follow the bar: the Chinese (F11) and the English (F10).
struct HintButton
{
    platform::CommandButton Form1::*button;
    const char16_t* caption;
    const char16_t* tip;
    double left;
};
constexpr HintButton kHintButtons[] = {{&Form1::CueChineseCommand, u"中文提示", u"快捷键：F11", 7185},
                                       {&Form1::CueEnglishCommand, u"英文提示", u"快捷键：F10", 8370}};

// The bar's places at a scale: the design's (1) or the screen's (DpiRatio); the buttons in order.
std::vector<platform::CommandButton*> PlaceSpellingBar(Form1& w, double scale)
{
    std::vector<platform::CommandButton*> row;
    const auto place = [&row, scale](platform::CommandButton& b, double left, double width) {
        b.Move(left * scale, 30 * scale, width * scale, 375 * scale);
        row.push_back(&b);
    };
    place(w.WriteSenBackCommand, 15, 1200);
    place(w.WriteModeCommand(2), 15, 1200);
    place(w.WriteSenNextCommand, 1230, 1200);
    place(w.WriteModeCommand(3), 1230, 1200);
    for (const SpellingButton& b : kSpellingBar)
        place(w.WriteModeCommand(b.index), b.left, 1170);
    for (const HintButton& h : kHintButtons)
        place(w.*h.button, h.left, 1170);
    return row;
}

void DesignSpellingPanel(Form1& w)
{
    platform::PictureBox& panel = w.WriteModePicture;
    for (platform::CommandButton* b : {&w.WriteSenBackCommand, &w.WriteSenNextCommand}) {
        b->SetContainer(&panel);
        b->SetVisible(true);
    }
    w.WriteSenBackCommand.SetCaption(QStringLiteral("上一句"));
    w.WriteSenNextCommand.SetCaption(QStringLiteral("下一句"));
    LoadOnPanel(w.WriteModeCommand, {1, 2, 3, 4, 5}, panel, true);
    w.WriteModeCommand(0).SetContainer(&panel);
    w.WriteModeCommand(0).SetVisible(true);
    // The look-alikes that stand in their places at the first and at the last sentence.
    w.WriteModeCommand(2).SetCaption(QStringLiteral("上一句"));
    w.WriteModeCommand(3).SetCaption(QStringLiteral("下一课"));
    DesignSentenceLines(w);
    for (const SpellingButton& b : kSpellingBar)
        w.WriteModeCommand(b.index).SetCaption(QString::fromUtf16(b.caption));
    for (const HintButton& h : kHintButtons) {
        platform::CommandButton& button = w.*h.button;
        button.SetContainer(&panel);
        button.SetCaption(QString::fromUtf16(h.caption));
        button.SetToolTipText(QString::fromUtf16(h.tip));
        button.SetVisible(true);
    }
    PlaceSpellingBar(w, 1);
    LoadOnPanel(w.Picture7, {kTypingDoneTip}, panel, false);
    platform::PictureBox& banner = w.Picture7(kTypingDoneTip);
    banner.SetBackColor(platform::RGB(255, 255, 225));
    // Over the typing box, where the typed sentence starts.
    banner.Move(kLineLeft, banner.Top(), 6000, 390);
    LoadOnPanel(w.Label1, {kTypingDoneText}, banner, true);
    w.Label1(kTypingDoneText).Move(90, 75);
    LoadOnPanel(w.ModeShape, {kTypingDoneFrame}, banner, true);
    w.ModeShape(kTypingDoneFrame).Move(0, 0, 6000, 390);
}
}  // namespace

namespace {
// The word of a right click in the sentence box lies strictly between these positions (1-based).
struct WordEdges
{
    int left, right;
};

WordEdges InstrSen(const QString& text, int pos);
int CompareTypedLetters(Form1& w, bool& right);
void MarkFirstMissedLetter(Form1& w);
void ShowSpellingBanner(Form1& w);
void CheckTypedSentence(Form1& w);
void WriteText_KeyPress(Form1& w, int& KeyAscii);
void SpellingNextSentence(Form1& w);
void WriteSenNextCommand_Click(Form1& w);
void WriteSenBackCommand_Click(Form1& w);
void WriteModeCommand_Click(Form1& w, int Index);
void WriteModeCommand_MouseDown(Form1& w, int Index, int Button);
void WriteModeCommand_MouseMove(Form1& w, int Index);
void WriteModeCommand_MouseUp(Form1& w, int Index, int);
void PauseOrOptions(Form1& w, int Button);
void WriteText_MouseDown(Form1& w, int Button);
void WriteText_MouseMove(Form1& w);
void EnglishCheckImage_Click(Form1& w);
void HideChineseLine(Form1& w);
void ChineseCheckImage_Click(Form1& w);
void WriteSenChineseLabel_Click(Form1& w);
void RichTextBox2_GotFocus(Form1& w);
void RichTextBox2_MouseMove(Form1& w);
int CharAt(Form1& w, double X, double Y);
void RichTextBox2_MouseUp(Form1& w, int Button, double X, double Y);
void LookUpClickedWord(Form1& w, int charIndex);
void WriteModePicture_MouseDown(Form1& w, int Button);
void WriteModePicture_MouseMove(Form1& w);
void WriteModePicture_MouseUp(Form1& w, int Button);
void WriteSetLabel_Click(Form1& w);

// The sentence cut into runs of word characters (letters and "-") and runs of anything else.
QStringList SentenceChunks(const QString& sentence)
{
    QStringList chunks;
    for (QChar c : sentence) {
        const bool word = IsLetter(c) || c == u'-';
        const bool same = !chunks.isEmpty() && !chunks.last().isEmpty() &&
                          (IsLetter(chunks.last()[0]) || chunks.last()[0] == u'-') == word;
        if (same)
            chunks.last() += c;
        else
            chunks << QString(c);
    }
    if (chunks.isEmpty())
        chunks << QString();
    return chunks;
}

// Width and height (twips) of the sentence wrapped in the sentence-study word font: a chunk that
// ends in a letter and passes the right limit starts a new line; other chunks never wrap.
QSizeF WrappedSentenceSize(Form1& w, const QString& sentence, double start, double limit)
{
    const QFontMetricsF& metrics = platform::CachedMetrics(w.SenWordLabel(0).Font());
    const double twips = platform::Screen::TwipsPerPixelX();
    const double lineHeight = metrics.height() * platform::Screen::TwipsPerPixelY();
    double left = start, widest = 0, height = lineHeight;
    for (const QString& chunk : SentenceChunks(sentence)) {
        const double width = metrics.horizontalAdvance(chunk) * twips;
        if (!chunk.isEmpty() && IsLetter(chunk.back()) && left + width > limit && left > start) {
            left = start;
            height += lineHeight;
        }
        left += width;
        widest = std::max(widest, left - start);
    }
    return {widest, height};
}

// The word around 1-based position `pos` of the sentence box's text: the text strictly between
// the two edges; a position without a letter gives equal edges. A position past the end counts
// as a letter.
WordEdges InstrSen(const QString& text, int pos)
{
    const auto letterAt = [&text](int p) { return p > text.size() || (p >= 1 && IsLetter(text[p - 1])); };
    int right = std::max(pos, 1);
    while (right <= text.size() && IsLetter(text[right - 1]))
        ++right;
    int left = pos;
    while (left >= 1 && letterAt(left))
        --left;
    if (!letterAt(pos))
        left = right = pos;
    return {left, right};
}

// The typed letters against the sentence's, case-folded and in order: TypingCheckPos is the
// sentence position of the first letter missed or wrong; the result is the box position where
// the walk through the typed text stopped (one past its end when every typed letter matched).
int CompareTypedLetters(Form1& w, bool& right)
{
    const QString sentence = w.SenEnglishTextLabel.Caption();
    const QString typed = w.WriteText.Text();
    const QString senLetters = LettersOf(sentence);
    QString typedLetters;
    int stop = typed.size() + 1;
    for (int i = 0; i < typed.size(); ++i) {
        if (IsLetter(typed[i]))
            typedLetters += typed[i].toLower();
        const int n = typedLetters.size();
        if (n > 0 && (n > senLetters.size() || typedLetters[n - 1] != senLetters[n - 1])) {
            stop = i + 1;
            break;
        }
    }
    w.TypingCheckPos = sentence.size() + 1;
    for (int p = 0, n = 0; p < sentence.size(); ++p) {
        if (!IsLetter(sentence[p]))
            continue;
        if (n >= typedLetters.size() || typedLetters[n] != senLetters[n]) {
            w.TypingCheckPos = p + 1;
            break;
        }
        ++n;
    }
    right = typedLetters == senLetters;
    return stop;
}

// The first missed letter of the sentence red and underlined in the sentence box.
void MarkFirstMissedLetter(Form1& w)
{
    platform::RichTextBox& box = w.RichTextBox2;
    box.SetSelStart(w.TypingCheckPos - 1);
    box.SetSelLength(1);
    box.SetSelColor(255);
    box.SetSelUnderline(true);
    box.SetSelStart(0);
    box.SetSelLength(0);
}

// The completion banner with its message for the next or the last sentence.
void ShowSpellingBanner(Form1& w)
{
    const double r = w.DpiRatio;
    platform::Label& text = w.Label1(kTypingDoneText);
    if (w.WriteSenNextCommand.Enabled()) {
        text.SetCaption(QStringLiteral("句子拼写正确，请继续按回车键进入下一句，或按F12键重做当前句子"));
    } else {
        w.LessonEndAction = app().Form2().AutoNextLesson.Checked ? QStringLiteral("进入下一课") : QStringLiteral("返回首句");
        text.SetCaption(QStringLiteral("句子拼写正确，当前句为最后一句，请继续按回车键") + w.LessonEndAction +
                        QStringLiteral("，或按F12键重做当前句子"));
    }
    platform::PictureBox& banner = w.Picture7(kTypingDoneTip);
    banner.SetWidth(text.Width() + 180 * r);
    w.ModeShape(kTypingDoneFrame).SetWidth(banner.Width());
    banner.SetTop(w.RichTextBox2.Height() + w.WriteText.Top() + 140 * r);
    banner.ZOrder(0);            // over the typing box, whose top part it stands on
    banner.SetVisible(true);
}

// Enter: the letters are checked; a wrong one is selected in the box (and, with the English
// shown, the first missed letter of the sentence marked), a right sentence shows the banner.
void CheckTypedSentence(Form1& w)
{
    w.TypingChecked = true;
    bool right = false;
    const int stop = CompareTypedLetters(w, right);
    if (w.WriteEnglishCheck == 1) {
        platform::RichTextBox& box = w.RichTextBox2;
        box.SetSelStart(0);
        box.SetSelLength(box.Text().size());
        box.SetSelColor(0);
        box.SetSelUnderline(false);
        if (w.TypingCheckPos <= w.SenEnglishTextLabel.Caption().size())
            MarkFirstMissedLetter(w);
        box.SetSelStart(0);
        box.SetSelLength(0);
    }
    w.WriteModePicture.SetFocus();
    w.modes.SetFoc();
    w.WriteText.SetSelStart(stop - 1);
    w.WriteText.SetSelLength(1);
    if (!right) {
        PlaySound("wrong.wav");
        return;
    }
    ShowSpellingBanner(w);
    ++w.WriteSenCount;
    ++w.TodaySenCount;
    PlaySound("SenDone.wav");
}

void WriteText_KeyPress(Form1& w, int& KeyAscii)
{
    const QString sentence = w.SenEnglishTextLabel.Caption();
    if (w.WriteSenEnglishLabel.Caption() == sentence && w.WriteEnglishCheck == 0)
        w.dictation.SetWriteSenEnglishLabel();
    if (KeyAscii != kEnterKey)
        PlaySound("type.wav");
    platform::PictureBox& banner = w.Picture7(kTypingDoneTip);
    if (banner.Visible()) {
        if (KeyAscii == kEnterKey) {
            KeyAscii = 0;
            banner.SetVisible(false);
            SpellingNextSentence(w);
        }
    } else if (KeyAscii == kEnterKey) {
        KeyAscii = 0;
        CheckTypedSentence(w);
    }
    if (KeyAscii == kBackslashKey)
        KeyAscii = 0;
    if (KeyAscii == u',' || KeyAscii == u' ' || KeyAscii == u'.' || KeyAscii == u'?' || KeyAscii == u'!') {
        ++w.WriteWordCount;
        ++w.TodayWordCount;
        ++w.CurrentWriteCount;
    }
}

// The banner's Enter and the fill button over the banner: on to the next sentence, or from the
// last one to the first sentence or the next lesson.
void SpellingNextSentence(Form1& w)
{
    if (w.WriteSenNextCommand.Enabled())
        WriteSenNextCommand_Click(w);
    else
        w.playback.SenBegainCommand_Click();
}

void WriteSenNextCommand_Click(Form1& w)
{
    if (w.SenNextCommand.Enabled())
        w.playback.SenNextCommand_Click();
    w.WriteText.SetText(QString());
    w.WriteModePicture.SetFocus();
    w.modes.SetFoc();
}

void WriteSenBackCommand_Click(Form1& w)
{
    if (w.SenBackCommand.Enabled())
        w.playback.SenBackCommand_Click();
    w.modes.SetFoc();
}

void WriteModeCommand_Click(Form1& w, int Index)
{
    switch (Index) {
    case 0:
        w.playback.SenPlayCommand_Click();
        w.modes.SetFoc();
        break;
    case 1:
        w.WriteText.SetText(QString());
        w.Picture7(kTypingDoneTip).SetVisible(false);
        w.modes.SetFoc();
        break;
    case 2:
        w.modes.SetFoc();
        w.dictation.SetFristCue();
        break;
    case 3:
        w.modes.SetFoc();
        if (w.SenBegainCommand.Enabled())
            w.playback.SenBegainCommand_Click();
        w.WriteText.SetText(QString());
        w.WriteModePicture.SetFocus();
        w.modes.SetFoc();
        break;
    default: break;
    }
}

// Fill and delete repeat while held: the first wait is 300 ms, then a character every 30 ms.
void WriteModeCommand_MouseDown(Form1& w, int Index, int Button)
{
    if (Index == 0 && Button == platform::vbRightButton && !w.Option3.Value())
        w.PopupMenu(app().Form2().RightMenu);
    else if (Index == 4)
        w.Timer25(kTypingBackHoldJob).SetEnabled(true);
    else if (Index == 5)
        w.Timer25(kTypingNextHoldJob).SetEnabled(true);
}

void WriteModeCommand_MouseMove(Form1& w, int Index)
{
    if (Index != 3)
        return;
    w.Picture7(kEndTip).SetVisible(true);
    w.Timer25(kHideHoverTipJob).SetEnabled(true);
}

// The release gives the last step; the fill button over the completion banner, without a
// repeat, goes on to the next sentence instead.
void WriteModeCommand_MouseUp(Form1& w, int Index, int)
{
    if (Index == 4) {
        w.dictation.WriteBackText();
        w.Timer25(kTypingBackRepeatJob).SetEnabled(false);
        w.Timer25(kTypingBackHoldJob).SetEnabled(false);
    } else if (Index == 5) {
        if (w.HoldRepeated || !w.Picture7(kTypingDoneTip).Visible()) {
            w.dictation.WriteNextText();
        } else if (w.SenNextCommand.Enabled()) {
            w.playback.SenNextCommand_Click();
        } else {
            w.playback.SenBegainCommand_Click();
        }
        w.Timer25(kTypingNextRepeatJob).SetEnabled(false);
        w.Timer25(kTypingNextHoldJob).SetEnabled(false);
        w.HoldRepeated = false;
    }
}

// A left press on the spelling screen pauses the voice, a right one pops up its options.
void PauseOrOptions(Form1& w, int Button)
{
    if (Button == platform::vbLeftButton)
        w.playback.VoicePause();
    if (Button == platform::vbRightButton)
        w.PopupMenu(app().Form2().PenModeSet);
}

void WriteText_MouseDown(Form1& w, int Button)
{
    PauseOrOptions(w, Button);
    w.wordcard.HideCard();
}

void WriteText_MouseMove(Form1& w)
{
    w.wordcard.HideCard();
}

void EnglishCheckImage_Click(Form1& w)
{
    Form2& m = app().Form2();
    if (w.WriteEnglishCheck == 1) {
        w.WriteEnglishCheck = 0;
        w.EnglishCheckImage.LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\check_0.jpg")));
        w.dictation.SetWriteSenEnglishLabel();
        m.SetEnglishText.Caption = QStringLiteral("显示英文");
        return;
    }
    w.WriteEnglishCheck = 1;
    w.EnglishCheckImage.LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\check_1.jpg")));
    const QString sentence = w.SenEnglishTextLabel.Caption();
    w.WriteSenEnglishLabel.SetCaption(sentence);
    w.RichTextBox2.SetText(sentence);
    m.SetEnglishText.Caption = QStringLiteral("隐藏英文");
    w.WriteSenEnglishLabel.SetFontName(QStringLiteral("Arial"));
    w.RichTextBox2.SetFontName(QStringLiteral("Arial"));
    w.dictation.CueEnglishCommand_Click();
}

void HideChineseLine(Form1& w)
{
    w.WriteSenChineseLabel.SetCaption(w.Label1(kSentenceChineseMask).Caption());
    w.WriteSenChineseLabel.SetForeColor(w.Label1(kSentenceChineseMask).ForeColor());
}

void ChineseCheckImage_Click(Form1& w)
{
    Form2& m = app().Form2();
    const bool show = w.WriteChineseCheck != 1;
    w.WriteChineseCheck = show ? 1 : 0;
    w.ChineseCheckImage.LoadPicture(
        ProgramPath(show ? QStringLiteral("\\Bitmap\\check_1.jpg") : QStringLiteral("\\Bitmap\\check_0.jpg")));
    if (show) {
        w.WriteSenChineseLabel.SetCaption(w.ChineseTextLabel(w.f).Caption());
        w.WriteSenChineseLabel.SetForeColor(platform::vbBlack);
    } else {
        HideChineseLine(w);
    }
    m.SetChineseText.Caption = show ? QStringLiteral("隐藏中文") : QStringLiteral("显示中文");
}

// A click on the Chinese line shows or hides it for this sentence only.
void WriteSenChineseLabel_Click(Form1& w)
{
    if (w.WriteSenChineseLabel.Caption() != w.SenChineseLabel.Caption()) {
        w.WriteSenChineseLabel.SetCaption(w.SenChineseLabel.Caption());
        w.WriteSenChineseLabel.SetForeColor(platform::vbBlack);
        w.modes.SetFoc();
    } else {
        HideChineseLine(w);
    }
}

void RichTextBox2_GotFocus(Form1& w)
{
    w.RichTextBox2.HideCaret();
    w.modes.SetFoc();
}


void RichTextBox2_MouseMove(Form1& w)
{
    dictation::HideSpentEndTip(w);
    if (!w.WordEditMode && w.HoverWordIndex != 0)
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
    w.HoverWordIndex = 0;
}

// The character of the sentence box at a point in twips (0-based).
int CharAt(Form1& w, double X, double Y)
{
    const int px = CInt(X) / CInt(platform::Screen::TwipsPerPixelX());
    const int py = CInt(Y) / CInt(platform::Screen::TwipsPerPixelY());
    return w.RichTextBox2.CharFromPos(px, py);
}

// Left: a masked box shows the English (a charged hint), a shown one is masked; right: the word
// under the pointer is looked up.
void RichTextBox2_MouseUp(Form1& w, int Button, double X, double Y)
{
    w.Timer25(kHideWordPopupJob).SetEnabled(false);
    w.WordEditMode = false;
    if (Button == platform::vbLeftButton) {
        if (w.RichTextBox2.Text() != w.SenEnglishTextLabel.Caption())
            w.dictation.CueEnglishCommand_Click();
        else
            w.dictation.SetWriteSenEnglishLabel();
    } else if (Button == platform::vbRightButton) {
        LookUpClickedWord(w, CharAt(w, X, Y));
    }
    w.modes.SetFoc();
}

// The word of the shown sentence under a right click, or the word to its left, on the word card
// and read aloud; a masked sentence has no word to look up.
void LookUpClickedWord(Form1& w, int charIndex)
{
    w.words.GetWord();
    const QString text = w.RichTextBox2.Text();
    int clickPos = charIndex + 1;
    if (clickPos == 0)
        clickPos = 1;
    const int pos = clickPos;
    if (pos >= 1 && pos <= text.size() && !IsLetter(text[pos - 1])) {
        clickPos = 1;
        for (int p = std::min<int>(pos, text.size()); p >= 1; --p)
            if (IsLetter(text[p - 1])) {
                clickPos = p;
                break;
            }
    }
    const WordEdges edges = InstrSen(text, clickPos);
    if (edges.right <= edges.left + 1)
        return;
    const QString word = text.mid(edges.left, edges.right - edges.left - 1);
    const int k = textrules::SentenceWordLabelOf(w, word);
    if (k == 0)
        return;
    w.SenCurrentWord = k;
    if (w.SenWordLabel(k).MousePointer() != platform::vbCustom)
        return;
    w.WordTokenIndex = k;
    w.words.GetWordToken();
    w.words.SetSenKeyWord();
    wordbox::TakeWordForCard(w, k);
    w.wordcard.ShowWordPicture();
    w.words.SetWordCommand();
}

void WriteModePicture_MouseDown(Form1& w, int Button)
{
    PauseOrOptions(w, Button);
    w.modes.SetFoc();
}

void WriteModePicture_MouseMove(Form1& w)
{
    dictation::HideSpentEndTip(w);
    if (!w.WordEditMode)
        w.Timer25(kHideWordPopupJob).SetEnabled(true);
}

// A left click after a peek at the English moves on; with the word card open it only closes it.
void WriteModePicture_MouseUp(Form1& w, int Button)
{
    if (Button == platform::vbLeftButton) {
        if (w.WriteEnglishCheck == 0 && !w.wordcard.CardShown() &&
            w.RichTextBox2.Text() == w.SenEnglishTextLabel.Caption()) {
            if (w.SenNextCommand.Enabled())
                w.playback.SenNextCommand_Click();
            else
                w.playback.SenBegainCommand_Click();
            w.WriteModePicture.SetFocus();
            w.modes.SetFoc();
        }
        w.wordcard.HideCard();
    }
    w.WordEditMode = false;
}

void WriteSetLabel_Click(Form1& w)
{
    w.PopupMenu(app().Form2().WriteSet);
}
}  // namespace

// Every letter of the sentence becomes "_"; everything else stays, so positions match.
void Dictation::SetWriteSenEnglishLabel()
{
    QString mask = w.EnglishTextLabel(w.f).Caption();
    for (QChar& c : mask)
        if (IsLetter(c))
            c = u'_';
    platform::Label& label = w.WriteSenEnglishLabel;
    label.SetCaption(mask);
    w.RichTextBox2.SetFontName(QStringLiteral("Times New Roman"));
    w.RichTextBox2.SetText(mask);
    label.SetFontName(QStringLiteral("Times New Roman"));
    FitSentenceBox();
}

// The sentence box sized to the sentence wrapped at SenWrapRight (free spelling only), then the
// Chinese line, its image, the typing box and its captions stacked under it in every mode.
void Dictation::SetWriteSenLayout()
{
    const double r = w.DpiRatio;
    platform::Label& english = w.WriteSenEnglishLabel;
    if (w.ModeIndex == SentenceTypingMode) {
        const QString sentence = w.SenEnglishTextLabel.Caption();
        const double wrapRight = w.TextPicture.Width() - 760 * r;
        const QSizeF size = WrappedSentenceSize(w, sentence, english.Left(), wrapRight);
        english.ZOrder();
        english.SetCaption(sentence);
        english.SetWidth(size.width());
        english.SetHeight(size.height());
        FitSentenceBox();
    }
    platform::Label& chinese = w.WriteSenChineseLabel;
    chinese.SetTop(english.Top() + english.Height() + 125 * r);
    chinese.SetHeight(w.SenChineseLabel.Height());
    chinese.SetWidth(w.SenChineseLabel.Width());
    w.Label1(kTypingChineseCaption).SetTop(chinese.Top());
    w.ChineseCheckImage.SetTop(chinese.Top() + w.Label1(kChineseFontLabel).Height() / 2 -
                               w.ChineseCheckImage.Height() / 2 - 15 * r);
    w.WriteText.SetTop(chinese.Top() + chinese.Height() + 110 * r);
    platform::Label& caption = w.Label1(kTypingBoxCaption);
    caption.SetTop(w.WriteText.Top() + w.Label1(kEnglishFontLabel).Height() / 2 - caption.Height() / 2);
    w.Label1(kTypingBoxCaption2).SetTop(caption.Top() - 15 * r);
}

// The bar at its places, then fitted between the panel's left edge and its settings icon.
void Dictation::LaySpellingBar()
{
    const double r = w.DpiRatio;
    FitButtonRow(PlaceSpellingBar(w, r), w.Image10(kTypingSettingsIcon).Left() - 60 * r);
}

// Fill: the box is cut before its first wrong letter and then holds one character more of the
// sentence, as the sentence writes it.
void Dictation::WriteNextText()
{
    bool right = false;
    const int stop = CompareTypedLetters(w, right);
    w.WriteModePicture.SetFocus();
    w.modes.SetFoc();
    const QString sentence = w.SenEnglishTextLabel.Caption();
    const int kept = std::max(0, std::min<int>(stop - 1, w.WriteText.Text().size()));
    const int n = std::min<int>(kept + 1, sentence.size());
    w.WriteText.SetText(sentence.left(n));
    w.WriteText.SetSelStart(n);
    if (w.WriteText.Text() == sentence)
        ShowSpellingBanner(w);
}

// Delete: the banner goes and the box loses the character before the caret and all after it.
void Dictation::WriteBackText()
{
    w.Picture7(kTypingDoneTip).SetVisible(false);
    const int p = std::max(0, w.WriteText.SelStart() - 1);
    w.WriteText.SetText(w.WriteText.Text().left(p));
    w.WriteText.SetSelStart(p);
}

void dictation::HideSpentEndTip(Form1& w)
{
    if (w.Picture7(kEndTip).Visible() && !w.Timer25(kHideHoverTipJob).Enabled())
        w.Picture7(kEndTip).SetVisible(false);
}

// F11: the Chinese of the sentence, free of charge.
void Dictation::CueChineseCommand_Click()
{
    w.WriteSenChineseLabel.SetCaption(w.SenChineseLabel.Caption());
    w.WriteSenChineseLabel.SetForeColor(platform::vbBlack);
    w.modes.SetFoc();
}

// F10: the plain English, charged 10 each time; after a check its first missed letter is marked.
void Dictation::CueEnglishCommand_Click()
{
    const QString sentence = w.SenEnglishTextLabel.Caption();
    platform::Label& label = w.WriteSenEnglishLabel;
    label.SetCaption(sentence);
    w.WordCueCountLabel.SetCaption(CStr(Val(w.WordCueCountLabel.Caption()) + 1));
    ChargeScore(10);
    label.SetFontName(QStringLiteral("Arial"));
    w.RichTextBox2.SetFontName(QStringLiteral("Arial"));
    w.RichTextBox2.SetText(sentence);
    FitSentenceBox();
    if (w.TypingChecked && w.TypingCheckPos <= sentence.size())
        MarkFirstMissedLetter(w);
    w.modes.SetFoc();
}

void ConnectFreeSpelling(Form1& w)
{
    DesignSpellingPanel(w);
    w.WriteText.KeyPress = [&w](int& KeyAscii) { WriteText_KeyPress(w, KeyAscii); };
    w.WriteText.MouseDown = [&w](int Button, int, double, double) { WriteText_MouseDown(w, Button); };
    w.WriteText.MouseMove = [&w](int, int, double, double) { WriteText_MouseMove(w); };
    w.WriteSenNextCommand.Click = [&w] { WriteSenNextCommand_Click(w); };
    w.WriteSenBackCommand.Click = [&w] { WriteSenBackCommand_Click(w); };
    w.WriteModeCommand.Click = [&w](int i) { WriteModeCommand_Click(w, i); };
    w.WriteModeCommand.MouseDown = [&w](int i, int Button, int, double, double) { WriteModeCommand_MouseDown(w, i, Button); };
    w.WriteModeCommand.MouseMove = [&w](int i, int, int, double, double) { WriteModeCommand_MouseMove(w, i); };
    w.WriteModeCommand.MouseUp = [&w](int i, int Button, int, double, double) { WriteModeCommand_MouseUp(w, i, Button); };
    w.CueChineseCommand.Click = [&w] { w.dictation.CueChineseCommand_Click(); };
    w.CueEnglishCommand.Click = [&w] { w.dictation.CueEnglishCommand_Click(); };
    w.EnglishCheckImage.Click = [&w] { EnglishCheckImage_Click(w); };
    w.ChineseCheckImage.Click = [&w] { ChineseCheckImage_Click(w); };
    w.WriteSenChineseLabel.Click = [&w] { WriteSenChineseLabel_Click(w); };
    w.RichTextBox2.GotFocus = [&w] { RichTextBox2_GotFocus(w); };
    w.RichTextBox2.MouseMove = [&w](int, int, double, double) { RichTextBox2_MouseMove(w); };
    w.RichTextBox2.MouseUp = [&w](int Button, int, double X, double Y) { RichTextBox2_MouseUp(w, Button, X, Y); };
    w.WriteModePicture.MouseDown = [&w](int Button, int, double, double) { WriteModePicture_MouseDown(w, Button); };
    w.WriteModePicture.MouseMove = [&w](int, int, double, double) { WriteModePicture_MouseMove(w); };
    w.WriteModePicture.MouseUp = [&w](int Button, int, double, double) { WriteModePicture_MouseUp(w, Button); };
    w.WriteSetLabel.Click = [&w] { WriteSetLabel_Click(w); };
}
