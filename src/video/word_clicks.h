#pragma once

#include <QPointF>

class Form1;

// The subtitle piece a press at a screen point (twips) picks: the first, in order, whose right and
// bottom edges lie beyond the point; 0 when none does.
int SubtitlePieceAt(const Form1& w, const QPointF& p);
// Whether a screen point (twips) lies in the box from the first piece's top left to the last
// piece's bottom right, edges included, the bottom moved down by extraBottom.
bool InsideSubtitleWords(const Form1& w, const QPointF& p, double extraBottom = 0);
// Gives the subtitle pieces' and the video area's pointer events to their handlers.
void ConnectSubtitleWords(Form1& w);
