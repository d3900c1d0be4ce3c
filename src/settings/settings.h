#pragma once

class Form1;

// The one-line settings file: its writer, its reader and the start-up application of it.
class Settings
{
public:
    explicit Settings(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
