#include <utility>
#include <vector>

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "app/floating_panels.h"
#include "app/form1.h"
#include "common/paths.h"
#include "lesson/panel_elements.h"
#include "modes/controls.h"
#include "modes/panel_bars.h"
#include "platform/place_controls.h"
#include "textview/controls.h"

namespace {
// The word buttons on the panel's top row above its frame, as every study panel has them (twips at
// 96 dpi): the first-word button stands over "下一词" when it shows, at the last word, and the
// disabled look-alike of "上一词" in its place at the first word. The end-of-lesson tip then
// stands under the row and the return tip beside the word's marks, over no button.
struct BrowseButton
{
    int index;
    const char* caption;
    double left;
};
constexpr BrowseButton kBrowseButtons[] = {{kBrowsePreviousWord, "上一词", 15},
                                           {kBrowseNextWord, "下一词", 1200},
                                           {kBrowseFirstOrNextLesson, "下一课", 1200},
                                           {kBrowseReadSentence, "读句", 2385}};
constexpr double kLookAlikeLeft = 15, kBrowseButtonWidth = 1140, kBrowseButtonTop = 30;

const QString kListFont = QStringLiteral("宋体");
const QString kWordFont = QStringLiteral("Arial");

void Look(platform::Label& label, const QString& font, float size, platform::VbColor colour = platform::vbBlack)
{
    label.SetFontName(font);
    label.SetFontSize(size);
    label.SetAutoSize(true);
    label.SetBackStyle(platform::vbTransparent);
    label.SetForeColor(colour);
}

void Icon(platform::Image& image, platform::Container& in, const char* picture, double left, double top)
{
    image.SetContainer(&in);
    image.LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\") + QLatin1String(picture)));
    image.Move(left, top);
}

// A thin opaque line of the list: its bar, its header rule and its column rules.
void Rule(platform::Label& rule, platform::Container& in, double left, double top, double width, double height)
{
    rule.SetContainer(&in);
    rule.SetAutoSize(false);
    rule.SetCaption(QString());
    rule.SetBackStyle(platform::vbOpaque);
    rule.SetBackColor(platform::RGB(210, 210, 210));
    rule.Move(left, top, width, height);
    rule.SetVisible(true);
}

// The right half of the dictionary strip: the strip's colour deepening to the rule's blue, a
// picture stretched to the half that the word screen gives it.
QPixmap StripPicture()
{
    QPixmap pm(64, 6);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 64, 0);
    g.setColorAt(0, QColor(235, 240, 248));
    g.setColorAt(1, QColor(1, 76, 182));
    p.fillRect(pm.rect(), g);
    return pm;
}

// The meaning-choice panel over the word-browse page: four options with their markers and, under
// them, the lesson's choice results, all inside the panel so that they show only with it.
void DesignMeaningChoice(Form1& f)
{
    platform::PictureBox& panel = f.SelectModePicture;
    panel.SetContainer(&f.VoiceModePicture);
    panel.SetBorderStyle(0);
    panel.SetBackColor(platform::vbWhite);
    panel.Move(210, 1710, 8655, 4845);
    panel.SetVisible(false);
    Look(f.Label5(0), kListFont, 10.5f);
    f.Label5(0).SetMousePointer(platform::vbCustom);
    f.Label5(0).SetLeft(450);
    f.Image4(0).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\option_0.bmp")));
    f.Image4(0).SetLeft(90);
    for (platform::Control* templ : std::initializer_list<platform::Control*>{&f.Label5(0), &f.Image4(0)}) {
        templ->SetContainer(&panel);
        templ->SetVisible(false);
    }
    for (int k = 1; k <= 4; ++k) {
        f.Label5.Load(k);
        f.Image4.Load(k);
        f.Label5(k).SetVisible(true);
        f.Image4(k).SetVisible(true);
    }
    f.Picture7(kChoiceResults).SetContainer(&panel);
    // The word stands after "当前单词：" of the results, where its result follows it.
    LoadOnPanel(f.Label1, {kChoiceWord}, f.Picture7(kChoiceResults), true);
    Look(f.Label1(kChoiceWord), kListFont, 9);
    f.Label1(kChoiceWord).SetFontBold(true);
    f.Label1(kChoiceWord).Move(1200, 960);
}

