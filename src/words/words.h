#pragma once

#include <QString>

#include <random>
#include <vector>

#include "platform/control_array.h"
#include "platform/menu.h"
#include "platform/windowless.h"

class Form1;

// Word browsing and the new-word list.
class Words
{
public:
    explicit Words(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers
    // The word-browse buttons for the panel's width.
    void LayBrowseButtons();

    // Steps the word screens to the next or the previous new word of the full text, showing its
    // sentence paused at its start; nothing changes when there is none that way.
    void NextWord();
    void BackWord();
    // The lesson's first new word.
    void WordFrist();
    // Plays the sentence of the current word (the button Command8); a right press offers the speeds.
    void PlayWordSen();
    void PlayWordSen_MouseDown(int Button);

    // Chooses the current word of the current sentence (ChosenWordIndex, else the first new word,
    // else the widest word) and refreshes everything that shows it.
    void GetWord();
    // Enables the word buttons of the word screens while the lesson has new words.
    void SetWordCommand();
    // Shows the first-word (or next-lesson) button at the last new word, and the previous-word
    // look-alikes at the first.
    void SetCurrentNext();
    // Builds the new-word list under the text from the labels in the new-word colour.
    void LoadWordList();
    // Shows the new-word list's columns for the current mode.
    void ListMode();
    // Reads token WordTokenIndex of the current record into TokenCaretPos, WordTokenBase, bmf and
    // the result labels; a missing or punctuation token changes nothing.
    void GetWordToken();
    // Word k of the current sentence as the chosen word (ChosenWordIndex, GetWord), its token read
    // (WordTokenIndex, GetWordToken): WordTokenBase holds its base form.
    void ChooseSenWord(int k);
    // The same word as CurrentWord too, looked up for the card.
    void MakePickedWordCurrent(int k);
    // Toggles the new-word mark of word CurrentWriteIndex while Ctrl is held.
    void SetSenKeyWord();
    // The word-browse screen's word as CurrentWriteIndex, for SetSenKeyWord.
    void AddKeyWord();
    // Removes the new-word mark of the list row's (full text) or the word-browse screen's word.
    void DelKeyWord();
    // The items of "生词设置": 0 how to mark, 1 the selector, 3 highlighting, 4 its colour.
    void nlf_Click(int Index);
    // Plays the current word's sound.
    void ReadWord();
    // The deferred reading of the current word by job `index`; it runs once.
    void ReadWordJob(int index);
    // The word-browse reading loop's steps after a word reading and after a sentence reading.
    void WordLoopJob();
    void SentenceRepeatJob();
    // The new-word list: the hovered row is read, and its speaker icon goes back afterwards.
    void ListHoverReadJob();
    void SpeakerIconResetJob();

    // The word-browse panels: the result panel Picture7(kChoiceResults), the meaning panel Picture7(kHeadwordBlock),
    // the current word, the level and new-word tips, the speaker and help icons.
    void ChoiceResult_Click();
    void ChoiceResult_MouseDown(int Button);
    void ChoiceResult_MouseMove();
    void HeadwordBlock_Click();
    void HeadwordBlock_MouseDown(int Button);
    // The focus returns to the typing box unless the word card is being edited.
    void KeepFocusUnlessEditing();
    void LookUpBrowseWord();
    // The meaning line Label1(kHeadwordMeaning): revealed with its dictionary entry, or masked again.
    void ToggleMeaning();
    void ExplainWordLevel(const QString& level);
    // Label1(kBrowseLevelTag) (word browse) or Label1(kFillInLevelTag) (word fill-in) under the pointer.
    void ShowLevelTip(int index);
    // Picture7(kWordBrowseNewWordTag) (word browse) or Picture7(kFillInNewWordTag) (word fill-in) under the pointer.
    void ShowNewWordTip(int index);
    void Speaker_MouseDown();
    void Speaker_MouseUp();
    void WordHelpIcon_MouseUp();
    void ClearBrowseTyping();
    // The new-word list's mode link and its bar.
    void ListModeLink_Click();
    void ListBar_Click();
    void ListBar_MouseMove();
    // Places the word labels and the level tag of the word-browse panel.
    void SetCnTop();
    // The same for a word screen not shown yet and without a sentence: the level tags show or hide
    // at once, the places are measured when the screen is first needed, with the window's mode,
    // page size and scale as they are now.
    void SetCnTopWhenNeeded();

    // Word browse or word fill-in opened from another screen for the current word: the mode at its
    // tab, the mode's entry work when enter is set (the caller has not prepared the word itself),
    // the tip that leads back and the word-in-sentence tip hidden.
    void OpenWordScreen(int mode, bool enter);
    // Returns from the word-browse screen opened for a held or picked word.
    void GoAll();
    // The same for the word screen whose return tip is Picture7(tip).
    void ReturnFromWordScreen(int tip);
    // Places the new-word list under the full text and sets the page height.
    void SetWordTop();
    // The next lesson when that option is ticked, else the lesson's first new word.
    void FirstWordOrNextLesson();
    // Fills the word-browse screen for the current word.
    void WordView();
    // The current word of meaning choice after its caption "当前单词：", its result after it and the
    // result's tick after that.
    void PlaceChoiceResult();
    // Counts one study of the current word.
    void WordStudyAdd();
    // Word browse: moves on to the next new word when the reading loop is done.
    void WordNextSen();
    // Shows the sentence that holds the new-word list row ListRowIndex and makes its word current.
    void WordInLesson();
    // Explains the three kinds of current word.
    void WordHelp();
    // Lays out the hint rows of the word fill-in panel.
    void SetCue();
    // Toggles the new-word mark of the full-text word AllCurrentWord while Ctrl is held.
    void SetAllKeyWord();

    // Applies the word-browse view chosen in ViewIndex.
    void WordChineseSet();
    // The word-browse buttons, the page and the sentence's Chinese line.
    void VoiceModeCommand_Click(int Index);
    void VoiceModeCommand_MouseMove(int Index);
    void VoiceModePicture_MouseDown(int Button);
    void VoiceModePicture_MouseUp(int Button);
    void VoiceChineseTextLabel_Click();
    void VoiceModeCommand_MouseDown(int Index, int Button);
    // The view items of the word screen's menu (WordLate 0 to 2).
    void WordLate_Click(int Index);
    // View Index (0 to 2) of the word screen, ticked, with its menu items and meaning display.
    void ShowWordView(int Index);
    // "查看单词详解" of the list menu: word browse for the list word.
    void ToRecordMode_Click();
    // The meanings the choice offers for word: its own entry's first, then three others of the
    // library; fewer when the library has no more.
    static QStringList MeaningOptions(const QString& library, const QString& word);
    // The same when the position of the word's own entry is known, as the word card's headword
    // index gives it.
    static QStringList MeaningOptionsFrom(const QString& library, qsizetype own);
    // The order of the choice's options is drawn from this seed on; start-up seeds it from the
    // clock.
    void SeedOptionDraw(unsigned seed) { optionDraw_.seed(seed); }
    // Explains the exam level of CurrentWordLevel.
    void msl();
    // Word browse: the masked meaning line shows the card's meaning, with its dictionary entry.
    void RevealMeaning();
    // A word held down opens word fill-in or word browse for it (Timer25 jobs 34, 36, 37, 39 to 42).
    void LongPressWordJob(int index);
    // The next word: NextWord while there is one, else the first word or the next lesson.
    void StepToNextWord();
    // Backspace in word browse: a finished spelling starts again.
    void ClearSpelling();
    // The word-browse spelling box Text1(kWordBrowseBox).
    void SpellingBox_Change();
    void SpellingBox_KeyPress(int& KeyAscii);
    void SpellingBox_MouseUp();

    // The word-browse sentence, its dictionary entry and the meaning-choice panel under the pointer.
    void RecordWordLabel_MouseUp(int k, int Button);
    void RichTextBox5_MouseMove();
    void RichTextBox5_MouseUp();
    void ChoicePanel_MouseMove();
    // The phonetic cell and the speaker of new-word list row k.
    void WordPronLabel_Click(int k);
    void WordReadImage_MouseDown(int k);
    void WordReadImage_MouseUp(int k);

    // The new-word list rows: the English column (word and phonetic) and the Chinese column
    // (meaning) take the pointer alike, each for its own cells.
    enum class ListColumn { English, Chinese };
    void ListRow_MouseDown(ListColumn column, int k, int Button);
    void ListRow_MouseUp(int k, int Button);
    void ListRow_Click(ListColumn column, int k);
    void ListRow_MouseMove(int k, platform::Label& click);
    void WordListPicture_MouseMove();
    // The pointer off the list's rows: a pending hover reading is dropped, in the notebook the
    // held Ctrl and Shift are forgotten, and the list's tags close.
    void LeaveListRows();
    void WordListPicture_Click();
    void WordAddImage_MouseDown(int k, int Button);
    void WordAddImage_MouseUp(int Button);
    // The exam tag and the count box of the list word after its star tag.
    void SetListLevel();

    // The list menu for the list word, prepared at each press that leads to it, and its items.
    void PrepareListMenu();
    void tzb();
    void PopListMenu();
    void ListDelWord_Click();
    void ListToWrite_Click();
    void WebListWord_Click(int Index);
    // The list's study mode i (0 to 3), from either menu.
    void SetListStudyMode(int i);
    void CloseWordList_Click();
    // Shows the word card for the current word.
    void LookChinese();

    // The tip with the current sentence and its Chinese, opened at the pointer, and moved beside
    // list row ListRowIndex; a click on one of its words makes that word current.
    void WordSenTip();
    void hdw();
    void SenTipLabel_Click(int k);

private:
    enum class MarkChange { Toggle, Remove };

    void SubmitSpelling(const QString& typed);
    void SizeSpellingBox();
    void CountSpelledWord();
    void ShowSpellingMessage();
    void RevealOrMoveOn();
    void MoveOnFromSpelling();

    void ConnectList();
    int FullTextSentenceBase() const;
    bool ColumnShown(ListColumn column) const;
    void ToggleListCells(ListColumn column, int k);
    void HideListTags();
    void BuildListMenu();
    platform::Menu& ListItem(const char* name);
    void SentenceToNotebook();
    void LookUpOnline(const QString& word);
    double PlaceTipWords(double lineWidth);
    void SizeWordSentenceTip(double width, double lineWidth);
    void PlaceTipAtPointer();

    void WarnAutoReveal();
    void ShowViewItems(bool reading);

    bool ChooseCurrentWord();
    void PlaceFillInBanners();
    void PositionRefresh(bool recount);
    bool ReadWordToken();
    void ShowSpellingResult(const QString& result);
    bool SetCurrentWord();
    void FillHintRows();
    void PlaceHintLineMarks();

    bool StepWordPosition(int step);
    void AfterWordStep();
    void GotoWord();
    void ShowBadges(bool newWord);

    void AddStudyRecord();
    bool RaiseStudyRecord(int at);
    void ShowStudyCount(const QString& count);
    void ShowMastered(bool mastered);

    void ToggleNewWord(MarkChange change, platform::ControlArray<platform::Label>& picked, int pickedIndex,
                       platform::ControlArray<platform::Label>& twin, int twinIndex);
    void SwitchHighlight(bool on);
    void ChooseHighlightColour();

    void PlaceHeadwordMarks();
    void ShowWordKind();
    void FillMeaningOptions();
    void PlaceBrowseSentence();
    // What places the word block besides its own controls.
    struct WordBlockFrame
    {
        bool browsing;
        double pageWidth, pageHeight, ratio;
        int lastWord;
    };
    WordBlockFrame CurrentWordBlockFrame() const;
    void ShowLevelTags();
    void PlaceWordBlock(const WordBlockFrame& frame);

    bool IsPlainNewWord(const platform::Label& label) const;
    void HideListRows();
    std::vector<platform::Control*> ListRow(int k);
    void AddListRow(const QString& baseForm);
    void FillListEntry(int k, const QString& baseForm);
    void AlignListColumns();
    void PlaceListHeader();

    bool SettleFullTextWord();
    void UnderlineWordSentence();
    void SelectFullTextWord();
    void OpenHeldWordScreen(int index, int mode);
    void ShowWordSentenceMeaning();
    bool MeaningRevealed();

    Form1& w;
    std::minstd_rand optionDraw_;
    // Set while a word end is taken off a right spelling, which then counts no second time.
    bool keepRightCount_ = false;
};
