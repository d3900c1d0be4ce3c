#pragma once

class Form1;

// The full-text and text-page views built from word labels.
class TextView
{
public:
    explicit TextView(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
