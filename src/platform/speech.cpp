#include "platform/speech.h"

#include <QCoreApplication>

#include <espeak-ng/speak_lib.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "platform/clock.h"
#include "platform/media_backend.h"
#include "platform/speech_output.h"

namespace platform {

namespace {
constexpr int kFakeMsPerChar = 60;
// How long past its length an utterance whose sound output never says it has played it is waited
// for: a sound server that took the stream and stalls must not hold the reading for good.
constexpr std::int64_t kOutputGiveUpMs = 5000;

// The engine's speaking speed in words per minute for the old rate scale: each step of 10
// triples or thirds the speed.
int WordsPerMinute(int rate)
{
    return std::clamp(int(std::lround(175 * std::pow(3.0, rate / 10.0))), 80, 450);
}

std::int64_t FakeDurationMs(const QString& text, int rate)
{
    return std::llround(text.size() * kFakeMsPerChar * std::pow(3.0, -rate / 10.0));
}

const std::vector<SpeechVoiceInfo>& FakeVoices()
{
    static const std::vector<SpeechVoiceInfo> v = {
        {QStringLiteral("eSpeak NG English (America)"), QStringLiteral("en-us")},
        {QStringLiteral("eSpeak NG English (Great Britain)"), QStringLiteral("en-gb")},
        {QStringLiteral("eSpeak NG Chinese (Mandarin)"), QStringLiteral("cmn")},
    };
    return v;
}

// The first language a voice speaks: after its priority byte.
QString LanguageOf(const espeak_VOICE* v)
{
    return v->languages ? QString::fromLatin1(v->languages + 1) : QString();
}

// Longest speech kept for one utterance: a runaway text (a whole book pasted as one sentence)
// would otherwise take hours to synthesize and hundreds of megabytes to hold.
constexpr int kMaxSpeechSeconds = 600;

// Where the synthesis of one utterance goes, and what tells it to stop early.
struct SynthTarget
{
    QByteArray pcm;
    qsizetype maxBytes;
    const std::atomic<bool>* cancel;
};

// Called by the library with each chunk of samples; returning 1 makes it stop at once, which
// it does when the utterance was purged, its voice went away, the engine is closing, or the
// speech has grown past its longest.
int SynthChunk(short* wav, int samples, espeak_EVENT* events)
{
    auto* out = static_cast<SynthTarget*>(events ? events->user_data : nullptr);
    if (!out)
        return 0;
    if (out->cancel->load())
        return 1;
    if (wav && samples > 0)
        out->pcm.append(reinterpret_cast<const char*>(wav), qsizetype(samples) * 2);
    return out->pcm.size() >= out->maxBytes ? 1 : 0;
}

// libespeak-ng on a thread of its own: the library keeps global state, so every call after
// start-up runs on that thread. Finished speech is queued back to the GUI thread.
class EspeakEngine : public QObject
{
public:
    static EspeakEngine* Instance();
    const std::vector<SpeechVoiceInfo>& Voices() const { return voices_; }
    int SampleRate() const { return sampleRate_; }
    void Add(SpVoice* v) { live_.insert(v); }
    void Remove(SpVoice* v) { live_.erase(v); }
    void Submit(SpVoice* v, std::uint64_t id, const QString& text, const QString& voice, int wpm);
    // Drops what the voice has queued and stops its running synthesis.
    void Cancel(SpVoice* v);
    ~EspeakEngine() override;

private:
    struct Job
    {
        SpVoice* voice;
        std::uint64_t id;
        QByteArray text, voiceName;
        int wpm;
    };
    explicit EspeakEngine(int sampleRate);
    void ListVoices();
    void Run();
    void Synthesize(const Job& job);

