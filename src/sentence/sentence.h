#pragma once

class Form1;

// Sentence presentation: makes sentence f current in every study panel.
class Sentence
{
public:
    explicit Sentence(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
