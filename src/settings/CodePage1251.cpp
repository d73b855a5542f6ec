#include "settings/CodePage1251.h"

#include <array>

namespace {

constexpr char32_t Unassigned = 0xFFFD;
constexpr char Replacement = '?';

// Characters of the bytes 0x80..0xFF; 0x00..0x7F are ASCII.
constexpr std::array<char32_t, 128> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98, 0x98 unassigned
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // F8
};

// Lower-case bytes of the code page outside а..я and their capitals.
constexpr std::array<std::array<unsigned char, 2>, 15> OtherCapitals = { {
  { 0x83, 0x81 }, // ѓ Ѓ
  { 0x90, 0x80 }, // ђ Ђ
  { 0x9A, 0x8A }, // љ Љ
  { 0x9C, 0x8C }, // њ Њ
  { 0x9D, 0x8D }, // ќ Ќ
  { 0x9E, 0x8E }, // ћ Ћ
  { 0x9F, 0x8F }, // џ Џ
  { 0xA2, 0xA1 }, // ў Ў
  { 0xB3, 0xB2 }, // і І
  { 0xB4, 0xA5 }, // ґ Ґ
  { 0xB8, 0xA8 }, // ё Ё
  { 0xBA, 0xAA }, // є Є
  { 0xBC, 0xA3 }, // ј Ј
  { 0xBE, 0xBD }, // ѕ Ѕ
  { 0xBF, 0xAF }, // ї Ї
} };

constexpr std::array<unsigned char, 256> MakeUpperTable()
{
    std::array<unsigned char, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<unsigned char>(i);
    for (int c = 'a'; c <= 'z'; ++c)
        table[c] = static_cast<unsigned char>(c - 'a' + 'A');
    for (int c = 0xE0; c <= 0xFF; ++c)
        table[c] = static_cast<unsigned char>(c - 0x20);
    for (const auto& pair : OtherCapitals)
        table[pair[0]] = pair[1];
    return table;
}

constexpr std::array<unsigned char, 256> UpperTable = MakeUpperTable();

void AppendUtf8(std::string& out, char32_t ch)
{
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[pos]; advances pos. A malformed,
// overlong or surrogate sequence gives -1 and consumes one byte.
long DecodeUtf8(std::string_view text, size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t ch = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        ch = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        ch = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        ch = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return -1;
    }
    if (text.size() - pos < static_cast<size_t>(length)) {
        ++pos;
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return -1;
        }
        ch = (ch << 6) | (next & 0x3F);
    }
    if (ch < minimum || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
        ++pos;
        return -1;
    }
    pos += length;
    return static_cast<long>(ch);
}

} // namespace

char32_t Cp1251ToUnicode(unsigned char code)
{
    return code < 0x80 ? code : UpperHalf[code - 0x80];
}

int UnicodeToCp1251(char32_t ch)
{
    if (ch < 0x80)
        return static_cast<int>(ch);
    if (ch >= 0x0410 && ch <= 0x044F)
        return static_cast<int>(ch - 0x0410 + 0xC0);
    if (ch == Unassigned)
        return -1;
    for (size_t i = 0; i < UpperHalf.size(); ++i)
        if (UpperHalf[i] == ch)
            return static_cast<int>(0x80 + i);
    return -1;
}

std::string Cp1251ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char byte : bytes)
        AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(byte)));
    return out;
}

std::string Utf8ToCp1251(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const long ch = DecodeUtf8(text, pos);
        const int code = ch < 0 ? -1 : UnicodeToCp1251(static_cast<char32_t>(ch));
        out += code < 0 ? Replacement : static_cast<char>(code);
    }
    return out;
}

char UpperCaseCp1251Char(char byte)
{
    return static_cast<char>(UpperTable[static_cast<unsigned char>(byte)]);
}

std::string UpperCaseCp1251(std::string_view bytes)
{
    std::string out(bytes);
    for (char& byte : out)
        byte = UpperCaseCp1251Char(byte);
    return out;
}
