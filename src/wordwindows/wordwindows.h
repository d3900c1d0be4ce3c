#pragma once

class Form1;

// The new-word selector and the new-word progress windows.
class WordWindows
{
public:
    explicit WordWindows(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
