#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace platform {

class SpeechOutput;

// An installed voice of the speech engine, with the description the voice list shows.
struct SpeechVoiceInfo
{
    QString description;
    QString name;                       // the engine's name for it: the language it speaks

    bool SpeaksEnglish() const { return name == QLatin1String("en") || name.startsWith(QLatin1String("en-")); }
    bool SpeaksMandarin() const { return name == QLatin1String("cmn") || name.startsWith(QLatin1String("cmn-")); }
};

// A text-to-speech voice used as the old automation voice was: Speak returns at once and the
// voice speaks in the background; Status().RunningState is 2 while speaking and 1 when done.
// It speaks with libespeak-ng (English voices and a Mandarin voice) to the sound output, and an
// utterance is done once its sound has been heard; where it cannot be played it still runs for
// the length of the synthesized speech, on the program's clock.
// Under the test clock a fake engine speaks 60 ms per character of text, with no sound.
class SpVoice
{
public:
    enum SpeakFlags { SVSFDefault = 0, SVSFlagsAsync = 1, SVSFPurgeBeforeSpeak = 2 };
    enum RunState { SRSEDone = 1, SRSEIsSpeaking = 2 };
    struct SpeechStatus
    {
        int RunningState;
    };

    SpVoice();
    ~SpVoice();
    SpVoice(const SpVoice&) = delete;
    SpVoice& operator=(const SpVoice&) = delete;

    // Every voice, English ones first and the Mandarin one last; the same list for every voice.
    static std::vector<SpeechVoiceInfo> GetVoices();
    int Voice() const { return voice_; }            // 0-based index into GetVoices()
    bool SetVoice(int index);                       // refused (false) outside the list
    int Rate() const { return rate_; }
    bool SetRate(int rate);                         // -10 to 10, else refused
    int Volume() const { return volume_; }
    bool SetVolume(int volume);                     // 0 to 100, else refused

    // Queues the text after what the voice still speaks; with SVSFPurgeBeforeSpeak the queue is
    // dropped first. Every call is asynchronous. An empty text speaks nothing.
    void Speak(const QString& text, int flags = SVSFlagsAsync);
    void Pause();
    void Resume();
    SpeechStatus Status();

    // What fake voices were asked to speak, in order (tests read and clear it).
    static QStringList& SpokenLog();

    // The engine's finished speech for an utterance of this voice; called on the GUI thread.
    void Synthesized(std::uint64_t utterance, const QByteArray& pcm, int sampleRate);

private:
    struct Utterance
    {
        std::uint64_t id = 0;
        bool ready = false;
        QByteArray pcm;
        int sampleRate = 22050;
        std::int64_t durationMs = 0;
    };
    void Update();
    // When the head ended (now, or where its length ended without sound); -1 while it goes on.
    std::int64_t HeadEnd(std::int64_t now) const;
    void StartHead(std::int64_t at);
    void StopSound();

    const bool fake_;                   // chosen when the voice is made
    int voice_ = 0, rate_ = 0, volume_ = 100;
    std::deque<Utterance> queue_;
    std::int64_t startedAt_ = -1;       // clock time the head began; -1 when it has not
    bool paused_ = false;
    std::int64_t pausedAt_ = 0;
    QObject context_;
    std::unique_ptr<SpeechOutput> output_;     // the head's sound, while it plays
};

}  // namespace platform
