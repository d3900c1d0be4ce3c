#pragma once

class Form1;

// The new-word selector and the new-word progress windows.
class WordWindows
{
public:
    explicit WordWindows(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Shows the new-word selector "生词选择器" over the main window, loading it when it is closed.
    void ShowWordSelector();
    // Shows the new-word study progress window "生词学习进度", loading it when it is closed.
    void ShowWordProgress();
private:
    Form1& w;
};
