#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "platform/download.h"
#include "platform/form.h"
#include "platform/option_controls.h"
#include "platform/text_controls.h"
#include "platform/timer.h"
#include "platform/windowed.h"
#include "platform/windowless.h"

// The small window that fetches a lesson's missing voice file: first from the primary address,
// then from the fallback address, each result judged by its size, and finally the learner is told
// when both failed. A transfer lands under a temporary name and becomes the lesson's voice file
// only when it is complete and long enough; the whole sequence stays with the lesson it was
// started for, whatever lesson is open when a step ends.
class DownLoadForm : public platform::Form
{
public:
    DownLoadForm();
    ~DownLoadForm() override;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Starts over for the open lesson: a transfer still running for an earlier lesson is stopped
    // and its steps end quietly, a pending check is dropped, then the window is shown and the
    // primary step begins 300 ms later.
    void Restart();

    void Timer1_Timer();
    void cmdStart_Click();
    void SecDownLoad();
    void LoadSetup();
    void Timer2_Timer();
    void Timer3_Timer();
    void cmdStop_Click();
    void m_oFileDownload_OnProgress(std::int64_t lProgress, std::int64_t lMaxProgress, int lStatusCode,
                                    const QString& sStatusText);

    // The smallest file each step keeps, bytes.
    static constexpr std::int64_t kPrimaryMinBytes = 10000;
    static constexpr std::int64_t kFallbackMinBytes = 30000;

    platform::Shape Shape1;
    platform::Label Label3;
    platform::ProgressBar pb;
    platform::Label lblProgress;
    platform::CommandButton cmdStart;
    platform::CommandButton cmdStop;
    platform::TextBox txtStatusText;
    platform::Timer Timer1, Timer2, Timer3;
    std::unique_ptr<platform::FileDownload> m_oFileDownload;

private:
    // The lesson a download sequence works for, fixed when its primary step starts.
    struct Target
    {
        QString course;
        int lesson = 0;
        QString code;
        QString voicePath;      // \Sound\<course>\<lesson>.mp3; empty when the name is refused
    };
    enum Step { Primary = 1, Fallback = 2 };

    void Design();
    void RunStep(Step step);
    void ShowIdle();
    void ShowBusy();
    bool Transfer(Step step, bool& over);
    bool KeepIfLongEnough(Step step);
    void PlayIfStillOpen();
    void TakeOpenLesson();
    QString SourceAddress(Step step) const;
    QString StagingPath() const;

    Target target_;
    // Raised by every restart and by the unload: a step whose transfer returns to a different
    // number belongs to a sequence that is over and ends without touching the window.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};
