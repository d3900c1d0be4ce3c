#include "exercises/exercises.h"

#include "app/floating_panels.h"
#include "app/form1.h"
#include "common/paths.h"
#include "exercises/panel_design.h"
#include "platform/color.h"
#include "platform/place_controls.h"
#include "platform/vb.h"
#include "modes/controls.h"
#include "modes/panel_bars.h"

#include <vector>

namespace {
const QString kSong = QStringLiteral("宋体");

// A yellow bordered tip on the fill-in panel with its one line of text.
// The caption of meaning choice's note on words that are not new, after the choice panel's
// results captions (31 to 35).
constexpr int kChoiceNotNewCaption = 36;

platform::PictureBox& FillInTip(Form1& f, int index, platform::Label& text, const QString& caption, double width)
{
    platform::PictureBox& tip = FloatingPanel(f, index, width, 330);
    tip.SetContainer(&f.CurrentWordModePicture);
    platform::PlaceLabel(text, tip, caption, 90, 60, kSong);
    text.SetVisible(true);
    return tip;
}

struct FillInButton
{
    platform::CommandButton* button;
    const char* caption;
    double left, width;
};

// The button bar: previous word (and its look-alike), next word (and the first-word button in its
// place at the last word), delete, fill, hint, read word, read sentence. In a test the hint, read-word
// and read-sentence buttons stand one place to the left, the hint over the fill button.
std::vector<FillInButton> FillInBar(Form1& f, bool test = false)
{
    const double shift = test ? 1185 : 0;
    return {{&f.Command5, "上一词", 15, 1200},     {&f.Command7(kFillInFirstWordLookAlike), "上一词", 15, 1200},
            {&f.Command1, "下一词", 1230, 1200},   {&f.Command6, "首词", 1230, 1200},
            {&f.Command7(kFillInDeleteButton), "删除", 2445, 1170}, {&f.Command9, "填写", 3630, 1170},
            {&f.Command7(kFillInHintButton), "提示", 4815 - shift, 1170},
            {&f.Command7(kFillInReadWordButton), "读词", 6000 - shift, 1170},
            {&f.Command8, "读句", 7185 - shift, 1170}};
}

void DesignFillInBar(Form1& f)
{
    platform::PictureBox& panel = f.CurrentWordModePicture;
    for (int k : {0, 1, 2, 3})
        f.Command7.Load(k);
    for (const FillInButton& b : FillInBar(f)) {
        platform::PlaceButton(*b.button, panel, QString::fromUtf8(b.caption), b.left, 30, b.width, 375);
        b.button->SetVisible(true);
    }
    f.Command6.SetVisible(false);
    f.Command7(kFillInFirstWordLookAlike).SetEnabled(false);
    f.Command7(kFillInFirstWordLookAlike).SetVisible(false);
    f.Command7(kFillInDeleteButton).SetEnabled(false);
}

// The answer box over the hidden word, the hint rows under the Chinese line and the measure of
// the box's text.
void DesignAnswerAndHints(Form1& f)
{
    platform::PictureBox& panel = f.CurrentWordModePicture;
    platform::TextBox& box = f.CurrentWordWriteText;
    box.SetContainer(&panel);
    box.SetNoContextMenu(true);
    box.SetNoInputMethod(true);
    box.SetFontName(QStringLiteral("Arial"));
    box.SetFontSize(14);
    box.SetVisible(false);
    f.FillInMeasureLabel.SetContainer(&panel);
    f.FillInMeasureLabel.SetAutoSize(true);
    f.FillInMeasureLabel.SetVisible(false);
    platform::Label& word = f.CurrentWordTextLabel(kWordRow);
    word.SetContainer(&panel);
    word.SetAutoSize(true);
    word.SetBackStyle(platform::vbTransparent);
    word.SetFontName(QStringLiteral("Arial"));
    word.SetFontSize(10.5f);
    word.SetMousePointer(platform::vbCustom);
    word.Move(600, 2400);
    word.SetVisible(true);
    for (int k : {kMeaningRow, kPhoneticRow, kFirstLettersRow, kReadAgainRow}) {
        f.CurrentWordTextLabel.Load(k);
        f.CurrentWordTextLabel(k).SetVisible(true);
    }
    f.CurrentWordTextLabel(kMeaningRow).SetFontName(kSong);
    f.CurrentWordTextLabel(kReadAgainRow).SetForeColor(platform::RGB(0, 0, 255));
    // The phonetic row is in the phonetic font, which draws the digits of the stored
    // transcription as their symbols.
    f.CurrentWordTextLabel(kPhoneticRow).SetFontName(QStringLiteral("pron"));
    f.CurrentWordTextLabel(kPhoneticRow).SetForeColor(platform::RGB(0, 128, 0));
}

// A results panel of a test: five captions with their figures (the fourth the current item's
// result with its tick), the bar under them, the pass label and done mark after the progress, and
// "再次测试". Captions are ResultCaptionLabel(base + 1 …).
struct ResultsPanel
{
    int panel, base;
    const char* captions[5];
    int values[5];
    int track, fill, pass, retest, doneIcon, tick;
};

void DesignResultsPanel(Form1& f, const ResultsPanel& p)
{
    platform::PictureBox& panel = f.Picture7(p.panel);
    panel.SetBorderStyle(0);
    panel.SetBackColor(platform::vbWhite);
    panel.Move(panel.Left(), panel.Top(), 6600, 1650);
    for (int i = 0; i < 5; ++i) {
        const double top = 60 + 300 * i;
        f.ResultCaptionLabel.Load(p.base + i + 1);
        platform::PlaceLabel(f.ResultCaptionLabel(p.base + i + 1), panel, QString::fromUtf8(p.captions[i]), 90, top,
                             kSong);
        f.ResultCaptionLabel(p.base + i + 1).SetVisible(true);
        f.Label1.Load(p.values[i]);
        platform::PlaceLabel(f.Label1(p.values[i]), panel, f.Label1(p.values[i]).Caption(), 1200, top, kSong);
        f.Label1(p.values[i]).SetVisible(true);
    }
    f.Picture7(p.track).Move(1200, 1560, 3000, 60);
    f.Picture7(p.track).SetBackColor(platform::RGB(220, 220, 220));
    f.Picture7(p.fill).SetBackColor(platform::RGB(1, 76, 182));
    f.Picture7(p.fill).Move(-3000, 0, 3000, 60);
    f.Label1(p.pass).SetTop(1260);
    f.Label1(p.retest).Move(4500, 60);
    f.Label1(p.retest).SetForeColor(platform::RGB(0, 0, 255));
    f.Label1(p.retest).SetMousePointer(platform::vbCustom);
    f.Label1(p.retest).SetVisible(false);
    for (int k : {p.tick, p.doneIcon}) {
        f.IconImage.Load(k);
        f.IconImage(k).SetContainer(&panel);
        f.IconImage(k).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\check_1.jpg")));
        f.IconImage(k).SetVisible(false);
    }
    f.IconImage(p.tick).SetTop(960);
    f.IconImage(p.doneIcon).SetTop(1260);
}

void DesignFillInResults(Form1& f)
{
    f.Picture7(kFillInResults).Move(600, 3600);
    DesignResultsPanel(f, {kFillInResults, 0, {"已写单词：", "写对数量：", "正确率：", "当前单词：", "拼写进度："},
                           {kFillInTested, kFillInRight, kFillInPercent, kFillInResult, kFillInCount}, kFillInTrack,
                           kFillInFill, kFillInPass, kFillInRetest, kFillInDoneIcon, kFillInRightTick});
    f.Label1(kFillInResult).SetCaption(QStringLiteral("（未拼写）"));
    // The words typed since the start keep their count in a label of the panel that stays hidden:
    // with no caption of its own it read as a stray figure beside "写对数量：".
    f.Label1.Load(kFillInTypedWords);
    platform::PlaceLabel(f.Label1(kFillInTypedWords), f.Picture7(kFillInResults), QStringLiteral("0"), 4500, 360,
                         kSong);
    f.Label1(kFillInTypedWords).SetVisible(false);
}

// Meaning choice's results under its four options, and its message strip.
void DesignChoiceResults(Form1& f)
{
    DesignResultsPanel(f, {kChoiceResults, 30, {"已测单词：", "答对单词：", "正确率：", "当前单词：", "测试进度："},
                           {kChoiceTested, kChoiceRight, kChoicePercent, kChoiceResult, kChoiceCount}, kChoiceTrack,
                           kChoiceFill, kChoicePass, kChoiceRetest, kChoiceDoneIcon, kChoiceRightTick});
    f.Label1(kChoiceResult).SetCaption(QStringLiteral("（未测试）"));
    // As wide as the choice panel can be, which clips it: its message strip reaches past the tally.
    f.Picture7(kChoiceResults).SetWidth(15000);
    const struct { int mark; const char16_t* picture; } marks[] = {{kChoiceRightMark, u"\\Bitmap\\check_1.jpg"},
                                                                  {kChoiceWrongMark, u"\\Bitmap\\Clear.gif"}};
    for (const auto& m : marks) {
        f.IconImage.Load(m.mark);
        f.IconImage(m.mark).SetContainer(&f.SelectModePicture);
        f.IconImage(m.mark).LoadPicture(ProgramPath(QString::fromUtf16(m.picture)));
        f.IconImage(m.mark).SetVisible(false);
    }
    platform::PictureBox& strip = FloatingPanel(f, kChoiceTip, 3000, 330);
    strip.SetContainer(&f.Picture7(kChoiceResults));
    strip.SetBorderStyle(0);
    strip.Move(4500, 60, 3000, 330);
    f.Label1.Load(kChoiceTipText);
    platform::PlaceLabel(f.Label1(kChoiceTipText), strip, QString(), 90, 60, kSong);
    f.Label1(kChoiceTipText).SetVisible(true);
    f.ModeShape.Load(kChoiceTipFrame);
    f.ModeShape(kChoiceTipFrame).SetContainer(&strip);
    f.ModeShape(kChoiceTipFrame).SetBorderColor(platform::RGB(123, 123, 123));
    f.ModeShape(kChoiceTipFrame).Move(0, 0, 3000, 330);
    f.ModeShape(kChoiceTipFrame).SetVisible(true);
    // A word without the new-word mark is judged but not counted; the note says so where the
    // message strip, which such a word never shows, stands.
    f.ResultCaptionLabel.Load(kChoiceNotNewCaption);
    platform::PictureBox& note = FillInTip(f, kChoiceNotNewNote, f.ResultCaptionLabel(kChoiceNotNewCaption),
                                           QStringLiteral("提示：当前单词非生词，不计入成绩"), 3600);
    note.SetContainer(&f.Picture7(kChoiceResults));
    note.Move(4500, 60, 3600, 330);
    note.SetVisible(false);
}

// Listen-and-choose: four translations with their radios, the marks, the message strip and the
// results under them, on a panel of the recall screen that covers its Chinese line while shown.
void DesignListenPanel(Form1& f)
{
    platform::PictureBox& panel = f.SoundChineseModePicture;
    panel.SetContainer(&f.ClickWordModePicture);
    panel.SetVisible(false);
    panel.SetLeft(75);
    panel.SetBorderStyle(0);
    panel.SetBackColor(platform::vbWhite);
    for (int k = 1; k <= 4; ++k) {
        f.Label8.Load(k);
        platform::PlaceLabel(f.Label8(k), panel, QString(), 450, 30 + 400 * (k - 1), kSong);
        f.Label8(k).SetMousePointer(platform::vbCustom);
        f.Label8(k).SetVisible(true);
        f.Image7.Load(k);
        f.Image7(k).SetContainer(&panel);
        f.Image7(k).LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\option_0.bmp")));
        f.Image7(k).Move(90, 30 + 400 * (k - 1));
        f.Image7(k).SetVisible(true);
    }
    for (platform::Image* mark : {&f.ListenRightMark, &f.ListenWrongMark}) {
        mark->SetContainer(&panel);
        mark->SetVisible(false);
    }
    // The tick is the ticked box, the cross the grey disc with its white cross: the empty box
    // would read as a question not yet answered.
    f.ListenRightMark.LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\check_1.jpg")));
    f.ListenWrongMark.LoadPicture(ProgramPath(QStringLiteral("\\Bitmap\\Clear.gif")));
    f.Picture7(kListenResults).SetContainer(&panel);
    f.Picture7(kListenResults).Move(450, 1620);
    DesignResultsPanel(f, {kListenResults, 20, {"已测句子：", "答对句子：", "正确率：", "当前句子：", "测试进度："},
                           {kListenTested, kListenRight, kListenPercent, kListenResult, kListenCount}, kListenTrack,
                           kListenFill, kListenPass, kListenRetest, kListenDoneIcon, kListenRightTick});
    f.Label1(kListenResult).SetCaption(QStringLiteral("（未测试）"));
    platform::PictureBox& strip = f.ListenMessageBox;
    strip.SetContainer(&panel);
    strip.SetBorderStyle(1);
    strip.SetBackColor(platform::RGB(255, 255, 225));
    strip.Move(5400, 1620, 3000, 330);
    strip.SetVisible(false);
    platform::PlaceLabel(f.ListenMessage, strip, QString(), 90, 60, kSong);
    f.ListenMessage.SetVisible(true);
}
}  // namespace

