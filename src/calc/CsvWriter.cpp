#include "calc/CsvWriter.h"

#include <charconv>
#include <cstring>

namespace {

// Bytes gathered before one write to the stream.
constexpr size_t BufferBytes = 1 << 16;
// The longest shortest-form double, "-2.2250738585072014e-308", with room.
constexpr size_t NumberBytes = 32;

} // namespace

TCsvWriter::TCsvWriter(std::FILE* out)
  : Out(out)
  , Buffer(BufferBytes)
{
}

TCsvWriter::~TCsvWriter()
{
    Drain();
}

void TCsvWriter::Separate()
{
    if (LineStarted) {
        Reserve(1);
        Buffer[Used++] = ',';
    }
    LineStarted = true;
}

void TCsvWriter::Reserve(size_t bytes)
{
    if (Buffer.size() - Used < bytes)
        Drain();
    if (Buffer.size() < bytes)
        Buffer.resize(bytes);
}

void TCsvWriter::Drain()
{
    if (Used > 0 && std::fwrite(Buffer.data(), 1, Used, Out) != Used)
        Failed = true;
    Used = 0;
}

void TCsvWriter::Text(std::string_view text)
{
    Separate();
    Reserve(text.size());
    std::memcpy(Buffer.data() + Used, text.data(), text.size());
    Used += text.size();
}

void TCsvWriter::Number(double value)
{
    Separate();
    Reserve(NumberBytes);
    char* const begin = Buffer.data() + Used;
    const std::to_chars_result result = std::to_chars(begin, begin + NumberBytes, value);
    Used += static_cast<size_t>(result.ptr - begin);
}

void TCsvWriter::Empty()
{
    Separate();
}

void TCsvWriter::EndLine()
{
    Reserve(1);
    Buffer[Used++] = '\n';
    LineStarted = false;
}

bool TCsvWriter::Finish()
{
    Drain();
    if (std::fflush(Out) != 0 || std::ferror(Out))
        Failed = true;
    return !Failed;
}
