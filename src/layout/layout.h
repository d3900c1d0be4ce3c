#pragma once

class Form1;

// Main window layout, window chrome and the mini window.
class Layout
{
public:
    explicit Layout(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
