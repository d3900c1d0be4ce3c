#pragma once

#include "app/form1.h"
#include "app/form_slot.h"

// The program's windows, each a lazily loaded slot.
class App
{
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    FormSlot<::Form1> Form1;
};

// The running program's windows; tests make a fresh App for each test.
App& app();
