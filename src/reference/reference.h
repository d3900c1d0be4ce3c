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
    void ShowPhoneticChart();
    // Shows the grammar reference over the main window; an open one only comes forward.
    void ShowGrammar();

    // Shows the information viewer Form11 over the main window with the given title and the
    // rich-text document at path (a program-folder path such as "\SETTING\download.rtf").
    void ShowInformation(const QString& title, const QString& path);

    // "常见问题": opens the program's own question page \SETTING\question.htm when it is a
    // regular file there; nothing is shown when it is missing.
    void tsn_Click();
    // "访问主页": opens the home page, or says that no address is set.
    void WebSite_Click();

private:
    Form1& w;
};
