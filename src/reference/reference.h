#pragma once

class Form1;

// Grammar reference, phonetic chart, help and authoring tools.
class Reference
{
public:
    explicit Reference(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Shows the phonetic chart over the main window.
    void ShowPhoneticChart() {}
private:
    [[maybe_unused]] Form1& w;
};
