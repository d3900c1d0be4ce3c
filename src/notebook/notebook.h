#pragma once

class Form1;

// Notebooks, key sentences, notes and favourite lessons.
class Notebook
{
public:
    explicit Notebook(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
