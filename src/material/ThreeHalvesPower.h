#pragma once

#include <cmath>

// x^1.5 as x * sqrt(x): for x > 0 the real power exp(1.5 ln x) to within the
// last bits of a long double (and cheaper by two transcendental functions),
// 0 for x = 0, and for a negative base an invalid operation (the square root
// of a negative number), which the caller's floating-point check reports.
inline long double ThreeHalvesPower(long double x)
{
    return x * std::sqrt(x);
}
