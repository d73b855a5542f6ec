#pragma once

#include <stdexcept>

// A command line the tool cannot follow: an unknown option, a missing or bad
// argument, an unknown key, quantity or material. Its message says what is
// wrong, in one line.
class UsageError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};
