#pragma once

// The gap between two readings of a sentence is stored as a code: the milliseconds of a fixed
// gap (10 for "无间隔"), or a tag 70000 … 110000 for 0.5, 1.0, 1.5, 2.0 or 3.0 sentence lengths.
// Items 0 to 13 of every gap menu stand for the codes in this order.
inline constexpr double kGapCodes[14] = {10,    1000,  2000,  3000,  5000,  10000,  20000,
                                         30000, 60000, 70000, 80000, 90000, 100000, 110000};

// The gap item whose code equals code, or -1 when it is none of them.
int GapItem(double code);
// The timer interval of gap item 0 to 13 for a sentence of readInterval milliseconds: a fixed
// item its milliseconds, a length item the scaled length rounded half to even. Never below 10 ms,
// so a sentence without length still goes on, and never above a timer's 65535 ms.
int GapInterval(int item, double readInterval);
