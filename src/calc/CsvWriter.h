#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

// Writes a CSV table to a C stream through a buffer of its own, in large
// blocks and without a flush per line. Numbers are written in the shortest
// form that reads back as the same double, with '.' whatever the locale.
class TCsvWriter
{
public:
    explicit TCsvWriter(std::FILE* out);
    ~TCsvWriter();

    TCsvWriter(const TCsvWriter&) = delete;
    TCsvWriter& operator=(const TCsvWriter&) = delete;

    // Cells of the current line; the first of a line has no comma before it.
    void Text(std::string_view text);
    void Number(double value);
    void Empty();
    void EndLine();

    // Writes what is buffered and flushes the stream; false when any write of
    // this writer failed.
    bool Finish();

private:
    void Separate();
    void Reserve(size_t bytes);
    void Drain();

    std::FILE* Out;
    std::vector<char> Buffer;
    size_t Used = 0;
    bool LineStarted = false;
    bool Failed = false;
};
