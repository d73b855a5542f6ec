// Prints the process-wide decimal separator as a fresh process sees it on its
// first use, for the test of the start-up value.
#include "settings/DecimalSeparator.h"

#include <cstdio>

int main()
{
    std::putchar(DecimalSeparator());
    return 0;
}
