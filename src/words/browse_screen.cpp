#include "words/words.h"

#include <algorithm>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/place_controls.h"
#include "wordcard/word_card.h"
#include "words/option_rows.h"

// Fills the word-browse screen for the current word: the word, its phonetic, meaning and marks,
// the kind tag, the sentence with the word coloured, the four meaning options and, in word browse
// itself, the word's reading and dictionary entry.
void Words::WordView()
{
    const double r = w.DpiRatio;
    const bool browse = w.ModeIndex == WordBrowseMode;
    const WordPictureForm& card = app().WordPictureForm();
    w.RecordWordLabel(w.CurrentWriteIndex).SetForeColor(platform::VbColor(Val(w.ToolColor)));
    w.Label1(kHeadword).SetCaption(w.WordTokenBase);
    w.Label1(kChoiceWord).SetCaption(w.WordTokenBase);
    PlaceChoiceResult();
    FillMeaningOptions();
    w.wordcard.SetWordLevel();
    SetCnTop();
    w.Label1(kHeadwordPhonetic).SetCaption(u'[' + card.WordPronTextLabel.Caption() + u']');
    w.Label1(kHeadwordMeaning).SetCaption(card.WordChineseTextLabel.Caption());
    if (browse)
        ReadWord();
    w.Label1(kWordBrowseProgress).SetCaption(w.Label1(kFillInProgress).Caption());
    PlaceHeadwordMarks();
    w.Text1(kWordBrowseBox).SetText(QString());
    w.RevealedLetterCount = 0;
    ShowWordKind();
    w.MeaningMask = QString(w.Label1(kHeadwordMeaning).Caption().size(), u'■');
    WordChineseSet();
    if (browse) {
        const QString& word = w.Label1(kHeadword).Caption();
        if (word.contains(u'-') || word.contains(u' '))
            w.wordcard.WordPictureSet();
        w.CurrentDic = w.CurrentWord;
        w.wordcard.FindDic();
    }
    WordChineseSet();
    if (browse)
        w.RichTextBox5.SetHeight(w.VoiceModePicture.Height() - w.RichTextBox5.Top() - 590 * r);
}

// The speaker right of the word, the stars right of the speaker, the return tip above them.
void Words::PlaceHeadwordMarks()
{
    const double r = w.DpiRatio;
    const platform::Label& word = w.Label1(kHeadword);
    platform::Image& speaker = w.IconImage(kReadWordIcon);
    platform::Image& stars = w.IconImage(kBrowseStars);
    speaker.Move(word.Left() + word.Width() + 45 * r, word.Top() + word.Height() / 2 - speaker.Height() / 2 + 30 * r);
    stars.SetTop(speaker.Top() + 30 * r);
    w.Picture7(kBrowseReturnTip).SetTop(stars.Top() - 90 * r);
    stars.SetLeft(speaker.Left() + speaker.Width() + 60 * r);
}

void Words::PlaceChoiceResult()
{
    const double r = w.DpiRatio;
    const platform::Label& word = w.Label1(kChoiceWord);
    platform::Label& result = w.Label1(kChoiceResult);
    result.SetLeft(platform::RightOf(word) + 90 * r);
    w.IconImage(kChoiceRightTick).SetLeft(platform::RightOf(result) + 15 * r);
}

// "用户指定" for a picked word, "生词" for a new word, "系统指定" for the word the program chose,
// right after its caption "当前单词："; the help icon follows the tag.
void Words::ShowWordKind()
{
    platform::Label& tag = w.Label1(kUserChosenCaption);
    tag.SetLeft(platform::RightOf(w.Label1(kCurrentWordCaption)));
    if (w.ChosenWordIndex > 0)
        tag.SetCaption(QStringLiteral("用户指定"));
    else if (w.SenWordLabel(w.WordTokenIndex).ForeColor() != w.SenWordLabel(0).ForeColor())
        tag.SetCaption(QStringLiteral("生词"));
    else
        tag.SetCaption(QStringLiteral("系统指定"));
    w.IconImage(kWordBrowseBarIcon).SetLeft(tag.Left() + tag.Width() + 45 * w.DpiRatio);
}

