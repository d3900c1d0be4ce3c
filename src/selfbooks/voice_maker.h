#pragma once

#include <QString>

#include "editing/edit_target.h"
#include "editing/editor_window.h"
#include "platform/mci_device.h"
#include "platform/option_controls.h"
#include "platform/timer.h"

// The voice-making window "语音制作": the open self-built lesson's recording
// (\Sound\<textbook>\<lesson>.mp3) on a player of its own, and the start (Text3) and end (Text4)
// of the sentence it shows, marked while the recording plays. It moves through the lesson with
// the main window's sentence commands; while it is loaded untimed sentences are not spoken.
class Form9 : public EditorWindow
{
public:
    Form9();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // Shows the main window's current sentence with its stored times; the save writes to it.
    void kmd();
    const EditTarget& Target() const { return target_; }
    // The recording's path; empty when the textbook's name cannot be a path.
    QString RecordingPath() const;

    platform::Label Label2;
    platform::Label Label3;
    platform::Label Label4;
    platform::Label Label5;
    platform::Label Label6;
    platform::TextBox Text1;
    platform::TextBox Text2;
    platform::TextBox Text3;
    platform::TextBox Text4;
    platform::CommandButton Command1, Command2, Command3, Command4, Command5, Command6, Command7;
    platform::CommandButton Command8, Command9, Command10, Command11, Command12, Command13, Command14;
    platform::CommandButton PlayButton, PauseButton;
    platform::Slider Slider1;
    platform::MciDevice MMControl1;
    platform::Timer Timer1;
    platform::Timer Timer2;

private:
    void Design();
    void Connect();
    void OpenRecording(bool play);
    void EnableMarks();
    void EnableReadButton();
    double PositionSeconds() const;
    void StepBox(platform::TextBox& box, double delta);
    void Next_Click();
    void Back_Click();
    void First_Click();
    void MarkEnd_Click();
    void ReadSection_Click();
    void AddMp3_Click();
    void PlayToggle_Click();
    void Timer1_Timer();
    void Slider1_MouseUp(double x);

    EditTarget target_;
};
