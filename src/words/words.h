#pragma once

class Form1;

// Word browsing and the new-word list.
class Words
{
public:
    explicit Words(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
