#pragma once

class Form1;

// The course tree, lesson navigation and the voice download.
class Catalog
{
public:
    explicit Catalog(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

private:
    [[maybe_unused]] Form1& w;
};
