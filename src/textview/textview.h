#pragma once

#include <QString>

class Form1;
namespace platform {
class Control;
class Label;
}

// The full-text and text-page views built from word labels.
class TextView
{
public:
    explicit TextView(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Lesson text layout: both pages in one pass over the word labels, with or without the
    // Chinese lines of the full text; the key icons; the longest sentence.
    void ShowEnglishChinese();
    void OnlyShowEnglish();
    void SetKeyImage();
    // Finds the open lesson's longest sentence: LongestSenIndex and its "^" count LongestSenSize.
    void GetLonggestSen();

    // Prose layout of the full text for the prose courses while their Chinese lines are off.
    void ShowTextMode();
    void ShowTip();
    void NoTip();

    // Reveals the current sentence's Chinese in every panel while it is read aloud.
    void AutoShowChinese();

    // Full text: word clicks, the note popup, icons, Chinese lines and background.
    void AllWordTextLabel_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void AllWordTextLabel_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void AllWordTextLabel_Click(int Index);
    void AllWordTextLabel_DblClick(int Index);
    void AllWordTextLabel_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void SetAnnoShow();
    void NoteImage_Click(int Index);
    void AllVoiceImage_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void AllVoiceImage_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void AllVoiceImage_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void AllChineseLabel_Click(int Index);
    void AllChineseLabel_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void AllChineseLabel_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void AllWordMainPicture_Click();
    void AllWordMainPicture_MouseDown(int Button, int Shift, double X, double Y);
    void AllWordMainPicture_MouseMove(int Button, int Shift, double X, double Y);
    void AllWordTextPicture_Click();
    void AllWordTextPicture_MouseDown(int Button, int Shift, double X, double Y);
    void AllWordTextPicture_MouseMove(int Button, int Shift, double X, double Y);
    void AllWordModePicture_Click();
    void AllWordModePicture_MouseMove(int Button, int Shift, double X, double Y);

    // Full-text scrolling: the current sentence centred, the bar's buttons and thumb.
    void AllSen();
    // Shows the text pages' scroll bars where their content is taller than the page.
    void SetVScroll();
    void AllWordDownCommand_Click();
    void AllWordUpCommand_Click();
    void AllWordMoveImage_MouseDown(int Button, int Shift, double X, double Y);
    void AllWordMoveImage_MouseMove(int Button, int Shift, double X, double Y);

    // Cover modes of the text page: Chinese, English, both.
    void PointChinese();
    void PointEnglish();
    void PointEnglishChinese();
    // Covers the text page again by the cover mode and scrolls it to its top.
    void ResetCommand_Click();
    void OptionCommand_Click();
    void MainPicture_MouseDown(int Button, int Shift, double X, double Y);
    void TextPicture_MouseDown(int Button, int Shift, double X, double Y);

    // Text-page clicks.
    void Text2_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void Text2_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void Text2_GotFocus(int Index);
    void Text2_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void ChineseLine_MouseDown(int Index, int Button);
    void ChineseLine_MouseUp(int Index, bool cover);
    void ChineseTextLabel_MouseMove(int Index);
    void ChinesePointLabel_MouseMove(int Index);
    void HornImage_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void HornImage_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void HornImage_DblClick(int Index);
    void MainPicture_Click();
    void TextPicture_Click();
    void MainPicture_MouseMove(int Button, int Shift, double X, double Y);
    void TextModePicture_MouseMove(int Button, int Shift, double X, double Y);
    void TextModePicture_MouseUp(int Button, int Shift, double X, double Y);
    void TextPicture_MouseMove(int Button, int Shift, double X, double Y);

    // Text-page scrolling, and the arrow keys of both pages.
    void UpCommand_Click();
    void DownCommand_Click();
    void Combo1_KeyDown(int& KeyCode, int Shift);
    void Combo2_KeyDown(int& KeyCode, int Shift);
    void MoveImage_MouseDown(int Button, int Shift, double X, double Y);
    void MoveImage_MouseMove(int Button, int Shift, double X, double Y);
    // Scrolls the text page to sentence f.
    void CenterTextSen();

    // The Chinese-line and sentence-number switches.
    void kmb();
    void AllChineseCheckLabel_Click();
    // Lays the lesson text out again in the current Chinese on/off state.
    void SetEnglishMode();
    void TheSenIndex();
    void SenChineseCheckImage_Click();
    void SenShowChineseLabel_Click();
    void SenModePicture_Click();
    void ResetTextLayout();

    // Text filters: key sentences only, sentences with new words, back to the whole text.
    void ShowKeySen();
    // Pops up the full-text settings menu, its key-sentence item named for the current sentence.
    void OpenFullTextMenu();
    void ShowWordSen();
    void wsd();
    void ShowAllSen();
    // The key-sentence menu items as the whole text shows them (the notebook is always shown whole).
    void ShowWholeTextMenus();
    // The deferred return of the menus to the whole text after a refused filter; it runs once.
    void RestoreKeySenMenuJob();
    // The translation popup Picture7(kTranslationTip) goes (a click on a word, the pointer on its text).
    void HideTranslationPopup();

    // Clipboard copies of the lesson and of the current sentence, as the views show them.
    void CopyTo();
    void AllSenCopyTo();
    void SenCopyTo();
    void CopyChinese();

    // The texts the clipboard copies are built from.
    QString LessonCopyText() const;
    QString SentenceCopyText(int chineseCheck) const;
    QString ChineseCopyText() const;

private:
    // Layout steps.
    double PrepareLayout(bool withChinese);
    void PlaceNumberLabel(int s);
    void PlaceSentenceIcons(int s, double lineTop, double lineHeight);
    void PlaceNoteIcon(int s, const platform::Label& lastWord, double top);
    void WrapBlock(platform::Label& label, double width, double lineHeight);
    bool EndLabel(int k, double X, double& M, int& n, int h);
    void LayOutRecallSentence(int n, int k, int h, double M);
    void PlaceTextPageLines(int n);
    void FinishLayout(bool englishOnly, int s);
    void Underline(int k);
    // Prose layout steps.
    void PlaceProseLabel(int k, double margin);
    void ProsePictureLayout();
    void PlainProseLayout();
    void HideSentenceMarks();
    void ProseParagraph(int k);
    void ProseSpeakerLabel(int k);
    void ShiftSecondSentence();
    void PlacePictureBelowText();
    bool LoadLessonPicture(int slot);
    // Word clicks.
    void FindClickedSentence(int i, int& anchor);
    void SentencePath(int Index);
    void LookUpPath(int& Index);
    void PlaceFirstUseTip(int panel, const platform::Label& word, bool show);
    void ShowTranslationPopup(int lastLabel, int anchor, double labelHeight);
    void ShowTranslationAt(double left, double top);
    void KeepPopupInView();
    // Scroll bars.
    void PlaceThumb();
    void PlaceTextThumb();
    void DragThumb(platform::Control& thumb, double y, bool fullText);
    void ScrollFullText(double step);
    void ScrollTextPage(double step);
    void ArrowKey(bool fullText, int key);
    // Covers.
    void CoverPage(int mode);
    void CoverEnglish(int n, bool covered, bool labelOnPage);
    void CoverChinese(int n, bool covered);
    bool EnglishCovered(int n);
    bool ChineseCovered(int n);
    void ToggleEnglish(int n);
    void ToggleChinese(int n);
    void HoverRead(int n);
    void MakeCurrent(int n);
    void ReadOnce();
    void FocusHandOver();
    void PickWord(int Index, double X, double Y);
    // Switches.
    void ShowChineseTick(bool on);
    void ApplyChineseLayout();
    void AfterChineseSwitch();
    void ReflowTextPage();
    // Filters.
    void SetFilterMenus(bool filtered);
    bool BuildFilteredText(const QString& mark, bool keyOnly);
    void RunLoaderOnFilteredText();
    void CopyWholeLesson();
    // Shared.
    bool IsProseCourse() const;
    void PlaySound(const char* name);

    int lastAnchor_ = 0;            // anchor and closing label found by the last release
    int lastClosing_ = 0;
    Form1& w;
};
