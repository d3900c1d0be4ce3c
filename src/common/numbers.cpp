/*
 * Rounds, truncates and divides doubles without overflow. Integer division and remainder first
 * pass both operands through the same clamping rounding as CLng, and the dividing functions write
 * their result only when they return true.
 */
#include "common/numbers.h"

#include <cmath>
#include <limits>

namespace {
template <typename T>
T RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? T(0)
                                 : (value > 0 ? std::numeric_limits<T>::max()
                                              : std::numeric_limits<T>::min());
    const double r = std::nearbyint(value);   // the default rounding mode is half to even
    // For qint64, double(max) rounds up to 2^63, one past the range, so equality must clamp too
    // before the cast.
    if (r >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    if (r <= double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    return T(r);
}
}  // namespace

int CInt(double value)
{
    return RoundHalfEven<int>(value);
}

qint64 CLng(double value)
{
    return RoundHalfEven<qint64>(value);
}

double Int(double value)
{
    // An infinity gives 0 here, while CInt and CLng clamp it.
    return std::isfinite(value) ? std::floor(value) : 0;
}

double Fix(double value)
{
    return std::isfinite(value) ? std::trunc(value) : 0;
}

bool IntDiv(double a, double b, qint64& quotient)
{
    const qint64 x = CLng(a), y = CLng(b);
    // The smallest qint64 divided by -1 is one past the largest, so it is refused like a zero
    // divisor.
    if (y == 0 || (y == -1 && x == std::numeric_limits<qint64>::min()))
        return false;
    quotient = x / y;
    return true;
}

bool IntMod(double a, double b, qint64& remainder)
{
    const qint64 x = CLng(a), y = CLng(b);
    if (y == 0)
        return false;
    // The smallest qint64 % -1 overflows in C++, though the remainder by -1 is 0 for every x.
    remainder = y == -1 ? 0 : x % y;
    return true;
}

bool SafeDiv(double a, double b, double& quotient)
{
    if (b == 0 || !std::isfinite(a) || !std::isfinite(b))
        return false;
    const double q = a / b;
    if (!std::isfinite(q))
        return false;
    quotient = q;
    return true;
}
