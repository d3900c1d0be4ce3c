#pragma once

class Form1;

// Lesson editing: sentences, word markup, splits and merges.
class Editing
{
public:
    explicit Editing(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
