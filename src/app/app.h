#pragma once

#include "app/form1.h"
#include "app/form_slot.h"
#include "catalog/download_window.h"
#include "catalog/introduction_window.h"

// The program's windows, each a lazily loaded slot.
class App
{
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    FormSlot<::Form1> Form1;
    FormSlot<::Form30> Form30;                  // course introduction
    FormSlot<::DownLoadForm> DownLoadForm;      // lesson voice download
};

// The running program's windows; tests make a fresh App for each test.
App& app();
