#pragma once

class Form1;

// Lesson files: reading, loading and saving lessons, study lists and title lists.
class Lesson
{
public:
    explicit Lesson(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
