#pragma once

#include <QString>

class Form1;
namespace platform {
class Image;
}

// The main window's load: brings up the hidden tool windows, scales the layout, applies the
// settings file step by step, builds the course tree, reopens the last lesson in the last study
// mode and finally applies the remaining settings slots. Every step that cannot be applied is
// passed over and the next one runs: a missing or damaged settings file leaves the design values.
class StartUp
{
public:
    explicit StartUp(Form1& w) : w(w) {}

    // The program's own start asks for this before the main window loads: Run then stops before
    // the last lesson, and the lesson opens right after the window's first paint (at the latest
    // after maxWaitMs), so that the window shows its frame and the course tree at once. Applies
    // to the next Run only.
    static void OpenLessonAfterFirstPaint(int maxWaitMs = 1000);

    void Run();
    // Gives the Chinese-line labels of the practice screens and the meaning line of the word
    // block the font of the sentence view's Chinese line.
    void setfonts();

private:
    // Settings field k as text, as a number by the leading-number rule, as a truth value
    // ("True", "False" or a number); false, target untouched, when the field is not there.
    bool Field(int k, QString& text) const;
    bool Number(int k, double& value) const;
    bool Flag(int k, bool& value) const;
    bool NumberInto(int k, int& target) const;
    bool NumberInto(int k, double& target) const;
    static void LoadPicture(platform::Image& image, const QString& oldPath);

    // Before the settings are read.
    void BeforeSettings();
    void ParkCountTag();
    void LoadInterfacePictures();
    void ScaleMainWindow();
    void StartValues();
    void OpenSettingsFile();

    // Fonts and first options.
    void SentenceFont();
    void SlotDefaults();
    void TextbookSlotDefaults();
    void FirstMenuOptions();
    void RecallSubMode();
    void NewWordHighlight();
    void SavedFonts();
    void SubtitleAndMiniFonts();
    void FontCopyLabels();
    void CoverColours();
    void DictionaryAndGrammar();
    void FixedFontsAndEnglishFamily();
    void WordBlock();
    void EnglishTypingBoxes();
    void WordRowAnchors();

    // Per-mode options.
    void ReadCounts();
    void MiniAndNotebookOptions();
    void HintOptions();
    void ChineseLines();
    void SentenceStudyChinese();
    void PlaybackOptions();
    void SubtitleOptions();
    void FillInHints();
    void OrderAndReadOptions();
    void NewDay();
    void FirstDayOfUse();
    void ColourTheme();
    void FullTextFonts();
    void LayOutWordCard();
    void CoursePosition();
    void CoverModeMenu();
    void WordBrowseView();
    void AutoNextLessonOption();

    // The course tree, the lesson and the screens after it.
    void KeySentenceAndWordList();
    void CourseTree();
    void LessonViewOptions();
    void ChooseLesson();
    void ChooseDefaultLesson();
    // Whether this Run leaves the lesson to open after the first paint.
    static bool LessonOpensAfterPaint();
    bool OpenLessonLater();
    void PlaceWindow();
    void OpenLesson();
    void AfterLesson();
    void TypingLines();
    void DictationPanels();
    void PracticeOrTest();
    void StudyTotals();
    void CountLessons();
    void DictationState();
    void WordBrowseOptions();
    void ClosingSteps();

    Form1& w;
    // The study-count tag's window waits for the lesson, which opens after the first paint.
    bool countTagHeld_ = false;
    // The word card's layout waits for the card, which loads when the lesson opens.
    bool cardLayoutHeld_ = false;
};
