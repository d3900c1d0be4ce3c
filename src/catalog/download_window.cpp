/*
 * Fetches one lesson's voice file in up to two steps, driven by three timers and a transfer call
 * that lets events run. Restart fixes the target and arms Timer1, whose handler starts the primary
 * step; RunStep transfers into a staging file, moves it into place when it is large enough and
 * starts playback. Otherwise control passes to the fallback step and then to a message, either
 * directly or through Timer2 and Timer3. The steps share target_, while generation_ tells a
 * returning transfer whether its sequence has been ended meanwhile.
 */
#include "catalog/download_window.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

#include "app/app.h"
#include "app/form1.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/strings.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/tool_window.h"
#include "platform/vb.h"

namespace {
const QString kIdleCaption = QStringLiteral("空闲中");
const QString kBusyCaption = QStringLiteral("下载中……");
const QString kProgressIdle = QStringLiteral("下载进度");
}  // namespace

DownLoadForm::DownLoadForm()
{
    Design();
    Timer1.Timer_ = [this] { Timer1_Timer(); };
    Timer2.Timer_ = [this] { Timer2_Timer(); };
    Timer3.Timer_ = [this] { Timer3_Timer(); };
    cmdStart.Click = [this] { cmdStart_Click(); };
    cmdStop.Click = [this] { cmdStop_Click(); };
}

DownLoadForm::~DownLoadForm()
{
    // A transfer may still be on the call stack; its own copy of the shared pointer keeps the
    // counter alive after this object is gone.
    ++*generation_;
}

// The window is not scaled: its places are the same at every resolution.
void DownLoadForm::Design()
{
    platform::SetToolFrame(*this);
    SetBackColor(platform::RGB(240, 240, 240));
    Move(0, 0, 5025, 1035);
    Shape1.SetContainer(this);
    Shape1.Move(0, 0, 5010, 1020);
    Shape1.SetBorderColor(platform::RGB(151, 151, 151));
    Label3.SetContainer(this);
    Label3.Move(855, 105, 3915, 240);
    Label3.SetBackStyle(platform::vbTransparent);
    Label3.SetFont({QStringLiteral("新宋体"), 9, true});
    Label3.SetForeColor(platform::vbBlack);
    Label3.SetCaption(QStringLiteral("正在下载本课语音文件，请稍候..."));
    pb.SetContainer(this);
    pb.Move(240, 405, 4545, 225);
    lblProgress.SetContainer(this);
    lblProgress.SetBackStyle(platform::vbTransparent);
    lblProgress.SetForeColor(platform::vbBlack);
    lblProgress.SetAutoSize(true);
    lblProgress.Move(2130, 720);
    // A top of 1500 or more lies below the window's height of 1035, so both buttons and the status
    // text are out of view, yet their state and handlers stay in use.
    cmdStart.SetContainer(this);
    cmdStart.SetCaption(QStringLiteral("开始下载"));
    cmdStart.Move(0, 1500, 1215, 375);
    cmdStop.SetContainer(this);
    cmdStop.SetCaption(QStringLiteral("停止下载"));
    cmdStop.Move(1300, 1500, 1215, 375);
    txtStatusText.SetContainer(this);
    txtStatusText.SetMultiLine(true);
    txtStatusText.SetScrollBars(platform::vbHorizontal);
    txtStatusText.Move(0, 2000, 4545, 1000);
    for (platform::Timer* t : {&Timer1, &Timer2, &Timer3})
        t->SetEnabled(false);
    // The timers work as one-shots: each handler first disables its own timer, so an interval runs
    // once per arming.
    Timer1.SetInterval(300);
    Timer2.SetInterval(1000);
    Timer3.SetInterval(1000);
}

void DownLoadForm::Form_Load()
{
    // The downloader exists only between load and unload, which is why the other methods test it
    // for null before use.
    m_oFileDownload = std::make_unique<platform::FileDownload>();
    m_oFileDownload->OnProgress = [this](std::int64_t p, std::int64_t max, int code, const QString& text) {
        m_oFileDownload_OnProgress(p, max, code, text);
    };
    ShowIdle();
    Move((platform::Screen::Width() - Width()) / 2, (platform::Screen::Height() - Height()) / 2);
}

