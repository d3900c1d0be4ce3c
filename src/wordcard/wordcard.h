#pragma once

#include <QString>

#include <utility>

#include "wordcard/word_library.h"

class Form1;
class WordPictureForm;

// The floating word card, the word library and the dictionaries.
class WordCard
{
public:
    explicit WordCard(Form1& w) : w(w) {}
    void connect();              // gives the card's events to the handlers

    // Looks CurrentWord up in the word library and fills the card's headword, phonetic and
    // meaning; a word missing from the library is added to it as "暂无解释" and saved.
    void FindCurrentWord();
    // Takes an index made ahead of the main window's word library (WordData).
    void AdoptLibraryIndex(WordLibraryIndex index) { index_ = std::move(index); }
    // Makes word the current word and looks it up, filling the word card without showing it.
    void FindWord(const QString& word);
    // The 1-based position of the "$" that opens the word's first entry in WordData, found
    // without regard to case through the headword index; 0 when there is none.
    int FindEntry(const QString& word);
    // Looks WinWordHead up; on a hit WordMid, WinWordHead (as stored), WinWordPron and
    // WinWordMeaning hold the entry.
    void wb();
    // Looks the inflected form WinWord up through its base forms; WordFindPos > 0 after a hit.
    void FindWinWord();
    // Writes WordData over \SETTING\lib.dll; false, and told, when it could not be saved.
    bool SaveWordData();

    // Where a looked-up word's card appears: over the window of the study mode, or over the main
    // window without taking the keyboard focus (the mini strip).
    enum class CardOver { StudyMode, MainWindow };
    // The look-up of a clicked word: the word found in the library, read aloud, the card filled,
    // placed at the pointer and shown, and the word buttons refreshed.
    void LookUpWord(const QString& word, CardOver over = CardOver::StudyMode);
    // Builds the card for a new headword (phrase parts, inflection note, size, levels) and places
    // it at the pointer.
    void WordPictureSet();
    // Shows the word card over the window of the study mode and gives the focus back.
    void ShowWordPicture();
    // Hides the word card; a card never loaded stays unloaded.
    void HideCard();
    // The deferred hiding of the card; it runs once and spares a card being edited.
    void HideWordPopupJob();
    // Starts the card's hide delay when the pointer leaves a word, unless the card is being edited.
    void ArmHiding();
    // The word card is loaded and on screen.
    bool CardShown() const;

    // Frequency stars and exam level of WordTokenBase on every word screen.
    void SetWordLevel();
    // Frequency stars and exam level of the pressed phrase part CurrentWordCut on the card's rows.
    void nsk();
    // Hides the word card and explains the five frequency-star levels.
    void skl();
    // The frequency tip under the stars of word browse or of word fill-in.
    void ShowFrequencyTip(int index);
    // Lays the word card's meaning out, one label per character, up to MeaningRightLimit.
    void bmr();
    // Sizes and places the fixed parts of the card from the full-text English size.
    void stb();
    // Lays out the word-level tip from the level texts.
    void SetLevelPicture();
    // Looks CurrentDic up in the offline dictionary and shows its entry on the word screen.
    void FindDic();
    // Formats the dictionary entry standing in the word screen's dictionary box.
    void hts();

    // The card's edit boxes: opening them over the phonetic, the meaning and the headword, and
    // committing the phonetic and the meaning into the word library.
    void EditWordPron();
    void EditWordChinese();
    void EditWordEnglish();
    void LostFocus4();
    void LostFocus6();

    // Hands word to the online dictionary DicIndex in the web browser.
    void OpenOnlineDictionary(const QString& word);
    // The dictionary chosen in the word menu's "选择词典" (0 to 3).
    void WordDic_Click(int Index);

    // Deferred jobs of the card: its last layout pass once the level icon and exam tag are
    // known (Timer25 job 33), the dictionary look-up of the current word (38), and the word-level
    // tip beside the word being typed (48 word dictation, 49 reverse dictation, 50 and 53 hide).
    void BuildWordPopupJob();
    void LookupWordJob();
    void WordLevelTipJob(int index);

private:
    // The card, loaded and given its handlers on first use.
    WordPictureForm& Card();
    const WordPictureForm* CardIfLoaded() const;

    // Look-up.
    void ShowStudyBadges(bool newWord);
    void FillCardFromEntry();
    void AddMissingWord();
    void PlaceHeadRow();

    // Card build.
    void LayHeadwordLine();
    void BuildPhraseRows();
    void FillPhrasePart(int row, const QString& part);
    void BuildInflectionNote(bool phrase);
    void PlaceCardAtPointer();
    void ClosePhraseRows();
    void StackPhraseRows();
    void PlaceEditBoxes();

    // Levels.
    int StarOf(const QString& word) const;
    QString ExamTagOf(const QString& word) const;
    void ResetLevelPictures();
    void ShowLevelTexts();
    void PlaceFillInLevel();

    // Edits.
    bool CommitEntry(const QString& pron, const QString& meaning);

    // Dictionary.
    void ShowFallbackCard();
    void FormatElements(const QString& open, const QString& close, int kind);
    void FormatExamples();
    void FormatHeadings();
    void RemoveMarkers();

    // The card window's own events.
    void ConnectCard(WordPictureForm& card);
    void CardSurface_MouseDown(double x, double y);
    void CardSurface_MouseMove(int Button, double x, double y);
    void HeadArea_MouseDown(int Button);
    void HeadArea_MouseUp();
    void HeadArea_Click();
    void MoreImage_MouseDown(int Button);
    void MoreImage_MouseUp();
    void MoreImage_Click();
    void StarIcon_MouseMove(int index);
    void LevelTag_MouseMove();
    void LevelTag_MouseUp();
    void Part_MouseDown(int row, int Button);
    void Part_MouseUp(int row, bool onWord);
    void WordFormsHelp();
    void PhoneticChart();
    void MeaningClick();
    void Mastered_MouseMove();
    void Mastered_MouseUp();
    void KeyPad_MouseUp(int index);
    void EditBox_KeyDown(int index, int& KeyCode);
    void EditBox_LostFocus(int index);
    void FitPartLevelTags();

    void FitBuiltPopup(double need);
    void AddNewWordBar();

    Form1& w;
    WordLibraryIndex index_;
    // The edit box whose commit is running, so that the focus it loses on hiding commits nothing.
    int committingBox_ = 0;
    // The learner has been told that the unreadable library keeps its additions in memory only.
    bool unreadTold_ = false;
    // What the dictionary box was last filled from (the entry block, or the card's word, phonetic
    // and meaning for the fallback) and the text it then showed: the word screen fills the box
    // twice for a word, and the same entry is not formatted again while the box still shows it.
    QString entrySource_, entryShown_;
};
