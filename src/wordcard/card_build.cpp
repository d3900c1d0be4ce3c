/*
 * Builds and places the popup card for the word in its headword label. WordPictureSet has stb set
 * fonts and tops, lays the headword line, adds phrase rows or an inflection note, and leaves the
 * finish to a timer job. The steps share fields of w such as PhraseSeparator, PartPos1, PartPos2,
 * MeaningLength and MeaningRightLimit. For a single word bmr runs here only when the note widens
 * the card, so the meaning's characters must be laid out before the call.
 */
#include "wordcard/wordcard.h"

#include <algorithm>

#include "app/app.h"
#include "app/form1.h"
#include "common/strings.h"
#include "menus/menu_holder.h"
#include "platform/screen.h"
#include "platform/vb.h"
#include "video/video_form.h"
#include "wordcard/word_card.h"

namespace {
using platform::BottomOf;
using platform::Label;
using platform::RightOf;
const QString kNoMeaning = QStringLiteral("暂无解释");

// The kind of form a clicked word is, by its ending; the last rule that matches wins.
QString InflectionText(const QString& form, const QString& meaning)
{
    // The second test finds the ending inside a form of several words: "looked up" matches "d"
    // through the "d " in its middle.
    auto ends = [&](const char* ending) {
        const QString e = QString::fromLatin1(ending);
        return form.endsWith(e) || form.contains(e + u' ');
    };
    // The five endings close in different letters, so a form without spaces matches one rule at
    // most. A form that matches none, such as "went", leaves the text empty.
    QString text;
    if (ends("d"))
        text = QStringLiteral("过去式/分词");
    if (ends("s")) {
        // The part of speech that the meaning opens with is named first: "n. 计划 v. 打算" gives
        // "复数/第三人称单数", while a meaning with only "n." gives "复数".
        const bool verb = meaning.startsWith(u'v');
        if (meaning.contains(u'v') && meaning.contains(u'n'))
            text = verb ? QStringLiteral("第三人称单数/复数") : QStringLiteral("复数/第三人称单数");
        else
            text = verb ? QStringLiteral("第三人称单数") : QStringLiteral("复数");
    }
    if (ends("ing"))
        text = QStringLiteral("现在分词");
    if (ends("er"))
        text = QStringLiteral("比较级");
    if (ends("est"))
        text = QStringLiteral("最高级");
    return text;
}
}  // namespace

// The card is built only when its headword changed; every call places it at the pointer and
// counts a study of the word.
void WordCard::WordPictureSet()
{
    WordPictureForm& card = Card();
    const QString H = card.WordEnglishTextLabel.Caption();
    if (H != w.WordPictureHeadword) {
        stb();
        for (int k : {WordPictureForm::kStarTip, WordPictureForm::kLevelTip, WordPictureForm::kMasteredTip})
            card.Picture7(k).SetVisible(false);
        for (int row = 1; row <= 3; ++row)
            card.Label1(WordPictureForm::PartRule(row)).SetVisible(false);
        LayHeadwordLine();
        for (int k : {WordPictureForm::kFirstPhrasePart, WordPictureForm::kInflectionType})
            card.Label1(k).SetCaption(QString());
        // BuildPhraseRows measures all three meanings even when it fills two rows, so text left
        // from the last word could widen the card.
        for (int k = WordPictureForm::kPartPron1; k <= WordPictureForm::kPartMeaning3; ++k)
            card.Label1(k).SetCaption(QString());
        card.IconImage(WordPictureForm::kPartSound1 + 2).SetVisible(true);
        if (H.contains(u' '))
            w.PhraseSeparator = QStringLiteral(" ");
        // The hyphen is tested last and wins when both occur: "well-known fact" is split into
        // "well" and "known fact".
        if (H.contains(u'-'))
            w.PhraseSeparator = QStringLiteral("-");
        // PhraseSeparator keeps its old value when H has neither character, so H itself is
        // searched as well: after "give up", "cat" still counts as a single word.
        const bool phrase = (w.PhraseSeparator == QStringLiteral(" ") || w.PhraseSeparator == QStringLiteral("-")) &&
                            H.contains(w.PhraseSeparator);
        if (phrase) {
            BuildPhraseRows();
        } else {
            card.Label1(WordPictureForm::kFirstPhrasePart).SetVisible(false);
            for (int k = 0; k < 3; ++k)
                card.IconImage(WordPictureForm::kPartSound1 + k).SetVisible(false);
            card.Label1(WordPictureForm::kPartPron1).SetVisible(false);
        }
        BuildInflectionNote(phrase);
        card.ZOrder();
        // BuildPhraseRows sets the card's width after its own bmr, but stb, which bmr calls, sizes
        // the row rules and the meaning box from that width. The layout therefore runs once more,
        // and the height is taken again from the rows.
        if (phrase) {
            bmr();
            ClosePhraseRows();
        }
        SetWordLevel();
        // BuildWordPopupJob switches this timer off as it starts, so it runs once per build.
        w.Timer25(kBuildWordPopupJob).SetEnabled(true);
        w.WordPictureHeadword = H;
    }
    PlaceCardAtPointer();
    w.words.WordStudyAdd();
}