    int sampleRate_;
    std::vector<SpeechVoiceInfo> voices_;
    std::set<SpVoice*> live_;           // GUI thread only
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    SpVoice* running_ = nullptr;        // whose job the engine thread synthesizes
    std::atomic<bool> cancelRunning_{false};
    bool stop_ = false;
    std::thread thread_;
};

EspeakEngine* EspeakEngine::Instance()
{
    static EspeakEngine* engine = [] () -> EspeakEngine* {
        if (!QCoreApplication::instance())
            return nullptr;
        // The engine starts when speech is first used: it reads its voices and dictionaries then.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (rate <= 0)
            return nullptr;
        auto* e = new EspeakEngine(rate);
        e->setParent(QCoreApplication::instance());
        return e;
    }();
    return engine;
}

EspeakEngine::EspeakEngine(int sampleRate) : sampleRate_(sampleRate)
{
    espeak_SetSynthCallback(SynthChunk);
    ListVoices();
    thread_ = std::thread([this] { Run(); });
}

EspeakEngine::~EspeakEngine()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        cancelRunning_ = true;          // a long synthesis must not hold the exit
    }
    wake_.notify_all();
    thread_.join();
    espeak_Terminate();
}

// English voices, American first, then the Mandarin voice.
void EspeakEngine::ListVoices()
{
    std::vector<SpeechVoiceInfo> english, mandarin;
    for (const espeak_VOICE** v = espeak_ListVoices(nullptr); v && *v; ++v) {
        const QString lang = LanguageOf(*v);
        const SpeechVoiceInfo info{QStringLiteral("eSpeak NG ") + QString::fromUtf8((*v)->name), lang};
        if (lang == QLatin1String("en-us"))
            english.insert(english.begin(), info);
        else if (lang.startsWith(QLatin1String("en")))
            english.push_back(info);
        else if (lang == QLatin1String("cmn"))
            mandarin.push_back(info);
    }
    voices_ = english;
    voices_.insert(voices_.end(), mandarin.begin(), mandarin.end());
}

void EspeakEngine::Submit(SpVoice* v, std::uint64_t id, const QString& text, const QString& voice, int wpm)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({v, id, text.toUtf8(), voice.toUtf8(), wpm});
    }
    wake_.notify_one();
}

void EspeakEngine::Cancel(SpVoice* v)
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(jobs_, [v](const Job& j) { return j.voice == v; });
    if (running_ == v)
        cancelRunning_ = true;
}

void EspeakEngine::Run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_)
                return;
            job = jobs_.front();
            jobs_.pop_front();
            running_ = job.voice;
            cancelRunning_ = false;
        }
        Synthesize(job);
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = nullptr;
    }
}

void EspeakEngine::Synthesize(const Job& job)
{
    SynthTarget target{{}, qsizetype(sampleRate_) * 2 * kMaxSpeechSeconds, &cancelRunning_};
    espeak_SetVoiceByName(job.voiceName.constData());
    espeak_SetParameter(espeakRATE, job.wpm, 0);
    espeak_Synth(job.text.constData(), size_t(job.text.size() + 1), 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                  nullptr, &target);
    if (cancelRunning_)
        return;                         // purged or closing: nobody waits for it
    QMetaObject::invokeMethod(this, [this, voice = job.voice, id = job.id, pcm = target.pcm] {
        if (live_.count(voice))
            voice->Synthesized(id, pcm, sampleRate_);
    }, Qt::QueuedConnection);
}

std::uint64_t NextUtterance()
{
    static std::uint64_t n = 0;
    return ++n;
}
}  // namespace

SpVoice::SpVoice() : fake_(UseFakeMedia())
{
    if (!fake_)
        if (EspeakEngine* e = EspeakEngine::Instance())
            e->Add(this);
}

SpVoice::~SpVoice()
{
    if (EspeakEngine* e = fake_ ? nullptr : EspeakEngine::Instance()) {
        e->Cancel(this);
        e->Remove(this);
    }
    StopSound();
}

QStringList& SpVoice::SpokenLog()
{
    static QStringList log;
    return log;
}

std::vector<SpeechVoiceInfo> SpVoice::GetVoices()
{
    if (UseFakeMedia())
        return FakeVoices();
    EspeakEngine* e = EspeakEngine::Instance();
    return e ? e->Voices() : std::vector<SpeechVoiceInfo>();
}

bool SpVoice::SetVoice(int index)
{
    if (index < 0 || index >= int(GetVoices().size()))
        return false;
    voice_ = index;
    return true;
}

