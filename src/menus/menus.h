#pragma once

class Form1;

// The popup menus and the per-mode options.
class Menus
{
public:
    explicit Menus(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
