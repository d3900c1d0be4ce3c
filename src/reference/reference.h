#pragma once

#include <QString>

class Form1;

// Grammar reference, phonetic chart, help and authoring tools.
class Reference
{
public:
    explicit Reference(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // Shows the phonetic chart over the main window.
    void ShowPhoneticChart() {}

    // Shows the information viewer Form11 over the main window with the given title and the
    // rich-text document at path (a program-folder path such as "\SETTING\download.rtf").
    void ShowInformation(const QString& title, const QString& path);

private:
    [[maybe_unused]] Form1& w;
};
