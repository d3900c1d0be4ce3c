#pragma once

class Form1;

// Fill-in, ordering, listening exercises and the exam.
class Exercises
{
public:
    explicit Exercises(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
