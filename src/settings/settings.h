#pragma once

#include <QString>
#include <QStringList>

class Form1;

// The one-line settings file \SETTING\SetFile.dat: its writer, its reader and the start-up
// application of it.
class Settings
{
public:
    explicit Settings(Form1& w) : w(w) {}
    void connect();              // gives the panel's events to the handlers

    // The settings file's path under the program folder.
    static QString SettingsPath();
    // Writes all 208 values to the settings file.
    void SetDat();
    // The settings line of 208 values, each followed by "/", as SetDat writes it.
    QString SettingsLine();

    // Loads the settings file into SetRichTextBox and runs wtl; a missing file leaves the box
    // empty, a file that cannot be read is never written over.
    void LoadSetFile();
    // Finds the separators of the settings line (SepPos) and fills the slots of fields 111 to 208.
    void wtl();
    // Field k (1 to 208) of the settings line read at start-up; false, value unchanged, when the
    // line does not hold it.
    bool SettingsField(int k, QString& value) const;
    // The slot of field k (111 to 208), TM1 to TM99 without TM54.
    QString& FieldSlot(int k);

    // Clears the per-mode check marks of the menus before the settings are read.
    void mlt();
    // The settings applied at the end of start-up, and the new day's reset of the study list.
    void GetTime();

private:
    void CopySlotsFromVariables();
    QStringList PositionAndModeFields();
    QStringList OptionFields();
    QStringList CounterAndFontFields();
    QStringList SlotFields();
    bool ApplyFillAndWordOptions();
    void ApplyCountersAndDay();
    void ApplyTestAndLevelOptions();
    void ApplyExamState();
    void ApplyRecallSubMode();
    Form1& w;
};
