#pragma once

#include <QString>

#include <map>

#include "support/app_test.h"

class Form1;
class QObject;

// A program folder with the whole catalogue's title lists (three lessons each) and the default
// course's three lessons with their recordings, on a fixed day. Each start is a fresh program
// on the same folder, as a learner's second run would be.
class StartUpTest : public AppTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    Form1& Start();
    Form1& Restart();
    // The settings file as our own writer left it, with some fields replaced (1-based).
    void PatchSettings(const std::map<int, QString>& fields);
    void WriteSettings(const QString& line);
    QString SettingsField(int k);
    // A settings file of a previous run, written by the program itself, then patched.
    Form1& StartWithSettings(const std::map<int, QString>& fields);
    // A fresh program that opens its lesson only after its window's first paint, as the program's
    // own start does, and its window shown, with watch seeing its events, until the lesson opens.
    Form1& RestartWithLessonAfterPaint();
    void ShowUntilLessonOpens(Form1& w, QObject& watch);
};
