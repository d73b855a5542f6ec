#include "settings/DecimalSeparator.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Sets the locale variables for one test and puts the old ones back.
class LocaleEnvironment
{
  public:
    LocaleEnvironment()
    {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(Names[i]);
            saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
            ::unsetenv(Names[i]);
        }
    }
    ~LocaleEnvironment()
    {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i])
                ::setenv(Names[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(Names[i]);
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

    static constexpr const char* Names[3] = { "LC_ALL", "LC_NUMERIC", "LANG" };

  private:
    std::optional<std::string> saved_[3];
};

struct EnvironmentCase
{
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    char separator;
};

TEST(DecimalSeparatorTest, TakenFromTheLocaleOfTheEnvironment)
{
    // ru_RU is often not installed; the language of the name decides then.
    const EnvironmentCase cases[] = {
        { "ru_RU.UTF-8", nullptr, nullptr, ',' }, { "ru_RU.CP1251", nullptr, nullptr, ',' },
        { "ru_RU", nullptr, nullptr, ',' },       { "uk_UA.UTF-8", nullptr, nullptr, ',' },
        { "de_DE.UTF-8", nullptr, nullptr, ',' }, { "en_US.UTF-8", nullptr, nullptr, '.' },
        { "en_GB", nullptr, nullptr, '.' },       { "C", nullptr, nullptr, '.' },
        { "C.UTF-8", nullptr, nullptr, '.' },     { "POSIX", nullptr, nullptr, '.' },
        { nullptr, nullptr, nullptr, '.' },       { nullptr, "ru_RU.UTF-8", "en_US.UTF-8", ',' },
        { nullptr, nullptr, "ru_RU.UTF-8", ',' }, { nullptr, "C", "ru_RU.UTF-8", '.' },
        { "C", "ru_RU.UTF-8", nullptr, '.' },     { "", "ru_RU.UTF-8", nullptr, ',' },
    };
    for (const EnvironmentCase& c : cases) {
        LocaleEnvironment environment;
        const char* values[3] = { c.lcAll, c.lcNumeric, c.lang };
        for (int i = 0; i < 3; ++i)
            if (values[i])
                ::setenv(LocaleEnvironment::Names[i], values[i], 1);
        EXPECT_EQ(DecimalSeparatorFromEnvironment(), c.separator)
          << "LC_ALL=" << (c.lcAll ? c.lcAll : "-")
          << " LC_NUMERIC=" << (c.lcNumeric ? c.lcNumeric : "-")
          << " LANG=" << (c.lang ? c.lang : "-");
    }
}

// The separator a new process starts with, under the given LC_ALL.
char SeparatorOfAFreshProcess(const char* lcAll)
{
    const std::string command =
      std::string("LC_ALL=") + lcAll + " '" + PRINT_SEPARATOR_PROGRAM + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return '\0';
    const int separator = std::fgetc(pipe);
    ::pclose(pipe);
    return separator == EOF ? '\0' : static_cast<char>(separator);
}

TEST(DecimalSeparatorTest, ProcessStartsWithTheSeparatorOfItsLocale)
{
    EXPECT_EQ(SeparatorOfAFreshProcess("ru_RU.UTF-8"), ',');
    EXPECT_EQ(SeparatorOfAFreshProcess("en_US.UTF-8"), '.');
    EXPECT_EQ(SeparatorOfAFreshProcess("C"), '.');
}

TEST(DecimalSeparatorTest, TestsCanSetTheSeparator)
{
    SetDecimalSeparator(',');
    EXPECT_EQ(DecimalSeparator(), ',');
    SetDecimalSeparator('.');
    EXPECT_EQ(DecimalSeparator(), '.');
}

} // namespace
