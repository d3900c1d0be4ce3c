#pragma once

// The rows of a four-option choice, top to bottom, for a draw r of 1 to 4: the right answer,
// option 1, lands in row r. The meaning choice of word browse and the listening choice of sentence
// recall draw their orders from it.
constexpr int kOptionRows[4][4] = {{1, 2, 3, 4}, {2, 1, 3, 4}, {3, 4, 1, 2}, {2, 3, 4, 1}};
