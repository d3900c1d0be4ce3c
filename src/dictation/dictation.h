#pragma once

class Form1;

// Dictation, spelling and the hint panel.
class Dictation
{
public:
    explicit Dictation(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
