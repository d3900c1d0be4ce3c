#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>

typedef struct _GstElement GstElement;

namespace platform {

// One utterance of the speech engine played to the machine's sound output: its samples (16-bit,
// mono) go through a small GStreamer pipeline of their own that runs on the sound output's clock,
// and the pipeline's end of stream, which comes once the output has played the last sample,
// ends it. An utterance counts as heard when the sound has come out, not when its last bytes were
// handed to the sound server: what the server still held when a stream was ended was lost.
// Without a sound server GStreamer's automatic sink plays to a fake sink on the system clock, so
// the utterance still lasts its length.
class SpeechOutput : public QObject
{
public:
    enum class State { Playing, Paused, Heard, Failed };

    // Starts playing at once; Finished is called (on this object's thread) when the utterance has
    // been heard or the output failed.
    SpeechOutput(const QByteArray& pcm, int sampleRate, double volume, std::function<void()> finished);
    ~SpeechOutput() override;
    SpeechOutput(const SpeechOutput&) = delete;
    SpeechOutput& operator=(const SpeechOutput&) = delete;

    State state() const { return state_; }
    void Pause();
    void Resume();
    void SetVolume(double volume);      // 0 to 1, linear

private:
    friend struct SpeechBus;
    void Ended(bool heard);

    GstElement* pipeline_ = nullptr;
    GstElement* volume_ = nullptr;
    State state_ = State::Failed;
    std::function<void()> finished_;
};

}  // namespace platform
