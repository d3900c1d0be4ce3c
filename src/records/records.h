#pragma once

class Form1;

// Points, stars and study counters.
class Records
{
public:
    explicit Records(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