// The spelling box of word browse with its rule, its clear button and the right-spelling panel
// beside it, all in the word block.
void DesignSpellingBox(Form1& f)
{
    platform::PictureBox& block = f.Picture7(kHeadwordBlock);
    platform::TextBox& box = f.Text1(kWordBrowseBox);
    box.SetContainer(&block);
    box.SetFontName(kWordFont);
    box.SetFontSize(12);
    box.Move(0, 0, 1060, 330);
    // Like the other typing boxes it offers no edit menu and no input method: a right press on the
    // page is the page's own menu, and the box takes English letters.
    box.SetNoContextMenu(true);
    box.SetNoInputMethod(true);
    LoadOnPanel(f.Picture7, {kSpellingRule}, block, true);
    f.Picture7(kSpellingRule).SetBorderStyle(0);
    f.Picture7(kSpellingRule).SetBackColor(platform::RGB(1, 76, 182));
    f.Picture7(kSpellingRule).Move(0, 330, 1060, 15);
    LoadOnPanel(f.IconImage, {kWordBrowseClear}, block, true);
    Icon(f.IconImage(kWordBrowseClear), block, "Clear.gif", 1060, 45);
    f.IconImage(kWordBrowseClear).SetMousePointer(platform::vbCustom);
    LoadOnPanel(f.Picture7, {kWordBrowseSpellBanner}, block, false);
    platform::PictureBox& panel = f.Picture7(kWordBrowseSpellBanner);
    panel.SetBorderStyle(0);
    panel.SetBackColor(platform::RGB(255, 255, 225));
    panel.Move(1310, 0, 3000, 330);
    LoadOnPanel(f.ModeShape, {kSpellingFrame}, panel, true);
    f.ModeShape(kSpellingFrame).SetBorderColor(platform::RGB(123, 123, 123));
    f.ModeShape(kSpellingFrame).Move(0, 0, 3000, 330);
    LoadOnPanel(f.Label1, {kSpellingMessage}, panel, true);
    Look(f.Label1(kSpellingMessage), kListFont, 9, platform::RGB(0, 128, 0));
    f.Label1(kSpellingMessage).Move(75, 75);
    LoadOnPanel(f.Label1, {kWordBrowseFontLabel}, f, false);
    Look(f.Label1(kWordBrowseFontLabel), kWordFont, 12);
}

// The blank cover over the fill-in panel's inside, within its frame, shown while a lesson opens
// in word fill-in and a first word is chosen; the layout sizes it with the frame.
void DesignFillInCover(Form1& f)
{
    LoadOnPanel(f.Picture7, {kFillInInner}, f.CurrentWordModePicture, false);
    platform::PictureBox& cover = f.Picture7(kFillInInner);
    cover.SetBorderStyle(0);
    cover.SetBackColor(f.AllWordTextPicture.BackColor());
    cover.Move(45, 465, 8865, 6105);
}

// The star picture of each word screen, hidden until a word with a star is shown, and the
// study-count badge after the word's marks: the count, with the mastered tick after it.
void DesignWordScreenMarks(Form1& f)
{
    const struct { platform::PictureBox& page; int stars, badge, count, tick; } screens[] = {
        {f.VoiceModePicture, kBrowseStars, kWordBrowseNewWordTag, kBrowseStudyCount, kBrowseMasteredTick},
        {f.CurrentWordModePicture, kFillInStars, kFillInNewWordTag, kFillInStudyCount, kFillInMasteredTick}};
    for (const auto& s : screens) {
        LoadOnPanel(f.IconImage, {s.stars}, s.page, false);
        LoadOnPanel(f.Picture7, {s.badge}, s.page, false);
        platform::PictureBox& badge = f.Picture7(s.badge);
        badge.SetBorderStyle(0);
        badge.SetBackColor(platform::vbWhite);
        badge.Move(0, 0, 600, 300);
        for (int k : {s.count, s.tick}) {
            LoadOnPanel(f.Label1, {k}, badge, true);
            Look(f.Label1(k), kListFont, 9, platform::RGB(0, 128, 0));
        }
        f.Label1(s.count).Move(60, 45);
        f.Label1(s.tick).SetCaption(QStringLiteral("√"));
        f.Label1(s.tick).SetVisible(false);
    }
}

