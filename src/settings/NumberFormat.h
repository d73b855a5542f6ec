#pragma once

#include <string>

// General number format with `precision` significant digits (clamped to 2..18):
// fixed notation while the decimal exponent lies in -3..precision, otherwise
// d[,ddd]E[-]x. With a decimal comma and precision 4: 274.463 -> "274,5",
// 1.234567e16 -> "1,235E16", 1e-5 -> "1E-5", 12345 -> "1,235E4".
std::string FormatGeneral(long double value, int precision);

// Fixed format: rounded to at most `precision` significant digits (2..18) and
// `digits` decimals (at most 18), written with exactly `digits` decimals; falls
// back to FormatGeneral when the integer part needs more than `precision`
// digits. With a decimal comma: (1.1234, 4, 2) -> "1,12".
std::string FormatFixed(long double value, int precision, int digits);
