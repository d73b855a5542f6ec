#pragma once

#include <cmath>

// The general real power x^y = exp(y * ln x) for x > 0, and 0 for x = 0. A
// negative base takes the logarithm of a negative number: an invalid
// operation, which the caller's floating-point check turns into an error.
inline long double RealPower(long double x, long double y)
{
    if (x == 0.0L)
        return 0.0L;
    return std::exp(y * std::log(x));
}