// The headword line from left to right, the card's width from the meaning's unit and its height
// from the meaning's last character.
void WordCard::LayHeadwordLine()
{
    WordPictureForm& card = Card();
    const double r = w.DpiRatio;
    const Label& head = card.WordEnglishTextLabel;
    platform::Image& more = card.WordMoreImage;
    platform::Image& stars = card.IconImage(WordPictureForm::kFrequencyStars);
    platform::PictureBox& tag = card.Picture7(WordPictureForm::kExamLevelTag);
    platform::Image& area = card.IconImage(WordPictureForm::kHeadArea);
    card.SetWidth(25 * card.Label5(0).Width() * r);
    more.SetLeft(RightOf(head) + 30 * r);
    card.Picture1.SetLeft(30 * r);
    stars.SetLeft(RightOf(more) + 30 * r);
    tag.SetLeft(stars.Visible() ? RightOf(stars) + 30 * r : RightOf(stars) - 30 * r);
    stars.SetTop(more.Top() + 45 * r);
    tag.SetTop(stars.Top() - 15 * r);
    area.SetWidth(RightOf(more) + 60 * r - area.Left());
    area.SetHeight(head.Height());
    card.Label1(WordPictureForm::kCloseBracket).SetLeft(RightOf(card.WordPronTextLabel) + 30 * r);
    // With r = 1, a card 2500 wide and a right edge at 2600, 2410 < 2600 and the card becomes 2715
    // wide.
    if (card.Width() - 90 * r < RightOf(more))
        card.SetWidth(RightOf(more) + 115 * r);
    // An empty meaning has MeaningLength 0; Label5(0), the origin, then supplies the bottom of one
    // line.
    card.SetHeight(BottomOf(card.Label5(w.MeaningLength)) + 120 * r);
    card.ModeShape(WordPictureForm::kBorder).Move(0, 0, card.Width(), card.Height());
}

