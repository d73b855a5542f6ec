#pragma once

#include <cstdio>
#include <string>

// What a writer put into a temporary stream, read from its start.
inline std::string Contents(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, read);
    return text;
}
