#include "dictation/dictation.h"

#include <cmath>

#include <QDir>

#include "app/app.h"
#include "app/form1.h"
#include "common/paths.h"
#include "common/records.h"
#include "common/rtf.h"
#include "common/strings.h"
#include "dictation/lesson_lists.h"
#include "dictation/word_box.h"
#include "lesson/formats.h"
#include "menus/menu_holder.h"
#include "platform/msgbox.h"
#include "platform/save_notice.h"
#include "platform/vb.h"
#include "scorewindows/score_windows.h"
#include "wordcard/level_tip.h"

using namespace wordbox;

namespace {
// The banner texts by the key or button that finished the sentence's last word: the text while
// a next sentence follows, and the opening and closing around the end-of-lesson step.
struct BannerTexts
{
    int code;
    const char16_t* next;
    const char16_t* lastOpening;
    const char16_t* lastClosing;
};
constexpr BannerTexts kBannerTexts[] = {
    {1, u"句子填写完成，请继续点击“填写”按钮进入下一句，或点击“重置”按钮重做当前句子",
     u"句子填写完成，当前句为最后一句，继续点击“填写”按钮将", u"，点击“重置”按钮可以重做"},
    {3, u"句子提示完成，请继续点击“提示”按钮进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，继续点击“提示”按钮将", u"，点击“重置”按钮可以重做"},
    {4, u"句子填写完成，请继续按右方向键进入下一句，或按住左方向键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按右方向键将", u"，按住左方向键可以重做"},
    {5, u"句子提示完成，请继续按F6键进入下一句，或按F12键重做当前句子",
     u"句子提示完成，当前句为最后一句，继续按F6键将", u"，按F12键可以重做"},
    {6, u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
    {7, u"句子填写完成，请继续按F8键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按F8键将", u"，按F12键可以重做"},
    {8, u"句子填写完成，请继续按F5键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按F5键将", u"，按F12键可以重做"},
    {9, u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
    {10, u"句子填写完成，请继续按“\\”键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按“\\”键将", u"，按F12键可以重做"},
    {11, u"句子填写完成，请继续按“=”键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按“=”键将", u"，按F12键可以重做"},
};
constexpr BannerTexts kTypedBanner = {0, u"句子拼写完成，请按空格键进入下一句，或按F12键重做",
                                      u"句子拼写完成，当前句为最后一句，按空格键将", u"，按F12键可以重做"};

// Reverse dictation words two of them after its own clicks: the input box and the blank page.
constexpr BannerTexts kReverseBannerTexts[] = {
    {6, u"句子提示完成，请继续点击拼写框进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，继续点击拼写框将", u"，点击“重置”按钮可以重做"},
    {7, u"句子填写完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
     u"句子填写完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
};

const BannerTexts& BannerFor(int code, bool reverse)
{
    if (reverse)
        for (const BannerTexts& row : kReverseBannerTexts)
            if (row.code == code)
                return row;
    for (const BannerTexts& row : kBannerTexts)
        if (row.code == code)
            return row;
    return kTypedBanner;
}

QString ScoreOpening(const QString& score)
{
    return QStringLiteral("您的本句得分为") + score + QStringLiteral("分，");
}

// The results strip stands under the banner.
void PlaceStripBelowBanner(Form1& w)
{
    const platform::PictureBox& banner = w.Picture7(kDictationDoneBanner);
    w.Picture7(kDictationStrip).SetTop(banner.Top() + banner.Height() + 90 * w.DpiRatio + w.SenModePicture.Top());
}

// The score message of a test sentence: word dictation's banner, or the completion prompt of
// reverse dictation, which its caller sizes.
void ShowScoreBanner(Form1& w, const QString& text)
{
    if (w.ModeIndex == ReverseDictationMode) {
        w.Label1(kReverseDoneText).SetCaption(text);
        return;
    }
    ShowBannerText(w, text);
    w.Picture7(kDictationDoneBanner).SetVisible(true);
    PlaceStripBelowBanner(w);
}

bool AllSentencesScored(Form1& w)
{
    return w.WriteCountLabel.Caption() == w.SenCountLabel.Caption();
}

// One more exam taken on the lesson: its count in the exam panel and in field 14 of the lesson's
// study-list record, saved.
void CountExamTaken(Form1& w)
{
    platform::Label& count = w.Label1(kExamNumber);
    count.SetCaption(CStr(Val(count.Caption()) + 1));
    w.Label1(kExamNumberCaption).SetLeft(count.Left() + count.Width());
    const QString title = w.Label1(kLessonTitle).Caption();
    QString record = TitledRecord(w.StudyListData, title);
    if (record.isEmpty() || !SetStudyField(record, 14, count.Caption()))
        return;
    if (ReplaceTitledRecord(w.StudyListData, title, record))
        w.lesson.SaveStudyList();
}

// The slot just finished stands in black, its underline gone.
void ShowFinishedWord(Form1& w)
{
    const int k = w.WriteWordIndex;
    if (k < 1 || k > w.SenWordCount)
        return;
    w.WriteWordLabel(k).SetForeColor(platform::vbBlack);
    w.WriteWordLine(k).SetVisible(false);
}
}  // namespace

// Moves the typing box onto the next blank after WriteWordIndex, or completes the sentence when
// none is left; in test mode a completed sentence is scored.
void Dictation::WriteResults()
{
    for (int tip : {kDictationDoneBanner, kDictationContinueTip, kDictationWrongTip, kDictationWordDone})
        w.Picture7(tip).SetVisible(false);
    w.WordEditMode = false;
    w.WriteWordDoneCount = 0;
    w.wnt = 0;
    ResetHintPanel();
    ShowFinishedWord(w);
    const bool wordFinished = w.WriteWordIndex > 0;
    const bool found = MoveBoxToNextBlank();
    const platform::TextBox& box = w.WriteWordText;
    w.Text1(kDictationAnswerBox).Move(box.Left(), box.Top(), box.Width(), box.Height());
    if (w.ModeIndex != WordDictationMode)
        return;
    if (!found) {
        CompleteWordSentence();
        // A sentence scored before goes on only after a word of it was finished: a sentence
        // shown without blanks stays, so showing such sentences never chains into the next.
        if (w.WriteTestMode == 1 && w.S4.isEmpty())
            ScoreWordSentence();
        else if (w.WriteTestMode == 1 && wordFinished)
            w.playback.NextSentenceOrEnd();
    }
    if (w.WriteWordText.Visible())
        w.modes.SetFoc();
    const bool banner = w.Picture7(kDictationDoneBanner).Visible();
    if (!banner && !w.FillRepeating)
        w.Timer20.SetEnabled(true);
    w.CueWordIndex = w.WriteWordIndex;
    w.WordTokenIndex = w.WriteWordIndex;
    w.words.GetWordToken();
    w.CurrentWord = w.WordTokenBase;
    w.WriteCommand(4).SetVisible(w.WriteTestMode != 0 || !w.WriteCommand(5).Enabled());
}

// The hint panel back at its start width with its five key captions.
void Dictation::ResetHintPanel()
{
    w.WordCuePicture.SetWidth(1935 * w.DpiRatio);
    SetOrderWidth();
    w.Shape1.SetWidth(w.WordCuePicture.Width());
    w.ModeShape(kCueFrame).SetWidth(w.WordCuePicture.Width() - 45 * w.DpiRatio);
    SetCueStart();
}

bool Dictation::MoveBoxToNextBlank()
{
    platform::TextBox& box = w.WriteWordText;
    for (int k = w.WriteWordIndex + 1; k <= w.SenWordCount; ++k) {
        if (!w.WriteWordLine(k).Visible())
            continue;
        const platform::Label& word = w.WriteWordLabel(k);
        box.SetVisible(false);
        app().Form26().SetVisible(false);
        box.SetLeft(word.Left());
        box.SetVisible(true);
        w.WriteWordIndex = k;
        if (w.ModeIndex == WordDictationMode) {
            w.Timer25(kDictationLevelTipJob).SetEnabled(true);
            PlaceLevelTip(w);
            w.modes.SetFoc();
        }
        box.Move(box.Left(), word.Top(), qMax(word.Width(), w.Label1(kDictationFontLabel2).Width()), word.Height());
        return true;
    }
    return false;
}

void Dictation::CompleteWordSentence()
{
    w.WriteWordText.SetVisible(false);
    app().Form26().SetVisible(false);
    w.WriteCommand(5).SetEnabled(false);
    SetWritePicture();
    w.Picture7(kDictationDoneBanner).SetVisible(true);
    PlaceStripBelowBanner(w);
    for (int tip : {kDictationContinueTip, kDictationWrongTip, kDictationWordDone, kDictationHintTip})
        w.Picture7(tip).SetVisible(false);
    w.WordEditMode = false;
    w.WriteWordModePicture.SetFocus();
    PlaySound(QStringLiteral("SenDone.wav"));
}

// A complete sentence of the test: below the pass mark it is done again; otherwise its score
// and note go into its record, the lesson is saved and the tally recounted.
void Dictation::ScoreWordSentence()
{
    const QString score = w.SenFractionLabel.Caption();
    const double n = Val(score);
    if (n < w.SetFraction) {
        ShowScoreBanner(w, ScoreOpening(CStr(n)) + QStringLiteral("低于设定的过关分数") + CStr(w.SetFraction) +
                               QStringLiteral("分，您未能过关，请按空格键重做当前句子"));
        PlaySound(QStringLiteral("SenWrong.wav"));
        return;
    }
    const QString before = w.BasicLabel(w.f).Caption();
    QString record = before;
    if (w.f < 1 || w.f > w.AllSenCount ||
        !SetRecordFields(record, 5, u'#', ToRecordText(w.SenNoteText.Text()), score))
        return;                  // a record of fewer than six fields takes no score
    w.BasicLabel(w.f).SetCaption(record);
    if (!TellScoreSave(w.lesson.SaveData())) {
        w.BasicLabel(w.f).SetCaption(before);
        return;
    }
    w.S4 = score;
    platform::Label& shown = w.Label1(kSentenceScore);
    shown.SetCaption(score);
    w.Picture7(kScoredMark).SetLeft(shown.Left() + shown.Width() + 60 * w.DpiRatio);
    w.Picture7(kScoredMark).SetVisible(true);
    RecountWriteScores();
    w.IconImage(kDictationBarIcon2).SetLeft(w.ProgressPicture.Left() + w.ProgressPicture.Width() + 120 * w.DpiRatio);
    if (AllSentencesScored(w)) {
        FinishDictatedLesson();
        return;
    }
    const QString opening = ScoreOpening(score) + QStringLiteral("您已完成本句听写，");
    ShowScoreBanner(w, w.SenNextCommand.Enabled()
                           ? opening + QStringLiteral("请按空格键进入下一句")
                           : opening + QStringLiteral("当前句为最后一句，按空格键可以") + w.LessonEndAction);
}

// Every sentence of the lesson has its score: the lesson turns dictated in the course's results
// list, its average goes to the score history and a running exam ends.
void Dictation::FinishDictatedLesson()
{
    ShowScoreBanner(w, ScoreOpening(w.S4) +
                           QStringLiteral("恭喜您已完成本课听写，如需重新测试请点击“再次测试”或按Ctrl键"));
    if (!MarkLessonResult(true))
        return;
    w.scorewindows.ShowCompletionResults();
    w.scorewindows.wd2();
    WriteTestEnd();
}

// "成绩保存失败。": the learner is told, and the caller goes no further.
bool Dictation::TellScoreSave(bool saved)
{
    if (!saved)
        platform::MsgBox(QStringLiteral("成绩保存失败。"), platform::vbInformation, QStringLiteral("提示"));
    return saved;
}

// The open lesson's mark in the course's results list, saved at once. A course without a list
// (no file, or one holding nothing but "^" and line ends) gets its own list of this lesson. A list
// that could not be read whole is never written over, and one without the lesson's entry is left
// as it is: a dictated mark that cannot be stored is told with the list's file, and the caller
// goes on. False, told, when the write failed: the caller goes no further.
bool Dictation::MarkLessonResult(bool dictated)
{
    const QString course = SafeName(w.CurrentBook);
    const QString path = course.isEmpty() ? QString()
                                          : ProgramPath(QStringLiteral("\\SETTING\\Results\\") + course + QStringLiteral(".dat"));
    if (path.isEmpty())
        return false;
    const QString heading = QStringLiteral("听写成绩无法记入成绩列表");
    if (w.ResultsListUnreadable) {
        platform::TellSaveFailed(path, true, heading);
        return true;
    }
    const QString title = w.Label1(kSentenceLessonTitle).Caption();
    QString list = w.LessonResultsData;
    if (Trim(QString(list).remove(u'^').remove(u'\r').remove(u'\n')).isEmpty()) {
        if (!dictated)
            return true;         // no list, nothing marked dictated
        list = u'^' + QStringLiteral("★") + title + u'^';
    } else if (!MarkResultsEntry(list, title, dictated)) {
        if (dictated)
            TellEntryUnmarkable(heading, path, title, ResultsEntries(list).contains(title));
        return true;
    }
    if (!SaveRichTextFile(path, list)) {
        platform::TellSaveFailed(path, false, heading);
        return false;
    }
    w.LessonResultsData = list;
    return true;
}

// Why the list keeps no mark for the lesson: it has no entry of the lesson's title, or it has the
// title without the mark that opens every entry.
void Dictation::TellEntryUnmarkable(const QString& heading, const QString& path, const QString& title, bool unmarked)
{
    const QString why = unmarked ? QStringLiteral("该文件中本课“%1”的条目缺少开头的听写标记（☆或★），") : QStringLiteral("该文件中没有本课“%1”的条目，");
    platform::MsgBox(heading + QStringLiteral("：\n%1\n\n").arg(QDir::toNativeSeparators(path)) + why.arg(title) +
                         QStringLiteral("文件保持原样，没有被修改。"),
                     platform::vbExclamation, QStringLiteral("提示"));
}

// The dictation tally of the open lesson from field 6 of its records: count, total, the average
// in three digits and plain, the count of the strip and its fill.
void Dictation::RecountWriteScores()
{
    const int sentences = int(Val(w.SenCountLabel.Caption()));
    int scored = 0;
    w.WriteCountLabel.SetCaption(QStringLiteral("0"));
    w.WriteTotal = 0;
    for (int i = 1; i <= sentences && i <= w.AllSenCount; ++i) {
        const QString score = RecordField(w.BasicLabel(i).Caption(), 6);
        if (score.isEmpty())
            continue;
        ++scored;
        w.WriteCountLabel.SetCaption(CStr(scored));
        w.WriteTotal += Val(score);
        const qint64 average = qint64(std::floor(w.WriteTotal / scored));
        w.Label1(kDictationAverageDigits).SetCaption(ZeroPad(average, 3));
        w.Label1(kDictationAverage).SetCaption(CStr(average));
        w.Label1(kDictationTotal).SetCaption(CStr(w.WriteTotal));
    }
    w.Label1(kDictationCount).SetCaption(w.WriteCountLabel.Caption() + QStringLiteral(" / ") + w.SenCountLabel.Caption());
    const bool all = AllSentencesScored(w);
    w.IconImage(kDictationDoneIcon).SetVisible(all);
    w.Label1(kDictationRetest).SetVisible(all);
    w.layout.SetRoundLabelLeft();
    const double share = sentences > 0 ? double(scored) / sentences : 0;
    w.WidthPicture.SetLeft(w.ProgressPicture.Width() * share - w.WidthPicture.Width());
}

// The banner text by the way the sentence's last word was finished, with the W-key note when
// words went wrong.
void Dictation::SetWritePicture()
{
    const bool wrong = w.Label1(kDictationWrongWords).Caption() != QStringLiteral("*");
    const QString suffix = wrong ? QStringLiteral("，按W键重写错词") : QString();
    w.Label1(kDictationBannerSuffix).SetCaption(suffix);
    ShowBannerText(w, CompletionText(w, false) + suffix);
}

QString wordbox::CompletionText(Form1& w, bool reverse)
{
    const BannerTexts& row = BannerFor(w.FillActionCode, reverse);
    if (w.SenNextCommand.Enabled())
        return QString::fromUtf16(row.next);
    w.LessonEndAction = app().Form2().AutoNextLesson.Checked ? QStringLiteral("进入下一课") : QStringLiteral("返回首句");
    return QString::fromUtf16(row.lastOpening) + w.LessonEndAction + QString::fromUtf16(row.lastClosing);
}

// The reveal ends: the typing box is back and the blanks are hidden again.
void Dictation::ReturnWrite()
{
    w.Text1(kDictationAnswerBox).SetVisible(false);
    w.WriteWordText.SetVisible(true);
    PlaceLevelTip(w);
    w.modes.SetFoc();
    const platform::VbColor page = w.AllWordTextPicture.BackColor();
    for (int k = 1; k <= w.SenWordCount; ++k) {
        if (!w.WriteWordLine(k).Visible())
            continue;
        w.WriteWordLabel(k).SetForeColor(page);
        w.WriteWordLabel(k).SetBackColor(page);
    }
}

// The dictation step of an exam weighs 0.3 of the exam score; the exam ends here, its score
// stored, the exam count raised in the study list and the locked options given back.
void Dictation::WriteTestEnd()
{
    if (!w.Picture7(kExamBanner).Visible())
        return;
    const double average = Val(w.Label1(kDictationAverageDigits).Caption());
    w.TestNum = std::floor((w.TestNum * 10 + average * 3) / 10 + 1e-9);
    w.Picture7(kReversePointer).SetVisible(false);
    app().Form26().SetVisible(false);
    platform::MsgBox(QStringLiteral("听写测试得分：") + CStr(average), platform::vbInformation, QStringLiteral("提示"));
    platform::MsgBox(QStringLiteral("本次考试完成，您的成绩为：") + CStr(w.TestNum) + QStringLiteral("分"),
                     platform::vbInformation, QStringLiteral("提示"));
    app().Form25.Unload();
    w.Picture7(kExamBanner).SetVisible(false);
    w.Image1.SetVisible(false);
    w.ExamMarkFinal = true;
    w.exercises.SaveTestLesson();
    if (w.ModeIndex == WordDictationMode)
        WriteToRest();
    else
        BackToRest();
    w.playback.VoicePause();
    w.ModeIndex = FullTextMode;
    w.modes.ModeSelect();
    w.modes.MoveTabMarker(FullTextMode);
    CountExamTaken(w);
    w.exercises.MenuReturn();
    w.Timer25(kHideLevelTipJob2).SetEnabled(true);
}
