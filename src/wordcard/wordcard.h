#pragma once

#include <QString>

class Form1;

// The floating word card, the word library and the dictionaries.
class WordCard
{
public:
    explicit WordCard(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Looks CurrentWord up in the word library.
    void FindCurrentWord();
    // Makes word the current word and looks it up, filling the word card without showing it.
    void FindWord(const QString& word);

    // Where a looked-up word's card appears: over the window of the study mode, or over the main
    // window without taking the keyboard focus (the mini strip).
    enum class CardOver { StudyMode, MainWindow };
    // The look-up of a clicked word: the word found in the library, read aloud, the card filled,
    // placed at the pointer and shown, and the word buttons refreshed.
    void LookUpWord(const QString& word, CardOver over = CardOver::StudyMode);
    // Fills the word card for the current word.
    void WordPictureSet();
    // Shows the word card.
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
    // Hides the word card and explains the five frequency-star levels.
    void skl();
    // The frequency tip under the stars of word browse or of word fill-in.
    void ShowFrequencyTip(int index);
    // Lays the word card's meaning out, one label per character, up to MeaningRightLimit.
    void bmr();
    // Lays out the word-level tip from the level texts.
    void SetLevelPicture();
    // Looks CurrentDic up in the offline dictionary.
    void FindDic();
    // Sizes the word card from the full-text English size; it comes with the word card's layout.
    void stb() {}

    // Deferred jobs of the card: its last layout pass once the level icon and exam tag are
    // known (Timer25 job 33), the dictionary look-up of the current word (38), and the word-level
    // tip beside the word being typed (48 word dictation, 49 reverse dictation, 50 and 53 hide).
    void BuildWordPopupJob();
    void LookupWordJob();
    void WordLevelTipJob(int index);

private:
    void FitBuiltPopup(double need);
    void AddNewWordBar();

    Form1& w;
};
