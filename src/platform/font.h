#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <thread>

namespace platform {

// A control's font as the program sets it: a family name (often a Windows one that is mapped
// to an installed family), a size in points and the style flags.
struct FontSpec
{
    QString Name = QStringLiteral("宋体");
    float Size = 9;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;

    QFont ToQFont() const;
    bool operator==(const FontSpec&) const = default;
};

// The QFont and metrics of a font spec, from a small cache: a lesson's thousands of labels share
// a handful of fonts, and building a QFont and its metrics per label would dominate layout.
const QFont& CachedFont(const FontSpec& spec);
const QFontMetricsF& CachedMetrics(const FontSpec& spec);

// The one shared copy of a font spec, which lives as long as the program: controls hold a pointer
// to it instead of a copy of their own. Without an argument, the default spec.
const FontSpec& SharedFont(const FontSpec& spec);
const FontSpec& SharedFont();

// Maps the font names the program asks for to the families installed here; run once at start.
void InstallFontSubstitutions();

// Reads the system's font configuration on a thread of its own from the start of main(), while
// the application object connects to the window system: it is most of what the first measured
// or drawn text costs, and the window system's answers leave the processor idle. Wait() joins
// it; call it before the first font is used, so that the configuration is read only once.
class FontConfigAhead
{
public:
    FontConfigAhead();
    ~FontConfigAhead() { Wait(); }
    FontConfigAhead(const FontConfigAhead&) = delete;
    FontConfigAhead& operator=(const FontConfigAhead&) = delete;
    void Wait();

private:
    std::thread reader_;
};

}  // namespace platform
