/*
 * Builds the floating word card in code: the constructor sizes the window, lays the WordPicture
 * surface over it, then has the Design methods load control-array elements and put them on that
 * surface or in boxes nested in it. Text that depends on the word starts empty, and many positions
 * are provisional, since the main window fills and lays out the card later. DesignHeadword has to
 * run before the phrase rows and the inflection note, because it loads array elements that both of
 * them use. Form_Load then pins and scales the finished window, and Form_Resize keeps the surface
 * as large as the window.
 */
#include "wordcard/word_card.h"

#include "common/paths.h"
#include "platform/color.h"
#include "platform/screen.h"
#include "platform/tool_window.h"
#include "platform/window_scale.h"

namespace {
using platform::Label;

const QString kEditTip = QStringLiteral("修改完成后请按回车或点击页面空白处确认");
const platform::VbColor kCardFace = platform::RGB(255, 255, 255);
const platform::VbColor kTipFace = platform::RGB(255, 255, 225);
const platform::VbColor kRuleColour = platform::RGB(225, 225, 225);
const platform::VbColor kGreyText = platform::RGB(110, 110, 110);

// Takes no size: auto-size lets the label's width follow its font and caption, which is what lets
// DesignStudyBar chain labels by Left() + Width(). A label that needs a fixed size must turn
// auto-size off afterwards, as Label5(0) does.
void Design(Label& label, platform::Container& in, const QString& caption, double left, double top,
            const platform::FontSpec& font)
{
    label.SetContainer(&in);
    label.SetFont(font);
    label.SetBackStyle(platform::vbTransparent);
    label.SetAutoSize(true);
    label.SetCaption(caption);
    label.Move(left, top);
}

// Leaves the box without a border, so a caller that wants a frame must set the border style after
// this call, as the tips and the key pad do.
void DesignBox(platform::PictureBox& box, platform::Container& in, double left, double top, double width,
               double height, platform::VbColor face)
{
    box.SetContainer(&in);
    box.SetBorderStyle(0);
    box.SetBackColor(face);
    box.Move(left, top, width, height);
}

void DesignPicture(platform::Image& image, platform::Container& in, const QString& oldPath, double left, double top)
{
    image.SetContainer(&in);
    const QString path = ProgramPath(oldPath);
    // With an empty path no picture is loaded, but the image still gets its container and
    // position, so the layout around it holds.
    if (!path.isEmpty())
        image.LoadPicture(path);
    image.Move(left, top);
}

const platform::FontSpec kMeaningFont{QStringLiteral("新宋体"), 9};
const platform::FontSpec kPronFont{QStringLiteral("pron"), 9.75f, true};
// The exam tag takes the word screens' tag font: its box is as wide as their tag (SetWordLevel).
const platform::FontSpec kExamTagFont{QStringLiteral("宋体"), 9};
}  // namespace

WordPictureForm::WordPictureForm()
{
    platform::SetToolFrame(*this, true);
    // The size is set before anything else is placed because the surface and the border below copy
    // Width() and Height(). At 15 twips to the pixel, 2700 by 1500 is 180 by 100 pixels.
    Move(Left(), Top(), 2700, 1500);
    WordPicture.SetContainer(this);
    WordPicture.SetBorderStyle(0);
    WordPicture.SetBackColor(kCardFace);
    WordPicture.Move(0, 0, Width(), Height());
    ModeShape.Load(kBorder);
    platform::Shape& border = ModeShape(kBorder);
    border.SetContainer(&WordPicture);
    border.SetBorderColor(platform::RGB(189, 189, 189));
    border.Move(0, 0, Width(), Height());
    border.SetVisible(true);
    DesignHeadword();
    DesignPhraseRows();
    DesignInflectionNote();
    DesignTips();
    DesignKeyPad();
    DesignEditBoxes();
    DesignStudyBar();
}