void DownLoadForm::Form_Unload(int&)
{
    // A step waiting in Transfer must find a changed number when it returns, and no armed timer
    // may start another step after the unload.
    ++*generation_;
    for (platform::Timer* t : {&Timer1, &Timer2, &Timer3})
        t->SetEnabled(false);
    m_oFileDownload.reset();
}

void DownLoadForm::ShowIdle()
{
    cmdStart.SetEnabled(true);
    cmdStop.SetEnabled(false);
    SetCaption(kIdleCaption);
    lblProgress.SetCaption(kProgressIdle);
}

void DownLoadForm::ShowBusy()
{
    cmdStart.SetEnabled(false);
    cmdStop.SetEnabled(true);
    SetCaption(kBusyCaption);
}

void DownLoadForm::TakeOpenLesson()
{
    // Without the main window the target stays empty, so SourceAddress yields nothing and each
    // step counts as failed without a transfer.
    Form1* w = app().Form1.IfLoaded();
    target_ = Target();
    if (!w)
        return;
    target_.course = w->CurrentBook;
    target_.lesson = w->LessonIndex;
    target_.code = w->DownLoadIndex;
    target_.voicePath = ProgramPath(QStringLiteral("\\Sound\\") + SafeName(w->CurrentBook) + u'\\'
                                    + QString::number(w->LessonIndex) + QStringLiteral(".mp3"));
}

void DownLoadForm::Restart()
{
    // The old sequence is ended before target_ is replaced; a timer left armed would run one of
    // its steps for the new lesson.
    ++*generation_;
    for (platform::Timer* t : {&Timer1, &Timer2, &Timer3})
        t->SetEnabled(false);
    if (m_oFileDownload && m_oFileDownload->Transferring())
        m_oFileDownload->AbortDownloading();
    ShowIdle();
    TakeOpenLesson();
    Show(platform::vbModeless, app().Form1.IfLoaded());
    Timer1.SetEnabled(true);
}

// The transfer of an interrupted sequence may still be unwinding: the start waits for it.
void DownLoadForm::Timer1_Timer()
{
    Timer1.SetEnabled(false);
    if (m_oFileDownload && m_oFileDownload->Transferring()) {
        Timer1.SetEnabled(true);
        return;
    }
    cmdStart_Click();
}

void DownLoadForm::cmdStart_Click()
{
    // A target taken by Restart is kept even if another lesson has been opened since; only an
    // empty one is filled here.
    if (target_.course.isEmpty())
        TakeOpenLesson();
    RunStep(Primary);
}

void DownLoadForm::SecDownLoad()
{
    RunStep(Fallback);
}

// One step: a transfer from the step's address; a complete and long enough file becomes the
// lesson's voice file and plays; a short or missing one is deleted and the next step follows a
// second later; a failed transfer leads to the next step at once.
void DownLoadForm::RunStep(Step step)
{
    pb.SetValue(0);
    ShowBusy();
    bool over = false;
    const bool ok = Transfer(step, over);
    if (over)
        return;
    Hide();
    ShowIdle();
    if (ok && KeepIfLongEnough(step)) {
        PlayIfStillOpen();
        return;
    }
    // Here ok means that the transfer came through but the file was not kept: too short, missing
    // or not renamed. Timer2 then leads to the fallback step, Timer3 to the failure message.
    if (ok)
        (step == Primary ? Timer2 : Timer3).SetEnabled(true);
    else if (step == Primary)
        SecDownLoad();
    else
        LoadSetup();
}

// The transfer lets the program's events run; when they restart or unload this window, the step
// is over and nothing of the window may be touched any more.
bool DownLoadForm::Transfer(Step step, bool& over)
{
    const QString source = SourceAddress(step);
    // Returning with over still false makes this an ordinary failed transfer, so RunStep moves on
    // at once.
    if (source.isEmpty() || target_.voicePath.isEmpty() || !m_oFileDownload)
        return false;
    // The counter is read through this local copy because the member may no longer exist when
    // StartDownloading returns.
    const std::shared_ptr<int> generation = generation_;
    const int mine = *generation;
    const bool ok = m_oFileDownload->StartDownloading(source, StagingPath());
    over = *generation != mine;
    return ok;
}