// Two or three rows: the text before the first separator, up to the second, and the rest.
void WordCard::BuildPhraseRows()
{
    WordPictureForm& card = Card();
    const double r = w.DpiRatio;
    const QString H = card.WordEnglishTextLabel.Caption();
    card.Label1(WordPictureForm::kFirstPhrasePart).SetVisible(true);
    for (int k = 0; k < 3; ++k)
        card.IconImage(WordPictureForm::kPartSound1 + k).SetVisible(true);
    card.Label1(WordPictureForm::kPartPron1).SetVisible(true);
    // Positions count from 1, and 0 means not found. In "look forward to" they are 5 and 13, which
    // gives "look", the 13 - 5 - 1 = 7 characters of "forward", and "to". Further separators stay
    // in the third part.
    w.PartPos1 = InStr(H, w.PhraseSeparator);
    w.PartPos2 = InStr(w.PartPos1 + 1, H, w.PhraseSeparator);
    FillPhrasePart(1, Left(H, w.PartPos1 - 1));
    FillPhrasePart(2, w.PartPos2 > 0 ? Mid(H, w.PartPos1 + 1, w.PartPos2 - w.PartPos1 - 1) : Mid(H, w.PartPos1 + 1));
    if (w.PartPos2 > 0)
        FillPhrasePart(3, Mid(H, w.PartPos2 + 1));
    ClosePhraseRows();
    // The limit is set to the main window's width before bmr, so the meaning no longer wraps at
    // the limit of an earlier card; the new width is then taken from where its last character
    // lands.
    w.MeaningRightLimit = w.Width();
    bmr();
    double width = std::max({card.Width(), RightOf(card.WordMoreImage) + 270 * r,
                             RightOf(card.Label5(w.MeaningLength)) + 270 * r});
    for (int row = 1; row <= 3; ++row)
        width = std::max(width, card.Label1(WordPictureForm::PartMeaning(row)).Width() + 270 * r);
    card.SetWidth(width);
    card.ModeShape(WordPictureForm::kBorder).Move(0, 0, card.Width(), card.Height());
}

// The card ends 127 below the last row's meaning; a rule stands above each row.
void WordCard::ClosePhraseRows()
{
    WordPictureForm& card = Card();
    // PartPos2 doubles as the sign that a third row exists, so it must be set for the current
    // headword before this runs.
    const int last = w.PartPos2 > 0 ? WordPictureForm::kPartMeaning3 : WordPictureForm::kPartMeaning2;
    card.SetHeight(BottomOf(card.Label1(last)) + 127 * w.DpiRatio);
    card.Label1(WordPictureForm::kPartRule1).SetVisible(true);
    card.Label1(WordPictureForm::kPartRule2).SetVisible(true);
    card.Label1(WordPictureForm::kPartRule3).SetVisible(w.PartPos2 > 0);
    card.ModeShape(WordPictureForm::kBorder).Move(0, 0, card.Width(), card.Height());
}

// One row: the part as written, found as it is or through its base form, else "[]" and
// "暂无解释".
void WordCard::FillPhrasePart(int row, const QString& part)
{
    WordPictureForm& card = Card();
    const double r = w.DpiRatio;
    Label& word = card.Label1(WordPictureForm::PartWord(row));
    Label& pron = card.Label1(WordPictureForm::PartPron(row));
    Label& meaning = card.Label1(WordPictureForm::PartMeaning(row));
    word.SetCaption(part);
    w.WordFindPos = FindEntry(part);
    w.WordFindEnd = EntryEnd(w.WordData, w.WordFindPos);
    if (w.WordFindPos > 0) {
        w.WordMid = EntryAt(w.WordData, w.WordFindPos, w.WordFindEnd);
        pron.SetCaption(u'[' + EntryPhonetic(w.WordMid) + u']');
        meaning.SetCaption(EntryMeaning(w.WordMid));
    } else {
        // FindWinWord takes its input from WinWord and reports through WordFindPos, hence the
        // second test of that field. The caption then changes to the entry's own headword, which
        // is also what a later press on the row reads.
        w.WinWord = part;
        FindWinWord();
        if (w.WordFindPos > 0) {
            word.SetCaption(w.WinWordHead);
            pron.SetCaption(u'[' + w.WinWordPron + u']');
            meaning.SetCaption(w.WinWordMeaning);
        } else {
            pron.SetCaption(QStringLiteral("[]"));
            meaning.SetCaption(kNoMeaning);
        }
    }
    for (Label* l : {&word, &pron, &meaning})
        l->SetVisible(true);
    // The icons are placed only now because the lookup may have changed the word's caption and so
    // its right edge.
    platform::Image& sound = card.IconImage(WordPictureForm::kPartSound1 + row - 1);
    sound.SetLeft(RightOf(word) + 45 * r);
    card.IconImage(WordPictureForm::kPartStars1 + row - 1).SetLeft(RightOf(sound) + 30 * r);
}