void WordPictureForm::DesignHeadword()
{
    Design(WordEnglishTextLabel, WordPicture, QString(), 150, 90, {QStringLiteral("新宋体"), 14.25f});
    // The three part rules are loaded here together with the headword's labels; DesignPhraseRows
    // relies on that and only styles them.
    for (int k : {kOpenBracket, kCloseBracket, kExamLevelText, kPartRule1, kPartRule2, kPartRule3})
        Label1.Load(k);
    Design(Label1(kOpenBracket), WordPicture, QStringLiteral("["), 150, 480, {QStringLiteral("新宋体"), 9.75f, true});
    Design(WordPronTextLabel, WordPicture, QString(), 240, 450, kPronFont);
    Design(Label1(kCloseBracket), WordPicture, QStringLiteral("]"), 330, 480, {QStringLiteral("新宋体"), 9.75f, true});
    // As in VB, an element added by Load starts hidden, so whatever should be seen from the start
    // is shown explicitly.
    for (Label* l : {&Label1(kOpenBracket), &Label1(kCloseBracket)})
        l->SetVisible(true);
    WordPronTextLabel.SetToolTipText(QStringLiteral("点击查看音标教程"));
    WordPronTextLabel.SetMousePointer(platform::vbCustom);
    Design(WordChineseTextLabel, WordPicture, QString(), 180, 800, kMeaningFont);
    WordChineseTextLabel.SetVisible(false);
    Label& origin = Label5(0);
    Design(origin, WordPicture, QString(), 180, 800, kMeaningFont);
    // This element keeps a fixed width because the look-up code measures with it: the meaning's
    // wrap limit is 24 times its width times the DPI ratio. With a width of 90 and a ratio of 1
    // that is 2160 twips.
    origin.SetAutoSize(false);
    origin.Move(180, 800, 90, 180);
    origin.SetVisible(false);
    origin.SetMousePointer(platform::vbIbeam);
    origin.SetToolTipText(QStringLiteral("点击修改"));
    // Also loads the stars of the three phrase parts and the inflection icon, which the later
    // Design methods only put into their containers.
    for (int k : {kHeadArea, kFrequencyStars, kPartStars1, kPartStars1 + 1, kPartStars1 + 2, kInflectionIcon})
        IconImage.Load(k);
    platform::Image& area = IconImage(kHeadArea);
    area.SetContainer(&WordPicture);
    // Stretching lets the area take whatever size it is given; PlaceHeadRow resizes it to span the
    // headword and the more icon.
    area.SetStretch(true);
    area.Move(150, 90, 1200, 360);
    area.SetMousePointer(platform::vbCustom);
    area.SetVisible(true);
    // The click area reaches past the more icon; the icon, placed after it, stands above it, so a
    // press on the icon is the icon's own.
    DesignPicture(WordMoreImage, WordPicture, QStringLiteral("\\Bitmap\\Point.gif"), 900, 150);
    WordMoreImage.SetMousePointer(platform::vbCustom);
    // No position is given here; PlaceHeadRow sets the stars to the right of the more icon.
    IconImage(kFrequencyStars).SetContainer(&WordPicture);
    Picture7.Load(kExamLevelTag);
    DesignBox(Picture7(kExamLevelTag), WordPicture, 1500, 150, 600, 240, kCardFace);
    Design(Label1(kExamLevelText), Picture7(kExamLevelTag), QString(), 0, 15, kExamTagFont);
    Label1(kExamLevelText).SetForeColor(kGreyText);
    Label1(kExamLevelText).SetMousePointer(platform::vbCustom);
    Label1(kExamLevelText).SetVisible(true);
    Picture7(kExamLevelTag).SetVisible(true);
}

void WordPictureForm::DesignPhraseRows()
{
    for (int row = 1; row <= 3; ++row) {
        // The numbers do not step evenly between rows, hence the helpers: row 1 is 153, 156 and
        // 157, row 2 is 158 to 160, row 3 is 161 to 163.
        for (int k : {PartWord(row), PartPron(row), PartMeaning(row)})
            Label1.Load(k);
        Design(Label1(PartWord(row)), WordPicture, QString(), 150, 0, {QStringLiteral("Arial"), 14.25f});
        Design(Label1(PartPron(row)), WordPicture, QString(), 150, 0, kPronFont);
        Design(Label1(PartMeaning(row)), WordPicture, QString(), 150, 0, kMeaningFont);
        Label1(PartWord(row)).SetMousePointer(platform::vbCustom);
        // A label without a caption serves as a line: opaque, grey and 15 twips high, one pixel at
        // 96 dpi. It bypasses Design, which would make it transparent and auto-sized.
        Label& rule = Label1(PartRule(row));
        rule.SetContainer(&WordPicture);
        rule.SetBackStyle(platform::vbOpaque);
        rule.SetBackColor(kRuleColour);
        rule.Move(180, 0, 2340, 15);
        IconImage.Load(kPartSound1 + row - 1);
        DesignPicture(IconImage(kPartSound1 + row - 1), WordPicture, QStringLiteral("\\Bitmap\\Read_0.gif"), 900, 0);
        IconImage(kPartSound1 + row - 1).SetMousePointer(platform::vbCustom);
        IconImage(kPartStars1 + row - 1).SetContainer(&WordPicture);
        // The box and its tag text have the same numbers, 0 to 2, but in different arrays:
        // Picture7 for the box, Label1 for the text.
        const int box = kPartTagBox1 + row - 1;
        Picture7.Load(box);
        DesignBox(Picture7(box), WordPicture, 1500, 0, 600, 240, kCardFace);
        Label1.Load(kPartTag1 + row - 1);
        Design(Label1(kPartTag1 + row - 1), Picture7(box), QString(), 0, 15, kExamTagFont);
        Label1(kPartTag1 + row - 1).SetForeColor(kGreyText);
        // The text stays visible inside a hidden box, so showing or hiding the box alone switches
        // the whole tag.
        Label1(kPartTag1 + row - 1).SetVisible(true);
        Picture7(box).SetVisible(false);
    }
}