// The frequency tip under a word screen's stars keeps its design width, which fits every star
// text: all of them have six characters.
void DesignFrequencyTip(Form1& f, platform::PictureBox& page, int tip, int text)
{
    platform::PictureBox& panel = FloatingPanel(f, tip, 0, 300);
    panel.SetContainer(&page);
    PanelLabel(f, text, panel, QStringLiteral("五星级高频词"), 60, 45);
    platform::Label& label = f.Label1(text);
    label.SetCaption(QString());
    platform::Control::ArrangeWhenNeeded({&panel, &label}, [&panel, &label] {
        platform::Label star;
        star.SetFont(label.Font());
        star.SetAutoSize(true);
        star.SetCaption(QStringLiteral("五星级高频词"));
        panel.SetWidth(star.Width() + 120);
    });
}

// The exam-level tag of each word screen, beside its star picture, and the tips that a pointer on
// the stars, the tag or the study badge shows under them; the screens size and place them.
void DesignWordScreenTags(Form1& f)
{
    const struct {
        platform::PictureBox& page;
        int box, tag, levelTip, levelText, newWordTip, newWordText, frequencyTip, frequencyText;
    } screens[] = {{f.VoiceModePicture, kBrowseLevelTagBox, kBrowseLevelTag, kBrowseLevelTip, kBrowseLevelTipText,
                    kBrowseNewWordTip, kBrowseNewWordTipText, kBrowseFrequencyTip, kBrowseFrequencyTipText},
                   {f.CurrentWordModePicture, kFillInLevelTagBox, kFillInLevelTag, kFillInLevelTip, kFillInLevelTipText,
                    kFillInNewWordTip, kFillInNewWordTipText, kFillInFrequencyTip, kFillInFrequencyTipText}};
    for (const auto& s : screens) {
        DesignFrequencyTip(f, s.page, s.frequencyTip, s.frequencyText);
        LoadOnPanel(f.Picture7, {s.box}, s.page, false);
        f.Picture7(s.box).SetBorderStyle(0);
        f.Picture7(s.box).SetBackColor(platform::vbWhite);
        f.Picture7(s.box).Move(0, 0, 600, 270);
        LoadOnPanel(f.Label1, {s.tag}, f.Picture7(s.box), true);
        Look(f.Label1(s.tag), kListFont, 9, platform::RGB(0, 0, 255));
        f.Label1(s.tag).Move(0, 30);
        f.Label1(s.tag).SetMousePointer(platform::vbCustom);
        for (const auto& [tip, text] : {std::pair{s.levelTip, s.levelText}, std::pair{s.newWordTip, s.newWordText}}) {
            platform::PictureBox& panel = FloatingPanel(f, tip, 1200, 300);
            panel.SetContainer(&s.page);
            PanelLabel(f, text, panel, QString(), 60, 45);
        }
    }
}

// The level tags a row click shows beside the row: the star tag, the exam tag and the count box.
void DesignListTags(Form1& f)
{
    platform::PictureBox& list = f.WordListPicture;
    const struct { int panel; double width; } tags[] = {
        {kWordListFrequencyTip, 1500}, {kWordListLevelTip, 600}, {kWordListCountTip, 600}};
    for (const auto& t : tags) {
        LoadOnPanel(f.Picture7, {t.panel}, list, false);
        f.Picture7(t.panel).SetBorderStyle(0);
        f.Picture7(t.panel).SetBackColor(platform::vbWhite);
        f.Picture7(t.panel).Move(0, 0, t.width, 270);
    }
    LoadOnPanel(f.IconImage, {kWordListStars}, f.Picture7(kWordListFrequencyTip), true);
    const struct { int label; int panel; double left; platform::VbColor colour; } texts[] = {
        {kWordListFrequencyText, kWordListFrequencyTip, 450, platform::RGB(128, 128, 128)},
        {kWordListLevelText, kWordListLevelTip, 45, platform::RGB(0, 0, 255)},
        {kListStudyCount, kWordListCountTip, 45, platform::RGB(0, 128, 0)},
        {kListMasteredTick, kWordListCountTip, 300, platform::RGB(0, 128, 0)}};
    for (const auto& t : texts) {
        LoadOnPanel(f.Label1, {t.label}, f.Picture7(t.panel), true);
        Look(f.Label1(t.label), kListFont, 9, t.colour);
        f.Label1(t.label).Move(t.left, 30);
    }
    f.Label1(kListMasteredTick).SetCaption(QStringLiteral("√"));
    f.Label1(kListMasteredTick).SetVisible(false);
}