// The word fill-in screen: its bar, answer box, hint rows, banners, tips and results panel.
void DesignFillInPanel(Form1& f)
{
    DesignFillInBar(f);
    DesignAnswerAndHints(f);
    f.Label1.Load(kFillInDoneText);
    platform::PictureBox& done = FillInTip(f, kFillInDoneBanner, f.Label1(kFillInDoneText),
                                           QStringLiteral("拼写正确！请按空格进入下一词"), 3000);
    done.SetBorderStyle(0);
    f.ModeShape.Load(kFillInDoneFrame);
    f.ModeShape(kFillInDoneFrame).SetContainer(&done);
    f.ModeShape(kFillInDoneFrame).SetBorderColor(platform::RGB(123, 123, 123));
    f.ModeShape(kFillInDoneFrame).Move(0, 0, 3000, 330);
    f.ModeShape(kFillInDoneFrame).SetVisible(true);
    done.Move(600, 3000, 3000, 330);
    FillInTip(f, kFillInReturnTip, f.FillInReturnTipText, QStringLiteral("请点击页面空白处或按回车键返回"), 3300)
        .Move(600, 3000, 3300, 330);
    FillInTip(f, kFillInFirstWordTip, f.FillInFirstWordTipText, QStringLiteral("当前已是第1词"), 1500)
        .Move(15, 450, 1500, 330);
    FillInTip(f, kFillInNotCountedTip, f.FillInNotCountedText, QStringLiteral("提示：当前单词非生词，不计入成绩"), 3600)
        .Move(4200, 3600, 3600, 330);
    f.Picture7(kFillInNotCountedTip).SetContainer(&f.Picture7(kFillInResults));
    DesignFillInResults(f);
    DesignChoiceResults(f);
    DesignListenPanel(f);
}

// The bar at its places for practice or test (TM48), fitted before the panel's settings icon on a
// narrow panel.
void Exercises::LayFillInBar()
{
    const double r = w.DpiRatio;
    std::vector<platform::CommandButton*> row;
    for (const FillInButton& b : FillInBar(w, w.TM48 == QStringLiteral("1"))) {
        b.button->SetLeft(b.left * r);
        b.button->SetWidth(b.width * r);
        row.push_back(b.button);
    }
    FitButtonRow(row, w.Image10(kFillInSettingsIcon).Left() - 60 * r);
}