// The four meanings of the choice: the word's own (its entry as the case-insensitive look-up finds
// it) and three other meanings from the entries after it, wrapping to the library's start; an
// entry that is the word's own, empty or equal to a meaning already taken is passed over.
void Words::FillMeaningOptions()
{
    platform::FrameLabel(w.Label5(1), false);
    w.Picture7(kChoiceNotNewNote).SetVisible(w.bmf.isEmpty());
    for (int k : {kChoiceRightMark, kChoiceWrongMark})
        w.IconImage(k).SetVisible(false);
    w.Picture7(kChoiceTip).SetVisible(false);
    const QStringList options = MeaningOptionsFrom(w.WordData, w.wordcard.FindEntry(w.WordTokenBase) - 1);
    const int draw = 1 + int(optionDraw_() % 4u);
    const QString marker = ProgramPath(QStringLiteral("\\Bitmap\\option_0.bmp"));
    for (int row = 0; row < 4; ++row) {
        const int option = kOptionRows[draw - 1][row];
        platform::Label& label = w.Label5(option);
        label.SetCaption(options.value(option - 1));
        label.SetForeColor(platform::vbBlack);
        label.SetTop(400 * row * w.DpiRatio);
        w.Image4(option).SetTop(label.Top());
        w.Image4(option).LoadPicture(marker);
    }
    w.Picture7(kChoiceResults).SetTop(1600 * w.DpiRatio);
    const platform::Label& retest = w.Label1(kChoiceRetest);
    w.Picture7(kChoiceNotNewNote).SetTop(retest.Visible() ? retest.Top() + retest.Height() + 90 * w.DpiRatio
                                                          : retest.Top());
}

// The meaning of each library entry in order, from the word's own entry on: "$" + headword + "["
// + phonetic + "]" + meaning, the meaning everything after the first "]".
QStringList Words::MeaningOptions(const QString& library, const QString& word)
{
    return MeaningOptionsFrom(library, library.indexOf(u'$' + word + u'[', 0, Qt::CaseInsensitive));
}

// The same from the word's own entry, the "$" at 0-based position own (-1 when the library has no
// entry of the word).
QStringList Words::MeaningOptionsFrom(const QString& library, qsizetype own)
{
    QStringList meanings;
    const auto meaningAt = [&library](qsizetype dollar) {
        const qsizetype next = library.indexOf(u'$', dollar + 1);
        const QString entry = library.mid(dollar + 1, next < 0 ? -1 : next - dollar - 1);
        const qsizetype close = entry.indexOf(u']');
        return close < 0 ? entry : entry.mid(close + 1);
    };
    meanings << (own < 0 ? QString() : meaningAt(own));
    // Three others, about every third entry after the word's own, as long as the library has them.
    qsizetype at = own < 0 ? -1 : own;
    int skipped = 0;
    const bool entries = library.contains(u'$');
    for (int step = 0; entries && meanings.size() < 4 && step < 4 * 3 + 64; ++step) {
        at = library.indexOf(u'$', at + 1);
        if (at < 0 || at + 1 >= library.size())
            at = library.indexOf(u'$');
        if (at < 0 || at == own)
            continue;
        if (++skipped % 3 != 0)
            continue;
        const QString meaning = meaningAt(at);
        if (meaning.isEmpty() || meanings.contains(meaning))
            --skipped;
        else
            meanings << meaning;
    }
    return meanings;
}

// The marks beside the word, the spelling panel under the meaning, the sentence in rows under it,
// its Chinese line and the dictionary entry below.
void Words::SetCnTop()
{
    ShowLevelTags();
    const WordBlockFrame frame = CurrentWordBlockFrame();
    PlaceWordBlock(frame);
}

void Words::SetCnTopWhenNeeded()
{
    if (w.SenWordCount > 0) {
        SetCnTop();
        return;
    }
    ShowLevelTags();
    const WordBlockFrame frame = CurrentWordBlockFrame();
    platform::Control::ArrangeWhenNeeded(
        {&w.IconImage(kBrowseStars), &w.Picture7(kBrowseLevelTagBox), &w.Picture7(kWordBrowseNewWordTag),
         &w.Label1(kBrowseStudyCount), &w.Label1(kBrowseMasteredTick), &w.Picture7(kBrowseReturnTip),
         &w.Label1(kHeadwordMeaning), &w.Picture7(kHeadwordBlock), &w.RecordWordLabel(0), &w.RichTextBox5,
         &w.VoiceChineseTextLabel, &w.Label1(kWordBrowseChineseMask), &w.Picture7(kDictionaryStrip)},
        [this, frame] { PlaceWordBlock(frame); });
}

Words::WordBlockFrame Words::CurrentWordBlockFrame() const
{
    return {w.ModeIndex == WordBrowseMode, w.VoiceModePicture.Width(), w.VoiceModePicture.Height(), w.DpiRatio,
            qMax(w.SenWordCount, 0)};
}

void Words::ShowLevelTags()
{
    platform::PictureBox& tag = w.Picture7(kBrowseLevelTagBox);
    tag.SetVisible(!w.Label1(kBrowseLevelTag).Caption().isEmpty());
    w.Picture7(kFillInLevelTagBox).SetVisible(tag.Visible());
}

