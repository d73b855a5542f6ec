#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

// A readable name for one case of a parameterised test: its index, then the
// label's ASCII letters and digits, each run of other bytes as one '_'. The
// index keeps the names unique; gtest and ctest take only [A-Za-z0-9_].
inline std::string ParamName(std::size_t index, std::string_view label)
{
    std::string name = std::to_string(index);
    bool gap = true;
    for (const char ch : label) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 128 && std::isalnum(byte)) {
            if (gap)
                name += '_';
            name += ch;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}