// The floating panel with the sentence of a list word: its frame and background, the template of
// its word labels and its Chinese line.
void DesignWordSentencePanel(Form1& f)
{
    platform::PictureBox& panel = FloatingPanel(f, kWordSentencePanel, 2580, 660);
    panel.SetBorderStyle(0);
    panel.SetBackColor(platform::vbWhite);
    LoadOnPanel(f.ModeShape, {kWordSentenceFrame}, panel, true);
    f.ModeShape(kWordSentenceFrame).SetBorderColor(platform::RGB(123, 123, 123));
    f.ModeShape(kWordSentenceFrame).Move(0, 0, 2580, 660);
    LoadOnPanel(f.IconImage, {kWordSentenceBackground}, panel, true);
    f.IconImage(kWordSentenceBackground).Move(0, 0, 2580, 660);
    platform::Label& word = f.SenTipLabel(0);
    word.SetContainer(&panel);
    Look(word, kWordFont, 14.25f);
    word.SetCaption(QStringLiteral("w"));
    word.SetMousePointer(platform::vbCustom);
    word.Move(-45, 75);
    word.SetVisible(false);
    LoadOnPanel(f.Label1, {kWordSentenceChinese}, panel, true);
    Look(f.Label1(kWordSentenceChinese), QStringLiteral("新宋体"), 10.5f);
    f.Label1(kWordSentenceChinese).Move(120, 375);
}
}  // namespace

// The word panels this folder fills: the new-word list under the full text and the word-browse
// page.
void Form1::DesignWordsControls()
{
    DesignWordList();
    DesignWordBrowse();
}

// The new-word list: a header bar with the column titles and rules, and the template row whose
// copies LoadWordList places (speaker, word, phonetic, meaning, icon, click areas, rule).
void Form1::DesignWordList()
{
    platform::PictureBox& list = WordListPicture;
    list.SetContainer(&AllWordMainPicture);
    list.SetBorderStyle(0);
    list.SetBackColor(platform::vbWhite);
    list.Move(390, 0, 9000, 360);
    list.SetVisible(false);
    Label1.Load(kWordListBar);
    Label1.Load(kWordListHeader);
    Rule(Label1(kWordListBar), list, 0, 0, 9000, 300);
    Label1(kWordListBar).SetBackColor(platform::RGB(245, 245, 245));
    Rule(Label1(kWordListHeader), list, 0, 300, 8900, 15);
    const struct { int index; const char* caption; double left; } titles[] = {
        {kListWordTitle, "单词", 450}, {kListPhoneticTitle, "音标", 1950}, {kListMeaningTitle, "词义", 3450},
        {kListIconTitle, "设置", 6000}};
    for (const auto& t : titles) {
        LoadOnPanel(Label1, {t.index}, list, true);
        Look(Label1(t.index), kListFont, 9);
        Label1(t.index).SetCaption(QString::fromUtf8(t.caption));
        Label1(t.index).Move(t.left, 60);
    }
    for (int k = kListFirstRule; k <= kWordListRightEdge; ++k) {
        Label1.Load(k);
        Rule(Label1(k), list, k == kListFirstRule ? 0 : 9000, 0, 15, 360);
    }
    LoadOnPanel(Label1, {kWordListFontLabel}, *this, false);
    Look(Label1(kWordListFontLabel), kListFont, 9);
    Label1(kWordListFontLabel).SetCaption(QStringLiteral("点击"));
    LoadOnPanel(Picture7, {kWordListResetBox}, list, false);
    Picture7(kWordListResetBox).Move(-5888, 30, 600, 240);
    Picture7(kWordListResetBox).SetBorderStyle(0);
    Picture7(kWordListResetBox).SetBackColor(platform::RGB(245, 245, 245));
    LoadOnPanel(Label1, {kWordListReset}, Picture7(kWordListResetBox), true);
    Look(Label1(kWordListReset), kListFont, 9, platform::RGB(0, 0, 255));
    Label1(kWordListReset).SetCaption(QStringLiteral("重置"));
    Label1(kWordListReset).SetMousePointer(platform::vbCustom);
    Label1(kWordListReset).Move(90, 15);
    LoadOnPanel(ModeShape, {kWordListRowMarker}, list, false);
    DesignListTags(*this);
    DesignWordScreenTags(*this);
    DesignWordScreenMarks(*this);
    DesignFillInCover(*this);
    DesignWordSentencePanel(*this);

    Look(WordEnglishLabel(0), kWordFont, 11);
    WordEnglishLabel(0).SetCaption(QStringLiteral("1"));
    WordEnglishLabel(0).SetLeft(450);
    Look(WordPronLabel(0), QStringLiteral("pron"), 10);
    WordPronLabel(0).SetCaption(QStringLiteral("[]       "));
    WordPronLabel(0).SetLeft(1950);
    Look(WordChineseLabel(0), kListFont, 10.5f);
    WordChineseLabel(0).SetCaption(QStringLiteral("暂无解释"));
    WordChineseLabel(0).SetLeft(3450);
    for (platform::Label* click : {&EnglishClickLabel(0), &ChineseClickLabel(0)}) {
        click->SetAutoSize(false);
        click->SetBackStyle(platform::vbTransparent);
        click->SetCaption(QString());
        click->SetMousePointer(platform::vbCustom);
        click->Move(60, 0, 1500, 300);
    }
    Rule(WordLineLabel(0), list, 60, 0, 8900, 15);
    WordLineLabel(0).SetBackColor(platform::RGB(235, 235, 235));
    Icon(WordReadImage(0), list, "Read_0.gif", 120, 0);
    Icon(WordAddImage(0), list, "WordAdd.gif", 6000, 0);
    WordAddImage(0).SetMousePointer(platform::vbCustom);
    for (platform::Control* row : std::initializer_list<platform::Control*>{
             &WordEnglishLabel(0), &WordPronLabel(0), &WordChineseLabel(0), &EnglishClickLabel(0),
             &ChineseClickLabel(0), &WordLineLabel(0), &WordReadImage(0), &WordAddImage(0)}) {
        row->SetContainer(&list);
        row->SetVisible(false);
    }
}

