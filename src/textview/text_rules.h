#pragma once

#include <QString>

class Form1;

namespace platform {
class Label;
}

// The small rules the text layouts share. Lengths are twips; r is DpiRatio.
namespace textrules {

// A closing label (caption from the record's first "#") ends its sentence.
bool IsClosingLabel(const platform::Label& label);
// Whether a caption begins with a letter a to z in either case; an empty caption counts as one.
bool StartsWithLetter(const QString& caption);
// Whether a caption ends with one of the 26 small letters a to z.
bool EndsWithSmallLetter(const QString& caption);

// The shown sentence's word label (1-based) whose caption is word, else the first whose caption
// holds it; 0 when none does.
int SentenceWordLabelOf(Form1& w, const QString& word);

// Sentence numbers of the full text: "01." to "09.", then "10.", "105." …
QString SentenceNumberCaption(int s);
// The note icon's left after a sentence's last word: 30 after it, or 45 (135) back over a word
// that ends in one (two) blanks.
double NoteIconLeft(const QString& lastCaption, double lastRight, double r);
// The lines a text of a natural width needs when it is wrapped at limit: 0 when it fits on one
// line, else (width + 45r) \ limit + 1, both rounded to whole twips first.
int WrappedLineCount(double width, double limit, double r);
// A height rounded to whole twips and halved, the remainder dropped.
double HalfTwips(double height);

// Places a word label right after the previous one on its line and shows it; a label that begins
// with a letter moves to the start of the next line (left edge X) when it ends past the margin.
void FlowAfter(platform::Label& label, const platform::Label& prev, double X, double margin);

}  // namespace textrules