bool DownLoadForm::KeepIfLongEnough(Step step)
{
    const QString staged = StagingPath();
    const QFileInfo info(staged);
    // The limit depends on the step: a file of 12000 bytes is kept from the primary address
    // (10000) but deleted from the fallback (30000).
    const std::int64_t least = step == Primary ? kPrimaryMinBytes : kFallbackMinBytes;
    if (!info.exists() || info.size() < least) {
        QFile::remove(staged);
        return false;
    }
    // QFile::rename does not overwrite, so an existing voice file has to go first. It is removed
    // only after the staged file has passed the size test.
    QFile::remove(target_.voicePath);
    const bool kept = QFile::rename(staged, target_.voicePath);
    // Called even when the rename failed, since the folder may already have lost its old file.
    ForgetFolderListing(info.absolutePath());
    return kept;
}

void DownLoadForm::PlayIfStillOpen()
{
    Form1* w = app().Form1.IfLoaded();
    // If the learner has moved to another lesson, the file stays on disk and is simply not played.
    if (!w || w->CurrentBook != target_.course || w->LessonIndex != target_.lesson)
        return;
    w->playback.VoiceOpen();
    w->playback.SenPlayCommand_Click();
}

void DownLoadForm::Timer2_Timer()
{
    Timer2.SetEnabled(false);
    SecDownLoad();
}

void DownLoadForm::Timer3_Timer()
{
    Timer3.SetEnabled(false);
    LoadSetup();
}

// The end of a sequence in which both steps failed; nothing is armed here, so another attempt
// needs a new start.
void DownLoadForm::LoadSetup()
{
    platform::MsgBox(QStringLiteral("下载语音文件失败，请检查网络状态，或关闭本软件重新运行后再试。"),
                     platform::vbInformation, QStringLiteral("提示"));
}

void DownLoadForm::cmdStop_Click()
{
    ShowIdle();
    if (m_oFileDownload)
        m_oFileDownload->AbortDownloading();
}

void DownLoadForm::m_oFileDownload_OnProgress(std::int64_t lProgress, std::int64_t lMaxProgress, int,
                                              const QString& sStatusText)
{
    // Rounded down: 50 of 150 bytes gives 33. An unknown maximum of 0 gives 0 instead of a
    // division by zero, and only the bar is limited to 0 to 100.
    const qint64 percent = lMaxProgress == 0 ? 0 : qint64(Int(double(lProgress) / double(lMaxProgress) * 100));
    pb.SetValue(float(std::clamp<qint64>(percent, 0, 100)));
    lblProgress.SetCaption(QStringLiteral("已下载") + QString::number(percent) + u'%');
    txtStatusText.SetText(txtStatusText.Text() + sStatusText + QStringLiteral("\r\n"));
    txtStatusText.SetSelStart(Len(txtStatusText.Text()));
}

// The base address (it ends with "/" or gets one), the course's download code and the lesson
// number; empty when there is no base address or no code.
QString DownLoadForm::SourceAddress(Step step) const
{
    // A lesson number below 1 also gives an empty address. With base path /a, code B and lesson 3
    // the path becomes /a/B/3.mp3.
    const QString base = platform::DownloadBaseAddress(step);
    if (base.isEmpty() || target_.code.isEmpty() || target_.lesson < 1)
        return QString();
    QUrl url(base, QUrl::StrictMode);
    QString path = url.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path + target_.code + u'/' + QString::number(target_.lesson) + QStringLiteral(".mp3"));
    return url.toString(QUrl::FullyEncoded);
}

// The staging file lies beside the final one, as in 3.mp3.download, so the later rename stays
// within one folder.
QString DownLoadForm::StagingPath() const
{
    return target_.voicePath.isEmpty() ? QString() : target_.voicePath + QStringLiteral(".download");
}