bool SpVoice::SetRate(int rate)
{
    if (rate < -10 || rate > 10)
        return false;
    rate_ = rate;
    return true;
}

bool SpVoice::SetVolume(int volume)
{
    if (volume < 0 || volume > 100)
        return false;
    volume_ = volume;
    if (output_)
        output_->SetVolume(volume_ / 100.0);
    return true;
}

void SpVoice::Speak(const QString& text, int flags)
{
    if (flags & SVSFPurgeBeforeSpeak) {
        if (EspeakEngine* e = fake_ ? nullptr : EspeakEngine::Instance())
            e->Cancel(this);
        StopSound();
        queue_.clear();
        startedAt_ = -1;
    }
    if (text.isEmpty())
        return;
    SpokenLog() << text;
    Utterance u;
    u.id = NextUtterance();
    EspeakEngine* engine = fake_ ? nullptr : EspeakEngine::Instance();
    const std::vector<SpeechVoiceInfo> voices = GetVoices();
    if (!engine || voices.empty()) {
        u.ready = true;
        u.durationMs = FakeDurationMs(text, rate_);
    }
    queue_.push_back(u);
    if (engine && !voices.empty())
        engine->Submit(this, u.id, text, voices[std::min<size_t>(voice_, voices.size() - 1)].name, WordsPerMinute(rate_));
    Update();
}

void SpVoice::Synthesized(std::uint64_t utterance, const QByteArray& pcm, int sampleRate)
{
    for (Utterance& u : queue_) {
        if (u.id != utterance)
            continue;
        u.ready = true;
        u.pcm = pcm;
        u.sampleRate = sampleRate;
        u.durationMs = pcm.size() / 2 * 1000LL / std::max(1, sampleRate);
    }
    Update();
}

// Moves the queue on: an utterance that plays ends once its sound has been heard, one without
// sound (none made, or no output for it) runs for its length from its start; the next one starts
// where it ended.
void SpVoice::Update()
{
    const std::int64_t now = Clock::NowMs();
    while (!queue_.empty()) {
        if (!queue_.front().ready || paused_)
            return;
        if (startedAt_ < 0)
            StartHead(now);
        const std::int64_t end = HeadEnd(now);
        if (end < 0)
            return;
        StopSound();
        queue_.pop_front();
        startedAt_ = -1;
        if (!queue_.empty() && queue_.front().ready)
            StartHead(end);
    }
    StopSound();
}

std::int64_t SpVoice::HeadEnd(std::int64_t now) const
{
    const std::int64_t length = startedAt_ + queue_.front().durationMs;
    if (!output_ || output_->state() == SpeechOutput::State::Failed)
        return now >= length ? length : -1;
    return output_->state() == SpeechOutput::State::Heard || now >= length + kOutputGiveUpMs ? now : -1;
}

void SpVoice::StartHead(std::int64_t at)
{
    startedAt_ = at;
    StopSound();
    const Utterance& u = queue_.front();
    if (u.pcm.isEmpty())
        return;
    // Its end is taken up after the output's own message has been handled.
    output_ = std::make_unique<SpeechOutput>(u.pcm, u.sampleRate, volume_ / 100.0, [this] {
        QMetaObject::invokeMethod(&context_, [this] { Update(); }, Qt::QueuedConnection);
    });
}

void SpVoice::StopSound()
{
    output_.reset();
}

void SpVoice::Pause()
{
    Update();
    if (paused_)
        return;
    paused_ = true;
    pausedAt_ = Clock::NowMs();
    if (output_)
        output_->Pause();
}

void SpVoice::Resume()
{
    if (!paused_)
        return;
    paused_ = false;
    if (startedAt_ >= 0)
        startedAt_ += Clock::NowMs() - pausedAt_;
    if (output_)
        output_->Resume();
    Update();
}

SpVoice::SpeechStatus SpVoice::Status()
{
    Update();
    return {queue_.empty() ? int(SRSEDone) : int(SRSEIsSpeaking)};
}

}  // namespace platform
