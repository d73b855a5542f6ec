#include "calc/Calc.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Messages of failed cells can be many; they go out in blocks, not a write each.
    std::setvbuf(stderr, nullptr, _IOFBF, 1 << 16);
    try {
        return RunCalc(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zandrel-calc: %s\n", error.what());
        return CalcExitFailure;
    }
}
