#pragma once

#include <QString>

#include <deque>
#include <vector>

#include "platform/color.h"
#include "platform/font.h"

namespace platform {

// The common dialogs the old dialog control showed: open a file, choose a font, choose a
// colour. Set the properties, call Show…; it returns false when the learner cancelled and then
// changes nothing. Under tests nothing is shown: each Show… records what it was asked and takes
// the next scripted answer (a cancel when none is queued).
class CommonDialog
{
public:
    // "Text files (*.txt)|*.txt|All files (*.*)|*.*": description and pattern pairs.
    QString Filter;
    int FilterIndex = 1;                // 1-based
    QString FileName;
    QString InitDir;
    QString DialogTitle;
    FontSpec Font;                      // name, size, bold, italic (underline kept)
    VbColor Color = 0;                  // the font's colour in ShowFont, the colour in ShowColor

    bool ShowOpen();
    bool ShowFont();
    bool ShowColor();

    struct Answer
    {
        bool ok = true;
        QString fileName;
        FontSpec font;
        VbColor color = 0;
    };
    struct Shown
    {
        QString kind;                   // "open", "font" or "color"
        QString title, filter, initDir;
        FontSpec font;
        VbColor color;
    };
    struct Script
    {
        std::deque<Answer> answers;
        std::vector<Shown> shown;
        void Clear() { answers.clear(), shown.clear(); }
    };
    static Script& script();

private:
    bool Scripted(const QString& kind, Answer& a) const;
};

// The old filter text as a Qt name filter: "Text files (*.txt);;All files (*.*)".
QString QtNameFilter(const QString& vbFilter, QString* selected = nullptr, int index = 1);

}  // namespace platform
