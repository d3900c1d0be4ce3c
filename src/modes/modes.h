#pragma once

class Form1;

// Study modes, the keyboard map and the dispatchers of the shared commands.
class Modes
{
public:
    explicit Modes(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
