#pragma once

class Form1;
namespace platform {
class Control;
}

// Gives `to` the font size of `from`, times factor.
void CopyFontSize(platform::Control& to, const platform::Control& from, double factor = 1);
// Gives `to` the font face of `from`.
void CopyFontName(platform::Control& to, const platform::Control& from);

// The fonts that follow the reference fonts. The font menus and start-up spread them with the
// same steps, so that a restart gives every label the size and face the menus gave it.

// Whether the other word families' templates line up with SenWordLabel(0) or keep their places.
enum class WordRows { LinedUp, Kept };
// From SenWordLabel(0): the word-label families, the English typing boxes and lines and the English
// measuring label. The word-browse block is ndm's.
void SpreadSentenceEnglishFont(Form1& w, WordRows rows = WordRows::LinedUp);
// The first word of a sentence row ends at fwl; lined up, the other word templates share its left
// edge. They are measured when one of them is first needed.
void AnchorWordRows(Form1& w, WordRows rows = WordRows::LinedUp);
// From SenChineseLabel: the Chinese lines and masks of every sentence screen, the hint rows of
// word fill-in, the note box (0.857 of the size) and the Chinese measuring labels.
void SpreadSentenceChineseFont(Form1& w);
// From MiniEnglishTextLabel(0) and MiniChineseTextLabel: the mini window's measuring labels.
void SpreadMiniFonts(Form1& w);
// From AllWordTextLabel(0) and AllChineseLabel(0): the templates of the sentence page and of the
// new-word list.
void SpreadFullTextFonts(Form1& w);

// The smallest and largest font size a stored setting or a step may give, in points.
constexpr double kLeastFontSize = 1;
constexpr double kMostFontSize = 200;
