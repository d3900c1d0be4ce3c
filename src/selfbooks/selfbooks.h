#pragma once

class Form1;

// The learner's self-built textbooks.
class SelfBooks
{
public:
    explicit SelfBooks(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