void WordPictureForm::DesignInflectionNote()
{
    Picture7.Load(kInflectionNote);
    platform::PictureBox& note = Picture7(kInflectionNote);
    DesignBox(note, WordPicture, 150, 1100, 2400, 255, kCardFace);
    note.SetToolTipText(QStringLiteral("点击查看详细说明"));
    for (int k : {kNoteDot, kInflectedForm, kInflectionType, kInflectionHelpMark})
        Label1.Load(k);
    Design(Label1(kNoteDot), note, QStringLiteral("·"), 0, 15, kMeaningFont);
    Design(Label1(kInflectedForm), note, QString(), 150, 15, kMeaningFont);
    Design(Label1(kInflectionType), note, QString(), 900, 15, kMeaningFont);
    Design(Label1(kInflectionHelpMark), note, QStringLiteral("[?]"), 1800, 15, kMeaningFont);
    // The help mark is left out and so stays hidden.
    for (int k : {kNoteDot, kInflectedForm, kInflectionType})
        Label1(k).SetVisible(true);
    // The two texts lie over the note and would cover its tip, so they carry the same tip
    // themselves.
    for (int k : {kInflectedForm, kInflectionType}) {
        Label1(k).SetForeColor(kGreyText);
        Label1(k).SetMousePointer(platform::vbCustom);
        Label1(k).SetToolTipText(QStringLiteral("点击查看详细说明"));
    }
    IconImage(kInflectionIcon).SetContainer(&note);
    note.SetVisible(false);
}

// The star tip, the level tip and the mastered tip: one line of text in a framed tip box.
void WordPictureForm::DesignTips()
{
    // The empty captions are those that depend on the word; only the mastered tip has fixed text.
    const struct { int box, text; const char* caption; } tips[] = {
        {kStarTip, kStarTipText, ""}, {kLevelTip, kLevelTipText, ""}, {kMasteredTip, kMasteredTipText, "已掌握"}};
    for (const auto& t : tips) {
        Picture7.Load(t.box);
        DesignBox(Picture7(t.box), WordPicture, 0, 0, 1200, 270, kTipFace);
        Picture7(t.box).SetBorderStyle(1);
        Label1.Load(t.text);
        // The captions are plain char strings, so the Chinese one has to be decoded as UTF-8.
        Design(Label1(t.text), Picture7(t.box), QString::fromUtf8(t.caption), 45, 30, kMeaningFont);
        Label1(t.text).SetVisible(true);
        Picture7(t.box).SetVisible(false);
    }
}

