#pragma once

class Form1;

// The video window and the subtitle bar.
class Video
{
public:
    explicit Video(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
