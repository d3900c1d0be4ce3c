#pragma once

class Form1;

// The "更多" links of the five mode panels that have key help, each 30 twips after its panel's
// hint line: so this runs once the hint lines have their captions.
void DesignKeyHelpLinks(Form1& f);
