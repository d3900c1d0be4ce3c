#pragma once

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/text_controls.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The floating word card: headword, phonetic, meaning one label per character, level icons, the
// parts of a phrase or the inflection note, and the new-word bar; the edit boxes and the phonetic
// key pad lie hidden over it. The main window fills, lays out and places it; it loads hidden and
// lives as long as the program.
class WordPictureForm : public platform::Form
{
public:
    // Elements of the window's arrays.
    static constexpr int kPartTag1 = 0;  // Label1 the exam tag of part 1; 1 and 2 those of parts 2 and 3
    static constexpr int kLevelTipText = 3;  // Label1 the level tip's text
    static constexpr int kNoteDot = 4;  // Label1 "·" of the inflection note
    static constexpr int kMasteredTipText = 5;  // Label1 "已掌握"
    static constexpr int kFirstDigitKey = 6;  // Label1 the key pad's digit keys 6 to 15
    static constexpr int kOpenBracket = 89;  // Label1 the bracket before the phonetic
    static constexpr int kCloseBracket = 90;  // Label1 the bracket after the phonetic
    static constexpr int kFirstPhrasePart = 153;  // Label1 the first part of a phrase
    static constexpr int kPartPron1 = 156;  // Label1 the phonetic of part 1
    static constexpr int kPartMeaning1 = 157;  // Label1 the meaning of part 1
    static constexpr int kSecondPhrasePart = 158;  // Label1 the second part of a phrase
    static constexpr int kPartPron2 = 159;  // Label1 the phonetic of part 2
    static constexpr int kPartMeaning2 = 160;  // Label1 the meaning of part 2
    static constexpr int kThirdPhrasePart = 161;  // Label1 the third part of a phrase
    static constexpr int kPartPron3 = 162;  // Label1 the phonetic of part 3
    static constexpr int kPartMeaning3 = 163;  // Label1 the meaning of part 3
    static constexpr int kInflectionType = 168;  // Label1 the kind of inflection
    static constexpr int kInflectedForm = 169;  // Label1 the clicked form and "："
    static constexpr int kInflectionHelpMark = 170;  // Label1 "[?]", hidden
    static constexpr int kFirstSymbolKey = 209;  // Label1 the key pad's symbol keys 209 to 218
    static constexpr int kBlankKey = 219;  // Label1 the key pad's key that types nothing
    static constexpr int kPartRule1 = 239;  // Label1 the rule above part 1
    static constexpr int kStarTipText = 254;  // Label1 the star tip's text
    static constexpr int kPartRule2 = 262;  // Label1 the rule above part 2
    static constexpr int kPartRule3 = 263;  // Label1 the rule above part 3
    static constexpr int kExamLevelText = 272;  // Label1 the exam-level tag
    static constexpr int kInflectionIcon = 2;  // IconImage of the inflection note, hidden
    static constexpr int kHeadArea = 25;  // IconImage the click area over the headword line
    static constexpr int kPartSound1 = 34;  // IconImage the sound icon of part 1; 35 and 36 parts 2 and 3
    static constexpr int kFrequencyStars = 60;  // IconImage the frequency stars
    static constexpr int kPartStars1 = 61;  // IconImage the stars of part 1; 62 and 63 parts 2 and 3
    static constexpr int kPartTagBox1 = 0;  // Picture7 the exam tag box of part 1; 1 and 2 parts 2 and 3
    static constexpr int kLevelTip = 3;  // Picture7 the level tip
    static constexpr int kMasteredTip = 4;  // Picture7 the "已掌握" tip
    static constexpr int kInflectionNote = 47;  // Picture7 the inflection note
    static constexpr int kKeyPad = 48;  // Picture7 the phonetic key pad
    static constexpr int kStarTip = 58;  // Picture7 the star tip
    static constexpr int kExamLevelTag = 64;  // Picture7 the exam-level tag
    static constexpr int kPhoneticBox = 4;  // Text1 edits the phonetic
    static constexpr int kHeadwordBox = 5;  // Text1 edits the headword
    static constexpr int kMeaningBox = 6;  // Text1 edits the meaning
    static constexpr int kBorder = 2;  // ModeShape the border, the size of the card

    // The word label, phonetic and meaning of phrase part row 1 to 3.
    static int PartWord(int row) { return row == 1 ? kFirstPhrasePart : row == 2 ? kSecondPhrasePart : kThirdPhrasePart; }
    static int PartPron(int row) { return PartWord(row) + (row == 1 ? 3 : 1); }
    static int PartMeaning(int row) { return PartWord(row) + (row == 1 ? 4 : 2); }
    static int PartRule(int row) { return row == 1 ? kPartRule1 : row == 2 ? kPartRule2 : kPartRule3; }

    WordPictureForm();
    void Form_Load() override;
    void Form_Resize() override;

    platform::PictureBox WordPicture;                   // the card's surface, as large as the card
    platform::Label WordEnglishTextLabel;               // headword
    platform::Label WordPronTextLabel;                  // phonetic
    platform::Label WordChineseTextLabel;               // meaning, hidden: Label5 shows it
    platform::ControlArray<platform::Label> Label1{"WordPictureForm.Label1"};     // see the element names above
    // the meaning, one character per element
    platform::ControlArray<platform::Label> Label5{"WordPictureForm.Label5"};
    platform::ControlArray<platform::Label> Label9{"WordPictureForm.Label9"};     // 0 "特殊字符:", 1 "对应按键:" of the key pad
    platform::ControlArray<platform::Image> IconImage{"WordPictureForm.IconImage"};  // see the element names above
    platform::ControlArray<platform::PictureBox> Picture7{"WordPictureForm.Picture7"};  // see the element names above
    // 2 the border, the size of the card
    platform::ControlArray<platform::Shape> ModeShape{"WordPictureForm.ModeShape"};
    platform::ControlArray<platform::TextBox> Text1{"WordPictureForm.Text1"};    // 4 phonetic, 5 headword, 6 meaning
    platform::Image WordMoreImage;                      // opens the word menu
    // The new-word bar: "·", "（生词）", "学习次数", "：", the study count, "次" (hidden) and the
    // mastered mark.
    platform::PictureBox Picture1;
    platform::Label Label2, Label4, Label3, Label8;
    platform::Label Label6;
    platform::Label Label7;
    platform::Image Image1;

    // The point of the card of the last press on it, twips from its top left corner, which a drag
    // keeps under the pointer; and whether the headword's star tip has been placed and the level
    // tip shown in this hover.
    double DragOriginX = 0, DragOriginY = 0;
    bool StarTipPlaced = false, LevelTipShown = false;

private:
    void DesignHeadword();
    void DesignPhraseRows();
    void DesignTips();
    void DesignInflectionNote();
    void DesignKeyPad();
    void DesignEditBoxes();
    void DesignStudyBar();
};
