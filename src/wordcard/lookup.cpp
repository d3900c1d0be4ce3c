#include "wordcard/wordcard.h"

#include <utility>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/strings.h"
#include "common/text_file.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "platform/save_notice.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_card.h"

namespace {
const QString kNoMeaning = QStringLiteral("暂无解释");
}  // namespace

int WordCard::FindEntry(const QString& word)
{
    return index_.Find(w.WordData, word);
}

// The card is refilled only when the word changed since the last call (exact comparison), so
// edits made on the card stand while the same word is looked up again.
void WordCard::FindCurrentWord()
{
    if (w.CurrentWord != w.LastFindWord) {
        ShowStudyBadges(!w.bmf.isEmpty());
        w.WordFindPos = FindEntry(w.CurrentWord);
        w.WordFindEnd = EntryEnd(w.WordData, w.WordFindPos);
        if (w.WordFindPos > 0)
            FillCardFromEntry();
        else
            AddMissingWord();
    }
    w.LastFindWord = w.CurrentWord;
    if (w.ModeIndex == WordBrowseMode || w.ModeIndex == WordFillInMode)
        w.words.WordStudyAdd();
}

void WordCard::FindWord(const QString& word)
{
    w.CurrentWord = word;
    FindCurrentWord();
}

// The study-count badges of word browse and word fill-in show for a new word; otherwise they go
// with the badges of the hint panel and of the word-level tip.
void WordCard::ShowStudyBadges(bool newWord)
{
    w.Picture7(kWordBrowseNewWordTag).SetVisible(newWord);
    w.Picture7(kFillInNewWordTag).SetVisible(newWord);
    if (newWord)
        return;
    w.Picture7(kWordLevelHolder).SetVisible(false);
    app().Form26().Picture7(Form26::kLabelsHolder).SetVisible(false);
}

// The headword as the library stores it, its phonetic and its meaning, laid out on the card.
void WordCard::FillCardFromEntry()
{
    WordPictureForm& card = Card();
    w.WordMid = EntryAt(w.WordData, w.WordFindPos, w.WordFindEnd);
    card.WordEnglishTextLabel.SetCaption(EntryHeadword(w.WordMid));
    card.WordPronTextLabel.SetCaption(EntryPhonetic(w.WordMid));
    card.WordChineseTextLabel.SetCaption(EntryMeaning(w.WordMid));
    w.MeaningRightLimit = 24 * card.Label5(0).Width() * w.DpiRatio;
    bmr();
}

// A word missing from the library shows itself with "暂无解释" and is added to the library, so
// that the learner can correct its meaning on the card. A word the library's form cannot hold
// (empty, or with a "$" or "[") is shown but not added.
void WordCard::AddMissingWord()
{
    WordPictureForm& card = Card();
    card.WordEnglishTextLabel.SetCaption(w.CurrentWord);
    PlaceHeadRow();
    card.WordPronTextLabel.SetCaption(QString());
    card.Label1(WordPictureForm::kCloseBracket)
        .SetLeft(card.WordPronTextLabel.Left() + card.WordPronTextLabel.Width() + 30 * w.DpiRatio);
    const QString& word = w.CurrentWord;
    if (!word.isEmpty() && !word.contains(u'$') && !word.contains(u'[')) {
        if (!w.WordData.endsWith(u'$'))
            w.WordData += u'$';
        w.WordData += word + QStringLiteral("[]") + kNoMeaning + u'$';
        SaveWordData();
    }
    card.WordChineseTextLabel.SetCaption(kNoMeaning);
    w.MeaningRightLimit = 24 * card.Label5(0).Width() * w.DpiRatio;
    bmr();
    w.playback.WordSoundStop();
}

// The head row behind the headword: the word-menu image, the stars, the exam tag, the click area
// and the new-word bar's left edge.
void WordCard::PlaceHeadRow()
{
    WordPictureForm& card = Card();
    const double r = w.DpiRatio;
    const platform::Label& head = card.WordEnglishTextLabel;
    platform::Image& more = card.WordMoreImage;
    platform::Image& stars = card.IconImage(WordPictureForm::kFrequencyStars);
    more.SetLeft(head.Left() + head.Width() + 30 * r);
    stars.SetLeft(more.Left() + more.Width() + 30 * r);
    stars.SetTop(more.Top() + 45 * r);
    card.Picture7(WordPictureForm::kExamLevelTag).SetLeft(stars.Left() + stars.Width() + 30 * r);
    card.Picture1.SetLeft(30 * r);
    platform::Image& area = card.IconImage(WordPictureForm::kHeadArea);
    area.SetWidth(more.Left() + more.Width() + 60 * r - area.Left());
    area.SetHeight(head.Height());
}

void WordCard::wb()
{
    w.WordFindPos = FindEntry(w.WinWordHead);
    w.WordFindEnd = EntryEnd(w.WordData, w.WordFindPos);
    if (w.WordFindPos == 0)
        return;
    w.WordMid = EntryAt(w.WordData, w.WordFindPos, w.WordFindEnd);
    w.WinWordHead = EntryHeadword(w.WordMid);
    w.WinWordPron = EntryPhonetic(w.WordMid);
    w.WinWordMeaning = EntryMeaning(w.WordMid);
}

// The first candidate that the library holds wins; a form with none of the five endings is left
// alone.
void WordCard::FindWinWord()
{
    for (const QString& candidate : StripCandidates(w.WinWord, EndingUse::WordCard)) {
        w.WinWordHead = candidate;
        wb();
        if (w.WordFindPos > 0)
            return;
    }
}

// The whole library replaces the file. A library that existed but could not be read is never
// written over: what was added stays in memory and the learner is told.
bool WordCard::SaveWordData()
{
    const QString path = ProgramPath(QStringLiteral("\\SETTING\\lib.dll"));
    if (w.WordDataUnread) {
        if (!std::exchange(unreadTold_, true))
            platform::MsgBox(QStringLiteral("词库文件 SETTING\\lib.dll 无法读取，为免覆盖该文件，本次新增或修改的单词只保留到退出软件为止。"),
                             platform::vbInformation, QStringLiteral("提示"));
        return false;
    }
    const bool saved = !path.isEmpty() && WriteTextFile(path, w.WordData);
    return platform::TellIfUnsaved(saved, path.isEmpty() ? QStringLiteral("SETTING/lib.dll") : path);
}