void Words::PlaceWordBlock(const WordBlockFrame& frame)
{
    const double r = frame.ratio;
    platform::Image& stars = w.IconImage(kBrowseStars);
    platform::PictureBox& tag = w.Picture7(kBrowseLevelTagBox);
    tag.SetTop(stars.Top() - 15 * r);
    tag.SetLeft(stars.Visible() ? stars.Left() + stars.Width() + 75 * r : stars.Left() + stars.Width() - 60 * r);
    platform::PictureBox& badge = w.Picture7(kWordBrowseNewWordTag);
    badge.Move(tag.Left() + tag.Width(), tag.Top() - 15 * r);
    const platform::Label& count = w.Label1(kBrowseStudyCount);
    platform::Label& tick = w.Label1(kBrowseMasteredTick);
    tick.SetLeft(count.Left() + count.Width() + 30 * r);
    badge.SetWidth(tick.Left() + tick.Width() + 90 * r);
    platform::PictureBox& back = w.Picture7(kBrowseReturnTip);
    back.SetLeft((tag.Visible() ? tag.Left() + tag.Width() : stars.Left() + stars.Width()) + 90 * r +
                 (badge.Visible() ? badge.Width() : 0));
    platform::Label& meaning = w.Label1(kHeadwordMeaning);
    meaning.SetWidth(std::max(frame.pageWidth - meaning.Left() - 500 * r, 1500 * r));
    platform::PictureBox& spelling = w.Picture7(kHeadwordBlock);
    spelling.SetTop(meaning.Top() + meaning.Height() + 75 * r);
    w.RecordWordLabel(0).SetTop(spelling.Top() + spelling.Height() + 60 * r);
    if (frame.lastWord > 0)
        PlaceBrowseSentence();
    platform::RichTextBox& entry = w.RichTextBox5;
    if (frame.browsing)
        entry.SetHeight(frame.pageHeight - entry.Top() - 590 * r);
    entry.SetWidth(frame.pageWidth - entry.Left() - 120 * r);
    const platform::Label& last = w.RecordWordLabel(frame.lastWord);
    platform::Label& chinese = w.VoiceChineseTextLabel;
    chinese.SetTop(last.Top() + last.Height() + 90 * r);
    w.Label1(kWordBrowseChineseMask).SetTop(chinese.Top());
    platform::PictureBox& strip = w.Picture7(kDictionaryStrip);
    strip.SetTop(chinese.Top() + chinese.Height() + 240 * r);
    strip.SetWidth(entry.Width());
    w.IconImage(kDictionaryStripPicture).Move(strip.Width() / 2, 0, strip.Width() / 2, strip.Height());
    entry.SetTop(strip.Top() + strip.Height() - 30 * r);
}

// The sentence's words from the template's row on, a new row before a word ending in a lower-case
// letter that would cross the page's right margin.
void Words::PlaceBrowseSentence()
{
    const double margin = w.VoiceModePicture.Width() - 500 * w.DpiRatio;
    const platform::Label& first = w.RecordWordLabel(1);
    for (int k = 1; k <= w.SenWordCount; ++k) {
        platform::Label& label = w.RecordWordLabel(k);
        const platform::Label& before = w.RecordWordLabel(k - 1);
        const double left = k == 1 ? w.RecordWordLabel(0).Left() + w.RecordWordLabel(0).Width() : before.Left() + before.Width();
        label.Move(left, k == 1 ? w.RecordWordLabel(0).Top() : before.Top());
        const QString& caption = label.Caption();
        const QChar last = caption.isEmpty() ? QChar() : caption.back();
        if (k > 1 && label.Left() + label.Width() > margin && last >= u'a' && last <= u'z')
            label.Move(first.Left(), before.Top() + before.Height());
    }
}

// The view of the word screen: "浏览模式" shows meaning, Chinese and dictionary entry, "点出词义"
// masks them until clicked, "词义选择" leaves them to the choice panel.
void Words::WordChineseSet()
{
    Form2& menus = app().Form2();
    if (!menus.WordLate(0).Checked && !menus.WordLate(1).Checked)
        return;
    const bool shown = menus.WordLate(0).Checked;
    const int pointer = shown ? platform::vbArrow : platform::vbCustom;
    platform::Label& meaning = w.Label1(kHeadwordMeaning);
    meaning.SetCaption(shown ? app().WordPictureForm().WordChineseTextLabel.Caption() : w.MeaningMask);
    meaning.SetForeColor(shown ? platform::vbBlack : w.Label1(kChineseMask).BackColor());
    meaning.SetMousePointer(pointer);
    w.VoiceChineseTextLabel.SetVisible(shown);
    w.VoiceChineseTextLabel.SetMousePointer(pointer);
    w.Label1(kWordBrowseChineseMask).SetVisible(!shown);
    w.RichTextBox5.SetVisible(shown);
    w.Picture7(kDictionaryStrip).SetVisible(shown);
}

