#pragma once

class Form1;

// Fonts and colour themes of every view.
class DisplaySettings
{
public:
    explicit DisplaySettings(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
