#pragma once

#include <string>
#include <string_view>

// The settings file is written in the Windows-1251 code page; the program works
// in UTF-8.

// Windows-1251 bytes to UTF-8. The one byte 0x98 that the code page leaves
// unassigned becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1251. A character the code page cannot hold, or an invalid
// UTF-8 sequence, becomes '?'.
std::string Utf8ToCp1251(std::string_view text);

// One character: its Windows-1251 code, or -1 when the code page has none.
int UnicodeToCp1251(char32_t ch);
// The character of a Windows-1251 code (0..255).
char32_t Cp1251ToUnicode(unsigned char code);

// Upper case by the rules of the code page: Latin a-z and Cyrillic а-я, ё and
// the other Cyrillic letters of 1251 get their capitals; other bytes stay.
std::string UpperCaseCp1251(std::string_view bytes);

// One byte of UpperCaseCp1251.
char UpperCaseCp1251Char(char byte);
