#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include "app/form1.h"
#include "support/app_test.h"

// A fresh main window on an empty program folder, at a fixed screen; helpers to size it in
// pixels, start it on a screen of another density and give the current sentence its word tokens.
class WindowTest : public AppTest
{
protected:
    void SetUp() override;
    Form1& w();

    // The window's size in pixels of the current density.
    void SizeWindowPixels(int width, int height);
    // The program started again on a screen of this density, so that start-up takes its twips per
    // pixel and scales the window by the DpiRatio it measures there.
    void UseDpi(int dpi);
    // The current sentence's tokens as the sentence panel's word labels.
    void ShowSentenceTokens(const QStringList& tokens);
    double r();
    // A left click in the main window at a point given in twips: press and release.
    void ClickWindow(double x, double y);
    static QPointF CentreOf(const platform::Control& c);
};
