#pragma once

#include <QString>

class Form1;
namespace platform {
class Container;
class PictureBox;
}

// The small floating panels of the main window, built at design from elements of the shared
// arrays: the panel a Picture7 element, its captions Label1, its buttons Command12, its boxes
// Text1. Geometry in twips, before the window's DPI scale.

// Loads Picture7(index) as a bordered pale-yellow panel on the main window, hidden until its
// opener shows it.
platform::PictureBox& FloatingPanel(Form1& f, int index, double width, double height);
// Loads Command12(index) as a shown button in the panel, 330 twips high.
void PanelButton(Form1& f, int index, platform::Container& in, const QString& caption, double left, double top,
                 double width = 500);
// Loads Label1(index) as a caption in 宋体 sized to its text.
void PanelLabel(Form1& f, int index, platform::Container& in, const QString& caption, double left, double top);
// Loads Text1(index) as a shown box 300 twips high.
void PanelBox(Form1& f, int index, platform::Container& in, const QString& text, double left, double top,
              double width);
