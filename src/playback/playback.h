#pragma once

class Form1;

// The sentence player, the reading loop, word sounds, speech and the recorder.
class Playback
{
public:
    explicit Playback(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
