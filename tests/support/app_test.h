#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <map>
#include <memory>

class App;

// The text as a file stored in UTF-16LE would hold it, with or without its byte-order mark.
QByteArray Utf16Bytes(const QString& text, bool mark);

// A fresh program for each test: its own App, a test clock, scripted message boxes, a fixed
// screen (96 dpi, 1280 x 800 with a 40-pixel task bar) and, when a fixture folder is named, a
// copy of tests/fixtures/<name> as the program folder.
class AppTest : public testing::Test
{
protected:
    AppTest();
    ~AppTest() override;
    void SetUp() override;
    void TearDown() override;

    // Copies tests/fixtures/<name> into a temporary program folder.
    void UseProgramFolder(const QString& fixture);
    // Copies the bundled program folder (data/), as a learner gets it, into a temporary one.
    void UseBundledProgramFolder();
    QString ProgramFolder() const;
    QByteArray ReadProgramFile(const QString& relative) const;

    App& a();
    // Ends the program and starts a fresh one on the same program folder, as a second run.
    void RestartApp();
    // Ends the program with its close button, changes fields of the settings file it wrote there
    // (field k, 1-based, to its value) and starts the program again on that file.
    void RestartWithSettings(const std::map<int, QString>& fields);
    void Advance(int ms);         // moves the test clock, firing due timers
    void ProcessEvents();

private:
    std::unique_ptr<App> app_;
    std::unique_ptr<QTemporaryDir> dir_;
};