// The word-browse page: the word with its phonetic, meaning and marks, the kind tag and the
// position, the spelling panel, the sentence and its Chinese line, the dictionary entry and the
// word buttons.
void Form1::DesignWordBrowse()
{
    platform::PictureBox& page = VoiceModePicture;
    const struct { int index; float size; const char* font; double left, top; } texts[] = {
        {kHeadword, 20, "Arial", 600, 780},   {kHeadwordPhonetic, 12, "pron", 600, 1380},
        {kHeadwordMeaning, 11, "宋体", 600, 1780}, {kCurrentWordCaption, 9, "宋体", 60, 6780},
        {kUserChosenCaption, 9, "宋体", 930, 6780}, {kWordBrowseProgress, 9, "宋体", 9000, 150}};
    for (const auto& t : texts) {
        LoadOnPanel(Label1, {t.index}, page, true);
        Label1(t.index).SetContainer(&page);
        Look(Label1(t.index), QString::fromUtf8(t.font), t.size);
        Label1(t.index).Move(t.left, t.top);
        Label1(t.index).SetVisible(true);
    }
    Label1(kCurrentWordCaption).SetCaption(QStringLiteral("当前单词："));
    Label1(kHeadword).SetFontBold(true);
    Label1(kHeadwordMeaning).SetMousePointer(platform::vbCustom);
    // A long meaning wraps within the page, as wide as the word block lays it out.
    Label1(kHeadwordMeaning).SetWordWrap(true);
    Label1(kHeadwordMeaning).SetWidth(9000);
    Label1(kUserChosenCaption).SetForeColor(platform::RGB(0, 0, 255));
    Label1(kUserChosenCaption).SetMousePointer(platform::vbCustom);
    LoadOnPanel(IconImage, {kWordBrowseBarIcon, kReadWordIcon}, page, true);
    Icon(IconImage(kWordBrowseBarIcon), page, "Point.gif", 1710, 6750);
    Icon(IconImage(kReadWordIcon), page, "Read_0.gif", 3000, 930);
    for (int k : {kWordBrowseBarIcon, kReadWordIcon})
        IconImage(k).SetMousePointer(platform::vbCustom);

    // The tip at the first word.
    platform::PictureBox& first = Picture7(kWordBrowseFirstWordTip);
    first.SetBorderStyle(1);
    first.SetBackColor(platform::RGB(255, 255, 225));
    first.Move(kLookAlikeLeft, 450, 1500, 300);
    platform::PlaceLabel(BrowseFirstWordTipText, first, QStringLiteral("当前已是第1词"), 90, 45, kListFont);
    BrowseFirstWordTipText.SetVisible(true);

    LoadOnPanel(Picture7, {kHeadwordBlock}, page, true);
    Picture7(kHeadwordBlock).SetBorderStyle(0);
    Picture7(kHeadwordBlock).SetBackColor(platform::vbWhite);
    Picture7(kHeadwordBlock).Move(600, 2230, 9000, 360);
    DesignSpellingBox(*this);

    VoiceChineseTextLabel.SetContainer(&page);
    Look(VoiceChineseTextLabel, QStringLiteral("新宋体"), 10.5f);
    VoiceChineseTextLabel.Move(600, 3630);
    VoiceChineseTextLabel.SetVisible(true);
    // After the step that places it with the sentence labels' template, which measures.
    platform::Label& browseTemplate = RecordWordLabel(0);
    platform::Control::ArrangeWhenNeeded({&browseTemplate}, [&browseTemplate] { browseTemplate.SetLeft(600); });

    LoadOnPanel(Picture7, {kDictionaryStrip}, page, true);
    Picture7(kDictionaryStrip).SetBorderStyle(0);
    Picture7(kDictionaryStrip).SetBackColor(platform::RGB(235, 240, 248));
    Picture7(kDictionaryStrip).Move(600, 4230, 9000, 90);
    LoadOnPanel(IconImage, {kDictionaryStripPicture}, Picture7(kDictionaryStrip), true);
    IconImage(kDictionaryStripPicture).SetStretch(true);
    IconImage(kDictionaryStripPicture).SetPicture(StripPicture());
    IconImage(kDictionaryStripPicture).Move(4500, 0, 4500, 90);
    RichTextBox5.SetContainer(&page);
    RichTextBox5.Move(600, 4290, 9000, 2070);

    for (const BrowseButton& b : kBrowseButtons) {
        VoiceModeCommand.Load(b.index);
        platform::PlaceButton(VoiceModeCommand(b.index), page, QString::fromUtf8(b.caption), b.left, kBrowseButtonTop,
                              kBrowseButtonWidth, 375);
        VoiceModeCommand(b.index).SetVisible(true);
    }
    Command7.Load(kBrowseFirstWordLookAlike);
    platform::PlaceButton(Command7(kBrowseFirstWordLookAlike), page, QStringLiteral("上一词"), kLookAlikeLeft,
                          kBrowseButtonTop, kBrowseButtonWidth, 375);
    Command7(kBrowseFirstWordLookAlike).SetEnabled(false);
    Command7(kBrowseFirstWordLookAlike).SetVisible(false);
    // The return tip stands beside the word's marks.
    platform::PictureBox& tip = FloatingPanel(*this, kBrowseReturnTip, 3300, 300);
    tip.SetContainer(&page);
    PanelLabel(*this, kBrowseReturnTipText, tip, QStringLiteral("请点击页面空白处或按回车键返回"), 90, 45);
    DesignMeaningChoice(*this);
}


// The word buttons at their places while they end before the panel's settings icon, else shrunk
// to end 60r before it.
void Words::LayBrowseButtons()
{
    const double r = w.DpiRatio;
    std::vector<platform::CommandButton*> row;
    for (const BrowseButton& b : kBrowseButtons) {
        w.VoiceModeCommand(b.index).SetLeft(b.left * r);
        w.VoiceModeCommand(b.index).SetWidth(kBrowseButtonWidth * r);
        row.push_back(&w.VoiceModeCommand(b.index));
    }
    platform::CommandButton& lookAlike = w.Command7(kBrowseFirstWordLookAlike);
    lookAlike.SetLeft(kLookAlikeLeft * r);
    lookAlike.SetWidth(kBrowseButtonWidth * r);
    row.push_back(&lookAlike);
    FitButtonRow(row, w.Image10(kWordBrowseSettingsIcon).Left() - 60 * r);
}
