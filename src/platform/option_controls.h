#pragma once

#include <functional>

#include "platform/windowed.h"

namespace platform {

// Check box values.
enum CheckBoxValue { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };
// Slider orientation and tick marks.
enum OrientationConstant { ccOrientationHorizontal = 0, ccOrientationVertical = 1 };
enum TickStyleConstant { sldBottomRight = 0, sldTopLeft = 1, sldBoth = 2, sldNoTicks = 3 };

// An option button. The option buttons of one container form a group: choosing one, by the
// learner or by code, clears the others. Click fires when the button becomes the chosen one.
class OptionButton : public Windowed
{
public:
    OptionButton();
    bool Value() const { return value_; }
    void SetValue(bool v);
    void CopyDesignFrom(const Control& t) override;

protected:
    void ApplyLook() override;

private:
    friend class OptionWidget;
    void ClearOthers();

    bool value_ = false;
};

// A check box: Value 0 clear, 1 ticked, 2 grayed. A click of the learner ticks a clear or grayed
// box and clears a ticked one; Click fires on every change of Value, by the learner or by code.
class CheckBox : public Windowed
{
public:
    CheckBox();
    int Value() const { return value_; }
    void SetValue(int v);
    void CopyDesignFrom(const Control& t) override;

protected:
    void ApplyLook() override;

private:
    int value_ = vbUnchecked;
};

// A slider. Scroll fires only for moves of the learner (drag, keys, clicks on the track, wheel);
// Change fires whenever Value changes, by the learner or by code. Values outside Min..Max are
// clamped.
class Slider : public Windowed
{
public:
    Slider();
    int Min() const { return min_; }
    void SetMin(int v);
    int Max() const { return max_; }
    void SetMax(int v);
    int Value() const { return value_; }
    void SetValue(int v);
    int SmallChange() const { return smallChange_; }
    void SetSmallChange(int v);
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int v);
    int TickFrequency() const { return tickFrequency_; }
    void SetTickFrequency(int v);
    int TickStyle() const { return tickStyle_; }
    void SetTickStyle(int s);
    int Orientation() const { return orientation_; }
    void SetOrientation(int o);
    void CopyDesignFrom(const Control& t) override;

    std::function<void()> Scroll;

protected:
    void ApplyLook() override;

private:
    void WidgetValueChanged(int v);
    void ApplyRange();

    int min_ = 0, max_ = 10, value_ = 0;
    int smallChange_ = 1, largeChange_ = 5, tickFrequency_ = 1;
    int tickStyle_ = sldBottomRight, orientation_ = ccOrientationHorizontal;
    bool learnerMove_ = false, syncing_ = false;
};

// A progress bar. Value keeps the number it was given (single precision, as the old bar), clamped
// to Min..Max.
class ProgressBar : public Windowed
{
public:
    ProgressBar();
    float Min() const { return min_; }
    void SetMin(float v);
    float Max() const { return max_; }
    void SetMax(float v);
    float Value() const { return value_; }
    void SetValue(float v);
    void CopyDesignFrom(const Control& t) override;

protected:
    void ApplyLook() override;

private:
    float min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace platform
