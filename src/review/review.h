#pragma once

class Form1;

// Lesson statistics and the review schedule.
class Review
{
public:
    explicit Review(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