// Two rows of ten keys: the phonetic symbols as the "pron" font draws the digits, and the digits.
void WordPictureForm::DesignKeyPad()
{
    Picture7.Load(kKeyPad);
    platform::PictureBox& pad = Picture7(kKeyPad);
    DesignBox(pad, WordPicture, 150, 700, 3300, 600, kTipFace);
    pad.SetBorderStyle(1);
    Label9.Load(1);
    Design(Label9(0), pad, QStringLiteral("特殊字符:"), 45, 45, kMeaningFont);
    Design(Label9(1), pad, QStringLiteral("对应按键:"), 45, 330, kMeaningFont);
    Label9(1).SetVisible(true);
    for (int k = 0; k < 10; ++k) {
        // Keyboard order, 1 to 9 and then 0: k = 0 gives "1", k = 8 gives "9" and k = 9 gives (9 +
        // 1) % 10 = "0".
        const QString digit = QString::number((k + 1) % 10);
        const double left = 1000 + 225.0 * k;
        Label1.Load(kFirstSymbolKey + k);
        Label1.Load(kFirstDigitKey + k);
        // Both keys of a column hold the same digit as caption and differ only in font. For k = 9
        // they are elements 218 and 15, both at left 1000 + 225 * 9 = 3025.
        Design(Label1(kFirstSymbolKey + k), pad, digit, left, 45, {QStringLiteral("pron"), 10.5f});
        Design(Label1(kFirstDigitKey + k), pad, digit, left, 330, kMeaningFont);
        for (int key : {kFirstSymbolKey + k, kFirstDigitKey + k}) {
            Label1(key).SetMousePointer(platform::vbCustom);
            Label1(key).SetVisible(true);
        }
    }
    Label1.Load(kBlankKey);
    // Stands one 225-twip step past the last column, at 3250, in the symbol row only.
    Design(Label1(kBlankKey), pad, QStringLiteral(" "), 3250, 45, kMeaningFont);
    Label1(kBlankKey).SetVisible(true);
    pad.SetVisible(false);
}

void WordPictureForm::DesignEditBoxes()
{
    // Only the meaning may run over several lines. All three boxes start hidden at the same
    // provisional place and size.
    const struct { int index; platform::FontSpec font; bool multiLine; } boxes[] = {
        {kPhoneticBox, kPronFont, false},
        {kHeadwordBox, {QStringLiteral("Times New Roman"), 14.25f}, false},
        {kMeaningBox, kMeaningFont, true}};
    for (const auto& b : boxes) {
        Text1.Load(b.index);
        platform::TextBox& box = Text1(b.index);
        box.SetContainer(&WordPicture);
        box.SetMultiLine(b.multiLine);
        box.SetFont(b.font);
        box.SetToolTipText(kEditTip);
        box.Move(150, 450, 2000, 300);
        box.SetVisible(false);
    }
}

void WordPictureForm::DesignStudyBar()
{
    // Each label starts where the one before it ends, so the order of these calls matters: a
    // neighbour must have its caption before its width is read. If Label4 comes out 720 wide,
    // Label3 starts at 120 + 720 = 840.
    DesignBox(Picture1, WordPicture, 30, 1200, 2640, 255, kCardFace);
    Design(Label2, Picture1, QStringLiteral("·"), 0, 15, kMeaningFont);
    Design(Label4, Picture1, QStringLiteral("（生词）"), 120, 15, kMeaningFont);
    Design(Label3, Picture1, QStringLiteral("学习次数"), Label4.Left() + Label4.Width(), 15, kMeaningFont);
    Design(Label8, Picture1, QStringLiteral("："), Label3.Left() + Label3.Width(), 15, kMeaningFont);
    // What follows is placed for the one-digit caption "0"; a wider count needs Label7 and Image1
    // moved along with it.
    Design(Label6, Picture1, QStringLiteral("0"), Label8.Left() + Label8.Width(), 15, kMeaningFont);
    Design(Label7, Picture1, QStringLiteral("次"), Label6.Left() + Label6.Width(), 15, kMeaningFont);
    Label7.SetVisible(false);
    DesignPicture(Image1, Picture1, QStringLiteral("\\Bitmap\\Star_1.jpg"), Label6.Left() + Label6.Width() + 60, 15);
    Image1.SetVisible(false);
    Picture1.SetVisible(false);
}

// The card keeps its pixel size on every screen, stays on top and stays hidden until shown.
void WordPictureForm::Form_Load()
{
    SetTopMost(true);
    int dpi = 0;
    double ratio = 1;
    // The call needs both variables, but their values are not used here afterwards.
    platform::ScaleWindowForScreen(*this, dpi, ratio);
    // Replaces the font name that DesignStudyBar gave the dot.
    Label2.SetFontName(QStringLiteral("Arial"));
}

void WordPictureForm::Form_Resize()
{
    WordPicture.Move(0, 0, Width(), Height());
    // Both marks belong to the current hover; clearing them means that neither tip counts as
    // placed or shown once the card has a new size.
    StarTipPlaced = false;
    LevelTipShown = false;
}
