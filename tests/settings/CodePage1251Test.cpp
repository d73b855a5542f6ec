#include "settings/CodePage1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace {

// The C library's own converter, an independent reference for the table.
std::string IconvCp1251ToUtf8(unsigned char byte)
{
    iconv_t converter = iconv_open("UTF-8", "CP1251");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return {};
    char in[1] = { static_cast<char>(byte) };
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    return result == static_cast<size_t>(-1) ? std::string() : std::string(out, outPtr);
}

TEST(CodePage1251Test, TableMatchesTheSystemConverter)
{
    if (IconvCp1251ToUtf8('A') != "A")
        GTEST_SKIP() << "the C library has no CP1251 converter";
    for (int code = 0; code < 256; ++code) {
        const std::string reference = IconvCp1251ToUtf8(static_cast<unsigned char>(code));
        const std::string ours = Cp1251ToUtf8(std::string(1, static_cast<char>(code)));
        if (code == 0x98)
            EXPECT_EQ(ours, "\xEF\xBF\xBD") << "the unassigned byte becomes U+FFFD";
        else
            EXPECT_EQ(ours, reference) << "byte " << code;
    }
}

TEST(CodePage1251Test, EveryAssignedByteSurvivesARoundTrip)
{
    for (int code = 0; code < 256; ++code) {
        if (code == 0x98)
            continue;
        const std::string byte(1, static_cast<char>(code));
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte)), byte) << "byte " << code;
        EXPECT_EQ(UnicodeToCp1251(Cp1251ToUnicode(static_cast<unsigned char>(code))), code);
    }
}

TEST(CodePage1251Test, ConvertsRussianText)
{
    EXPECT_EQ(Utf8ToCp1251("Кремний"), "\xCA\xF0\xE5\xEC\xED\xE8\xE9");
    EXPECT_EQ(Cp1251ToUtf8("\xCA\xF0\xE5\xEC\xED\xE8\xE9"), "Кремний");
    EXPECT_EQ(Utf8ToCp1251("ёЁ№"), "\xB8\xA8\xB9");
    EXPECT_EQ(Cp1251ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(CodePage1251Test, UnmappableOrInvalidUtf8BecomesQuestionMark)
{
    const std::pair<const char*, const char*> cases[] = {
        { "日本", "??" },
        { "a\xF0\x9F\x98\x80z", "a?z" }, // emoji
        { "\xC0\x80", "??" },            // overlong NUL
        { "\xED\xA0\x80", "???" },       // surrogate
        { "\xD0", "?" },                 // truncated
        { "\xD0\x41", "?A" },            // bad continuation
        { "\x80", "?" },                 // stray continuation
        { "\xF4\x90\x80\x80", "????" },  // beyond U+10FFFF
        { "\xEF\xBF\xBD", "?" },         // U+FFFD has no code
    };
    for (const auto& [utf8, expected] : cases)
        EXPECT_EQ(Utf8ToCp1251(utf8), expected) << utf8;
    EXPECT_EQ(UnicodeToCp1251(U'日'), -1);
}

TEST(CodePage1251Test, UpperCaseFollowsTheCodePage)
{
    const std::pair<const char*, const char*> cases[] = {
        { "да", "ДА" },
        { "Да", "ДА" },
        { "д", "Д" },
        { "yes", "YES" },
        { "абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ" },
        { "ђѓљњќћџўјґєіїѕ", "ЂЃЉЊЌЋЏЎЈҐЄІЇЅ" },
        { "µ°1+;", "µ°1+;" },
    };
    for (const auto& [lower, upper] : cases)
        EXPECT_EQ(Cp1251ToUtf8(UpperCaseCp1251(Utf8ToCp1251(lower))), upper) << lower;
}

} // namespace
