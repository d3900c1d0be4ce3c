#pragma once

namespace platform {

class Form;

// Every window is laid out in twips for a screen of 96 logical pixels per inch. Measures the
// screen into dpi and ratio = 1440 / dpi / 15, kept in single precision as the old layout scale
// was (1 at 96, 0.8 at 120, 0.6666667 at 144), and on any other resolution multiplies the place,
// size and font of the window and of every control on it by the ratio (lines by their end
// points), so that the layout keeps its size in pixels. A screen that reports no dpi leaves dpi 0
// and the ratio unchanged. True when it scaled anything; it never shows the window.
bool ScaleWindowForScreen(Form& form, int& dpi, double& ratio);

}  // namespace platform
