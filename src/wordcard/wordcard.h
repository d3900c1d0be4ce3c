#pragma once

class Form1;

// The floating word card, the word library and the dictionaries.
class WordCard
{
public:
    explicit WordCard(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