// The clicked form and its kind under the meaning, for a single word clicked in another form
// than its headword.
void WordCard::BuildInflectionNote(bool phrase)
{
    WordPictureForm& card = Card();
    const double r = w.DpiRatio;
    platform::PictureBox& note = card.Picture7(WordPictureForm::kInflectionNote);
    const QString S = w.SenWordLabel(w.CurrentWriteIndex).Caption();
    const QString H = card.WordEnglishTextLabel.Caption();
    // Case is ignored, so "The" at the start of a sentence gets no note for the headword "the".
    if (phrase || S.isEmpty() || S.toLower() == H.toLower()) {
        note.SetVisible(false);
        return;
    }
    note.SetVisible(true);
    Label& type = card.Label1(WordPictureForm::kInflectionType);
    Label& form = card.Label1(WordPictureForm::kInflectedForm);
    Label& mark = card.Label1(WordPictureForm::kInflectionHelpMark);
    type.SetCaption(InflectionText(S, card.WordChineseTextLabel.Caption()));
    form.SetCaption(S.toLower() + QStringLiteral("："));
    card.IconImage(WordPictureForm::kPartSound1 + 2).SetVisible(false);
    type.SetLeft(RightOf(form));
    mark.SetLeft(RightOf(type));
    card.IconImage(WordPictureForm::kInflectionIcon).SetLeft(mark.Left());
    note.SetWidth(RightOf(mark));
    // The widening must come before the note's top is set: bmr wraps the meaning anew, which can
    // move the last character that the note hangs under.
    if (RightOf(note) + 45 * r > card.Width()) {
        card.SetWidth(RightOf(note) + 45 * r);
        w.MeaningRightLimit = note.Width();
        bmr();
    }
    note.SetTop(BottomOf(card.Label5(w.MeaningLength)) + 60 * r);
    card.SetHeight(BottomOf(note) + 30 * r);
    card.ModeShape(WordPictureForm::kBorder).Move(0, 0, card.Width(), card.Height());
}

// Ten pixels right of and below the pointer, moved back inside the screen's right edge and above
// its bottom (above the task bar unless the video plays full screen).
void WordCard::PlaceCardAtPointer()
{
    WordPictureForm& card = Card();
    const double r = w.DpiRatio;
    const QPointF pointer = platform::Screen::CursorPos();
    double left = pointer.x() + 150 * r;
    w.Label1(kCardPlaceMarker).SetLeft(left - w.Left());
    // On a screen 28800 wide, a card 3000 wide with left at 27150 would end at 30150, so left
    // becomes 25800. The marker keeps the place from before this correction.
    if (left + card.Width() > platform::Screen::Width())
        left = platform::Screen::Width() - card.Width();
    double top = pointer.y() + 150 * r;
    w.Label1(kCardPlaceMarker).SetTop(top - w.Top());
    double bottom = platform::Screen::Height();
    // The caption offers full-screen play while the video is not full screen, so this is the case
    // with a task bar to spare. Its height is converted to twips, the unit of the other values.
    if (app().Form2().AllScreen.Caption == QStringLiteral("全屏播放"))
        bottom -= w.layout.GetTaskbarHeight() * platform::Screen::TwipsPerPixelY();
    if (top + card.Height() > bottom)
        top = bottom - card.Height();
    card.Move(left, top);
}

// Modeless over the video window in the video mode, else over the main window; the study mode's
// input control then takes the keyboard back, except in the mini strip.
void WordCard::ShowWordPicture()
{
    WordPictureForm& card = Card();
    platform::Form* owner = &w;
    // Without a loaded video window the main window stays the owner, even in the video mode.
    if (w.ModeIndex == VideoMode)
        if (VideoForm* video = app().VideoForm.IfLoaded())
            owner = video;
    card.Show(platform::vbModeless, owner);
    if (w.ModeIndex != MiniMode)
        w.modes.SetFoc();
}
