/*
 * Pins the rounding, truncation and division rules of the number helpers with tables of literal
 * cases. The division helpers return whether they succeeded and give the quotient through their
 * last argument, so the failure tests preset that variable and check that it is unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/numbers.h"

TEST(CInt, RoundsHalfToEven)
{
    // A tie goes to the even neighbour, as 1172.5 gives 1172 but 3517.5 gives 3518. Values outside
    // int stop at its limits, and NaN gives 0.
    const struct { double in; int out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-3.5, -4}, {1172.5, 1172}, {3517.5, 3518},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {1e12, std::numeric_limits<int>::max()},
        {-1e12, std::numeric_limits<int>::min()}, {std::nan(""), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CInt(c.in), c.out) << "CInt(" << c.in << ")";
    EXPECT_EQ(CLng(4294967296.5), 4294967296LL);
    EXPECT_EQ(CLng(4294967297.5), 4294967298LL);
}

TEST(IntAndFix, FloorAndTruncate)
{
    const struct { double in; double floor; double trunc; } cases[] = {
        {1.5, 1, 1}, {-1.5, -2, -1}, {2, 2, 2}, {-0.1, -1, 0}, {99.999, 99, 99}};
    for (const auto& c : cases) {
        EXPECT_EQ(Int(c.in), c.floor) << c.in;
        EXPECT_EQ(Fix(c.in), c.trunc) << c.in;
    }
}

TEST(IntDiv, RoundsOperandsHalfToEvenThenTruncates)
{
    // Rounding comes first: 3.5 becomes 4, and 10 / 4 = 2.5 is cut to 2.
    const struct { double a; double b; qint64 out; } cases[] = {
        {7, 2, 3}, {-7, 2, -3}, {2.5, 1, 2}, {3.5, 1, 4}, {10, 2.5, 5}, {10, 3.5, 2},
        {249, 100, 2}, {850, 3, 283}};
    for (const auto& c : cases) {
        qint64 q = -99;
        EXPECT_TRUE(IntDiv(c.a, c.b, q)) << c.a << " \\ " << c.b;
        EXPECT_EQ(q, c.out) << c.a << " \\ " << c.b;
    }
    qint64 r = 0;
    EXPECT_TRUE(IntMod(-7, 2, r));
    // The remainder takes the sign of the dividend: -7 = 2 * -3 - 1.
    EXPECT_EQ(r, -1);
    EXPECT_TRUE(IntMod(7.5, 2.5, r));   // 8 Mod 2
    EXPECT_EQ(r, 0);
}

TEST(Division, ByZeroIsRefusedAndLeavesTheResult)
{
    qint64 q = 42;
    EXPECT_FALSE(IntDiv(5, 0, q));
    EXPECT_FALSE(IntDiv(5, 0.4, q));    // the divisor rounds to 0
    EXPECT_FALSE(IntDiv(5, 0.5, q));    // half to even: 0
    EXPECT_EQ(q, 42);
    double d = 1.25;
    EXPECT_FALSE(SafeDiv(3, 0, d));
    // The quotient would be about 1e616, beyond a double, so overflow is refused like a zero
    // divisor.
    EXPECT_FALSE(SafeDiv(1e308, 1e-308, d));
    EXPECT_EQ(d, 1.25);
    EXPECT_TRUE(SafeDiv(3, 4, d));
    EXPECT_EQ(d, 0.75);
    qint64 m = 9;
    EXPECT_FALSE(IntMod(3, 0, m));
    EXPECT_EQ(m, 9);
}