void Words::GoAll()
{
    ReturnFromWordScreen(kBrowseReturnTip);
}

// A word screen opened from another screen (its return tip Picture7(tip) showing) goes back there
// on a page click: to the mode of the last tab, or into the mini strip.
void Words::ReturnFromWordScreen(int tip)
{
    if (w.Picture7(tip).Visible() && !w.VideoWrite) {
        if (w.ReturnMode == MiniMode) {
            w.layout.ReenterMiniStrip();
        } else {
            w.ModeIndex = w.ReturnMode;
            w.modes.ModeSelect();
            w.modes.MoveTabMarker(w.ModeIndex);
            w.modes.sck();
            w.modes.SetFoc();
        }
    }
    w.WordEditMode = false;
    w.VideoWrite = false;
}

void Words::WordHelp()
{
    const QStringList lines = {
        QStringLiteral("“单词浏览”和“句子填空”界面中所选单词的类型："),
        QString(),
        QStringLiteral("【生词】"),
        QStringLiteral("课文中高亮显示的单词为默认生词（与课文下方生词列表中的单词相同），如需添加生词请在“全文浏览”界面中Ctrl+鼠标右键点击设置。"),
        QStringLiteral("显示方式：通过“上一词”、“下一词”按钮切换显示。"),
        QString(),
        QStringLiteral("【用户指定】"),
        QStringLiteral("正在进行点击操作的单词，例如：当前界面（“单词浏览”或“句子填空”）中点击指定的单词；“全文浏览”或“听辨句子”等界面中正在查词或点击的单词。"),
        QStringLiteral("显示方式：当前界面中直接点击指定，或在其他界面进行了单词点击操作后，进入当前界面时将会显示所点击的单词。"),
        QString(),
        QStringLiteral("【系统指定】"),
        QStringLiteral("如果当前句子中既没有生词，也没有进行查词或点击操作，系统会自动指定一个单词为当前单词。"),
        QStringLiteral("显示方式：进入“单词浏览”或“句子填空”界面时自动显示。"),
    };
    platform::MsgBox(lines.join(QStringLiteral("\r\n")), platform::vbInformation, QStringLiteral("说明"));
}

// The word-browse buttons forward to the word steps; each gives the focus back.
void Words::VoiceModeCommand_Click(int Index)
{
    switch (Index) {
    case kBrowseFirstOrNextLesson:
        if (w.Command6.Enabled())
            FirstWordOrNextLesson();
        WordView();
        break;
    case kBrowsePreviousWord:
        if (w.Command5.Enabled())
            BackWord();
        WordView();
        break;
    case kBrowseNextWord:
        if (w.Command1.Enabled())
            NextWord();
        break;
    case kBrowseReadWord:
        w.playback.VoicePause();
        ReadWord();
        break;
    case kBrowseReadSentence:
        w.NoteReadSen = true;
        w.PickReadSen = true;
        w.playback.SenPlayCommand_Click();
        break;
    case kBrowsePlaySentence:
        w.playback.SenPlayCommand_Click();
        break;
    default:
        break;
    }
    w.modes.SetFoc();
}

// The pointer on the first-word button shows where the lesson's words begin again.
void Words::VoiceModeCommand_MouseMove(int Index)
{
    if (Index != kBrowseFirstOrNextLesson)
        return;
    w.Picture7(kEndTip).SetVisible(true);
    w.Timer25(kHideHoverTipJob).SetEnabled(true);
}

// The page of word browse: a left press steps on once the word is done, a right press opens the
// screen's menu; a left release returns to the screen the word screen was opened from.
void Words::VoiceModePicture_MouseDown(int Button)
{
    if (Button == platform::vbLeftButton) {
        w.playback.VoicePause();
        const bool done = w.SelectModePicture.Visible()
                              ? !w.Picture7(kBrowseReturnTip).Visible() &&
                                    w.Label1(kChoiceResult).Caption() != QStringLiteral("（未测试）")
                              : MeaningRevealed();
        if (done)
            StepToNextWord();
    }
    if (Button == platform::vbRightButton) {
        w.Picture7(kBrowseReturnTip).SetVisible(false);
        w.PopupMenu(app().Form2().RecordSet);
    }
    w.wordcard.HideCard();
    w.modes.SetFoc();
    w.WordEditMode = false;
}

void Words::VoiceModePicture_MouseUp(int Button)
{
    w.ski = false;
    if (Button == platform::vbLeftButton)
        GoAll();
}

// A click on the sentence's Chinese hides it behind its mask.
void Words::VoiceChineseTextLabel_Click()
{
    w.VoiceChineseTextLabel.SetVisible(false);
    w.Label1(kWordBrowseChineseMask).SetVisible(true);
}
