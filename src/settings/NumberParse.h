#pragma once

#include <cstdint>
#include <string>

// Text to real: optional blanks, optional sign, digits with at most one
// decimal separator (DecimalSeparator(), no other), an optional exponent
// (E or e, optional sign, digits) and optional blanks, nothing else. A value
// beyond the range of a double fails. Failure throws ConvertError
// "'<text>' is not a valid floating point value".
long double StrToFloat(const std::string& text);
bool TryStrToFloat(const std::string& text, long double& value);

// Text to 32-bit integer: optional blanks, optional sign, decimal digits, or
// "$" and hexadecimal digits. Out of the 32-bit range fails. Failure throws
// ConvertError "'<text>' is not a valid integer value".
int32_t StrToInt(const std::string& text);
bool TryStrToInt(const std::string& text, int32_t& value);
