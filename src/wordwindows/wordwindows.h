#pragma once

class Form1;

// The new-word selector and the new-word progress windows.
class WordWindows
{
public:
    explicit WordWindows(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Shows the new-word selector "生词选择器" over the main window.
    void ShowWordSelector() {}
private:
    [[maybe_unused]] Form1& w;
};
