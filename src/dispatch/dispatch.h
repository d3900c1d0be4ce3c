#pragma once

class Form1;

// Shared handlers of the large control arrays and the deferred-action timers.
class Dispatch
{
public:
    explicit Dispatch(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
