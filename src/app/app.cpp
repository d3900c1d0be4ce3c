#include "app/app.h"

#include <QObject>

#include <vector>

#include "app/form1.h"
#include "app/form_slot_impl.h"
#include "catalog/download_window.h"
#include "catalog/introduction_window.h"
#include "editing/phrase_adder.h"
#include "editing/sentence_editor.h"
#include "editing/sentence_splitter.h"
#include "menus/menu_holder.h"
#include "notebook/favourites_window.h"
#include "notebook/key_sentence_selector.h"
#include "notebook/lesson_note_window.h"
#include "platform/events.h"
#include "platform/save_notice.h"
#include "playback/speech_windows.h"
#include "records/count_tag.h"
#include "records/study_pass_window.h"
#include "reference/grammar_window.h"
#include "reference/phonetic_chart.h"
#include "reference/text_viewer.h"
#include "review/course_review.h"
#include "review/lesson_statistics.h"
#include "review/review_progress.h"
#include "scorewindows/daily_points.h"
#include "scorewindows/lesson_progress.h"
#include "scorewindows/score_windows.h"
#include "scorewindows/wrong_words_window.h"
#include "selfbooks/add_sentence_window.h"
#include "selfbooks/batch_add_window.h"
#include "selfbooks/course_edit_window.h"
#include "selfbooks/voice_maker.h"
#include "video/subtitle_bar.h"
#include "video/video_form.h"
#include "wordcard/level_tip.h"
#include "wordcard/word_tip.h"
#include "wordcard/word_card.h"
#include "wordwindows/word_progress.h"
#include "wordwindows/word_selector.h"

// The slots' members, made once here for every window of App.
template class FormSlot<::Form1>;
template class FormSlot<::Form30>;
template class FormSlot<::Form11>;
template class FormSlot<::Form19>;
template class FormSlot<::Form5>;
template class FormSlot<::Form18>;
template class FormSlot<::Form21>;
template class FormSlot<::DownLoadForm>;
template class FormSlot<::VideoForm>;
template class FormSlot<::Form2>;
template class FormSlot<::Form4>;
template class FormSlot<::Form15>;
template class FormSlot<::Form16>;
template class FormSlot<::Form7>;
template class FormSlot<::Form17>;
template class FormSlot<::Form23>;
template class FormSlot<::Form3>;
template class FormSlot<::Form25>;
template class FormSlot<::Form35>;
template class FormSlot<::Form24>;
template class FormSlot<::Form33>;
template class FormSlot<::Form29>;
template class FormSlot<::Form22>;
template class FormSlot<::Form26>;
template class FormSlot<::Form27>;
template class FormSlot<::Form6>;
template class FormSlot<::Form8>;
template class FormSlot<::Form10>;
template class FormSlot<::Form9>;
template class FormSlot<::Form14>;
template class FormSlot<::Form12>;
template class FormSlot<::Form13>;
template class FormSlot<::Form32>;
template class FormSlot<::Form31>;
template class FormSlot<::Form20>;
template class FormSlot<::Form28>;
template class FormSlot<::Form34>;
template class FormSlot<::WordPictureForm>;
template class FormSlot<::AudioRecorder>;

namespace {
App* g_app = nullptr;

// An unloaded form waiting for its deletion. The deletion is Qt's deferred one: it comes when the
// event loop that was running at the unload is back, never inside an event loop that a handler
// (a message box, a library that handles events while it closes a device) runs below it, so the
// handler that unloaded a form, the exit sequence included, still finishes on live objects.
class DeferredForm : public QObject
{
public:
    explicit DeferredForm(std::unique_ptr<platform::Form> form);
    ~DeferredForm() override;

private:
    std::unique_ptr<platform::Form> form_;
};

std::vector<DeferredForm*>& Deferred()
{
    static std::vector<DeferredForm*> v;
    return v;
}

DeferredForm::DeferredForm(std::unique_ptr<platform::Form> form) : form_(std::move(form))
{
    Deferred().push_back(this);
}

DeferredForm::~DeferredForm()
{
    std::erase(Deferred(), this);
    form_.reset();
}
}  // namespace

void DeferDelete(std::unique_ptr<platform::Form> form)
{
    auto* deferred = new DeferredForm(std::move(form));
    if (!platform::TestMode())
        deferred->deleteLater();
}

void FlushDeferredForms()
{
    while (!Deferred().empty())
        delete Deferred().back();
}

App::App()
{
    g_app = this;
    platform::BeginSaveNoticeRun();
    platform::ResumeEventHandlers();
}

App::~App()
{
    FlushDeferredForms();
    if (g_app == this)
        g_app = nullptr;
}

App& app()
{
    return *g_app;
}
