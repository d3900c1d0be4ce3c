#pragma once

#include <QtGlobal>

// Number conversions as the old runtime made them. Results that do not fit are clamped to the
// type's range and a value that is not a number gives 0, instead of an overflow error.

// Nearest whole number, halves to the even neighbour: 1172.5 -> 1172, 3517.5 -> 3518.
int CInt(double value);
qint64 CLng(double value);
// Largest whole number not above value (Int(-1.5) = -2).
double Int(double value);
// Whole part toward zero (Fix(-1.5) = -1).
double Fix(double value);

// Integer division "a \ b": both operands rounded half to even first, the quotient truncated
// toward zero. False, with quotient unchanged, when the divisor rounds to 0: the caller skips
// its step.
bool IntDiv(double a, double b, qint64& quotient);
// "a Mod b" with the same operand rounding; the remainder has the sign of a.
bool IntMod(double a, double b, qint64& remainder);
// a / b; false, with quotient unchanged, when b is 0 or the result is not a finite number.
bool SafeDiv(double a, double b, double& quotient);
